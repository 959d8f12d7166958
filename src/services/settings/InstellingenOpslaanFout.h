#pragma once

// The settings file could not be written, as the step that failed; the value is the path of
// the temporary file. The message is the Dutch line for the log.

#include "core/base/Enum.h"
#include "core/base/SoortFout.h"

namespace vdv {

#define VDV_INSTELLINGENOPSLAANSTAP_LEDEN(X) X(NietAangemaakt, 0) X(NietGeschreven, 1) X(WijktAf, 2)
VDV_ENUM(InstellingenOpslaanStap, VDV_INSTELLINGENOPSLAANSTAP_LEDEN)

using InstellingenOpslaanFout = SoortFout<InstellingenOpslaanStap, IoFout>;

} // namespace vdv
