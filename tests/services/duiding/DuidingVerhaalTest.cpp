// The narrative by theme: which points a theme tells and in what order, one paragraph per point
// with its tightest aspect not told before, the chapters of the whole chart with their
// transitions, and the narrative's own texts.

#include "services/duiding/DuidingService.h"
#include "services/duiding/DuidingTestKaart.h"
#include "services/duiding/DuidingVerhaalVolgorde.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using namespace test;
using P = AstroPoint;
using A = AspectType;
using K = ChartType;
using Th = DuidingThema;
using S = DuidingTabelSleutels;

// Aries rising with equal houses: the cusp of house h stands in sign h - 1, so the seventh is
// Libra (Venus), the eighth Scorpio (Mars, or Pluto with the modern rulers).
class DuidingVerhaalTest : public ::testing::Test {
protected:
    DuidingVerhaalTest()
    {
        for (const auto& p : posities_) {
            const auto teken = static_cast<int>(p.Longitude / 30.0);
            cellen_.Zet(DuidingTabel::NatalSignNarrative, S::TekenIndex(p.Punt, teken),
                        NaamOfGetal(p.Punt) + "-teken.");
            cellen_.Zet(DuidingTabel::NatalHouseNarrative, S::HuisIndex(p.Punt, teken + 1),
                        NaamOfGetal(p.Punt) + "-huis.");
        }
        for (int t = 0; t <= 12; ++t) {
            cellen_.Zet(DuidingTabel::NarrativeIntroductions, S::ThemaIndex(static_cast<Th>(t), false),
                        "Inleiding " + NaamOfGetal(static_cast<Th>(t)) + ".");
            cellen_.Zet(DuidingTabel::NarrativeNoPoints, S::ThemaIndex(static_cast<Th>(t), false),
                        "Geen punten " + NaamOfGetal(static_cast<Th>(t)) + ".");
        }
        for (int h = 0; h < 6; ++h)
            cellen_.Zet(DuidingTabel::NarrativeTransitions, S::OvergangIndex(h, false),
                        "Overgang " + std::to_string(h) + ".");
    }

    DuidingRapport Rapport(std::span<const HuisCusp> huizen)
    {
        return service_.GenereerDuiding(posities_, huizen, aspecten_, K::Geboortekaart, ZodiacSystem::Tropisch, "nl");
    }

    DuidingVerhaal Verhaal(Th thema, bool modern = false)
    {
        return service_.GenereerVerhaal(Rapport(huizen_), posities_, huizen_, aspecten_, thema, modern, "nl");
    }

    static std::vector<std::string> Teksten(const DuidingVerhaal& v)
    {
        std::vector<std::string> uit;
        for (const auto& a : v.Alineas) {
            EXPECT_FALSE(a.IsKop);
            uit.push_back(a.Tekst);
        }
        return uit;
    }

    static std::string Zin(P a, P b, A soort)
    {
        return *DuidingService::VerhaalAspectZin(K::Geboortekaart, a, b, soort, "nl");
    }

    std::vector<PuntPositie> posities_ = {
        Op(P::Zon, 100),     Op(P::Maan, 40),      Op(P::Mercurius, 80), Op(P::Venus, 50),     Op(P::Mars, 200),
        Op(P::Jupiter, 250), Op(P::Saturnus, 320), Op(P::Ascendant, 0),  Op(P::Midhemel, 270),
    };
    std::vector<HuisCusp> huizen_ = GelijkeHuizen(0);
    std::vector<Aspect> aspecten_ = {
        Tussen(P::Venus, P::Jupiter, A::Trigon, 2.0),   Tussen(P::Mars, P::Saturnus, A::Sextiel, 3.0),
        Tussen(P::Zon, P::Mars, A::Kwadrant, 3.0),      Tussen(P::Venus, P::Mars, A::Kwadrant, 1.0),
        Tussen(P::Venus, P::Mars, A::Antiscion, 0.1),   Tussen(P::Mars, P::Jupiter, A::Quintiel, 0.2),
        Tussen(P::Ascendant, P::Zon, A::Kwadrant, 4.0),
    };
    std::shared_ptr<VastleggendeLogger> logger_ = std::make_shared<VastleggendeLogger>();
    TestCellen cellen_;
    DuidingService service_{logger_, cellen_.Bron()};
};

