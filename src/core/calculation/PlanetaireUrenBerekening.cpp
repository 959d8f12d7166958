#include "core/calculation/PlanetaireUrenBerekening.h"

#include "core/base/Fouten.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vdv {

namespace {

constexpr AstroPoint kChaldeeuws[7] = {AstroPoint::Saturnus, AstroPoint::Jupiter,   AstroPoint::Mars, AstroPoint::Zon,
                                       AstroPoint::Venus,    AstroPoint::Mercurius, AstroPoint::Maan};

// Index in the Chaldean order of the first hour's ruler, by weekday (0 = Sunday).
constexpr int kStartIndex[7] = {3, 6, 2, 5, 1, 4, 0};

using Dag = PlanetaireUrenBerekening::PlanetaireDagMomenten;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Weekday of an instant on a clock `offset` ahead of universal time; plain arithmetic
// on ticks (0001-01-01 was a Monday), so no date range can be left here.
int Weekdag(const DateTimeOffset& instant, TimeSpan offset)
{
    const std::int64_t dagen = FloorDiv(instant.UtcTicks() + offset.Ticks(), TimeSpan::TicksPerDay);
    return static_cast<int>(((dagen + 1) % 7 + 7) % 7);
}

int StartIndex(const DateTimeOffset& opkomst, double lengte)
{
    return kStartIndex[Weekdag(opkomst, PlanetaireUrenBerekening::ZoneOffsetUitLengte(lengte))];
}

// Offset of the start of part r (0..12) of a span cut into twelve, in ticks. Integer
// arithmetic, so that a part's end is exactly the next part's start and part 12 ends
// exactly at the end of the span.
std::int64_t Deelstart(std::int64_t span, int r)
{
    return span / 12 * r + span % 12 * r / 12;
}

// The part 0..11 of the span that `verstreken` ticks fall in, consistent with Deelstart.
int DeelVan(std::int64_t verstreken, std::int64_t span)
{
    const double schatting = std::floor(static_cast<double>(verstreken) / (static_cast<double>(span) / 12.0));
    int m = static_cast<int>(std::clamp(schatting, 0.0, 11.0));
    while (m < 11 && Deelstart(span, m + 1) <= verstreken) ++m;
    while (m > 0 && Deelstart(span, m) > verstreken) --m;
    return m;
}

} // namespace

TimeSpan PlanetaireUrenBerekening::ZoneOffsetUitLengte(double lengte)
{
    if (!std::isfinite(lengte)) throw ArgumentFout("De geografische lengte moet een eindig getal zijn.", "lengte");
    const double h = (std::fmod(std::fmod(lengte + 180.0, 360.0) + 360.0, 360.0) - 180.0) / 15.0;
    const double uren = std::clamp(std::round(h), -14.0, 14.0); // std::round: half away from zero
    return TimeSpan(static_cast<std::int64_t>(uren) * TimeSpan::TicksPerHour);
}

AstroPoint PlanetaireUrenBerekening::DagHeerser(const DateTimeOffset& moment,
                                                const std::optional<DateTimeOffset>& opkomst, double lengte)
{
    return kChaldeeuws[StartIndex(opkomst.value_or(moment), lengte)];
}

AstroPoint PlanetaireUrenBerekening::HeerserVanUur(const DateTimeOffset& moment, const Dag& dag, double lengte)
{
    if (!dag.IsCompleet()) return HeerserVanKlokuur(moment);
    const int l = StartIndex(*dag.Opkomst, lengte);
    if (moment < *dag.Opkomst || moment >= *dag.VolgendeOpkomst) return HeerserVanKlokuur(moment);

    int m = 0;
    if (moment < *dag.Ondergang) {
        m = DeelVan((moment - *dag.Opkomst).Ticks(), (*dag.Ondergang - *dag.Opkomst).Ticks());
    } else {
        m = 12 + DeelVan((moment - *dag.Ondergang).Ticks(), (*dag.VolgendeOpkomst - *dag.Ondergang).Ticks());
    }
    return kChaldeeuws[(l + m) % 7];
}

std::vector<PlanetairUurSegment> PlanetaireUrenBerekening::BerekenUren(const Dag& dag, double lengte)
{
    std::vector<PlanetairUurSegment> uren;
    if (!dag.IsCompleet()) return uren;
    const int l = StartIndex(*dag.Opkomst, lengte);
    const std::int64_t dagSpan = (*dag.Ondergang - *dag.Opkomst).Ticks();
    const std::int64_t nachtSpan = (*dag.VolgendeOpkomst - *dag.Ondergang).Ticks();

    uren.reserve(24);
    for (int r = 0; r < 12; ++r) {
        uren.push_back(PlanetairUurSegment{.Start = dag.Opkomst->AddTicks(Deelstart(dagSpan, r)),
                                           .Eind = dag.Opkomst->AddTicks(Deelstart(dagSpan, r + 1)),
                                           .Planeet = kChaldeeuws[(l + r) % 7],
                                           .IsDagUur = true,
                                           .UurNummer = r + 1});
    }
    for (int i = 0; i < 12; ++i) {
        uren.push_back(PlanetairUurSegment{.Start = dag.Ondergang->AddTicks(Deelstart(nachtSpan, i)),
                                           .Eind = dag.Ondergang->AddTicks(Deelstart(nachtSpan, i + 1)),
                                           .Planeet = kChaldeeuws[(l + 12 + i) % 7],
                                           .IsDagUur = false,
                                           .UurNummer = 13 + i});
    }
    return uren;
}

AstroPoint PlanetaireUrenBerekening::HeerserVanKlokuur(const DateTimeOffset& moment)
{
    const DateTime klok = moment.KlokTijd();
    return kChaldeeuws[(kStartIndex[klok.DayOfWeek()] + klok.Hour()) % 7];
}

} // namespace vdv
