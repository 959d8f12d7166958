#pragma once

// The four quarters of the current mean lunation, counted from the mean new moon of
// 6 January 2000, 18:14 UT, with the active one marked.

#include "core/models/technieken/MaanKwartaal.h"
#include "core/time/DateTime.h"

#include <functional>
#include <optional>
#include <vector>

namespace vdv {

class QuartersOfMoonService {
public:
    // The clock gives the current universal time; the system clock when none is given.
    explicit QuartersOfMoonService(std::function<DateTime()> klok = nullptr);

    static constexpr double SynodischeMaand = 29.53059;
    static constexpr double Kwartier = SynodischeMaand / 4.0; // 7.3826475 days

    // The birth is not used; without a reference moment the clock's time.
    std::vector<MaanKwartaal> Bereken(DateTime geboorteUtc, std::optional<DateTime> referentieUtc = std::nullopt) const;

private:
    std::function<DateTime()> klok_;
};

} // namespace vdv