TEST_F(DuidingVerhaalTest, AThemeTellsItsPointsEachWithItsTightestAspectNotYetTold)
{
    const auto v = Verhaal(Th::LiefdeRelaties);
    ASSERT_TRUE(v.Beschikbaar);
    // Mars stands in the seventh house, Venus rules it and is a significator as well. The square
    // is Mars's tightest aspect (the antiscion and the quintile do not count); Venus then takes
    // her trine.
    EXPECT_EQ(Teksten(v), (std::vector<std::string>{
                              "Inleiding LiefdeRelaties.",
                              "Mars-teken. Mars-huis. " + Zin(P::Mars, P::Venus, A::Kwadrant),
                              "Venus-teken. Venus-huis. " + Zin(P::Venus, P::Jupiter, A::Trigon),
                          }));
    EXPECT_FALSE(v.HeersersToggleRelevant); // Libra: Venus for both
    EXPECT_EQ(logger_->Met("INFO", "[Duiding] GenereerVerhaal").back().Tekst,
              "[Duiding] GenereerVerhaal klaar: thema=LiefdeRelaties, kaarttype=Geboortekaart, 2 punten, "
              "toggleRelevant=False.");
}

TEST_F(DuidingVerhaalTest, OfTwoEqualOrbsTheFirstInTheListIsTold)
{
    // Work: Mars (its significator first) has the sextile to Saturn and the square to the Sun, both
    // 3 degrees, after the square to Venus.
    const auto v = Verhaal(Th::WerkGezondheid);
    const auto t = Teksten(v);
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[1], "Mercurius-teken. Mercurius-huis.");
    EXPECT_EQ(t[2], "Mars-teken. Mars-huis. " + Zin(P::Mars, P::Venus, A::Kwadrant));
    EXPECT_EQ(t[3], "Saturnus-teken. Saturnus-huis. " + Zin(P::Saturnus, P::Mars, A::Sextiel));

    // Without the square to Venus the sextile comes first in the list and wins the tie.
    aspecten_.erase(aspecten_.begin() + 3);
    const auto zonder = Teksten(Verhaal(Th::WerkGezondheid));
    EXPECT_EQ(zonder[2], "Mars-teken. Mars-huis. " + Zin(P::Mars, P::Saturnus, A::Sextiel));
    EXPECT_EQ(zonder[3], "Saturnus-teken. Saturnus-huis.");
}

TEST_F(DuidingVerhaalTest, TheRulersSwitchChangesOnlyTheHouseRulersTaken)
{
    const auto rapport = Rapport(huizen_);
    const auto heersers = HuisHeerschappij::BerekenHuisHeersers(huizen_, posities_, true);
    const std::span<const DuidingSectie> secties(rapport.Secties.Vector());
    // Money: the Moon and Venus in the second house, the rulers of the second and eighth, then
    // Jupiter and Venus.
    EXPECT_EQ(DuidingService::SignificatorPunten(Th::GeldBezit, secties, heersers, false),
              (std::vector<AstroPoint>{P::Maan, P::Venus, P::Mars, P::Jupiter}));
    EXPECT_EQ(DuidingService::SignificatorPunten(Th::GeldBezit, secties, heersers, true),
              (std::vector<AstroPoint>{P::Maan, P::Venus, P::Pluto, P::Jupiter}));
    // The axis comes first.
    EXPECT_EQ(DuidingService::SignificatorPunten(Th::CarriereRoeping, secties, heersers, true),
              (std::vector<AstroPoint>{P::Midhemel, P::Saturnus, P::Zon, P::Mars}));
    EXPECT_TRUE(DuidingService::SignificatorPunten(Th::Volledig, secties, heersers, true).empty());
    // Scorpio on the eighth has two rulers: the switch matters, whichever way it stands.
    EXPECT_TRUE(Verhaal(Th::GeldBezit, false).HeersersToggleRelevant);
    EXPECT_TRUE(Verhaal(Th::GeldBezit, true).HeersersToggleRelevant);
    // Pluto has no position: no paragraph for him.
    EXPECT_EQ(Teksten(Verhaal(Th::GeldBezit, true)).size(), 4u);
}

