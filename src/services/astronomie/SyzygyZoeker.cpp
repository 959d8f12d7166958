#include "services/astronomie/SyzygyZoeker.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/models/chart/PuntPositieExtensions.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace vdv {

namespace {

constexpr std::array ZonEnMaan = {AstroPoint::Zon, AstroPoint::Maan};

int Teken(double x)
{
    return (x > 0.0) - (x < 0.0);
}

DateTimeOffset Midden(const DateTimeOffset& a, const DateTimeOffset& b)
{
    return a.AddTicks((b - a).Ticks() / 2);
}

} // namespace

double SyzygyZoeker::BerekenFase(const DateTimeOffset& moment, std::stop_token ct)
{
    const std::vector<PuntPositie> posities =
        efemeris_.CalculatePositions(moment, ZonEnMaan, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, std::move(ct));
    PuntPositie zon;
    PuntPositie maan;
    if (!PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Zon, zon) ||
        !PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Maan, maan))
        throw OngeldigeBewerkingFout("[Syzygy] Ephemeris leverde Zon of Maan niet op " +
                                     FormatteerDatum(moment, "o", Cultuur::Invariant()) + " — kan fase niet bepalen.");
    return std::fmod(std::fmod(maan.Longitude - zon.Longitude, 360.0) + 360.0, 360.0);
}

DateTimeOffset SyzygyZoeker::BisectFase(const DateTimeOffset& eerder, const DateTimeOffset& later, std::stop_token ct,
                                        int maxStappen)
{
    DateTimeOffset lo = eerder;
    DateTimeOffset hi = later;
    double s0 = std::sin(BerekenFase(lo, ct) * std::numbers::pi / 180.0);
    for (int n = 0;; ++n) {
        if (n >= maxStappen || ct.stop_requested() || hi - lo < TimeSpan::FromSeconds(1)) return Midden(lo, hi);
        const DateTimeOffset m = Midden(lo, hi);
        const double fm = BerekenFase(m, ct);
        if (fm < 0.001 || fm > 359.999 || std::fabs(fm - 180.0) < 0.001) return m;
        const double sm = std::sin(fm * std::numbers::pi / 180.0);
        if (Teken(sm) == Teken(s0)) {
            lo = m;
            s0 = sm;
        } else {
            hi = m;
        }
    }
}

std::optional<SyzygyZoeker::SyzygyMoment> SyzygyZoeker::ZoekVorige(const DateTimeOffset& moment, bool alleenNieuweManen,
                                                                   std::stop_token ct, double maxDagenTerug)
{
    // moment - maxDagenTerug days: whole days plus the fraction truncated to ticks.
    const double heel = std::trunc(maxDagenTerug);
    const DateTimeOffset grens = moment.AddTicks(
        -(static_cast<std::int64_t>(heel) * TimeSpan::TicksPerDay +
          static_cast<std::int64_t>((maxDagenTerug - heel) * static_cast<double>(TimeSpan::TicksPerDay))));
    const TimeSpan stap = TimeSpan::FromHours(6);

    DateTimeOffset later = moment;
    double faseLater = BerekenFase(later, ct);
    DateTimeOffset eerder = later - stap;
    SyzygyType type = SyzygyType::NieuweManen;
    for (;;) {
        if (eerder < grens || ct.stop_requested()) return std::nullopt;
        const double faseEerder = BerekenFase(eerder, ct);
        if (faseLater < 15.0 && faseEerder > 345.0) {
            type = SyzygyType::NieuweManen;
            break;
        }
        if (!alleenNieuweManen && faseLater > 180.0 && faseEerder < 180.0) {
            type = SyzygyType::VolleMaan;
            break;
        }
        later = eerder;
        faseLater = faseEerder;
        eerder = eerder - stap;
    }

    const DateTimeOffset t = BisectFase(eerder, later, ct, 30);
    const std::vector<PuntPositie> posities =
        efemeris_.CalculatePositions(t, ZonEnMaan, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, ct);
    PuntPositie zon;
    PuntPositie maan;
    if (!PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Zon, zon) ||
        !PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Maan, maan))
        return std::nullopt;
    return SyzygyMoment{t, type, zon.Longitude, maan.Longitude};
}

} // namespace vdv
