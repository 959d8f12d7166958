#pragma once

#include "core/base/RedenFout.h"
#include "core/calculation/LocatieZoekerOnbeschikbaarReden.h"

namespace vdv {

// Raised by the return-location finders for a chart that offers no usable moment;
// the screens show the reason. The message is "Locatiezoeker niet beschikbaar: "
// followed by the reason's member name.
class LocatieZoekerNietBeschikbaarException : public RedenFout<LocatieZoekerOnbeschikbaarReden> {
public:
    explicit LocatieZoekerNietBeschikbaarException(LocatieZoekerOnbeschikbaarReden reden)
        : RedenFout("Locatiezoeker niet beschikbaar: ", reden)
    {
    }
};

} // namespace vdv