TEST_F(DuidingVerhaalTest, TheWholeChartTellsEveryPointOnceInTheFirstChapterThatNamesIt)
{
    const auto v = Verhaal(Th::Volledig);
    const auto t = Teksten(v);
    EXPECT_FALSE(v.HeersersToggleRelevant);
    auto plaats = [&](const std::string& begin) {
        std::vector<std::size_t> uit;
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i].rfind(begin, 0) == 0) uit.push_back(i);
        return uit;
    };
    EXPECT_EQ(t.front(), "Inleiding Volledig.");
    // Chapters 2 to 5 name only points told before (Mercury, Jupiter, the Sun, Mars, Saturn, Venus)
    // or without a position (Uranus, Pluto, Neptune); chapter 6 tells the Midheaven. Chapters 0 and
    // 1 are the only two with text side by side: one transition, after chapter 0.
    const auto overgang = plaats("Overgang 0.");
    ASSERT_EQ(overgang.size(), 1u);
    for (int h = 1; h < 6; ++h) EXPECT_TRUE(plaats("Overgang " + std::to_string(h) + ".").empty()) << h;
    // Venus belongs to money (chapter 1) before love (chapter 4): told once, after the transition.
    const auto venus = plaats("Venus-teken.");
    ASSERT_EQ(venus.size(), 1u);
    EXPECT_GT(venus[0], overgang[0]);
    for (const char* punt : {"Zon", "Maan", "Mercurius", "Mars", "Jupiter", "Saturnus", "Ascendant", "Midhemel"})
        EXPECT_EQ(plaats(std::string(punt) + "-teken.").size(), 1u) << punt;
    // The chapters in their order: the Ascendant opens, Saturn (work, chapter 1) comes right before
    // the Midheaven, which closes, and nothing follows it.
    EXPECT_EQ(t[1].rfind("Ascendant-teken. " + Zin(P::Ascendant, P::Zon, A::Kwadrant), 0), 0u) << t[1];
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[t.size() - 2].rfind("Saturnus-teken.", 0), 0u) << t[t.size() - 2];
    EXPECT_EQ(t.back(), "Midhemel-teken.");
    // Mars told the square to Venus in chapter 0, so the Sun, after him, takes its square to Mars;
    // in chapter 1 Venus takes her trine.
    EXPECT_EQ(t[plaats("Zon-teken.")[0]], "Zon-teken. Zon-huis. " + Zin(P::Zon, P::Mars, A::Kwadrant));
    EXPECT_EQ(t[venus[0]], "Venus-teken. Venus-huis. " + Zin(P::Venus, P::Jupiter, A::Trigon));
    EXPECT_EQ(logger_->Met("INFO", "[Duiding] GenereerVerhaal").back().Tekst,
              "[Duiding] GenereerVerhaal klaar: thema=Volledig, kaarttype=Geboortekaart, 12 punten.");
}

// A transition sums up the chapter just read and leads into the next one, so it stands only
// between two chapters that both told something.
TEST_F(DuidingVerhaalTest, ATransitionStandsOnlyBetweenTwoChaptersThatTellSomething)
{
    // Aries rising, equal houses. The Sun (Cancer, fourth house) is a significator of the self:
    // chapter 0. The Moon and Venus in the second house belong to money: chapter 1. Communication
    // and travel (chapter 2) find only Mercury and Jupiter, who have no position. Uranus in the
    // fourth house is the first point of home (chapter 3) not named before; the chapters after it
    // name only points already told or without a position.
    cellen_.Zet(DuidingTabel::NatalSignNarrative, S::TekenIndex(P::Uranus, 3), "Uranus-teken.");
    cellen_.Zet(DuidingTabel::NatalHouseNarrative, S::HuisIndex(P::Uranus, 4), "Uranus-huis.");
    const std::vector<PuntPositie> posities = {Op(P::Zon, 100), Op(P::Maan, 40), Op(P::Venus, 50), Op(P::Uranus, 110)};
    const auto rapport =
        service_.GenereerDuiding(posities, huizen_, {}, K::Geboortekaart, ZodiacSystem::Tropisch, "nl");
    const auto v = service_.GenereerVerhaal(rapport, posities, huizen_, {}, Th::Volledig, false, "nl");
    // Only chapters 0 and 1 stand side by side with text: one transition, after chapter 0. Chapter
    // 2 is empty, so neither the transition into it nor the one out of it is written.
    EXPECT_EQ(Teksten(v), (std::vector<std::string>{"Inleiding Volledig.", "Zon-teken. Zon-huis.", "Overgang 0.",
                                                    "Maan-teken. Maan-huis.", "Venus-teken. Venus-huis.",
                                                    "Uranus-teken. Uranus-huis."}));

    // The Sun alone: the first chapter tells it and no other chapter follows with text.
    const std::vector<PuntPositie> alleenZon = {Op(P::Zon, 100)};
    const auto r2 = service_.GenereerDuiding(alleenZon, huizen_, {}, K::Geboortekaart, ZodiacSystem::Tropisch, "nl");
    EXPECT_EQ(Teksten(service_.GenereerVerhaal(r2, alleenZon, huizen_, {}, Th::Volledig, false, "nl")),
              (std::vector<std::string>{"Inleiding Volledig.", "Zon-teken. Zon-huis."}));
}

