/*
 * Assembles the interpretation report of a chart from ready-made texts. GenereerDuiding first
 * turns away charts it cannot interpret, then walks RapportPunten in order and gathers the sign,
 * house, symbol and aspect paragraphs of a point into its section; Inleiding supplies the opening.
 * VertelbareAspecten thins the aspect list once beforehand, so the sections draw on one selection.
 * Paragraphs enter through VoegToe, which drops blank texts.
 */
#include "services/duiding/DuidingService.h"

#include "core/base/Enum.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/SabianSymbolen.h"
#include "core/values/ZodiacHelper.h"
#include "services/duiding/DuidingHulp.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <algorithm>
#include <set>
#include <utility>

namespace vdv {

namespace {

using duidinghulp::HeeftTekst;
using duidinghulp::In;

// Copies the text into the paragraph, so a caller may pass a view of a temporary string, as the
// symbol paragraph does.
void VoegToe(std::vector<DuidingAlinea>& alineas, std::string_view tekst, bool isKop = false)
{
    if (HeeftTekst(tekst)) alineas.push_back({isKop, std::string(tekst)});
}

// The reason travels in the report itself; introduction and sections stay empty.
DuidingRapport NietBeschikbaar(ChartType kaarttype, std::string_view reden)
{
    return DuidingRapport{kaarttype, false, std::string(reden), {}, {}};
}

// The house of a point, when the chart says which: twelve cusps and an arc that holds the
// longitude. A chart without its twelve cusps has no houses to tell, and a longitude in no arc
// (not a number, beyond 360) has none either: better no house paragraph than the first house.
std::optional<int> HuisVan(std::span<const HuisCusp> huizen, double lengte)
{
    if (huizen.size() < 12) return std::nullopt;
    return HuisHeerschappij::ZoekHuis(huizen, lengte);
}

bool IsKnoop(AstroPoint p) noexcept
{
    return p == AstroPoint::Knoop || p == AstroPoint::NoordknoopWaar;
}

bool IsZwarteMaan(AstroPoint p) noexcept
{
    return p == AstroPoint::ZwarteMaanGemiddeld || p == AstroPoint::ZwarteMaanWaar ||
           p == AstroPoint::ZwarteMaanGecorrigeerd;
}

} // namespace

// Looks up the true variants in the positions, not in the aspects: an aspect to the mean node is
// dropped as soon as the chart has a true node, even if that one makes no aspect at all. The
// remaining aspects keep their order, on which the choice between duplicates in GenereerDuiding
// depends.
std::vector<Aspect> DuidingService::VertelbareAspecten(std::span<const Aspect> aspecten,
                                                       std::span<const PuntPositie> posities)
{
    PuntPositie gevonden;
    const bool metWareKnoop = PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::NoordknoopWaar, gevonden);
    const bool metWareZwarteMaan = PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::ZwarteMaanWaar, gevonden);
    auto vervangen = [&](AstroPoint p) {
        return (p == AstroPoint::Knoop && metWareKnoop) || (p == AstroPoint::ZwarteMaanGemiddeld && metWareZwarteMaan);
    };
    std::vector<Aspect> uit;
    uit.reserve(aspecten.size());
    for (const Aspect& a : aspecten) {
        if (vervangen(a.PuntA) || vervangen(a.PuntB)) continue;
        // Needed besides the test above, which does not cover the corrected Black Moon: its aspect
        // to the true one would otherwise pass.
        if ((IsKnoop(a.PuntA) && IsKnoop(a.PuntB)) || (IsZwarteMaan(a.PuntA) && IsZwarteMaan(a.PuntB))) continue;
        uit.push_back(a);
    }
    return uit;
}

// The fallbacks are settled here, so the other methods use logger_ without a null test.
DuidingService::DuidingService(std::shared_ptr<ISternwaldLogger> logger, DuidingCellen cellen)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger))),
      cellen_(cellen ? std::move(cellen) : DuidingCellen(&DuidingTekstCel))
{
}

// The order of the calls is the reading order. Any type but ZonneReturn gets the birth chart text,
// so the caller has to sort out other types first, as GenereerDuiding does.
std::vector<DuidingAlinea> DuidingService::Inleiding(std::span<const PuntPositie> posities, ChartType kaarttype,
                                                     std::string_view taal, bool huizenTeruggevallen)
{
    const auto telling = StructuurTelling::Tel(posities);
    std::vector<DuidingAlinea> alineas;
    if (huizenTeruggevallen) VoegToe(alineas, HuizenTerugvalTekst(taal));
    VoegToe(alineas,
            kaarttype == ChartType::ZonneReturn ? InleidingZonneReturnTekst(taal) : InleidingGeboortekaartTekst(taal));
    VoegToe(alineas, DagNachtTekst(telling.IsDag, kaarttype, taal));
    if (const auto zin = DominantieZin(telling.Elementen, telling.Kwaliteiten, taal)) VoegToe(alineas, *zin);
    return alineas;
}

