/*
 * Supplies the rulership views of a chart: a heat map over the twelve houses, a table of cusp
 * rulers with a tooltip for each almuten, and a list of receptions grouped per pair of planets.
 * The table passes from cusp to sign to rulers, then asks AlmutenService for the almuten and its
 * contributions. The receptions pass from the detector's findings through directed components,
 * guest and receiver, to a summed strength that sets the order. Nothing is stored between calls,
 * so the methods can be called in any order.
 */
#include "services/klassiek/HeerschapService.h"

#include "core/base/Enum.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/calculation/PointCatalog.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/models/technieken/ReceptieSterkte.h"
#include "core/values/ZodiacHelper.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

// Uranus, Neptune, Pluto and Chiron.
bool IsBuitenplaneet(AstroPoint p)
{
    return PointCatalog::ModerneLichamen().contains(p);
}

// Falls back to Ram, so the result can't show that the sign was unknown. Code that decides
// something by the sign asks ZodiacHelper itself and tests the optional.
Zodiac TekenVan(double lengte)
{
    return ZodiacHelper::TekenVan(lengte).value_or(Zodiac::Ram);
}

// The screen's essential settings reduced to what the almuten reads.
EssentieeleInstellingen VoorAlmuten(const HeersersInstellingen& instellingen)
{
    const EssentieeleInstellingen scherm = instellingen.Essentieel.value_or(EssentieeleInstellingen{});
    EssentieeleInstellingen e;
    // Kept here because the house table reads this flag for its modern-ruler column.
    e.GebruikModerneHeersers = scherm.GebruikModerneHeersers;
    e.Decanaten = scherm.Decanaten;
    e.Termen = scherm.Termen == TermenSysteem::Ptolemaeisch ? TermenSysteem::Ptolemaeisch : TermenSysteem::Egyptisch;
    return e;
}

} // namespace

// The logger goes to both members, so it is passed on without a move; moving it into the first
// could leave the second with an empty pointer.
HeerschapService::HeerschapService(std::shared_ptr<ISternwaldLogger> logger)
    : almuten_(NullSternwaldLogger::OfNull(logger)), detector_(NullSternwaldLogger::OfNull(logger))
{
}

int HeerschapService::ComponentSterkte(DigniteitType type) noexcept
{
    return ReceptieSterkte(type);
}

// Whatever has no case of its own becomes Domicilie, Gemengd included. A mixed reception has a
// different dignity on each side, so BouwComponenten replaces this result for it.
DigniteitType HeerschapService::NaarDigniteitType(ReceptieType type) noexcept
{
    switch (type) {
    case ReceptieType::Verhoging:
        return DigniteitType::Verhoging;
    case ReceptieType::Tripliciteit:
        return DigniteitType::Tripliciteit;
    case ReceptieType::Term:
        return DigniteitType::Term;
    case ReceptieType::Gezicht:
        return DigniteitType::Gezicht;
    default:
        return DigniteitType::Domicilie;
    }
}

// Totals a weight per house and scales the totals so that the fullest house is 1. The map is empty
// for mode Geen or without cusps; otherwise it holds keys 1 to 12, at 0.0 where nothing counted.
std::map<int, double> HeerschapService::BerekenHuisIntensiteiten(HuisHeatMapModus modus,
                                                                 std::span<const PuntPositie> posities,
                                                                 std::span<const HuisCusp> cusps, bool isDag,
                                                                 bool moderneDecanaten, bool ptolemaeischeTripliciteit,
                                                                 bool ptolemaeischeTermen) const
{
    std::map<int, double> intensiteit;
    if (modus == HuisHeatMapModus::Geen || cusps.empty()) return intensiteit;
    for (int h = 1; h <= 12; ++h) intensiteit[h] = 0.0;

    const bool essentieel = modus == HuisHeatMapModus::EssentieelTotaal || modus == HuisHeatMapModus::Gecombineerd;
    const bool accidenteel = modus == HuisHeatMapModus::AccidenteelTotaal || modus == HuisHeatMapModus::Gecombineerd;
    for (const auto& p : posities) {
        if (AlsGetal(p.Punt) < 0 || AlsGetal(p.Punt) > 9) continue;
        const int huis = HuisHeerschappij::BepaalHuis(cusps, nullptr, p.Longitude);
        // Without this check the map's operator[] would add a key outside 1 to 12.
        if (huis < 1 || huis > 12) continue;
        if (essentieel && std::isfinite(p.Longitude)) {
            // The absolute value makes a debility weigh as much as a dignity: scores of +5 and -5
            // in one house add up to 10 instead of cancelling out.
            intensiteit[huis] +=
                std::abs(EssentieleDigniteiten::BerekenScore(p.Punt, isDag, moderneDecanaten, ptolemaeischeTripliciteit,
                                                             ptolemaeischeTermen, false, p.Longitude)
                             .Score);
        }
        // The accidental part is a plain count of points in the house. In the combined mode a
        // point scoring -5 thus adds 6.
        if (accidenteel) intensiteit[huis] += 1.0;
    }

    double maximum = 0.0;
    for (const auto& [h, w] : intensiteit) maximum = std::max(maximum, w);
    // With every house at zero the division below would be 0/0 and fill the map with NaN.
    // Otherwise totals of 6, 3 and 0 become 1, 0.5 and 0.
    if (maximum <= 0.0) return intensiteit;
    for (auto& [h, w] : intensiteit) w /= maximum;
    return intensiteit;
}

