#pragma once

// The interpretation service: the report of a birth chart or a solar return (introduction and one
// section per point with its sign, house, Sabian symbol and aspects) and the narrative on one life
// theme or on all of them, built from that report. Every text is a constant compiled into the
// program (the tables of data/interpretation and the sentences of this service).
//
// Languages: the code is compared exactly with "nl", "en", "de" and "fr"; any other code gives
// Dutch. Dutch is the master of the tables keyed by point, pair or degree: without a Dutch text
// there is no text in any language, and a missing translation gives the Dutch text.
//
// No state beyond the logger; any thread may call it. An interpretation that cannot be made is a
// report with Beschikbaar false and its reason, never an exception.

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/ChartType.h"
#include "core/enums/Zodiac.h"
#include "core/interfaces/IDuidingService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/analyse/DuidingAlinea.h"
#include "core/models/analyse/DuidingSectie.h"
#include "core/models/analyse/SabianSymbool.h"
#include "core/models/technieken/HuisHeerser.h"
#include "services/duiding/DuidingTekstCel.h"
#include "services/duiding/StructuurTelling.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace vdv {

class DuidingService final : public IDuidingService {
public:
    // Without a logger the service logs nowhere; without cells it reads the compiled tables.
    explicit DuidingService(std::shared_ptr<ISternwaldLogger> logger = nullptr, DuidingCellen cellen = nullptr);

    DuidingRapport GenereerDuiding(std::span<const PuntPositie> posities, std::span<const HuisCusp> huizen,
                                   std::span<const Aspect> aspecten, ChartType kaarttype, ZodiacSystem zodiac,
                                   std::string_view taal = "nl", const PuntFilter& isPuntZichtbaar = nullptr,
                                   const AspectFilter& isAspectZichtbaar = nullptr,
                                   bool huizenTeruggevallen = false) override;

    DuidingVerhaal GenereerVerhaal(const DuidingRapport& rapport, std::span<const PuntPositie> posities,
                                   std::span<const HuisCusp> huizen, std::span<const Aspect> aspecten,
                                   DuidingThema thema, bool gebruikModerneHeersers,
                                   std::string_view taal = "nl") override;

    // ---- Fixed lists ----------------------------------------------------------------------

    // The points of the report, in the order of its sections.
    static constexpr std::array<AstroPoint, 26> RapportPunten = {
        AstroPoint::Zon,
        AstroPoint::Maan,
        AstroPoint::Mercurius,
        AstroPoint::Venus,
        AstroPoint::Mars,
        AstroPoint::Jupiter,
        AstroPoint::Saturnus,
        AstroPoint::Uranus,
        AstroPoint::Neptunus,
        AstroPoint::Pluto,
        AstroPoint::Chiron,
        AstroPoint::ZwarteMaanGemiddeld,
        AstroPoint::ZwarteMaanWaar,
        AstroPoint::ZwarteMaanGecorrigeerd,
        AstroPoint::WitteMaan,
        AstroPoint::Ceres,
        AstroPoint::Pallas,
        AstroPoint::Juno,
        AstroPoint::Vesta,
        AstroPoint::Vertex,
        AstroPoint::Knoop,
        AstroPoint::NoordknoopWaar,
        AstroPoint::Ascendant,
        AstroPoint::Midhemel,
        AstroPoint::ParsFortunae,
        AstroPoint::NachtPars,
    };
    static constexpr std::array<AstroPoint, 2> PuntenZonderHuis = {AstroPoint::Ascendant, AstroPoint::Midhemel};
    // The partners whose aspects are told (tested on the text point): every text point.
    static constexpr std::array<AstroPoint, 24> AspectPartners = DuidingTabelSleutels::TekenPunten;
    // Major aspects between two of these points are told by the text of the pair.
    static constexpr std::array<AstroPoint, 15> PaarTekstPunten = {
        AstroPoint::Zon,      AstroPoint::Maan,      AstroPoint::Mercurius, AstroPoint::Venus,
        AstroPoint::Mars,     AstroPoint::Jupiter,   AstroPoint::Saturnus,  AstroPoint::Uranus,
        AstroPoint::Neptunus, AstroPoint::Pluto,     AstroPoint::Knoop,     AstroPoint::NoordknoopWaar,
        AstroPoint::Chiron,   AstroPoint::Ascendant, AstroPoint::Midhemel,
    };
    static constexpr std::array<AspectType, 6> MajeureAspecten = {
        AspectType::Conjunctie, AspectType::Sextiel,   AspectType::Kwadrant,
        AspectType::Trigon,     AspectType::Oppositie, AspectType::Quincunx,
    };
    static constexpr std::array<AspectType, 3> MineureAspecten = {AspectType::SemiSextiel, AspectType::SemiKwadrant,
                                                                  AspectType::SesquiKwadrant};
    static constexpr std::array<AspectType, 7> HarmonischeAspecten = {
        AspectType::Vigintiel, AspectType::Deciel,    AspectType::Noviel,     AspectType::Septiel,
        AspectType::Quintiel,  AspectType::Tredeciel, AspectType::BiQuintiel,
    };

