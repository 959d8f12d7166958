#pragma once

// The return-location searches of one year: the solar one finds the solar return of the
// year and judges every place for it; the lunar one finds every lunar return whose moment
// falls in the year and keeps the best places of each. Both report and hand on their results
// on the caller's thread, the places judged on the threads of their PlaatsVerdeler, and end
// with GeannuleerdFout on a stop; a composite chart that cannot be searched
// raises LocatieZoekerNietBeschikbaarException.

#include "core/calculation/LunaarReturnResultaat.h"
#include "services/locatiezoeker/DiscepoloLocatieScorer.h"

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vdv {

// The natal longitude a return search aims at: the point at the birth moment, or for a
// trusted composite its stored position; none (with a warning) where there is none.
std::optional<double> NataleDoelLongitude(const Radix& radix, AstroPoint punt, IEphemerisService& ephemeris,
                                          ISternwaldLogger& logger, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                          double zodiacOffset, std::stop_token ct = {});

class SolaarLocatieEvaluator {
public:
    // The places are judged on the threads of `verdeler` (by default the caller's alone).
    SolaarLocatieEvaluator(std::shared_ptr<IEphemerisService> ephemeris, std::shared_ptr<IGeoService> geo,
                           std::shared_ptr<ISternwaldLogger> logger, PlaatsVerdeler verdeler = {});

    // No solar return in the year ends as GeenReturnGevonden without judging a place.
    LocatieZoekVerloop Zoek(const Radix& radix, int jaar, SolaarThema thema, HouseSystem huizenSysteem, int minInwoners,
                            const DiscepoloLocatieScorer::Voortgang& voortgang,
                            const DiscepoloLocatieScorer::ScoreOntvanger& ontvanger, ZodiacSystem zodiac,
                            Ayanamsa ayanamsa, double zodiacOffset, std::stop_token ct = {}) const;

private:
    std::shared_ptr<IEphemerisService> ephemeris_;
    std::shared_ptr<IGeoService> geo_;
    std::shared_ptr<ISternwaldLogger> logger_;
    PlaatsVerdeler verdeler_;
};

// The end of a lunar search: its outcome, the number of returns in the year and, for
// NatalePuntenOnberekenbaar, the natal points that could not be had.
struct LunaarZoekVerloop {
    LocatieZoekUitkomst Uitkomst = LocatieZoekUitkomst::Voltooid;
    int AantalReturns = 0;
    Lijst<AstroPoint> OntbrekendePunten;
    VDV_RECORD(LunaarZoekVerloop, Uitkomst, AantalReturns, OntbrekendePunten)
};

class LunaarLocatieEvaluator {
public:
    // The return's number (from 1), the number of returns of the year, and the places
    // judged of that return so far out of its total.
    using Voortgang = std::function<void(int volgnummer, int aantalReturns, int verwerkt, int totaal)>;
    using ResultaatOntvanger = std::function<void(const LunaarReturnResultaat&)>;

    // The places are judged on the threads of `verdeler` (by default the caller's alone).
    LunaarLocatieEvaluator(std::shared_ptr<IEphemerisService> ephemeris, std::shared_ptr<IGeoService> geo,
                           std::shared_ptr<ISternwaldLogger> logger, PlaatsVerdeler verdeler = {});

    // Each return's best `topPerReturn` places, best first (equal totals in the places'
    // order), handed over return by return. A search that cannot judge places (no natal
    // points, no places database) ends with that outcome at the first return.
    LunaarZoekVerloop ZoekJaar(const Radix& radix, int jaar, SolaarThema thema, HouseSystem huizenSysteem,
                               int minInwoners, int topPerReturn, const Voortgang& voortgang,
                               const ResultaatOntvanger& ontvanger, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                               double zodiacOffset, std::stop_token ct = {}) const;

    // The lunar returns whose moment falls in the year, in time order.
    std::vector<DateTimeOffset> BerekenLrMomenten(const Radix& radix, int jaar, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                  std::stop_token ct, double zodiacOffset) const;

private:
    std::shared_ptr<IEphemerisService> ephemeris_;
    std::shared_ptr<IGeoService> geo_;
    std::shared_ptr<ISternwaldLogger> logger_;
    PlaatsVerdeler verdeler_;
};

// Keeps the best `grootte` scores, highest total first; an equal total goes after those
// already kept, so the places' own order decides ties. The scores kept are a heap with the
// worst on top (a score that does not beat it costs one comparison, one that does a few
// moves); Scores() puts them in order when asked after a change.
class BesteLocaties {
public:
    explicit BesteLocaties(int grootte) : grootte_(grootte < 0 ? 0 : static_cast<std::size_t>(grootte)) {}
    void Voeg(const LocatieScore& score);
    const std::vector<LocatieScore>& Scores() const;

private:
    struct Gehouden {
        std::size_t Volgnummer;
        LocatieScore Score;
    };
    std::size_t grootte_;
    std::size_t volgnummer_ = 0;
    std::vector<Gehouden> heap_;
    mutable std::vector<LocatieScore> geordend_;
    mutable bool gewijzigd_ = false;
};

} // namespace vdv
