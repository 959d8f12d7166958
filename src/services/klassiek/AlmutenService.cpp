/*
 * Finds the planet with the most essential dignity, at a single longitude or over a set of
 * significators. Every route scores through Score, which turns the settings into the flags of the
 * dignity calculation. BerekenFiguris and BerekenBijdragenVoor share Significatoren, so a planet's
 * contributions are listed for the same points that decide the winner. BerekenLordOfGenitureDetail
 * gathers its own points and follows other rules: negative scores count and a tie gives no lord.
 * Methods keep nothing between calls; the logger is the only member used, for warnings about
 * absent points.
 */
#include "services/klassiek/AlmutenService.h"

#include "core/base/Enum.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/calculation/PointCatalog.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/HoekWiskunde.h"
#include "core/values/ZodiacHelper.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/KlassiekeInterpretatieService.h"
#include "services/klassiek/LotFormules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace vdv {

namespace {

// Stands in for an absent Ascendant or Midheaven. It carries through the arithmetic, so anything
// derived from it is also dropped by the finiteness filter at the end of Significatoren.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Significator {
    const char* Naam;
    double Lengte;
};

// Reports one dignity even when several hold, testing from the strongest down. Gezicht is the
// fallback without a test of its own, so this is meant for scores above zero, which both callers
// of Bijdrage ensure.
DigniteitType HoogsteDigniteit(const DignityScore& s) noexcept
{
    if (s.IsEigenTeken) return DigniteitType::Domicilie;
    if (s.IsExaltatie) return DigniteitType::Verhoging;
    if (s.IsTripliciteit) return DigniteitType::Tripliciteit;
    if (s.IsTerm) return DigniteitType::Term;
    return DigniteitType::Gezicht;
}

// Empty means the point is absent. A point that is present with a non-finite longitude still
// returns that value, so callers must filter it themselves.
std::optional<double> Lengte(std::span<const PuntPositie> posities, AstroPoint punt)
{
    PuntPositie p;
    if (!PuntPositieExtensions::TryFindByPunt(posities, punt, p)) return std::nullopt;
    return p.Longitude;
}

// Within the sign-boundary margin of the settings: such a significator does not count.
bool BuitenOrb(const std::optional<EssentieeleInstellingen>& instellingen, double lengte)
{
    if (!instellingen || !instellingen->AlmutenOrbThreshold) return false;
    // Degrees within the sign, negative input included: 59.5 gives 29.5, and -0.5 also gives 29.5.
    const double graad = std::fmod(std::fmod(lengte, 30.0) + 30.0, 30.0);
    return instellingen->BuitenAlmutenOrb(graad);
}

ScoreBijdrage Bijdrage(const Significator& s, const DignityScore& score, bool binnenOrb)
{
    return ScoreBijdrage{.SignificatorNaam = s.Naam,
                         .SignificatorLongitude = s.Lengte,
                         .SignificatorTeken = score.Teken,
                         .DigniteitType = HoogsteDigniteit(score),
                         .Punten = score.Score,
                         .BinnenOrb = binnenOrb};
}

} // namespace

DignityScore AlmutenService::Score(AstroPoint planeet, bool isDag,
                                   const std::optional<EssentieeleInstellingen>& instellingen, double lengte)
{
    // Without settings the classical decans and the non-Ptolemaic terms apply.
    const auto decanaten = instellingen ? instellingen->Decanaten : DecanatenSysteem::Klassiek;
    const bool ptolemaeisch = instellingen && instellingen->Termen == TermenSysteem::Ptolemaeisch;
    return EssentieleDigniteiten::BerekenScore(planeet, isDag, decanaten == DecanatenSysteem::Modern, false,
                                               ptolemaeisch, decanaten == DecanatenSysteem::Indisch, lengte);
}

AlmutenService::AlmutenService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::string AlmutenService::PlaneetNaam(AstroPoint punt)
{
    return KlassiekeInterpretatieService::PlaneetNaam(punt, "nl");
}

