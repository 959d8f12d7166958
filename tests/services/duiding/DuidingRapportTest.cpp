// The interpretation report: its gates, its sections in their order, what each section holds,
// the aspect sentences it picks, and the chart's house, sign and degree as the report reads them.

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/utilities/SabianSymbolen.h"
#include "services/duiding/DuidingService.h"
#include "services/duiding/DuidingTestKaart.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <limits>
#include <swephexp.h>

namespace vdv {
namespace {

using namespace test;
using P = AstroPoint;
using S = DuidingTabelSleutels;

// Runs GenereerDuiding on small charts written out by hand and compares the report with what the
// given positions, cusps and aspects should yield. The fixture gives the service a recording
// logger and a text source whose cells a test fills itself, so short marker texts show which cell
// ended up where. Cells that were not filled give no paragraph, whereas the introduction, the
// headings and the generic aspect sentences come out in their real wording. The last test leaves
// the report aside and checks the day flag underneath it against the Swiss Ephemeris.
const std::string kSiderischNl = "Sabian-symbolen zijn gebonden aan de tropische dierenriem; deze duiding is niet "
                                 "beschikbaar bij een siderische instelling.";
const std::string kNietOndersteundNl = "Duidingen is alleen beschikbaar voor de Geboortekaart en de Solaar "
                                       "(Zonnereturn); dit kaarttype wordt (nog) niet ondersteund.";
// The birth chart has this pair of sentences about the birth. The solar return has its own
// wording, of which the night form follows below.
const std::string kNachtNl = "Dit is een nachthoroscoop: de Zon staat onder de horizon bij de geboorte.";
const std::string kDagNl = "Dit is een daghoroscoop: de Zon staat boven de horizon bij de geboorte.";
const std::string kNachtSolaarNl = "Dit solaarjaar begint met een nachthoroscoop: op het moment dat de Zon terugkeert "
                                   "naar haar stand in je geboortekaart, staat ze onder de horizon.";

// GoogleTest builds a new fixture for each test, so filled cells and recorded log lines do not
// leak from one test into the next.
class DuidingRapportTest : public ::testing::Test {
protected:
    std::shared_ptr<VastleggendeLogger> logger_ = std::make_shared<VastleggendeLogger>();
    // Stands before service_, which takes its source from it while being built. The tests fill
    // cells after that moment, so the source has to see later changes.
    TestCellen cellen_;
    DuidingService service_{logger_, cellen_.Bron()};

    // Gives the points in the order of the sections, so one comparison checks both which points
    // are told and in what order.
    std::vector<AstroPoint> Punten(const DuidingRapport& r) const
    {
        std::vector<AstroPoint> uit;
        for (const auto& s : r.Secties) uit.push_back(s.Punt);
        return uit;
    }

    // The result refers into r, so the report has to outlive it; the tests keep the report in a
    // local variable for that reason.
    const DuidingSectie& Sectie(const DuidingRapport& r, AstroPoint p) const
    {
        for (const auto& s : r.Secties)
            if (s.Punt == p) return s;
        // Ends the test with a failure when the section is missing, since there is nothing to
        // refer to.
        throw std::runtime_error("no section");
    }

