#pragma once

// The moon dates of a period: the Moon's four quarter phases, the solar and lunar eclipses
// and the void-of-course periods of the Moon. Blocking; safe on any thread; every moment is
// universal time.
//
// - Phases: the ephemeris' phase search (the elongation of the Moon from the Sun reaching
//   0, 90, 180 or 270 degrees), with the Moon's longitude at each.
// - Eclipses: the library's own eclipse searches, one after the other through the period;
//   each eclipse at its greatest eclipse, with the kind the library reports (total,
//   annular, hybrid or partial for the Sun; total, partial or penumbral for the Moon; the
//   penumbral ones are listed) and the Moon's longitude at that moment. A rule on the
//   Moon's latitude at the syzygy mislabels real eclipses near the limits, so none is used.
// - Void of course: from the Moon's last exact Ptolemaic aspect (conjunction, sextile,
//   square, trine, opposition) to the Sun, Mercury, Venus, Mars, Jupiter or Saturn within a
//   sign until it enters the next sign. The sign entries come from the ingress search; within
//   one sign the angle Moon minus planet only grows (the Moon outruns every planet), so the
//   last aspect to a planet is the last aspect angle that angle passes there, and its moment
//   is refined on library positions to within a second. A period is listed when its sign
//   entry falls inside the period searched; its start may lie before it (the last aspect of
//   the stay that ends inside). A sign stay without any such aspect is void from its entry.
//
// A point the ephemeris does not give (the Moon, the Sun or one of the six planets at a
// moment the search needs) fails the search with MaandatumsFout (PuntOntbreekt, naming the
// point and the moment): it is never taken as 0 degrees, which would invent phases and a
// sign change into Aries. An eclipse search that finds nothing fails it too (GeenEclips):
// an empty list would read as a year without eclipses. A set token fails the search with
// GeannuleerdFout.

#include "core/base/Enum.h"
#include "core/base/RedenFout.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/EclipsSoort.h"
#include "core/enums/MaanKwartaalFase.h"
#include "core/enums/Zodiac.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/time/DateTimeOffset.h"

#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

struct MaanfaseDatum {
    DateTimeOffset Moment;
    MaanKwartaalFase Fase = MaanKwartaalFase::NieuweMaan;
    double MaanLengte = 0.0; // degrees, tropical
};

struct EclipsDatum {
    DateTimeOffset Maximum; // greatest eclipse
    bool IsZon = false;     // a solar eclipse; else lunar
    EclipsSoort Soort = EclipsSoort::Totaal;
    double MaanLengte = 0.0;
};

struct VocPeriode {
    DateTimeOffset Begin; // the last aspect, or the sign entry of a stay without one
    DateTimeOffset Einde; // the Moon enters the next sign
    // The sign the Moon is leaving, the one its stay began in. Not read from the Moon at the
    // entry moment, which may lie a hair before the boundary.
    Zodiac Teken = Zodiac::Ram;
    // The aspect that begins the period; none for a stay without one.
    std::optional<AstroPoint> Planeet;
    std::optional<AspectType> Aspect;
};

struct MaandatumsUitslag {
    std::vector<MaanfaseDatum> Fasen;     // by moment
    std::vector<EclipsDatum> Eclipsen;    // by maximum
    std::vector<VocPeriode> VoidOfCourse; // by start
};

#define VDV_MAANDATUMSFOUTREDEN_LEDEN(X) X(PuntOntbreekt, 0) X(GeenEclips, 1)
VDV_ENUM(MaandatumsFoutReden, VDV_MAANDATUMSFOUTREDEN_LEDEN)

class MaandatumsFout : public RedenFout<MaandatumsFoutReden> {
public:
    MaandatumsFout(MaandatumsFoutReden reden, std::optional<AstroPoint> punt, DateTimeOffset moment)
        : RedenFout("Maandatums niet berekend: ", reden), punt_(punt), moment_(moment)
    {
    }

    // The point the ephemeris did not give (PuntOntbreekt).
    const std::optional<AstroPoint>& Punt() const noexcept { return punt_; }
    // When: the moment of the missing position, or where the eclipse search began.
    const DateTimeOffset& Moment() const noexcept { return moment_; }

private:
    std::optional<AstroPoint> punt_;
    DateTimeOffset moment_;
};

class MaandatumsBerekening {
public:
    MaandatumsBerekening() = delete;

    // The planets whose aspects end the Moon's course, in this order.
    static std::span<const AstroPoint> VocPlaneten();
    // The angles Moon minus planet that are aspects, in [0, 360).
    static std::span<const double> VocHoeken();

    // The moon dates of [van, tot).
    static MaandatumsUitslag Bereken(IEphemerisService& ephemeris, const DateTimeOffset& van, const DateTimeOffset& tot,
                                     std::stop_token ct = {});

    static std::vector<MaanfaseDatum> Fasen(IEphemerisService& ephemeris, const DateTimeOffset& van,
                                            const DateTimeOffset& tot, std::stop_token ct = {});
    static std::vector<EclipsDatum> Eclipsen(IEphemerisService& ephemeris, const DateTimeOffset& van,
                                             const DateTimeOffset& tot, std::stop_token ct = {});
    static std::vector<VocPeriode> VoidOfCourse(IEphemerisService& ephemeris, const DateTimeOffset& van,
                                                const DateTimeOffset& tot, std::stop_token ct = {});
};

} // namespace vdv