int AlmutenService::HuisPunten(int huis) noexcept
{
    // Indexed by house minus one: house 1 gives 12 points, house 10 gives 11 and house 6 gives 1.
    // Any number outside 1 to 12 gives 0, so an unplaced planet adds nothing.
    constexpr int punten[] = {12, 6, 3, 9, 7, 1, 10, 4, 5, 11, 8, 2};
    return huis >= 1 && huis <= 12 ? punten[huis - 1] : 0;
}

std::optional<AstroPoint> AlmutenService::BepaalAlmuten(std::span<const PuntPositie> posities, bool isDag,
                                                        const std::optional<EssentieeleInstellingen>& instellingen,
                                                        double lengte) const
{
    if (!std::isfinite(lengte)) return std::nullopt;
    std::optional<AstroPoint> beste;
    // Starting at 0 with a strict comparison means only a positive score can win, and the earlier
    // planet in catalogue order keeps a tie. If no present planet scores above 0 the result is
    // empty. The sign-boundary margin is not applied here.
    int besteScore = 0;
    for (AstroPoint p : PointCatalog::KlassiekePlaneten()) {
        if (!Lengte(posities, p)) continue;
        const int s = Score(p, isDag, instellingen, lengte).Score;
        if (s > besteScore) {
            besteScore = s;
            beste = p;
        }
    }
    return beste;
}

namespace {

// The significators in their fixed order, those without a finite longitude left out;
// none without the Sun or the Moon. `ascOntbreekt` tells the caller to warn.
std::optional<std::vector<Significator>> Significatoren(std::span<const PuntPositie> posities, bool isDagVoorLots,
                                                        const std::optional<AlmutenInstellingen>& almuten,
                                                        bool heeftSyzygy, double syzygyLongitude, bool& ascOntbreekt)
{
    const auto zon = Lengte(posities, AstroPoint::Zon);
    const auto maan = Lengte(posities, AstroPoint::Maan);
    // Set before the early return, so a chart without Sun or Moon does not also report the
    // Ascendant as missing.
    ascOntbreekt = false;
    if (!zon || !maan) return std::nullopt;
    const auto ascPositie = Lengte(posities, AstroPoint::Ascendant);
    ascOntbreekt = !ascPositie;
    const double asc = ascPositie.value_or(NaN);

    const auto set = almuten ? almuten->Set : AlmutenSignificatorenSet::IbnEzra5Punts;
    // The Vazud set uses the day formula for every chart; the other sets swap Sun and Moon by
    // night.
    const bool dagFormule = set == AlmutenSignificatorenSet::Vazud5Punts || isDagVoorLots;
    const double fortuin = dagFormule ? LotFormules::Bereken(asc, *maan, *zon) : LotFormules::Bereken(asc, *zon, *maan);

    double syzygy = 0.0;
    // The supplied syzygy is used unless the settings explicitly turn it off; absent settings
    // leave it on. Otherwise it is estimated from the birth positions: Sun 40 and Moon 100 are 60
    // apart, giving 40, while Moon 250 is 210 ahead, giving 220. The estimate ignores how far the
    // Sun has moved since the syzygy.
    if (heeftSyzygy && !(almuten && almuten->GebruikExacteSyzygy == false)) {
        syzygy = syzygyLongitude;
    } else {
        // Waxing: the last syzygy was a new moon at the Sun's degree; waning: a full moon
        // opposite it.
        syzygy = HoekWiskunde::Normaliseer360(*maan - *zon) < 180.0 ? *zon : std::fmod(*zon + 180.0, 360.0);
    }
    const double mc = Lengte(posities, AstroPoint::Midhemel).value_or(NaN);

    std::vector<Significator> s = {{"Asc", asc}, {"Zon", *zon}, {"Maan", *maan}, {"Pars Fortunae", fortuin}};
    switch (set) {
    case AlmutenSignificatorenSet::Vazud5Punts:
        s.push_back({"MC", mc});
        break;
    case AlmutenSignificatorenSet::Modern7PuntsExperimenteel:
        s.push_back({"Syzygy", syzygy});
        s.push_back({"MC", mc});
        break;
    // Covers the Ibn Ezra set, which is also the default when there are no settings.
    default:
        s.push_back({"Syzygy", syzygy});
        break;
    }
    // Removes whatever depended on a missing point. Without an Ascendant, both Asc and Pars
    // Fortunae go, and the remaining significators still count.
    std::erase_if(s, [](const Significator& x) { return !std::isfinite(x.Lengte); });
    return s;
}

} // namespace

