#pragma once

// The last new moon, or the last new or full moon, before a moment: the prenatal
// syzygy and lunation of the classical techniques. Walks backwards in 6-hour steps on
// the phase angle (Moon minus Sun, tropical, in [0, 360)) and bisects the step in which
// the phase passed 0° or 180° on the sign of its sine; the bisection may stop within
// 0.001° of the target (about 7 seconds), so its result is then refined by Newton steps
// on the phase to within a second of the root. Works only through the public position
// computation of the ephemeris service.
//
// The walk is a blocking loop: a set token ends it with no result and ends the
// bisection at its current midpoint; a cancellation noticed inside the position
// computation fails with GeannuleerdFout.

#include "core/base/Record.h"
#include "core/enums/SyzygyType.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/time/DateTimeOffset.h"

#include <optional>
#include <stop_token>
#include <utility>

namespace vdv {

class SyzygyZoeker {
public:
    struct SyzygyMoment {
        DateTimeOffset Moment;
        SyzygyType Type = SyzygyType::NieuweManen;
        double ZonLongitude = 0.0;  // tropical degrees at Moment
        double MaanLongitude = 0.0; // tropical degrees at Moment
        VDV_RECORD(SyzygyMoment, Moment, Type, ZonLongitude, MaanLongitude)
    };

    explicit SyzygyZoeker(IEphemerisService& efemeris) : efemeris_(efemeris) {}

    // None when no syzygy lies within `maxDagenTerug` days (fractions allowed) before
    // `moment`, or when the token is set during the walk.
    std::optional<SyzygyMoment> ZoekVorige(const DateTimeOffset& moment, bool alleenNieuweManen,
                                           std::stop_token ct = {}, double maxDagenTerug = 31.0);

    // The phase angle at a moment. OngeldigeBewerkingFout when the ephemeris gives no
    // Sun or no Moon.
    double BerekenFase(const DateTimeOffset& moment, std::stop_token ct = {});

    // The moment in [eerder, later] at which the sine of the phase changes sign, in at
    // most `maxStappen` steps (and never narrower than 1 second).
    DateTimeOffset BisectFase(const DateTimeOffset& eerder, const DateTimeOffset& later, std::stop_token ct = {},
                              int maxStappen = 30);

private:
    // The tropical positions of the Sun and the Moon at a moment; none when the ephemeris
    // gives either not.
    std::optional<std::pair<PuntPositie, PuntPositie>> ZonEnMaanOp(const DateTimeOffset& moment, std::stop_token ct);

    // The moment near `start` at which the phase angle equals `doel` (0 or 180), to well
    // under a second; `start` itself when the ephemeris gives no usable positions.
    DateTimeOffset VerfijnWortel(const DateTimeOffset& start, double doel, std::stop_token ct);

    IEphemerisService& efemeris_;
};

} // namespace vdv