TEST_F(DuidingVerhaalTest, AThemeWithoutSectionsGetsItsIntroductionAndTheNoPointsText)
{
    const std::vector<PuntPositie> alleenZon = {Op(P::Zon, 100)};
    const auto rapport =
        service_.GenereerDuiding(alleenZon, huizen_, {}, K::Geboortekaart, ZodiacSystem::Tropisch, "nl");
    const auto v = service_.GenereerVerhaal(rapport, alleenZon, huizen_, {}, Th::ReizenLevensvisie, false, "nl");
    EXPECT_EQ(Teksten(v), (std::vector<std::string>{"Inleiding ReizenLevensvisie.", "Geen punten ReizenLevensvisie."}));
    EXPECT_EQ(logger_->Met("INFO", "[Duiding] GenereerVerhaal").back().Tekst,
              "[Duiding] GenereerVerhaal klaar: thema=ReizenLevensvisie, kaarttype=Geboortekaart, 0 punten, "
              "toggleRelevant=False.");
    // A point without a narrative text counts, tells nothing and uses up no aspect: the Taurus
    // Ascendant (no text here) leaves its square to the Sun for the Sun.
    const std::vector<PuntPositie> stier = {Op(P::Ascendant, 30), Op(P::Zon, 100)};
    const auto vanStier = GelijkeHuizen(30);
    const std::vector<Aspect> kwadraat = {Tussen(P::Ascendant, P::Zon, A::Kwadrant, 2.0)};
    const auto r2 = service_.GenereerDuiding(stier, vanStier, kwadraat, K::Geboortekaart, ZodiacSystem::Tropisch, "nl");
    const auto v2 = service_.GenereerVerhaal(r2, stier, vanStier, kwadraat, Th::ZelfVoorkomen, false, "nl");
    EXPECT_EQ(Teksten(v2), (std::vector<std::string>{"Inleiding ZelfVoorkomen.",
                                                     "Zon-teken. " + Zin(P::Zon, P::Ascendant, A::Kwadrant)}));
    EXPECT_NE(logger_->Met("INFO", "thema=ZelfVoorkomen, kaarttype=Geboortekaart, 2 punten").size(), 0u);
}

TEST_F(DuidingVerhaalTest, WithoutHousesThePointsTellTheirSignAndAspectOnly)
{
    auto elf = huizen_;
    elf.pop_back();
    const auto rapport = Rapport(elf);
    const auto v = service_.GenereerVerhaal(rapport, posities_, elf, aspecten_, Th::ZelfVoorkomen, false, "nl");
    const auto t = Teksten(v);
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[2], "Mars-teken. " + Zin(P::Mars, P::Venus, A::Kwadrant));
}

