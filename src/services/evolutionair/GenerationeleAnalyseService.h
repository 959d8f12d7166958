#pragma once

// A person's place in the cycles of the four slow planets. For Saturn, Uranus, Neptune and
// Pluto a generational layer: the planet at birth and at a reference moment, the part of
// its cycle completed at the reference moment, its next return to the birth position, and
// the moments at which it squares, trines, opposes and rejoins that position over a
// lifetime. Separately, the Pluto cycle moments that stand in for Pluto's return: transiting
// Pluto's square, trine, opposition, later trine and later square to natal Pluto.
//
// Exact moments come from IEphemerisService::FindReturn, which looks about 400 days ahead
// of its start; the scans therefore step forward at most 380 days at a time, except where
// the planet's position and greatest speed show that no passage can lie sooner. Without an
// ephemeris service the layers are estimated from mean cycle lengths and there are no
// Pluto moments. A year is 365.2425 days; ages are days since birth over that.
//
// Blocking: call on a worker thread. The six targets of one planet are searched at once,
// each FindReturn on its own pooled ephemeris instance. A stop ends an operation with
// GeannuleerdFout (the proxy search returns what it found when the stop comes between two
// rows); any other failure of a search is logged as a warning ("[Generationeel] ...") and
// the search is replaced: by the estimate for the next return, by the end of one target's
// scan, by the next proxy row. No state between calls.

#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/GeneratieLaag.h"
#include "core/models/technieken/PlutoReturnProxy.h"
#include "core/time/DateTimeOffset.h"

#include <memory>
#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

class GenerationeleAnalyseService {
public:
    static constexpr double JaarDagen = 365.2425;
    static constexpr double SaturnusCyclusJaren = 29.4571;
    static constexpr double UranusCyclusJaren = 84.0205;
    static constexpr double NeptunusCyclusJaren = 164.7913;
    static constexpr double PlutoCyclusJaren = 247.94;
    // The longest step between two searches of one target.
    static constexpr double MaxStapDagen = 380.0;
    // How far before and after the mean estimate of the next return its search looks.
    static constexpr double ReturnMargeJaren = 2.0;

    // Either may be absent (the null logger; the estimates without ephemeris).
    GenerationeleAnalyseService(std::shared_ptr<ISternwaldLogger> logger, std::shared_ptr<IEphemerisService> ephemeris);

    // At most one layer per planet, in the order Saturnus, Uranus, Neptunus, Pluto; a
    // planet missing from either list has none.
    std::vector<GeneratieLaag> BerekenStandaard(const DateTimeOffset& geboorte, const DateTimeOffset& referentie,
                                                std::span<const PuntPositie> geboortePosities,
                                                std::span<const PuntPositie> referentiePosities,
                                                ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                Ayanamsa ayanamsa = Ayanamsa::Lahiri, std::stop_token ct = {},
                                                double zodiacOffset = 0.0) const;

    // The first passage of transiting Pluto over natal Pluto + 90, 120, 180, 240 and 270
    // degrees from birth up to `einde`, sorted by date. Each row is scanned forward from
    // birth, so the moment is found however far Pluto's eccentric orbit moves it from a
    // mean-motion estimate.
    std::vector<PlutoReturnProxy> BerekenPlutoProxies(const DateTimeOffset& geboorte, const DateTimeOffset& einde,
                                                      ZodiacSystem zodiac, Ayanamsa ayanamsa, std::stop_token ct,
                                                      double natalePlutoLongitude, double zodiacOffset = 0.0) const;

    // The estimates used without an ephemeris service (same argument checks).
    static std::vector<GeneratieLaag> SchatStandaard(const DateTimeOffset& geboorte, const DateTimeOffset& referentie,
                                                     std::span<const PuntPositie> geboortePosities,
                                                     std::span<const PuntPositie> referentiePosities);

    // Years from `van` to `tot` (negative when `tot` is earlier).
    static double Jaren(const DateTimeOffset& van, const DateTimeOffset& tot) noexcept;

private:
    void VoegLaagToe(std::vector<GeneratieLaag>& lagen, AstroPoint planeet, double cyclusJaren,
                     const DateTimeOffset& geboorte, const DateTimeOffset& referentie,
                     std::span<const PuntPositie> geboortePosities, std::span<const PuntPositie> referentiePosities,
                     ZodiacSystem zodiac, Ayanamsa ayanamsa, const std::stop_token& ct, double zodiacOffset) const;
    std::vector<KwartCyclusMoment> BerekenKwartCycli(AstroPoint planeet, double geboorteLengte, double cyclusJaren,
                                                     const DateTimeOffset& geboorte, ZodiacSystem zodiac,
                                                     Ayanamsa ayanamsa, const std::stop_token& ct,
                                                     double zodiacOffset) const;

    // The earliest moment from `start` at which the planet can stand on `doelLengte`, from
    // its position at `start` and bounds of its speed and retrograde arc: a scan that
    // starts its search there finds the same first passage with fewer searches.
    DateTimeOffset VroegsteDoorgang(AstroPoint planeet, double doelLengte, const DateTimeOffset& start,
                                    ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
                                    const std::stop_token& ct) const;

    std::shared_ptr<ISternwaldLogger> logger_;
    std::shared_ptr<IEphemerisService> ephemeris_;
};

} // namespace vdv