std::vector<ScoreBijdrage>
AlmutenService::BerekenBijdragenVoor(AstroPoint planeet, std::span<const PuntPositie> posities, bool isDag,
                                     bool isDagVoorLots, const std::optional<AlmutenInstellingen>& almuten,
                                     const std::optional<EssentieeleInstellingen>& instellingen, bool heeftSyzygy,
                                     double syzygyLongitude) const
{
    bool ascOntbreekt = false;
    const auto significatoren =
        Significatoren(posities, isDagVoorLots, almuten, heeftSyzygy, syzygyLongitude, ascOntbreekt);
    if (ascOntbreekt) {
        logger_->Waarschuwing("[Almuten] Ware Ascendant ontbreekt in de posities — Asc en Pars Fortunae worden "
                              "overgeslagen als significator in BerekenBijdragenVoor");
    }
    std::vector<ScoreBijdrage> bijdragen;
    // Sun or Moon is missing: the list is empty and, unlike in BerekenFiguris, no warning is
    // logged.
    if (!significatoren) return bijdragen;
    for (const auto& s : *significatoren) {
        const auto score = Score(planeet, isDag, instellingen, s.Lengte);
        if (score.Score <= 0) continue;
        // A significator outside the margin is still listed, with BinnenOrb false. Adding up
        // Punten over all entries can therefore exceed the total BerekenFiguris counts; only
        // entries within the margin belong to it.
        bijdragen.push_back(Bijdrage(s, score, !BuitenOrb(instellingen, s.Lengte)));
    }
    return bijdragen;
}

