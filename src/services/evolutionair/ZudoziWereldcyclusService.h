#pragma once

// The cycles of seven pairs of slow planets around a moment. For each pair (A the faster
// planet, B the slower) the phase of the cycle at the moment, from the given positions:
// A's elongation from B, (A - B) mod 360, so 90 degrees is the waxing square that follows
// a conjunction; and a timeline of the moments within `horizonJaren` before and after the
// moment at which that elongation is 0, 90, 180 or 270 degrees.
//
// The timeline is a root search of the elongation over both bodies: from each synodic
// estimate of a phase (past and future, a mean synodic period apart) the span of one
// synodic period around it is scanned in steps the bodies' greatest speeds make safe (no
// passage can lie between two samples), and every passage is bisected on library
// positions to under a minute. A retrograde loop that passes the angle three times gives
// three moments; moments less than 30 days apart count once. Of more than twelve moments
// the twelve nearest the moment are kept, those before it and those after it alike, in
// date order.
//
// Without an ephemeris service every pair has an empty timeline. A failing search (a stop
// included) is logged as a warning ("[Wereldcycli] ...") and ends that direction of that phase; the
// pairs computed before a stop are returned, never a failure. Blocking: call on a worker
// thread. No state between calls.

#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/WereldcyclusFase.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/WereldcyclusAspect.h"
#include "core/models/technieken/WereldcyclusPaar.h"
#include "core/time/DateTimeOffset.h"

#include <array>
#include <memory>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

namespace vdv {

class ZudoziWereldcyclusService {
public:
    static constexpr double JaarDagen = 365.2425;
    static constexpr std::size_t MaxTijdlijn = 12;
    static constexpr double MinimaleAfstandDagen = 30.0;

    // The pairs in their order: (faster, slower).
    static constexpr std::array<std::pair<AstroPoint, AstroPoint>, 7> Paren = {{
        {AstroPoint::Saturnus, AstroPoint::Pluto},
        {AstroPoint::Uranus, AstroPoint::Pluto},
        {AstroPoint::Saturnus, AstroPoint::Neptunus},
        {AstroPoint::Uranus, AstroPoint::Neptunus},
        {AstroPoint::Saturnus, AstroPoint::Uranus},
        {AstroPoint::Jupiter, AstroPoint::Pluto},
        {AstroPoint::Jupiter, AstroPoint::Saturnus},
    }};

    ZudoziWereldcyclusService(std::shared_ptr<ISternwaldLogger> logger, std::shared_ptr<IEphemerisService> ephemeris);

    // One pair per table row whose planets both are in `huidigePosities`.
    std::vector<WereldcyclusPaar> Bereken(std::span<const PuntPositie> huidigePosities, const DateTimeOffset& moment,
                                          int horizonJaren, ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                          Ayanamsa ayanamsa = Ayanamsa::Lahiri, std::stop_token ct = {},
                                          double zodiacOffset = 0.0) const;

    // The timeline of one pair (A faster) around `moment`, sorted by date.
    std::vector<WereldcyclusAspect> BerekenTijdlijn(AstroPoint planeetA, AstroPoint planeetB, double elongatie,
                                                    const DateTimeOffset& moment, int horizonJaren,
                                                    double synodischeJaren, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                    double zodiacOffset, const std::stop_token& ct) const;

    // Mean synodic period in years: 33, 127, 36, 172, 45, 12, 20 for the pairs; 30 otherwise.
    static double SynodischePeriodeJaren(AstroPoint a, AstroPoint b) noexcept;

    // Orb and phase of an elongation in [0, 360): within 8 degrees of 0, 90, 120, 180, 240
    // or 270 (ends included), else Onbekend with orb 0.
    static std::pair<double, WereldcyclusFase> BepaalFase(double hoek) noexcept;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
    std::shared_ptr<IEphemerisService> ephemeris_;
};

} // namespace vdv