DuidingRapport DuidingService::GenereerDuiding(std::span<const PuntPositie> posities, std::span<const HuisCusp> huizen,
                                               std::span<const Aspect> aspecten, ChartType kaarttype,
                                               ZodiacSystem zodiac, std::string_view taal,
                                               const PuntFilter& isPuntZichtbaar, const AspectFilter& isAspectZichtbaar,
                                               bool huizenTeruggevallen)
{
    // The Sabian symbols and the texts belong to the tropical zodiac: that gate comes first,
    // whatever the chart.
    if (zodiac != ZodiacSystem::Tropisch) {
        logger_->Info("[Duiding] Niet beschikbaar: siderische dierenriem ingesteld.");
        return NietBeschikbaar(kaarttype, SiderischTekst(taal));
    }
    // Comes second, so a sidereal composite is refused for its zodiac and not for its type.
    if (kaarttype != ChartType::Geboortekaart && kaarttype != ChartType::ZonneReturn) {
        logger_->Info("[Duiding] Niet beschikbaar: kaarttype " + NaamOfGetal(kaarttype) + " wordt niet ondersteund.");
        return NietBeschikbaar(kaarttype, KaarttypeNietOndersteundTekst(taal));
    }

    PuntPositie gevonden;
    const bool metWareKnoop = PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::NoordknoopWaar, gevonden);
    const bool metWareZwarteMaan = PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::ZwarteMaanWaar, gevonden);

    const std::vector<Aspect> vertelbaar = VertelbareAspecten(aspecten, posities);
    std::vector<DuidingSectie> secties;
    for (AstroPoint punt : RapportPunten) {
        // The same rule as in VertelbareAspecten, applied to sections; the two must change
        // together, or a section would appear for a point whose aspects were removed. Visibility
        // plays no part in this choice.
        if (punt == AstroPoint::Knoop && metWareKnoop) continue;
        if (punt == AstroPoint::ZwarteMaanGemiddeld && metWareZwarteMaan) continue;
        PuntPositie positie;
        if (!PuntPositieExtensions::TryFindByPunt(posities, punt, positie)) continue;
        if (isPuntZichtbaar && !isPuntZichtbaar(punt)) continue;

        // A point whose longitude is not a number (a lot the geometry has no answer for) stands
        // nowhere: no section, rather than one whose sign the narrative would read back wrong.
        const auto teken = ZodiacHelper::TekenVan(positie.Longitude);
        if (!teken) continue;
        // The Ascendant and Midheaven get no house even when the cusps are complete, and so no
        // house paragraph below.
        const std::optional<int> huis = In(PuntenZonderHuis, punt) ? std::nullopt : HuisVan(huizen, positie.Longitude);

        std::vector<DuidingAlinea> alineas;
        if (const auto t = TekenTekst(kaarttype, punt, *teken, taal)) VoegToe(alineas, *t);
        if (huis)
            if (const auto t = HuisTekst(kaarttype, punt, *huis, taal)) VoegToe(alineas, *t);
        if (const auto index = SabianSymbolen::GraadIndex(positie.Longitude)) {
            if (const auto symbool = Sabian(*index, taal)) {
                // The explanation of the symbols is tied to the Sun, which occurs once in
                // RapportPunten, so a solar return explains them at most once.
                if (kaarttype == ChartType::ZonneReturn && punt == AstroPoint::Zon)
                    VoegToe(alineas, SabianUitlegTekst(taal));
                VoegToe(alineas, SabianKopTekst(taal), true);
                VoegToe(alineas, symbool->Beeld + " " + symbool->Duiding);
            }
        }

        // One sentence per partner and aspect kind; the true node and the mean node are one partner.
        std::vector<DuidingAlinea> zinnen;
        std::set<std::pair<AstroPoint, AspectType>> genomen;
        for (const Aspect& a : vertelbaar) {
            // The section's point may stand on either side of the aspect, so an aspect between two
            // report points can be told in both sections, each time with the other point as
            // partner.
            if (a.IsSpiegelpunt() || (a.PuntA != punt && a.PuntB != punt)) continue;
            const AstroPoint ander = a.PuntA == punt ? a.PuntB : a.PuntA;
            if (!In(AspectPartners, TekstPunt(ander))) continue;
            if (isPuntZichtbaar && !isPuntZichtbaar(ander)) continue;
            if (isAspectZichtbaar && !isAspectZichtbaar(a.Type)) continue;
            // The first aspect with a given key wins. With the Sun as section point, a trine to
            // Knoop and one to NoordknoopWaar share the key (Knoop, Trigon), so the second is
            // skipped, while a square to either still gets its own sentence. Coming after the
            // visibility tests, this keeps a hidden aspect from using up the key of a visible one.
            if (!genomen.emplace(TekstPunt(ander), a.Type).second) continue;
            if (const auto zin = AspectTekst(kaarttype, punt, ander, a.Type, taal)) VoegToe(zinnen, *zin);
        }
        // The sentences were gathered apart so that the heading appears only when at least one is
        // left to stand under it.
        if (!zinnen.empty()) {
            VoegToe(alineas, AspectenKopTekst(taal), true);
            alineas.insert(alineas.end(), zinnen.begin(), zinnen.end());
        }
        // Added even when no text was found: the section still carries the point, its sign and its
        // house.
        secties.push_back(DuidingSectie{punt, *teken, huis, std::move(alineas)});
    }

    // Counts the sections before they are moved into the report.
    logger_->Info("[Duiding] GenereerDuiding klaar: kaarttype=" + NaamOfGetal(kaarttype) + ", " +
                  std::to_string(secties.size()) + " secties.");
    // The introduction gets the full list of positions, so hiding points with the filter changes
    // the sections but not the day or night text or the dominants.
    return DuidingRapport{kaarttype, true, std::nullopt, Inleiding(posities, kaarttype, taal, huizenTeruggevallen),
                          std::move(secties)};
}

} // namespace vdv
