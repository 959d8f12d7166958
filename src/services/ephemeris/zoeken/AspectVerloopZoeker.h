#pragma once

// The course of aspects between two moving bodies from one moment on, for a judgement of
// whether they perfect: per question the window until the first of the two leaves the sign
// it stands in (in the question's zodiac; at most until `tot`), the first moment in it at
// which the aspect is exact, or else the first closest approach short of exactness, and
// each body's first station before that moment (AspectVerloop).
//
// The separation lon B - lon A is scanned as the mundane-aspect search scans it: the same
// step per pair, the same closest-approach test and golden-section minimiser on the same
// interpolated samples, the deviation at the found moment from the library. A minimum
// there is an exact aspect when the deviation is within what the separation moves in a
// minute (the minimiser ends within 30 seconds), else a closest approach. The scan stops at
// the first of them, or where a body leaves its sign: the same samples show each body's
// sign, and a change is refined as the ingress search refines it (a bisection to a second).
// Stations are found as the station search finds them (the speed every 6 hours, 20
// bisection steps), each body's first one once, as far as a question needs it, and kept for
// the questions after it.
//
// All questions run one after the other as one task on one search worker, on one table of
// close nodes filled as the questions ask for them, so a body several questions follow is
// computed once. Every test the bounds of the estimates leave open is decided on the
// library's values: the answers are those of a library call for every sample.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/technieken/AspectVerloop.h"
#include "core/models/technieken/AspectVerloopVraag.h"
#include "core/time/DateTimeOffset.h"
#include "services/ephemeris/EphemerisSessionPool.h"

#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

class AspectVerloopZoeker {
public:
    // `metSteunpunten` false: every sample from the library (the reference the tests
    // compare the interpolated search with).
    AspectVerloopZoeker(EphemerisSessionPool& pool, ISternwaldLogger& logger, bool metSteunpunten = true)
        : pool_(pool), logger_(logger), metSteunpunten_(metSteunpunten)
    {
    }

    // One answer per question, in the questions' order. A question whose bodies the
    // searches cannot follow, or whose positions fail, is answered with Bekend false.
    std::vector<AspectVerloop> Zoek(std::span<const AspectVerloopVraag> vragen, const DateTimeOffset& van,
                                    const DateTimeOffset& tot, std::stop_token ct = {});

private:
    EphemerisSessionPool& pool_;
    ISternwaldLogger& logger_;
    bool metSteunpunten_;
};

} // namespace vdv