std::optional<std::string> HeerschapService::MaakAlmutenTooltip(AstroPoint planeet,
                                                                std::span<const ScoreBijdrage> bijdragen)
{
    // No contributions means no tooltip, rather than a heading with nothing under it.
    if (bijdragen.empty()) return std::nullopt;
    std::string tekst = AlmutenService::PlaneetNaam(planeet) + ":";
    for (const auto& b : bijdragen) {
        // The plus sign is fixed text, which fits because BerekenBijdragenVoor returns positive
        // scores only.
        tekst += "\n  " + b.SignificatorNaam + " → " + NaamOfGetal(b.DigniteitType) + " +" + std::to_string(b.Punten);
        if (!b.BinnenOrb) tekst += " (excl.)";
    }
    while (!tekst.empty() && (tekst.back() == ' ' || tekst.back() == '\n' || tekst.back() == '\t')) tekst.pop_back();
    return tekst;
}

std::vector<HuisHeerserRijKlassiek>
HeerschapService::BerekenKlassiekeHuisHeersers(std::span<const PuntPositie> posities, std::span<const HuisCusp> cusps,
                                               bool isDag, bool isDagVoorLots, const HeersersInstellingen& instellingen,
                                               bool heeftSyzygy, double syzygyLongitude) const
{
    const EssentieeleInstellingen e = VoorAlmuten(instellingen);
    std::vector<HuisHeerserRijKlassiek> rijen;
    rijen.reserve(cusps.size());
    for (const auto& cusp : cusps) {
        const auto teken = ZodiacHelper::TekenVan(cusp.Longitude);
        std::optional<AstroPoint> klassiek, modern;
        if (teken) {
            klassiek = EssentieleDigniteiten::TraditioneleHeerser(*teken);
            if (e.GebruikModerneHeersers) modern = EssentieleDigniteiten::ModerneHeerser(*teken);
        }
        const auto almuten = almuten_.BepaalAlmuten(posities, isDag, e, cusp.Longitude);
        std::optional<std::string> tooltip;
        if (almuten) {
            // The planet is chosen by its score at the cusp, but these contributions are what it
            // earns at the significators of the Almuten Figuris. The points in the tooltip
            // therefore need not add up to its score at the cusp, and two cusps with the same
            // almuten show the same text.
            const auto bijdragen = almuten_.BerekenBijdragenVoor(*almuten, posities, isDag, isDagVoorLots, std::nullopt,
                                                                 e, heeftSyzygy, syzygyLongitude);
            tooltip = MaakAlmutenTooltip(*almuten, bijdragen);
        }
        rijen.emplace_back(cusp.Huis, cusp.Longitude, teken.value_or(Zodiac::Ram), klassiek, modern, almuten, false,
                           std::move(tooltip));
    }
    return rijen;
}

// Splits a mutual reception into its two directions: first B receiving A in A's sign, then A
// receiving B in B's sign. The caller must pass the signs in that order.
std::vector<ReceptieComponent> HeerschapService::BouwComponenten(const WederzijdseReceptie& r, Zodiac tekenA,
                                                                 Zodiac tekenB, bool bHeerstTekenA)
{
    DigniteitType eerste = NaarDigniteitType(r.Type);
    DigniteitType tweede = eerste;
    if (r.Type == ReceptieType::Gemengd) {
        // In a mixed reception one side receives by domicile and the other by exaltation. With A
        // as Mars in Taurus and B as Venus in Capricorn, Venus rules A's sign, so the first
        // component is Domicilie and the second Verhoging.
        eerste = bHeerstTekenA ? DigniteitType::Domicilie : DigniteitType::Verhoging;
        tweede = bHeerstTekenA ? DigniteitType::Verhoging : DigniteitType::Domicilie;
    }
    return {ReceptieComponent{r.PuntB, r.NaamB, r.PuntA, r.NaamA, eerste, tekenA},
            ReceptieComponent{r.PuntA, r.NaamA, r.PuntB, r.NaamB, tweede, tekenB}};
}