TEST_F(DuidingVerhaalTest, AnUnavailableReportGivesAnUnavailableNarrative)
{
    const auto rapport =
        service_.GenereerDuiding(posities_, huizen_, aspecten_, K::Geboortekaart, ZodiacSystem::Siderisch, "nl");
    const auto v = service_.GenereerVerhaal(rapport, posities_, huizen_, aspecten_, Th::GeldBezit, true, "nl");
    EXPECT_FALSE(v.Beschikbaar);
    EXPECT_EQ(v.Thema, Th::GeldBezit);
    EXPECT_EQ(v.RedenNietBeschikbaar, rapport.RedenNietBeschikbaar);
    EXPECT_TRUE(v.Alineas.empty());
    EXPECT_FALSE(v.HeersersToggleRelevant);
    EXPECT_EQ(logger_->Met("INFO", "[Duiding] GenereerVerhaal").back().Tekst,
              "[Duiding] GenereerVerhaal: rapport niet beschikbaar voor thema=GeldBezit.");
}

// The narrative's own texts, as the program compiles them.
TEST(DuidingVerhaalTeksten, ASolarReturnTakesTheYearsWordingAndEveryOtherChartTheBirthCharts)
{
    DuidingService service;
    // The Sun and the Ascendant tell the first chapter, Venus in the second house the next one.
    const std::vector<PuntPositie> posities = {Op(P::Zon, 100), Op(P::Ascendant, 0), Op(P::Venus, 50)};
    const auto huizen = GelijkeHuizen(0);
    const auto solaar = service.GenereerDuiding(posities, huizen, {}, K::ZonneReturn, ZodiacSystem::Tropisch, "nl");
    const auto v = service.GenereerVerhaal(solaar, posities, huizen, {}, Th::Volledig, false, "nl");
    ASSERT_FALSE(v.Alineas.empty());
    EXPECT_EQ(v.Alineas.front().Tekst,
              "Deze route loopt langs alle levensgebieden voor het jaar dat voor je ligt, van verjaardag tot "
              "verjaardag. De accenten verschuiven vanzelf mee terwijl je verder leest, dus niet elk hoofdstuk weegt "
              "even zwaar.");
    const std::string overgang = "Je weet nu hoe je dit jaar voor de dag komt. Wat volgt is de vraag wat je dit "
                                 "jaar nodig hebt, en waar je jezelf mee op de been houdt.";
    EXPECT_TRUE(std::any_of(v.Alineas.begin(), v.Alineas.end(), [&](const auto& a) { return a.Tekst == overgang; }));

    EXPECT_EQ(DuidingVerhaalVolgorde::ThemaInleiding(Th::Volledig, K::Geboortekaart, "EN").front().Tekst,
              "Deze route loopt langs alle twaalf huizen van je geboortekaart, het patroon dat onder de jaren door "
              "blijft liggen. Waar de kaart stil is, staat er gewoon minder te vertellen.");
    EXPECT_EQ(
        DuidingVerhaalVolgorde::GeenPuntenTekst(Th::Volledig, K::Transit, "nl-NL")->Tekst,
        "Er springt geen enkel gebied van je kaart heel hard naar voren. Dat is geen gemis, niet elk leven draait "
        "om één luid thema.");
    EXPECT_EQ(DuidingVerhaalVolgorde::Overgang(0, K::Geboortekaart, "nl"),
              "Je weet nu hoe je jezelf laat zien. Wat daarna komt, is wat je nodig hebt om dat vol te houden, en waar "
              "je van nature goed in bent.");
    for (int h : {6, 7, -1}) EXPECT_FALSE(DuidingVerhaalVolgorde::Overgang(h, K::Geboortekaart, "nl")) << h;
    // Every theme has its own texts in both wordings.
    for (int t = 0; t <= 12; ++t)
        for (K k : {K::Geboortekaart, K::ZonneReturn}) {
            EXPECT_EQ(DuidingVerhaalVolgorde::ThemaInleiding(static_cast<Th>(t), k, "nl").size(), 1u) << t;
            EXPECT_TRUE(DuidingVerhaalVolgorde::GeenPuntenTekst(static_cast<Th>(t), k, "nl").has_value()) << t;
        }
    const auto& hoofdstukken = DuidingVerhaalVolgorde::Hoofdstukken();
    ASSERT_EQ(hoofdstukken.size(), 7u);
    EXPECT_EQ(hoofdstukken[4].Themas.Vector(), (std::vector<Th>{Th::LiefdeRelaties, Th::VriendschapIdealen}));
}

} // namespace
} // namespace vdv
