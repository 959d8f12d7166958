#pragma once

// Moon phases: the moments in a period at which the phase angle (Moon minus Sun,
// tropical, in [0, 360)) reaches 0, 90, 180 or 270 degrees. One scan on one borrowed
// entry, on one of the search workers (the caller waits), sampling every 6 hours; a
// target passed between two samples is refined by bisection on the same crossing test:
// at most 25 halvings down to a 60-second bracket, then on until the bracket is under a
// second, so the moment lies within half a second of the library's root.
//
// A moment without the Moon or the Sun (a sample, a bisection midpoint or a phase found)
// fails the whole search with OntbrekendePuntenFout, naming the points and the moment: a
// skipped stretch would lose its phases without a word. A set token fails the search with
// GeannuleerdFout at its next step.
//
// The phases come from interpolated positions of the Moon and the Sun (Steunpunten) as in
// the ingress searches, with the library's values wherever a crossing test is open.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/technieken/MaanFaseGebeurtenis.h"
#include "core/time/DateTimeOffset.h"
#include "services/ephemeris/EphemerisSessionPool.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <stop_token>
#include <vector>

namespace vdv {

class MaanFaseZoeker {
public:
    // `metSteunpunten` false: every sample from the library (the reference the tests
    // compare the interpolated search with).
    MaanFaseZoeker(EphemerisSessionPool& pool, ISternwaldLogger& logger, bool metSteunpunten = true)
        : pool_(pool), logger_(logger), metSteunpunten_(metSteunpunten)
    {
    }

    // Sorted by Moment.
    std::vector<MaanFaseGebeurtenis> Zoek(const DateTimeOffset& van, const DateTimeOffset& naar,
                                          std::stop_token ct = {});

    // Whether the phase, moving forwards from a to b, passed target k: a target exactly
    // at a counts in the step that ends on it, not in this one; a backward step of more
    // than 10 degrees (e >= 350) never passes anything.
    static bool IsFaseGekruist(double a, double b, double k) noexcept;
    // The same on estimates of the phases.
    static Beslissing IsFaseGekruist(const Monster& a, const Monster& b, double k) noexcept;

private:
    void Scan(const DateTimeOffset& van, const DateTimeOffset& naar, const std::stop_token& ct,
              std::vector<MaanFaseGebeurtenis>& uit);

    EphemerisSessionPool& pool_;
    ISternwaldLogger& logger_;
    bool metSteunpunten_;
};

} // namespace vdv
