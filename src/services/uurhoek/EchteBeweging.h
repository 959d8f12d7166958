#pragma once

// The aspects of a horary chart as the planets really move on from the chart's moment,
// from the ephemeris's course of each aspect (IEphemerisService::BerekenAspectVerlopen),
// rather than from the present speeds extended in a straight line. Asked for every
// applying aspect of the chart that concerns a significator (the significators' own,
// and those of the third planets that may translate, collect, prohibit or frustrate),
// and for every separating one between a direct and a retrograde planet that may come
// back to exactness.
//
// An aspect perfects when it becomes exact before either planet leaves the sign it stands
// in. It does not when one of them stations first and the approach ends short of exactness,
// or the approach ends just before the approaching planet's station (refranation), when one
// leaves its sign first (abscission), or when the two come no closer than some distance and
// separate again with neither stationing first. An aspect the ephemeris cannot tell (no
// ephemeris, no moment, a planet it cannot follow, an approach still going on at the horizon
// of four years) is not known, and the finders judge it on the present speeds. The horizon
// ends where the ephemeris files end, when that comes first: an approach still going on there
// would perfect, if at all, past what can be computed (VoorbijEfemeride).

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/AspectVerloop.h"
#include "core/time/DateTime.h"

#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace vdv {

class IEphemerisService;

class EchteBeweging {
public:
    enum class Soort { Perfectie, Refranatie, Abscisie, NaderingGestopt };

    struct Uitkomst {
        Soort Aard = Soort::Perfectie;
        // Universal time: the aspect exact; the station; the change of sign; the closest
        // approach.
        DateTime Moment;
        // The planet that stations or leaves its sign.
        std::optional<AstroPoint> Punt;
        double Afstand = 0.0;     // degrees short of exactness at Moment (0 for a perfection)
        bool WordtDirect = false; // the station turns the planet direct (else retrograde)
        // The arc the separation covers to a perfection: the orb of an applying aspect, out
        // and back again for one that separates first.
        double Boog = 0.0;
    };

    // Knows nothing: every finder judges on the present speeds.
    EchteBeweging() = default;

    // The aspects of `aspecten` the horary finders ask about, for the significator points:
    // those that join a significator with any of the seven planets, the outer planets or
    // Chiron, mirror contacts left out. The positions give each planet's longitude and
    // speed at the chart's moment.
    static EchteBeweging Bereken(IEphemerisService& efemeride, const DateTime& momentUtc,
                                 std::span<const PuntPositie> posities, std::span<const Aspect> aspecten,
                                 std::span<const AstroPoint> significatoren);

    // The outcome of one aspect's course, its orb at the chart's moment given: none when the
    // course is not known or shows none of the four (an approach still going on at the
    // horizon). An aspect that separates at the moment either comes back (Perfectie) or
    // does not (NaderingGestopt).
    static std::optional<Uitkomst> Beoordeel(const AspectVerloop& verloop, double orb);

    bool IsBekend() const noexcept { return !verlopen_.empty(); }
    const DateTime& Moment() const noexcept { return moment_; }

    // The outcome of a chart aspect; none when it is not known.
    std::optional<Uitkomst> Van(const Aspect& aspect) const;

    // Days from the chart's moment until the aspect perfects; infinite when it does not;
    // none when that is not known.
    std::optional<double> DagenTotPerfectie(const Aspect& aspect) const;

    // The ephemeris files' last moment (universal time), when the aspect still applies there
    // with neither planet stationing or leaving its sign before: it would perfect only past
    // the files' end, which nothing here can tell. None for any other aspect, and when the
    // files reach past the horizon of four years.
    std::optional<DateTime> VoorbijEfemeride(const Aspect& aspect) const;

private:
    using Sleutel = std::tuple<AstroPoint, AstroPoint, AspectType>;
    static Sleutel SleutelVan(AstroPoint a, AstroPoint b, AspectType type) noexcept;

    DateTime moment_;
    std::optional<DateTime> efemerideEinde_; // where the files cut the horizon
    std::map<Sleutel, AspectVerloop> verlopen_;
};

} // namespace vdv