std::optional<AlmutenScoreDetail>
AlmutenService::BerekenFiguris(std::span<const PuntPositie> posities, std::span<const HuisCusp> cusps, bool isDag,
                               bool isDagVoorLots, const std::optional<AlmutenInstellingen>& almuten,
                               const std::optional<EssentieeleInstellingen>& instellingen, bool metDetail,
                               bool heeftSyzygy, double syzygyLongitude, const std::optional<DateTimeOffset>& geboorte,
                               std::optional<double> geboorteBreedte, std::optional<double> geboorteLengte,
                               const std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten>& dagMomenten) const
{
    bool ascOntbreekt = false;
    const auto significatoren =
        Significatoren(posities, isDagVoorLots, almuten, heeftSyzygy, syzygyLongitude, ascOntbreekt);
    if (!significatoren) {
        logger_->Waarschuwing("[Almuten] Zon of Maan ontbreekt — Almuten Figuris overgeslagen");
        return std::nullopt;
    }
    if (ascOntbreekt) {
        logger_->Waarschuwing("[Almuten] Ware Ascendant ontbreekt in de posities — Asc en Pars Fortunae worden "
                              "overgeslagen als significator in Almuten Figuris");
    }

    std::vector<AstroPoint> kandidaten = PointCatalog::KlassiekePlaneten();
    const auto set = instellingen ? instellingen->PlanetenSet : PlanetenSet::Klassieke7;
    const bool modern = instellingen && instellingen->GebruikModerneHeersers;
    // Needs both the modern-rulers setting and a wide enough planet set. The comparison relies on
    // PlanetenSet values rising with each extension, so a set that includes Chiron also brings in
    // the three outer planets.
    if (modern && AlsGetal(set) >= AlsGetal(PlanetenSet::Plus3Buitenplaneten)) {
        kandidaten.insert(kandidaten.end(), {AstroPoint::Uranus, AstroPoint::Neptunus, AstroPoint::Pluto});
    }
    if (modern && AlsGetal(set) >= AlsGetal(PlanetenSet::PlusChiron)) kandidaten.push_back(AstroPoint::Chiron);

    std::map<AstroPoint, int> totalen;
    std::map<AstroPoint, Lijst<ScoreBijdrage>> bijdragen;
    for (AstroPoint k : kandidaten) {
        int totaal = 0;
        std::vector<ScoreBijdrage> lijst;
        for (const auto& s : *significatoren) {
            const auto score = Score(k, isDag, instellingen, s.Lengte);
            // Scores of zero or less are skipped, so a debility at one significator never lowers a
            // candidate's total. With scores 5, -4 and 3, all within the margin, the total is 8.
            if (score.Score <= 0) continue;
            const bool telt = !BuitenOrb(instellingen, s.Lengte);
            if (telt) totaal += score.Score;
            if (metDetail) lijst.push_back(Bijdrage(s, score, telt));
        }
        // Stored even when 0, so every candidate has an entry before the bonuses look it up and
        // the winner is chosen.
        totalen[k] = totaal;
        if (metDetail) bijdragen[k] = Lijst<ScoreBijdrage>(std::move(lijst));
    }

    // The bonuses go into the totals only, so with this option on a winner's score can be higher
    // than its listed contributions explain.
    if (almuten && almuten->ToonIbnEzraBonusModifiers) {
        if (geboorte) {
            // Without the place and its day: the weekday and clock hour of universal time.
            const DateTimeOffset ut = geboorte->ToUniversalTime();
            const bool plaatsBekend = geboorteBreedte && geboorteLengte;
            AstroPoint dagHeer = PlanetaireUrenBerekening::DagHeerser(ut, std::nullopt, 0.0);
            // Day and hour ruler fall back separately. Sunrise alone is enough for the day ruler,
            // while the hour ruler needs the complete set of day moments; with only a sunrise, the
            // hour still comes from the universal clock.
            if (plaatsBekend && dagMomenten && dagMomenten->Opkomst) {
                dagHeer = PlanetaireUrenBerekening::DagHeerser(*geboorte, dagMomenten->Opkomst, *geboorteLengte);
            }
            AstroPoint uurHeer = PlanetaireUrenBerekening::HeerserVanKlokuur(ut);
            if (plaatsBekend && dagMomenten && dagMomenten->IsCompleet()) {
                uurHeer = PlanetaireUrenBerekening::HeerserVanUur(*geboorte, *dagMomenten, *geboorteLengte);
            }
            // One planet can rule both day and hour and then gains 13. The lookup with find keeps
            // a ruler that is not a candidate from being added to the totals.
            if (auto it = totalen.find(dagHeer); it != totalen.end()) it->second += 7;
            if (auto it = totalen.find(uurHeer); it != totalen.end()) it->second += 6;
        }
        // House points do not need a birth time. A candidate absent from the positions misses only
        // this bonus, because its dignity was scored at the significators' longitudes, not at its
        // own.
        for (AstroPoint k : kandidaten) {
            const auto lengte = Lengte(posities, k);
            if (!lengte) continue;
            totalen[k] += HuisPunten(HuisHeerschappij::BepaalHuis(cusps, nullptr, *lengte));
        }
    }

    // Highest total first; ties to the lower point value.
    AstroPoint winnaar = kandidaten.front();
    // There is always a winner: if all totals are 0, the candidate with the lowest point value is
    // taken. The explicit tie rule makes the result independent of the order of the candidates.
    for (AstroPoint k : kandidaten) {
        const int t = totalen[k];
        const int w = totalen[winnaar];
        if (t > w || (t == w && AlsGetal(k) < AlsGetal(winnaar))) winnaar = k;
    }

    AlmutenScoreDetail detail;
    detail.Winnaar = winnaar;
    detail.WinnaarNaam = PlaneetNaam(winnaar);
    // Has to be read before the map is moved into the shared pointer on the next statement.
    detail.WinnaarScore = totalen[winnaar];
    detail.ScorePerKandidaat = std::make_shared<const std::map<AstroPoint, int>>(std::move(totalen));
    if (metDetail) {
        detail.Bijdragen = std::make_shared<const std::map<AstroPoint, Lijst<ScoreBijdrage>>>(std::move(bijdragen));
    }
    return detail;
}