std::vector<GegroepeerdeReceptie> HeerschapService::GroepeerRecepties(std::span<const PuntPositie> posities, bool isDag,
                                                                      const HeersersInstellingen& instellingen,
                                                                      const std::map<AstroPoint, std::string>* namen,
                                                                      bool tripliciteitBeschikbaar) const
{
    const EssentieeleInstellingen scherm = instellingen.Essentieel.value_or(EssentieeleInstellingen{});
    ReceptieDetectorOpties opties;
    opties.IsDag = isDag;
    opties.Termen =
        scherm.Termen == TermenSysteem::Ptolemaeisch ? TermenSysteem::Ptolemaeisch : TermenSysteem::Egyptisch;
    opties.Decanaten = scherm.Decanaten;
    opties.TripliciteitBeschikbaar = tripliciteitBeschikbaar;

    std::vector<PuntPositie> deelnemers;
    // Outer planets are dropped before pairing unless the settings count them as rulers, so they
    // appear neither as guest nor as receiver.
    for (const auto& p : posities)
        if (instellingen.BuitenplanetenAlsHeersers || !IsBuitenplaneet(p.Punt)) deelnemers.push_back(p);

    auto naam = [&](AstroPoint p) -> std::string {
        // A name from the caller's map wins; a point missing from the map, or a null map, gets the
        // standard display name.
        if (namen) {
            if (const auto it = namen->find(p); it != namen->end()) return it->second;
        }
        return AlmutenService::PlaneetNaam(p);
    };

    std::vector<GegroepeerdeReceptie> groepen;
    for (std::size_t i = 0; i < deelnemers.size(); ++i) {
        // Starting at i + 1 visits each pair once and never pairs an entry with itself, so a pair
        // gives at most one group.
        for (std::size_t j = i + 1; j < deelnemers.size(); ++j) {
            const auto& a = deelnemers[i];
            const auto& b = deelnemers[j];
            const auto [wederzijds, partieel] = detector_.BepaalReceptie(a, naam(a.Punt), b, naam(b.Punt), opties);
            GegroepeerdeReceptie groep;
            std::vector<ReceptieComponent> componenten;
            if (wederzijds) {
                const auto tekenA = ZodiacHelper::TekenVan(a.Longitude);
                // Tests the optional sign rather than the Ram fallback; otherwise an unknown sign
                // would make Mars look like its ruler.
                const bool bHeerst = tekenA && EssentieleDigniteiten::TraditioneleHeerser(*tekenA) == b.Punt;
                componenten = BouwComponenten(*wederzijds, TekenVan(a.Longitude), TekenVan(b.Longitude), bHeerst);
                groep.PuntA = a.Punt;
                groep.NaamA = wederzijds->NaamA;
                groep.PuntB = b.Punt;
                groep.NaamB = wederzijds->NaamB;
                groep.WederzijdsType = wederzijds->Type;
            } else if (!partieel.empty()) {
                for (const auto& r : partieel) {
                    // The component needs the sign the guest stands in, and the partial result is
                    // matched back to a position by its point.
                    const auto gast = PuntPositieExtensions::FindByPunt(deelnemers, r.OntvangenPunt);
                    componenten.push_back({r.OntvangerPunt, r.OntvangerNaam, r.OntvangenPunt, r.OntvangenNaam,
                                           NaarDigniteitType(r.Type), TekenVan(gast ? gast->Longitude : 0.0)});
                }
                // For a one-sided reception A is the guest and B the receiver of the first
                // component, whatever their order in the positions. WederzijdsType is not set on
                // this path.
                groep.PuntA = componenten.front().GastPunt;
                groep.NaamA = naam(groep.PuntA);
                groep.PuntB = componenten.front().OntvangerPunt;
                groep.NaamB = naam(groep.PuntB);
            } else {
                continue;
            }
            int sterkte = 0;
            // Every component counts, so a mutual reception adds up both directions: two
            // components of strength 4 would give 8. The sum is taken before the vector is moved
            // into the group.
            for (const auto& c : componenten) sterkte += ComponentSterkte(c.DignityType);
            groep.Sterkte = sterkte;
            groep.Componenten = std::move(componenten);
            groepen.push_back(std::move(groep));
        }
    }
    // Strongest first; the stable sort leaves groups of equal strength in the order in which their
    // pairs were visited.
    std::stable_sort(groepen.begin(), groepen.end(), [](const GegroepeerdeReceptie& x, const GegroepeerdeReceptie& y) {
        return x.Sterkte > y.Sterkte;
    });
    return groepen;
}

} // namespace vdv
