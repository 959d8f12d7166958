#pragma once

// The descriptive label of a life-line row, from the milestone and the texts of one
// language: the kind with its number in the series ("Saturn return (second) — approx.
// 59y"), the age it is known by, or for a firdaria period its ruler and length. A kind
// outside the table fails with ArgumentBuitenBereikFout ("Onbekend MijlpaalType in
// LevenslijnLabelContent.Voor", parameter "m").

#include "core/models/technieken/LevenslijnMijlpaal.h"
#include "localization/IAppStrings.h"

#include <string>

namespace vdv {

class LevenslijnLabelContent {
public:
    LevenslijnLabelContent() = delete;

    static std::string Voor(const LevenslijnMijlpaal& m, const IAppStrings& teksten);
    // "Firdaria Saturn (11y)", with " — cycle 2" from the second cycle on.
    static std::string BouwFirdariaLabel(const LevenslijnMijlpaal& m, const IAppStrings& teksten);
};

} // namespace vdv