    // Flattens a section to one string per paragraph so that a whole section fits in one
    // comparison. Headings get "# " in front: the heading "Aspecten" becomes "# Aspecten" and
    // cannot be mistaken for body text.
    static std::vector<std::string> Teksten(const DuidingSectie& s)
    {
        std::vector<std::string> uit;
        for (const auto& a : s.Alineas) uit.push_back((a.IsKop ? "# " : "") + a.Tekst);
        return uit;
    }
};

// Only one reason can be given, so the order of the gates decides which one the reader sees when
// both apply.
TEST_F(DuidingRapportTest, TheSiderealGateComesBeforeTheChartKind)
{
    struct Geval {
        ZodiacSystem zodiac;
        ChartType kaart;
        std::string reden;
        std::string log;
    };
    // The second row is the one that tests the order: a sidereal transit fails both gates, and
    // both the reason and the log line have to be those of the zodiac.
    const std::vector<Geval> gevallen = {
        {ZodiacSystem::Siderisch, ChartType::Geboortekaart, kSiderischNl,
         "[Duiding] Niet beschikbaar: siderische dierenriem ingesteld."},
        {ZodiacSystem::Siderisch, ChartType::Transit, kSiderischNl,
         "[Duiding] Niet beschikbaar: siderische dierenriem ingesteld."},
        {ZodiacSystem::Tropisch, ChartType::Transit, kNietOndersteundNl,
         "[Duiding] Niet beschikbaar: kaarttype Transit wordt niet ondersteund."},
        {ZodiacSystem::Tropisch, ChartType::MaanReturn, kNietOndersteundNl,
         "[Duiding] Niet beschikbaar: kaarttype MaanReturn wordt niet ondersteund."},
    };
    const std::vector<PuntPositie> posities = {Op(P::Zon, 10), Op(P::Ascendant, 100)};
    for (const auto& g : gevallen) {
        // A logger per row, because the check below compares the complete list of lines and would
        // otherwise also see those of earlier rows.
        auto logger = std::make_shared<VastleggendeLogger>();
        DuidingService service(logger);
        const auto r = service.GenereerDuiding(posities, GelijkeHuizen(100), {}, g.kaart, g.zodiac, "nl");
        EXPECT_FALSE(r.Beschikbaar);
        // A refused report still says for which kind of chart it was asked.
        EXPECT_EQ(r.Kaarttype, g.kaart);
        EXPECT_EQ(r.RedenNietBeschikbaar, g.reden);
        EXPECT_TRUE(r.Inleiding.empty());
        EXPECT_TRUE(r.Secties.empty());
        // Exactly one line: after a refusal the closing line with the number of sections has to
        // stay away.
        EXPECT_EQ(logger->Lijnen(), std::vector<std::string>{"INFO " + g.log});
    }
    // The reason in another language.
    const auto en =
        DuidingService().GenereerDuiding(posities, {}, {}, ChartType::Geboortekaart, ZodiacSystem::Siderisch, "en");
    // The refusal does not depend on cusps or aspects; this call has neither.
    EXPECT_EQ(en.RedenNietBeschikbaar,
              "Sabian symbols are tied to the tropical zodiac; this reading is unavailable with a sidereal setting.");
}

TEST_F(DuidingRapportTest, SectionsFollowTheReportOrderWithTheTrueNodeAndBlackMoonInPlaceOfTheMeanOnes)
{
    // Listed backwards, with points the report does not tell.
    const std::vector<PuntPositie> posities = {
        Op(P::NachtPars, 5),
        Op(P::ParsFortunae, 6),
        Op(P::Midhemel, 270),
        Op(P::Ascendant, 0),
        Op(P::NoordknoopWaar, 201),
        Op(P::Knoop, 200),
        Op(P::Vertex, 190),
        Op(P::Pholus, 180),
        Op(P::ZwarteMaanGecorrigeerd, 252),
        Op(P::ZwarteMaanWaar, 251),
        Op(P::ZwarteMaanGemiddeld, 250),
        Op(P::Chiron, 20),
        Op(P::Maan, 100),
        Op(P::Zon, 15),
    };
    // Fourteen points go in and eleven sections come out. Pholus is not told, and the mean node
    // and the mean Black Moon give way to their true forms.
    const auto r =
        service_.GenereerDuiding(posities, GelijkeHuizen(0), {}, ChartType::Geboortekaart, ZodiacSystem::Tropisch);
    ASSERT_TRUE(r.Beschikbaar);
    // The corrected Black Moon does not replace anything: it has its own section directly after
    // the true one.
    EXPECT_EQ(Punten(r), (std::vector<AstroPoint>{P::Zon, P::Maan, P::Chiron, P::ZwarteMaanWaar,
                                                  P::ZwarteMaanGecorrigeerd, P::Vertex, P::NoordknoopWaar, P::Ascendant,
                                                  P::Midhemel, P::ParsFortunae, P::NachtPars}));
    // The number in the closing line counts sections, not the positions that were passed in.
    EXPECT_EQ(logger_->Met("INFO", "[Duiding] GenereerDuiding klaar: ").back().Tekst,
              "[Duiding] GenereerDuiding klaar: kaarttype=Geboortekaart, 11 secties.");

    // Without the true ones the mean ones stand in their own places; a hidden point has no section.
    const std::vector<PuntPositie> gemiddeld = {Op(P::Knoop, 200), Op(P::ZwarteMaanGemiddeld, 250), Op(P::Zon, 15),
                                                Op(P::Maan, 100)};
    // The function at the end is the point filter: false hides the point, here only the Moon.
    const auto g = service_.GenereerDuiding(gemiddeld, GelijkeHuizen(0), {}, ChartType::Geboortekaart,
                                            ZodiacSystem::Tropisch, "nl", [](AstroPoint p) { return p != P::Maan; });
    // The node was listed first but comes last, since its place is fixed by the report order. The
    // Moon's place simply closes up.
    EXPECT_EQ(Punten(g), (std::vector<AstroPoint>{P::Zon, P::ZwarteMaanGemiddeld, P::Knoop}));
}

TEST_F(DuidingRapportTest, ASectionHoldsSignHouseSabianAndAspectsInThatOrder)
{
    // Zet returns the cells again, so the calls can be chained. The keys follow from the positions
    // below: the Sun at 15.5 is in sign 0, house 1 and Sabian row 15, and the Moon at 105.2 is in
    // sign 3 and row 105. The last column of a Sabian row separates the image (0) from its
    // interpretation (1). The final cell belongs to the birth chart and must not appear in the
    // solar return.
    cellen_.Zet(DuidingTabel::ReturnSignReport, S::TekenIndex(P::Zon, 0), "Zon in Ram dit jaar.")
        .Zet(DuidingTabel::ReturnHouseReport, S::HuisIndex(P::Zon, 1), "Zon in huis een dit jaar.")
        .Zet(DuidingTabel::SabianSymbols, 15, "Beeld zestien.", 0, 0)
        .Zet(DuidingTabel::SabianSymbols, 15, "Duiding zestien.", 0, 1)
        .Zet(DuidingTabel::ReturnAspectPairs, S::PaarIndex(P::Zon, P::Maan, AspectType::Kwadrant), "Zon-Maan-paar.")
        .Zet(DuidingTabel::ReturnSignReport, S::TekenIndex(P::Maan, 3), "Maan in Kreeft dit jaar.")
        .Zet(DuidingTabel::SabianSymbols, 105, "Beeld honderdzes.", 0, 0)
        .Zet(DuidingTabel::SabianSymbols, 105, "Duiding honderdzes.", 0, 1)
        .Zet(DuidingTabel::NatalSignReport, S::TekenIndex(P::Zon, 0), "Zon in Ram.");
    const std::vector<PuntPositie> posities = {Op(P::Zon, 15.5), Op(P::Maan, 105.2), Op(P::Ascendant, 0),
                                               Op(P::Midhemel, 270)};
    // Listed with the Moon first while the cell was filled with the Sun first; the text has to be
    // found all the same.
    const std::vector<Aspect> aspecten = {Tussen(P::Maan, P::Zon, AspectType::Kwadrant)};
    const auto r = service_.GenereerDuiding(posities, GelijkeHuizen(0), aspecten, ChartType::ZonneReturn,
                                            ZodiacSystem::Tropisch, "nl");
    const std::string uitleg = "Dit Sabian-symbool keert ieder jaar terug op precies dezelfde graad: het is de "
                               "constante levensdraad waarlangs elk solaarjaar zich ontvouwt, niet een nieuw "
                               "jaarbericht.";
    // The explanation of the returning symbol comes before the Sabian heading, not under it. Image
    // and interpretation are joined with a space into one paragraph.
    EXPECT_EQ(Teksten(Sectie(r, P::Zon)),
              (std::vector<std::string>{"Zon in Ram dit jaar.", "Zon in huis een dit jaar.", uitleg, "# Sabian-symbool",
                                        "Beeld zestien. Duiding zestien.", "# Aspecten", "Zon-Maan-paar."}));
    // The Moon in house 4 has no house text here, and only the Sun has the explanation; the pair
    // text stands in both sections.
    EXPECT_EQ(Teksten(Sectie(r, P::Maan)),
              (std::vector<std::string>{"Maan in Kreeft dit jaar.", "# Sabian-symbool",
                                        "Beeld honderdzes. Duiding honderdzes.", "# Aspecten", "Zon-Maan-paar."}));
    // Equal houses from 0 span 30 degrees each: 15.5 lies in house 1 (0 to 30) and 105.2 in house
    // 4 (90 to 120).
    EXPECT_EQ(Sectie(r, P::Zon).Huis, 1);
    EXPECT_EQ(Sectie(r, P::Maan).Huis, 4);
    EXPECT_EQ(Sectie(r, P::Maan).Teken, Zodiac::Kreeft);
    // The angles have no house.
    EXPECT_FALSE(Sectie(r, P::Ascendant).Huis.has_value());
    EXPECT_FALSE(Sectie(r, P::Midhemel).Huis.has_value());
    // Nothing was filled in for the Midheaven, and still it has a section: a point without text
    // stays in the report with an empty list.
    EXPECT_TRUE(Sectie(r, P::Midhemel).Alineas.empty());

    // The birth chart: the same Sun without the explanation, and the solar-return texts never.
    const auto g = service_.GenereerDuiding(posities, GelijkeHuizen(0), aspecten, ChartType::Geboortekaart,
                                            ZodiacSystem::Tropisch, "nl");
    // The aspect heading is gone as well. The pair text was only filled for the solar return, and
    // a heading without a sentence under it is left out.
    EXPECT_EQ(Teksten(Sectie(g, P::Zon)),
              (std::vector<std::string>{"Zon in Ram.", "# Sabian-symbool", "Beeld zestien. Duiding zestien."}));
}

// The house is optional in the report. When it cannot be determined the house paragraph disappears
// and the rest of the section goes on as usual.
TEST_F(DuidingRapportTest, WithoutTwelveCuspsOrOutsideEveryArcASectionHasNoHouse)
{
    // All twelve houses have a text, so whichever house were chosen by mistake, a paragraph would
    // betray it.
    for (int h = 1; h <= 12; ++h) cellen_.Zet(DuidingTabel::NatalHouseReport, S::HuisIndex(P::Zon, h), "Huis.");
    auto huizen = GelijkeHuizen(0);
    // The Sun at 15 would still lie between the first two cusps, but an incomplete set is not used
    // at all.
    huizen.pop_back();
    const std::vector<PuntPositie> posities = {Op(P::Zon, 15)};
    const auto elf =
        service_.GenereerDuiding(posities, huizen, {}, ChartType::Geboortekaart, ZodiacSystem::Tropisch, "nl");
    EXPECT_FALSE(Sectie(elf, P::Zon).Huis.has_value());
    EXPECT_TRUE(Sectie(elf, P::Zon).Alineas.empty());
    const auto geen =
        service_.GenereerDuiding(posities, {}, {}, ChartType::Geboortekaart, ZodiacSystem::Tropisch, "nl");
    EXPECT_FALSE(Sectie(geen, P::Zon).Huis.has_value());
    // Twelve cusps that hold no arc (a chart stored without its houses): no house rather than the first.
    std::vector<HuisCusp> nul;
    // With every cusp at 0.0 each arc runs from 0 to 0 and holds no longitude.
    for (int h = 1; h <= 12; ++h) nul.push_back({h, 0.0});
    const auto buiten =
        service_.GenereerDuiding(posities, nul, {}, ChartType::Geboortekaart, ZodiacSystem::Tropisch, "nl");
    EXPECT_FALSE(Sectie(buiten, P::Zon).Huis.has_value());
    EXPECT_TRUE(Sectie(buiten, P::Zon).Alineas.empty());
    // The control case: the same Sun and the same cells with proper cusps do give house 1 and its
    // text, so the empty sections above come from the cusps alone.
    const auto gewoon = service_.GenereerDuiding(posities, GelijkeHuizen(0), {}, ChartType::Geboortekaart,
                                                 ZodiacSystem::Tropisch, "nl");
    EXPECT_EQ(Sectie(gewoon, P::Zon).Huis, 1);
    EXPECT_EQ(Teksten(Sectie(gewoon, P::Zon)), std::vector<std::string>{"Huis."});
    // Missing or empty houses are ordinary input and do not lead to a warning in the log.
    EXPECT_TRUE(logger_->Met("WARN").empty());
}

// Not-a-number marks a position that could not be given. It has no sign, house or degree, so only
// that point is dropped and the Sun keeps its section.
TEST_F(DuidingRapportTest, APointWithoutALongitudeHasNoSection)
{
    const std::vector<PuntPositie> posities = {Op(P::Zon, 15),
                                               Op(P::ParsFortunae, std::numeric_limits<double>::quiet_NaN())};
    const auto r = service_.GenereerDuiding(posities, GelijkeHuizen(0), {}, ChartType::Geboortekaart,
                                            ZodiacSystem::Tropisch, "nl");
    EXPECT_EQ(Punten(r), std::vector<AstroPoint>{P::Zon});
}

// A sentence is told once per combination of partner and kind. The same partner may return with
// another kind, and the same kind with another partner.
TEST_F(DuidingRapportTest, OneSentencePerPartnerAndKindAndNoneForMirrorsHiddenOrUnknownPartners)
{
    // Only these two pairs have a text. The sextile of the Sun and Moon has none, and the report
    // does not replace it with the generic sentence, because both are points of the pair table.
    cellen_
        .Zet(DuidingTabel::NatalAspectPairs, S::PaarIndex(P::Zon, P::Knoop, AspectType::Trigon), "Zon-Knoop-trigoon.")
        .Zet(DuidingTabel::NatalAspectPairs, S::PaarIndex(P::Zon, P::Mars, AspectType::Conjunctie), "Zon-Mars.");
    const std::vector<PuntPositie> posities = {
        Op(P::Zon, 15),  Op(P::Knoop, 135), Op(P::NoordknoopWaar, 136),     Op(P::Mars, 16),
        Op(P::Maan, 45), Op(P::Pholus, 75), Op(P::ZwarteMaanGemiddeld, 75), Op(P::Venus, 40)};
    // The sentences keep the order of this list. Of these eleven aspects five are told in the
    // Sun's section: Mars, the node, the Black Moon, the septile with Venus and the semi-square
    // with the Moon.
    const std::vector<Aspect> aspecten = {
        Tussen(P::Zon, P::Mars, AspectType::Conjunctie),
        Tussen(P::Mars, P::Zon, AspectType::Conjunctie),       // the same again
        Tussen(P::Zon, P::NoordknoopWaar, AspectType::Trigon), // the true node ...
        Tussen(P::Knoop, P::Zon, AspectType::Trigon),          // ... and the mean one are one partner
        Tussen(P::Zon, P::Maan, AspectType::Antiscion),
        Tussen(P::Zon, P::Pholus, AspectType::Sextiel),              // no partner of the report
        Tussen(P::Zon, P::Maan, AspectType::Sextiel),                // a pair without its text: nothing
        Tussen(P::Zon, P::ZwarteMaanGemiddeld, AspectType::Sextiel), // no pair point: the generic sentence
        Tussen(P::Zon, P::Venus, AspectType::Septiel),
        Tussen(P::Zon, P::Maan, AspectType::SemiKwadrant),
        Tussen(P::Zon, P::Venus, AspectType::ContraAntiscion),
    };
    const auto r = service_.GenereerDuiding(posities, GelijkeHuizen(0), aspecten, ChartType::Geboortekaart,
                                            ZodiacSystem::Tropisch, "nl");
    // The Moon occurs three times in the list but only its semi-square is told: the antiscion is a
    // mirror aspect and the sextile has no pair text.
    EXPECT_EQ(Teksten(Sectie(r, P::Zon)),
              (std::vector<std::string>{
                  "# Aspecten", "Zon-Mars.", "Zon-Knoop-trigoon.",
                  "De Zon (je vitale kern en wil om te schijnen) en de Zwarte Maan (de plek waar je je niet gezien "
                  "of gehoord voelt) sluiten in je kaart moeiteloos op elkaar aan, een kans die er ligt zodra je hem "
                  "pakt.",
                  "Septiel: lotsbestemming en een vleugje mystiek.",
                  "Tussen de Zon (je vitale kern en wil om te schijnen) en de Maan (je gevoelsleven en behoefte aan "
                  "geborgenheid) speelt een wrijving die aanzet tot actie, ook al voelt het ongemakkelijk."}));
    // The pair text stands in the true node's section as well.
    EXPECT_EQ(Teksten(Sectie(r, P::NoordknoopWaar)), (std::vector<std::string>{"# Aspecten", "Zon-Knoop-trigoon."}));

    // Hidden partners and hidden kinds give no sentence, and a section without one no heading.
    const auto verborgen = service_.GenereerDuiding(
        posities, GelijkeHuizen(0), aspecten, ChartType::Geboortekaart, ZodiacSystem::Tropisch, "nl",
        [](AstroPoint p) { return p != P::Mars && p != P::Maan && p != P::ZwarteMaanGemiddeld; },
        [](AspectType t) { return t != AspectType::Trigon && t != AspectType::Septiel; });
    // Nothing is left for the Sun: the partner filter removes Mars, the Moon and the Black Moon,
    // the kind filter removes the trines and the septile, Pholus is no partner, and the
    // contra-antiscion is a mirror.
    EXPECT_TRUE(Sectie(verborgen, P::Zon).Alineas.empty());
}

// When both forms of a point are in the chart, the true one is told and only its aspects count.
// Aspects between forms of the same point say nothing about the chart and are passed over.
TEST_F(DuidingRapportTest, TheTrueNodeAndBlackMoonTakeTheAspectsAndVariantsOfOnePointTellNoneAmongThemselves)
{
    // Filled under the mean node, which is the form that the pair table uses; the chart's sextile
    // is with the true node and has to find it.
    cellen_.Zet(DuidingTabel::NatalAspectPairs, S::PaarIndex(P::Zon, P::Knoop, AspectType::Sextiel), "Zon-Knoop.");
    const std::vector<PuntPositie> posities = {Op(P::Zon, 15),
                                               Op(P::ZwarteMaanGemiddeld, 100),
                                               Op(P::ZwarteMaanWaar, 101),
                                               Op(P::ZwarteMaanGecorrigeerd, 102),
                                               Op(P::Knoop, 75),
                                               Op(P::NoordknoopWaar, 76)};
    // The square to the mean Black Moon would have a generic sentence of its own if it counted, so
    // its absence below shows that it was dropped and not merely without text.
    const std::vector<Aspect> aspecten = {
        Tussen(P::Zon, P::ZwarteMaanGemiddeld, AspectType::Kwadrant), // the mean one: not in this chart's report
        Tussen(P::Zon, P::ZwarteMaanWaar, AspectType::SemiSextiel),
        Tussen(P::ZwarteMaanWaar, P::ZwarteMaanGecorrigeerd, AspectType::Conjunctie),
        Tussen(P::ZwarteMaanGemiddeld, P::ZwarteMaanWaar, AspectType::Conjunctie),
        Tussen(P::Knoop, P::NoordknoopWaar, AspectType::Conjunctie),
        Tussen(P::Zon, P::Knoop, AspectType::Trigon),
        Tussen(P::Zon, P::NoordknoopWaar, AspectType::Sextiel),
    };
    const auto r = service_.GenereerDuiding(posities, GelijkeHuizen(0), aspecten, ChartType::Geboortekaart,
                                            ZodiacSystem::Tropisch, "nl");
    // The tail is the same in both sections; only the order of the two points before it changes.
    const std::string halfSextiel = " speelt een zachte aanpassing die om een kleine, bewuste stap vraagt.";
    EXPECT_EQ(Teksten(Sectie(r, P::Zon)),
              (std::vector<std::string>{"# Aspecten",
                                        "Tussen de Zon (je vitale kern en wil om te schijnen) en de Zwarte Maan (de "
                                        "plek waar je je niet gezien of gehoord voelt)" +
                                            halfSextiel,
                                        "Zon-Knoop."}));
    // Each section starts from its own point, so here the Black Moon is named before the Sun. The
    // true form is told under the plain name "de Zwarte Maan".
    EXPECT_EQ(Teksten(Sectie(r, P::ZwarteMaanWaar)),
              (std::vector<std::string>{"# Aspecten", "Tussen de Zwarte Maan (de plek waar je je niet gezien of "
                                                      "gehoord voelt) en de Zon (je vitale kern en wil om te "
                                                      "schijnen)" +
                                                          halfSextiel}));
    // Its single aspect is with the true Black Moon, another form of the same point, so there is
    // not even a heading.
    EXPECT_TRUE(Sectie(r, P::ZwarteMaanGecorrigeerd).Alineas.empty());
    EXPECT_EQ(Teksten(Sectie(r, P::NoordknoopWaar)), (std::vector<std::string>{"# Aspecten", "Zon-Knoop."}));
}

TEST_F(DuidingRapportTest, TheIntroductionTellsTheReadingTheDayOrNightAndTheDominants)
{
    // The Ascendant at 0 also falls in Aries, yet the sentence about dominants counts fire twice,
    // for the Moon and Mars: the Ascendant is not included.
    const std::vector<PuntPositie> dag = {Op(P::Zon, 290), Op(P::Ascendant, 0), Op(P::Maan, 10), Op(P::Mars, 130)};
    const auto r =
        service_.GenereerDuiding(dag, GelijkeHuizen(0), {}, ChartType::Geboortekaart, ZodiacSystem::Tropisch, "nl");
    // The reading, the day or night and the dominants, in that order. The test stops here if one
    // is missing, because the lines below index into the list.
    ASSERT_EQ(r.Inleiding.size(), 3u);
    EXPECT_EQ(r.Inleiding[0].Tekst, "Deze duiding tekent een tijdloos portret: de kern die door alle levensfasen heen "
                                    "dezelfde blijft, ook al kleurt elke fase 'm anders in.");
    EXPECT_EQ(r.Inleiding[1].Tekst, kDagNl);
    // Sun in Capricorn, Moon in Aries, Mars in Leo: fire 2, earth 1; cardinal 2, fixed 1.
    EXPECT_EQ(r.Inleiding[2].Tekst, "Dominante elementen: Vuur 2, Aarde 1. Dominante kwaliteiten: Hoofd 2, Vast 1.");
    for (const auto& a : r.Inleiding) EXPECT_FALSE(a.IsKop);

    // No Ascendant: a night chart, and the rest as usual; no planet: no dominants sentence.
    const auto nacht = service_.GenereerDuiding(std::vector<PuntPositie>{Op(P::Vertex, 300)}, GelijkeHuizen(0), {},
                                                ChartType::ZonneReturn, ZodiacSystem::Tropisch, "EN");
    // Only two paragraphs, since the Vertex is no planet and there is nothing to count. The code
    // "EN" is not recognised, which is why the texts below are Dutch.
    ASSERT_EQ(nacht.Inleiding.size(), 2u);
    EXPECT_EQ(nacht.Inleiding[0].Tekst,
              "Deze duiding geldt voor het komende jaar, van verjaardag tot verjaardag. De Solaar-huizen verschuiven "
              "elk jaar en werken hier als jaaraccenten, niet als blijvende levensgebieden.");
    EXPECT_EQ(nacht.Inleiding[1].Tekst, kNachtSolaarNl);
    // A chart without the Sun and the Ascendant still gets its sections.
    EXPECT_EQ(Punten(nacht), std::vector<AstroPoint>{P::Vertex});

    // Houses that fell back to Porphyry inside the polar circle are told once, before all else.
    const auto pool = service_.GenereerDuiding(dag, GelijkeHuizen(0), {}, ChartType::Geboortekaart,
                                               ZodiacSystem::Tropisch, "en", nullptr, nullptr, true);
    // One more than for the same chart above. The two null arguments leave the point and aspect
    // filters open, and the final true reports the fallback of the houses.
    ASSERT_EQ(pool.Inleiding.size(), 4u);
    EXPECT_EQ(pool.Inleiding[0].Tekst,
              "The houses of this chart were calculated with Porphyry: inside the polar circle the chosen house "
              "system does not exist at this moment. Read what follows about the houses with reservation.");
    EXPECT_FALSE(pool.Inleiding[0].IsKop);
    // Starts at 1 to skip the notice itself: the remaining paragraphs must not repeat it, and
    // neither must the sections checked after this.
    for (std::size_t i = 1; i < pool.Inleiding.size(); ++i)
        EXPECT_EQ(pool.Inleiding[i].Tekst.find("Porphyry"), std::string::npos) << i;
    for (const auto& sectie : pool.Secties)
        for (const auto& alinea : sectie.Alineas) EXPECT_EQ(alinea.Tekst.find("Porphyry"), std::string::npos);
}

// A solar return is cast for the moment the Sun comes back to its place: the day or night it tells
// is that of the return, and the sentence says so instead of speaking of the birth.
TEST_F(DuidingRapportTest, ASolarReturnTellsTheDayOrNightOfTheReturnNotOfTheBirth)
{
    // Sun 290 degrees from an Ascendant at 0: above the horizon; at 100 degrees: below it.
    const std::vector<PuntPositie> dag = {Op(P::Zon, 290), Op(P::Ascendant, 0)};
    const std::vector<PuntPositie> nacht = {Op(P::Zon, 100), Op(P::Ascendant, 0)};
    // Returns the second paragraph of the introduction, the sentence about day or night. It comes
    // back as a copy, because the report ends with the call.
    auto zin = [&](const std::vector<PuntPositie>& posities, ChartType kaart, std::string_view taal) {
        const auto r = service_.GenereerDuiding(posities, GelijkeHuizen(0), {}, kaart, ZodiacSystem::Tropisch, taal);
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a lambda that returns a string. The line below therefore guards the index itself.
        EXPECT_GE(r.Inleiding.size(), 2u);
        return r.Inleiding.size() < 2 ? std::string() : r.Inleiding[1].Tekst;
    };
    EXPECT_EQ(zin(dag, ChartType::ZonneReturn, "nl"),
              "Dit solaarjaar begint met een daghoroscoop: op het moment dat de Zon terugkeert naar haar stand in "
              "je geboortekaart, staat ze boven de horizon.");
    EXPECT_EQ(zin(nacht, ChartType::ZonneReturn, "nl"), kNachtSolaarNl);
    EXPECT_EQ(zin(nacht, ChartType::ZonneReturn, "en"),
              "This solar-return year begins with a night chart: at the moment the Sun returns to its place in your "
              "birth chart, it stands below the horizon.");
    EXPECT_EQ(zin(dag, ChartType::ZonneReturn, "de"),
              "Dieses Solarjahr beginnt mit einem Tageshoroskop: In dem Moment, in dem die Sonne an ihren Platz in "
              "Ihrem Geburtshoroskop zurückkehrt, steht sie über dem Horizont.");
    // The birth chart keeps its own sentence.
    EXPECT_EQ(zin(dag, ChartType::Geboortekaart, "nl"), kDagNl);
    // The same positions as for the solar return at night: only the chart kind changes the
    // sentence.
    EXPECT_EQ(zin(nacht, ChartType::Geboortekaart, "nl"), kNachtNl);
    // In no language does the solar return speak of the Sun's place at the birth.
    const std::vector<std::pair<const char*, std::vector<const char*>>> geboorte = {
        {"nl", {"bij de geboorte", "bij je geboorte"}},
        {"en", {"at birth", "at your birth"}},
        {"de", {"bei der Geburt", "bei Ihrer Geburt"}},
        {"fr", {"à la naissance", "à votre naissance"}},
    };
    // Four languages by two charts. The loop goes over pointers, so the position lists are not
    // copied.
    for (const auto& [taal, woorden] : geboorte)
        for (const auto* posities : {&dag, &nacht}) {
            const std::string solaar = zin(*posities, ChartType::ZonneReturn, taal);
            // Besides avoiding the phrases about birth, the solar return must not fall back to the
            // sentence of the birth chart in any of the four languages.
            EXPECT_NE(solaar, zin(*posities, ChartType::Geboortekaart, taal)) << taal;
            for (const char* w : woorden) EXPECT_EQ(solaar.find(w), std::string::npos) << taal << ": " << solaar;
        }
}

// Calls the fixed texts directly, so a wrong word or language shows up without a complete report
// around it.
TEST_F(DuidingRapportTest, FramingTextsInEveryLanguage)
{
    EXPECT_EQ(DuidingService::AspectenKopTekst("fr"), "Aspects");
    EXPECT_EQ(DuidingService::AspectenKopTekst("en"), "Aspects");
    EXPECT_EQ(DuidingService::AspectenKopTekst("de"), "Aspekte");
    EXPECT_EQ(DuidingService::SabianKopTekst("fr"), "Symbole Sabian");
    EXPECT_EQ(DuidingService::SabianKopTekst("de"), "Sabian-Symbol");
    // Language codes are compared as they are: capitals, a region suffix, an empty code and an
    // unsupported language all lead to Dutch.
    for (std::string_view code : {"EN", "nl-NL", "", "es"}) {
        EXPECT_EQ(DuidingService::SabianKopTekst(code), "Sabian-symbool") << code;
        // The first argument is the day flag, so false asks for the night sentence.
        EXPECT_EQ(DuidingService::DagNachtTekst(false, ChartType::Geboortekaart, code), kNachtNl) << code;
        EXPECT_EQ(DuidingService::DagNachtTekst(false, ChartType::ZonneReturn, code), kNachtSolaarNl) << code;
    }
    EXPECT_EQ(DuidingService::DagNachtTekst(true, ChartType::Geboortekaart, "fr"),
              "Ceci est un thème diurne\u00A0: le Soleil est au-dessus de l'horizon à la naissance.");
    EXPECT_EQ(DuidingService::DagNachtTekst(true, ChartType::ZonneReturn, "fr"),
              "Cette année de révolution solaire commence par un thème diurne\u00A0: au moment où le Soleil retrouve "
              "sa place dans votre thème natal, il se trouve au-dessus de l'horizon.");
    // Fire 4, air 3, water 2, earth 1; cardinal 5, fixed 3, mutable 2.
    using T = StructuurTelling::Telling;
    // The Dutch names in the counts serve as keys that are translated on output: "Lucht" becomes
    // Air and "Hoofd" becomes Cardinal. The numbers are taken over unchanged.
    EXPECT_EQ(DuidingService::DominantieZin({T{"Vuur", 4}, T{"Lucht", 3}, T{"Water", 2}, T{"Aarde", 1}},
                                            {T{"Hoofd", 5}, T{"Vast", 3}, T{"Beweeglijk", 2}}, "en"),
              "Dominant elements: Fire 4, Air 3, Water 2, Earth 1. Dominant qualities: Cardinal 5, Fixed 3, "
              "Mutable 2.");
    // The counts carry Dutch names; a report in another language names them in its own words.
    EXPECT_EQ(DuidingService::DominantieZin({T{"Water", 1}, T{"Lucht", 1}}, {T{"Vast", 1}, T{"Beweeglijk", 1}}, "fr"),
              "Éléments dominants\u00A0: Eau 1, Air 1. Qualités dominantes\u00A0: Fixe 1, Mutable 1.");
    EXPECT_EQ(DuidingService::DominantieZin({T{"Aarde", 2}}, {T{"Hoofd", 2}}, "de"),
              "Dominante Elemente: Erde 2. Dominante Qualitäten: Kardinal 2.");
    EXPECT_EQ(DuidingService::DominantieZin({T{"Aarde", 2}}, {T{"Hoofd", 2}}, "nl"),
              "Dominante elementen: Aarde 2. Dominante kwaliteiten: Hoofd 2.");
    // Without counts there is no sentence at all, which is why a chart without planets has a
    // shorter introduction.
    EXPECT_FALSE(DuidingService::DominantieZin({}, {}, "nl").has_value());
}

// The sign, the decan and the degree of a longitude at the edges of their ranges, as the report
// and the decan table read them.
TEST_F(DuidingRapportTest, SignDecanAndDegreeAtTheirEdges)
{
    struct Geval {
        double lengte;
        Zodiac teken;
        // Counts from 1 to 3 within the sign, while index counts the degrees of the whole circle
        // from 0 to 359.
        int decan;
        int index;
    };
    // By hand: 725.3 is 5.3 after two whole turns; -0.5 is 359.5.
    const std::vector<Geval> gevallen = {
        {0.99, Zodiac::Ram, 1, 0},       {29.999, Zodiac::Ram, 3, 29},   {30.0, Zodiac::Stier, 1, 30},
        {359.5, Zodiac::Vissen, 3, 359}, {-0.5, Zodiac::Vissen, 3, 359}, {725.3, Zodiac::Ram, 1, 5},
        {9.999, Zodiac::Ram, 1, 9},      {10.0, Zodiac::Ram, 2, 10},
    };
    // Worked through for 29.999: still within the first 30 degrees, so Aries; past 20 in the sign,
    // so the third decan; whole degrees 29. At 30.0 everything moves on together to Taurus, decan
    // 1 and index 30. A limit belongs to the part that begins there, as 10.0 in the second decan
    // shows.
    for (const auto& g : gevallen) {
        EXPECT_EQ(SabianSymbolen::GraadIndex(g.lengte), g.index) << g.lengte;
        const auto decan = EssentieleDigniteiten::BepaalDecanaat(false, false, g.lengte);
        ASSERT_TRUE(decan.has_value());
        EXPECT_EQ(decan->Teken, g.teken) << g.lengte;
        EXPECT_EQ(decan->Decanaat, g.decan) << g.lengte;
        const auto r = service_.GenereerDuiding(std::vector<PuntPositie>{Op(P::Zon, g.lengte)}, {}, {},
                                                ChartType::Geboortekaart, ZodiacSystem::Tropisch, "nl");
        // The section is read by index next, so it has to be there. No cusps are passed: sign and
        // degree do not need houses.
        ASSERT_EQ(r.Secties.size(), 1u);
        // The report works out the sign for itself, and it has to agree with the decan table at
        // the same edges.
        EXPECT_EQ(r.Secties[0].Teken, g.teken) << g.lengte;
    }
    // The degree picks the symbol: 0.99 the first of Aries, 29.999 its last (the compiled table).
    DuidingService echt;
    // Returns the paragraph after the first heading. Without aspects the Sabian heading is the
    // only one, so that paragraph is the symbol.
    auto symbool = [&](double lengte) {
        const auto r = echt.GenereerDuiding(std::vector<PuntPositie>{Op(P::Zon, lengte)}, {}, {},
                                            ChartType::Geboortekaart, ZodiacSystem::Tropisch, "nl");
        // Written as i + 1 < size, so there is always a paragraph after the heading, and an empty
        // list does not make an unsigned size minus one wrap.
        for (std::size_t i = 0; i + 1 < r.Secties[0].Alineas.size(); ++i)
            if (r.Secties[0].Alineas[i].IsKop) return r.Secties[0].Alineas[i + 1].Tekst;
        // An empty string makes the comparison below fail instead of reading past the list.
        return std::string();
    };
    // Only the first 40 bytes are compared, so the expected text may stop in the middle of a word.
    EXPECT_EQ(symbool(0.99).substr(0, 40), "Een vrouw stapt vanuit de golven aan lan");
    EXPECT_EQ(symbool(29.999).substr(0, 40), "Op een rustige vijver zwemt een eend met");
    const auto s = echt.Sabian(29, "en");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->Teken, Zodiac::Ram);
    // Index 29 counts from zero, the degree in the sign from one, hence 30.
    EXPECT_EQ(s->GraadInTeken, 30);
    // A longitude is brought back into the circle, as 725.3 above, but an index is not. If it
    // were, -29 would give 331 and 390 would give 30, both existing rows.
    for (int index : {-1, -29, 360, 390}) EXPECT_FALSE(echt.Sabian(index, "nl").has_value()) << index;
}

// The day flag from the Sun, the Ascendant and the Midheaven, against the Sun's altitude that the
// ephemeris library computes for the same moment and place. Without the Midheaven the Ascendant
// alone decides, which holds between the polar circles.
TEST(DuidingDagNacht, TheDayFlagFollowsTheSunsAltitude)
{
    struct Kaart {
        int jaar, maand, dag;
        // The time is in decimal hours UT, so 21.75 is 21:45. Northern latitudes and eastern
        // longitudes are positive: Sydney has -33.87 and 151.21.
        double uurUt, breedte, lengte;
        // Marks the places inside a polar circle, where the check without the Midheaven is
        // skipped.
        bool poolgebied;
    };
    // Eight places between the polar circles and five inside them, with the Sun both above and
    // below the horizon in either group.
    const std::vector<Kaart> kaarten = {
        {1975, 5, 14, 9.5, 52.37, 4.90, false},     // Amsterdam, morning
        {1975, 5, 14, 21.75, 52.37, 4.90, false},   // Amsterdam, evening
        {1990, 12, 2, 3.2, -33.87, 151.21, false},  // Sydney, afternoon
        {1990, 12, 2, 13.0, -33.87, 151.21, false}, // Sydney, night
        {1969, 7, 20, 20.3, 28.5, -80.6, false},    // Florida, afternoon
        {1969, 7, 21, 4.0, 28.5, -80.6, false},     // Florida, night
        {2010, 3, 20, 6.3, 0.0, 0.0, false},        // the equator, just after sunrise
        {1962, 1, 5, 18.2, 64.15, -21.94, false},   // Reykjavik, winter evening
        {2001, 6, 21, 23.5, 69.65, 18.96, true},    // Tromsø, midnight sun
        {2001, 12, 21, 11.0, 69.65, 18.96, true},   // Tromsø, noon of the polar night
        {1985, 7, 2, 9.0, 78.22, 15.65, true},      // Longyearbyen, summer
        {1985, 1, 10, 20.0, -77.85, 166.67, true},  // McMurdo, southern summer
        {1985, 7, 10, 0.5, -77.85, 166.67, true},   // McMurdo, southern winter
    };
    // Has to be set before the first calculation. The cast removes const for a library header that
    // declares the parameter as a plain char pointer.
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    for (const auto& k : kaarten) {
        const double jd = swe_julday(k.jaar, k.maand, k.dag, k.uurUt, SE_GREG_CAL);
        // The library writes six values: longitude, latitude and distance, then their speeds. The
        // day flag uses the first; the altitude needs the first three.
        double zon[6] = {};
        char fout[AS_MAXCH] = {};
        // A negative return value means an error, with its text in fout. Stopping here prevents
        // later checks on a position that was not computed.
        ASSERT_GE(swe_calc_ut(jd, SE_SUN, SEFLG_SWIEPH, zon, fout), 0) << fout;
        // Thirteen places, because the library numbers the cusps from 1 to 12 and leaves index 0
        // unused.
        double cuspen[13] = {};
        double assen[10] = {};
        // Only the angles are needed: assen[0] is the Ascendant and assen[1] the Midheaven. Equal
        // houses exist at any latitude, whereas systems such as Placidus break down inside the
        // polar circles.
        swe_houses(jd, k.breedte, k.lengte, 'E', cuspen, assen);
        // The order here is longitude, latitude, height, the reverse of the latitude and longitude
        // passed to swe_houses. Swapping them would compute the altitude for another place.
        double plaats[3] = {k.lengte, k.breedte, 0.0};
        double hoogte[3] = {};
        // Converts ecliptic coordinates to the horizon of the place. hoogte[0] is the azimuth,
        // hoogte[1] the true altitude and hoogte[2] the altitude with refraction; the test reads
        // the true one.
        swe_azalt(jd, SE_ECL2HOR, plaats, 0.0, 0.0, zon, hoogte);
        // Close to the horizon, small differences such as the Sun's own latitude could decide the
        // sign. Half a degree of margin keeps the expected answer clear for a new sample too.
        ASSERT_GT(std::fabs(hoogte[1]), 0.5) << "a sample too close to the horizon";
        const bool dag = hoogte[1] > 0.0;
        const std::string wat = std::to_string(k.jaar) + "-" + std::to_string(k.maand) + "-" + std::to_string(k.dag) +
                                " altitude " + std::to_string(hoogte[1]);
        // With the Midheaven included the flag has to be right for all rows, polar day and polar
        // night as well.
        EXPECT_EQ(StructuurTelling::Tel(std::vector<PuntPositie>{Op(P::Zon, zon[0]), Op(P::Ascendant, assen[0]),
                                                                 Op(P::Midhemel, assen[1])})
                      .IsDag,
                  dag)
            << wat;
        // The same moment without the Midheaven, for the eight places outside the polar circles.
        if (!k.poolgebied) {
            EXPECT_EQ(
                StructuurTelling::Tel(std::vector<PuntPositie>{Op(P::Zon, zon[0]), Op(P::Ascendant, assen[0])}).IsDag,
                dag)
                << wat;
        }
    }
    // Releases the files and memory of the library after the last row; a calculation added to this
    // test belongs before it.
    swe_close();
}

} // namespace
} // namespace vdv