    // The key of a point in every point-keyed table: the true node reads the mean node's texts
    // and the true Black Moon the mean Black Moon's; every other point is its own key.
    static constexpr AstroPoint TekstPunt(AstroPoint punt) noexcept
    {
        if (punt == AstroPoint::NoordknoopWaar) return AstroPoint::Knoop;
        if (punt == AstroPoint::ZwarteMaanWaar) return AstroPoint::ZwarteMaanGemiddeld;
        return punt;
    }

    // The aspects the report and the narrative tell, in list order: none to the mean node or the
    // mean Black Moon where the chart has the true one (the report tells the true one in its
    // place), and none between two variants of one point (the nodes, the Black Moons), which
    // stand together by their nature and say nothing.
    static std::vector<Aspect> VertelbareAspecten(std::span<const Aspect> aspecten,
                                                  std::span<const PuntPositie> posities);

    // ---- Text tables (nothing when the table has no text for the key) --------------------

    std::optional<std::string_view> TekenTekst(ChartType kaarttype, AstroPoint punt, Zodiac teken,
                                               std::string_view taal) const;
    std::optional<std::string_view> VerhaalTekenTekst(ChartType kaarttype, AstroPoint punt, Zodiac teken,
                                                      std::string_view taal) const;
    std::optional<std::string_view> HuisTekst(ChartType kaarttype, AstroPoint punt, int huis,
                                              std::string_view taal) const;
    std::optional<std::string_view> VerhaalHuisTekst(ChartType kaarttype, AstroPoint punt, int huis,
                                                     std::string_view taal) const;
    // The symbol of whole degree 0..359; nothing for any other index.
    std::optional<SabianSymbool> Sabian(int graadIndex, std::string_view taal) const;

    // ---- Aspect sentences -------------------------------------------------------------------

    // The paragraph of an aspect of `punt` (the section's point) to `ander` in the report.
    std::optional<std::string> AspectTekst(ChartType kaarttype, AstroPoint punt, AstroPoint ander, AspectType soort,
                                           std::string_view taal) const;
    // The text of the pair and major aspect kind, unchanged.
    std::optional<std::string_view> AspectPaarTekst(ChartType kaarttype, AstroPoint punt, AstroPoint ander,
                                                    AspectType soort, std::string_view taal) const;
    // The report sentence: a template filled with both names and themes, or for a minor kind its
    // phrase in a frame.
    static std::optional<std::string> AspectZin(ChartType kaarttype, AstroPoint punt, AstroPoint ander,
                                                AspectType soort, std::string_view taal);
    static std::optional<std::string> MineurAspectZin(AstroPoint punt, AstroPoint ander, AspectType soort,
                                                      std::string_view taal);
    // The line of a harmonic kind, the same for every pair.
    static std::optional<std::string_view> HarmonischAspectTekst(AspectType soort, std::string_view taal) noexcept;
    // The narrative sentence: the themes of both points, never their names.
    static std::optional<std::string> VerhaalAspectZin(ChartType kaarttype, AstroPoint punt, AstroPoint ander,
                                                       AspectType soort, std::string_view taal);
    // The name of a point inside a sentence ("de Zon"); for a point outside the tables its member
    // name, in every language.
    static std::string PuntNaam(AstroPoint punt, std::string_view taal);
    // What a point stands for; "een deel van jezelf" for a point outside the tables.
    static std::string PuntThema(AstroPoint punt, std::string_view taal);

