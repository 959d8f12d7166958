#pragma once

#include "core/rendering/WielTeksten.h"
#include "localization/IAppStrings.h"

namespace vdv {

// The wheel's tooltip texts in the language of the texts given: point and sign names of
// AstroTeksten, positions of GraadOpmaak (rounded to whole seconds, with the carry), the
// point tooltip, Ophiuchus and the two mirror-point tooltips. The table keeps to that
// language; a switch makes a new one.
WielTeksten WielTekstenVoorTaal(const IAppStrings& teksten);

} // namespace vdv
