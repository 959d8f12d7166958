/*
 * Finds the mean lunation that contains the reference moment and cuts it into four equal quarters.
 */
#include "services/tijdsheren/QuartersOfMoonService.h"

#include "services/tijdsheren/TijdsheerTijd.h"

#include <cmath>

namespace vdv {

QuartersOfMoonService::QuartersOfMoonService(std::function<DateTime()> klok)
    : klok_(klok ? std::move(klok) : std::function<DateTime()>([] { return DateTime::UtcNow(); }))
{
}

std::vector<MaanKwartaal> QuartersOfMoonService::Bereken(DateTime, std::optional<DateTime> referentieUtc) const
{
    // The clock is called even when a reference is given, since value_or evaluates its argument
    // first.
    const DateTime r = referentieUtc.value_or(klok_());
    const DateTime epoche(2000, 1, 6, 18, 14, 0, DateTimeKind::Utc);
    // Rounding down, not toward zero, keeps the start at or before references earlier than the
    // epoch: -0.5 becomes -1.
    const double lunaties = std::floor(TijdsheerTijd::InDagen(r - epoche) / SynodischeMaand);
    const DateTime begin = epoche + TijdsheerTijd::Dagen(lunaties * SynodischeMaand);
    std::vector<MaanKwartaal> uit;
    for (int i = 0; i < 4; ++i) {
        const DateTime van = begin + TijdsheerTijd::Dagen(i * Kwartier);
        const DateTime tot = begin + TijdsheerTijd::Dagen((i + 1) * Kwartier);
        // The end is exclusive, so a boundary moment belongs to the later quarter.
        uit.push_back({static_cast<MaanKwartaalFase>(i), van, tot, van <= r && r < tot});
    }
    return uit;
}

} // namespace vdv
