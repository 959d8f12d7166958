#pragma once

#include "core/base/Fouten.h"

namespace vdv {

// A settings record too large for the file the next start reads (InstellingenBestand::
// MaxGrootteBytes): AppSettingsService does not write it, and takes back the change that
// made it.
class InstellingenTeGrootFout : public OngeldigeBewerkingFout {
public:
    using OngeldigeBewerkingFout::OngeldigeBewerkingFout;
};

} // namespace vdv
