#pragma once

// The warning of a chart whose positions did not all come from the ephemeris files, as the
// chart screens show it over the chart: how many came from the analytic model (or that the
// files cannot be read), how many got no position and which points those are, and the files
// looked for. Empty for a chart that came whole from the files.

#include "core/models/chart/PositieHerkomst.h"
#include "localization/IAppStrings.h"

#include <string>

namespace vdv {

class RekenwijzeWaarschuwing {
public:
    RekenwijzeWaarschuwing() = delete;

    static std::string Tekst(const PositieHerkomst& herkomst, const IAppStrings& teksten);
};

} // namespace vdv