    // ---- Framing of the report --------------------------------------------------------------

    static std::string_view InleidingGeboortekaartTekst(std::string_view taal) noexcept;
    static std::string_view InleidingZonneReturnTekst(std::string_view taal) noexcept;
    // Day or night chart; a solar return speaks of the moment of the return, not of the birth.
    static std::string_view DagNachtTekst(bool isDag, ChartType kaarttype, std::string_view taal) noexcept;
    // Told first when the houses fell back to Porphyry inside the polar circles.
    static std::string_view HuizenTerugvalTekst(std::string_view taal) noexcept;
    // "Dominante elementen: Vuur 4, Lucht 3. Dominante kwaliteiten: Hoofd 5." with the Dutch names in
    // every language; nothing when both lists are empty.
    static std::optional<std::string> DominantieZin(const std::vector<StructuurTelling::Telling>& elementen,
                                                    const std::vector<StructuurTelling::Telling>& kwaliteiten,
                                                    std::string_view taal);
    static std::string_view SabianUitlegTekst(std::string_view taal) noexcept;
    static std::string_view SabianKopTekst(std::string_view taal) noexcept;
    static std::string_view AspectenKopTekst(std::string_view taal) noexcept;
    static std::string_view SiderischTekst(std::string_view taal) noexcept;
    static std::string_view KaarttypeNietOndersteundTekst(std::string_view taal) noexcept;

    // The introduction: the house fallback when there was one, the reading, day or night chart,
    // and the dominants when there are any.
    static std::vector<DuidingAlinea> Inleiding(std::span<const PuntPositie> posities, ChartType kaarttype,
                                                std::string_view taal, bool huizenTeruggevallen = false);

    // ---- Narrative -------------------------------------------------------------------------

    // (lower text point, higher text point, kind): an aspect told once per narrative.
    using GebruiktAspect = std::tuple<AstroPoint, AstroPoint, AspectType>;

    // The points of a theme: its axes, the points in its houses (in the report's order), the
    // rulers of its houses, its natural significators; each once.
    static std::vector<AstroPoint> SignificatorPunten(DuidingThema thema, std::span<const DuidingSectie> secties,
                                                      std::span<const HuisHeerser> huisHeersers, bool moderneHeersers);
    // The paragraph of one point: sign sentence, house sentence and its tightest aspect not yet
    // told; nothing when the point has neither a sign nor a house sentence.
    std::vector<DuidingAlinea> HoofdstukAlineas(ChartType kaarttype, AstroPoint punt, const DuidingSectie& sectie,
                                                std::span<const Aspect> aspecten, std::string_view taal,
                                                std::set<GebruiktAspect>& gebruikteAspecten) const;
    static std::optional<std::string> SterksteAspectZin(ChartType kaarttype, AstroPoint punt,
                                                        std::span<const Aspect> aspecten, std::string_view taal,
                                                        std::set<GebruiktAspect>& gebruikteAspecten);

private:
    std::optional<std::string_view> PuntTabel(DuidingTabel natal, DuidingTabel solaar, ChartType kaarttype, int index,
                                              std::string_view taal) const;

    std::shared_ptr<ISternwaldLogger> logger_;
    DuidingCellen cellen_;
};

} // namespace vdv