std::optional<AstroPoint>
AlmutenService::BerekenLordOfGeniture(std::span<const PuntPositie> posities, bool isDag,
                                      std::optional<double> parsFortunae,
                                      const std::optional<EssentieeleInstellingen>& instellingen) const
{
    return BerekenLordOfGenitureDetail(posities, isDag, parsFortunae, instellingen).Heer;
}

LordOfGenitureDetail
AlmutenService::BerekenLordOfGenitureDetail(std::span<const PuntPositie> posities, bool isDag,
                                            std::optional<double> parsFortunae,
                                            const std::optional<EssentieeleInstellingen>& instellingen) const
{
    const auto asc = Lengte(posities, AstroPoint::Ascendant);
    const auto zon = Lengte(posities, AstroPoint::Zon);
    const auto maan = Lengte(posities, AstroPoint::Maan);
    const auto mc = Lengte(posities, AstroPoint::Midhemel);
    std::optional<double> fortuin = parsFortunae;
    // A given Pars Fortunae takes precedence. The fallback uses the day formula whatever isDag
    // says, and needs Asc, Sun and Moon.
    if (!fortuin && asc && zon && maan) fortuin = LotFormules::Bereken(*asc, *maan, *zon);

    LordOfGenitureDetail detail;
    std::vector<GenitureSignificator> significatoren;
    const std::pair<const char*, std::optional<double>> punten[] = {
        {"Asc", asc}, {"Zon", zon}, {"Maan", maan}, {"MC", mc}, {"Pars Fortunae", fortuin}};
    // Missing or non-finite points are simply left out, so unlike the Almuten Figuris this still
    // works without Sun or Moon. Only when no point remains is the default detail returned.
    for (const auto& [naam, lengte] : punten)
        if (lengte && std::isfinite(*lengte)) significatoren.push_back({naam, *lengte});
    if (significatoren.empty()) return detail;

    std::vector<GenitureKandidaat> kandidaten;
    int besteSom = std::numeric_limits<int>::min();
    bool gelijk = false;
    for (AstroPoint planeet : PointCatalog::KlassiekePlaneten()) {
        if (!Lengte(posities, planeet)) continue;
        GenitureKandidaat k{.Planeet = planeet};
        std::vector<DignityScore> scores;
        for (const GenitureSignificator& s : significatoren) {
            scores.push_back(Score(planeet, isDag, instellingen, s.Longitude));
            // Negative scores are added too and no sign-boundary margin applies, so debilities
            // count against a planet: 5, -4 and 3 make 4 here.
            k.Totaal += scores.back().Score;
        }
        k.Scores = std::move(scores);
        // A new best clears the tie flag, so only a tie at the top matters. Totals 9, 9, 12 give
        // the third planet; 9, 12, 12 give no lord.
        if (k.Totaal > besteSom) {
            besteSom = k.Totaal;
            detail.Heer = planeet;
            gelijk = false;
        } else if (k.Totaal == besteSom) {
            gelijk = true;
        }
        kandidaten.push_back(std::move(k));
    }
    // Also covers the case of no classical planet among the positions, where besteSom is still the
    // smallest int. The candidates and their scores are returned all the same, so a caller can see
    // why there is no lord.
    if (besteSom <= 0 || gelijk) detail.Heer.reset();
    detail.Significatoren = std::move(significatoren);
    detail.Kandidaten = std::move(kandidaten);
    return detail;
}

} // namespace vdv
