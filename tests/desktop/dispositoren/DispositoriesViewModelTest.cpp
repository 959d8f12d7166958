// The dispositors screen: its chains, final dispositors, loops and mutual receptions against
// cases worked by hand from the tables of sign rulers, exaltations, triplicities and terms;
// the two switches; the mark on the wheel; a language switch; the copy text; a failed run.
#include "desktop/dispositoren/DispositoriesViewModel.h"

#include "core/rendering/ChartRenderData.h"
#include "desktop/dispositoren/DispositoriesEducatieContent.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/EducatieRij.h"
#include "desktop/weergave/HeerschapRijen.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace vdv {
namespace {

using A = AstroPoint;

class DispositoriesViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<DispositoriesViewModel> Scherm(std::vector<PuntPositie> posities, bool metWiel = true,
                                                   DispositoriesViewModel::Berekening bereken = {})
    {
        DispositoriesViewModel::Argumenten a(std::nullopt);
        a.Naam = "Vera";
        a.Posities = posities;
        if (metWiel) {
            auto wiel = std::make_shared<ChartRenderData>();
            wiel->Posities = posities;
            a.WielData = wiel;
        }
        a.Logger = logger_;
        a.Klembord = &klembord_;
        a.Bereken = std::move(bereken);
        auto vm = std::make_unique<DispositoriesViewModel>(std::move(a), pool_);
        pool_.VoerUitTotRust();
        return vm;
    }

    static std::vector<std::string> Namen(const DispositoriesViewModel& vm)
    {
        std::vector<std::string> uit;
        for (const DispositorRij& r : vm.KetenLijst()->Als<DispositorRij>()) uit.push_back(r.Planeet.toStdString());
        return uit;
    }
    static std::vector<std::string> Gemarkeerd(const DispositoriesViewModel& vm)
    {
        std::vector<std::string> uit;
        for (const DispositorRij& r : vm.KetenLijst()->Als<DispositorRij>())
            if (!r.EigenTeken.isEmpty() || !r.IsLus.isEmpty())
                uit.push_back(r.Planeet.toStdString() + " " + (r.EigenTeken + r.IsLus).toStdString());
        return uit;
    }
    // Each reception as "A (sign) ↔ B (sign): kind".
    static std::vector<std::string> Recepties(const DispositoriesViewModel& vm)
    {
        std::vector<std::string> uit;
        for (const MutueleReceptieRij& r : vm.ReceptieLijst()->Als<MutueleReceptieRij>())
            uit.push_back(
                (r.PuntA + " (" + r.TekenA + ") \u2194 " + r.PuntB + " (" + r.TekenB + "): " + r.Type).toStdString());
        return uit;
    }

    test::Taal taal_{"nl"};
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    testhulp::NepKlembord klembord_;
    testhulp::HandmatigeUitvoerder pool_;
};

// Worked by hand from the table of sign rulers (Sun Leo, Moon Cancer, Mercury Gemini and
// Virgo, Venus Taurus and Libra, Mars Aries and Scorpio, Jupiter Sagittarius and Pisces,
// Saturn Capricorn and Aquarius).
TEST_F(DispositoriesViewModelTest, ChainsListEveryPlanetOnceWithItsFinalDispositorOrLoop)
{
    struct Geval {
        const char* Naam;
        std::vector<PuntPositie> Posities;
        std::vector<std::string> Keten;     // planets in row order
        std::vector<std::string> Markering; // planets with their marks
        std::string Samenvatting;
    };
    const std::vector<Geval> gevallen = {
        // The Sun in Leo rules itself; the Moon in Leo and Venus in Leo go to it. Mercury in
        // Capricorn goes to Saturn in Aquarius (his own sign); Mars in Virgo to Mercury;
        // Jupiter in Aquarius to Saturn.
        {"eindheersers",
         {{A::Zon, 130},
          {A::Maan, 125},
          {A::Mercurius, 280},
          {A::Venus, 140},
          {A::Mars, 160},
          {A::Jupiter, 310},
          {A::Saturnus, 320}},
         {"Zon", "Maan", "Mercurius", "Saturnus", "Venus", "Mars", "Jupiter"},
         {"Zon \u2713", "Saturnus \u2713"},
         "\u2713 Zon, Saturnus"},
        // No planet in its own sign: the Sun in Aries goes to Mars in Libra, Mars to Venus in
        // Aries and Venus back to Mars. Every other chain runs into that loop.
        {"lus",
         {{A::Zon, 10},
          {A::Maan, 15},
          {A::Mercurius, 190},
          {A::Venus, 20},
          {A::Mars, 200},
          {A::Jupiter, 5},
          {A::Saturnus, 195}},
         {"Zon", "Mars", "Venus", "Maan", "Mercurius", "Jupiter", "Saturnus"},
         {"Mars \u21A9", "Venus \u21A9"},
         "\u21A9 Mars, Venus"},
        // Three planets in a ring (Mercury in Taurus, Venus in Sagittarius, Jupiter in
        // Gemini) beside Saturn in Capricorn: the final dispositor wins the summary.
        {"lus en eindheerser",
         {{A::Mercurius, 40}, {A::Venus, 250}, {A::Jupiter, 70}, {A::Saturnus, 275}},
         {"Mercurius", "Venus", "Jupiter", "Saturnus"},
         {"Mercurius \u21A9", "Venus \u21A9", "Jupiter \u21A9", "Saturnus \u2713"},
         "\u2713 Saturnus"},
        // Chains that end at a ruler missing from the chart: no mark, no summary.
        {"niets", {{A::Maan, 10}, {A::Zon, 100}}, {"Zon", "Maan"}, {}, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        auto vm = Scherm(g.Posities);
        EXPECT_EQ(Namen(*vm), g.Keten);
        EXPECT_EQ(Gemarkeerd(*vm), g.Markering);
        EXPECT_EQ(vm->EindHeersersSamenvatting().toStdString(), g.Samenvatting);
        EXPECT_FALSE(vm->IsBezig());
    }
}

// Mutual receptions worked by hand: by domicile (Venus in Aries, Mars in Libra), by
// exaltation (the Sun in Pisces, Venus's exaltation; Venus in Aries, the Sun's), by
// triplicity at night (Jupiter in Libra, an air sign ruled by Mercury at night; Mercury in
// Aries, a fire sign ruled by Jupiter at night; by day Saturn and the Sun rule them), and
// by term (Venus at 13° Aries is in Mercury's Egyptian term, 12° to 20°, but in her own
// Ptolemaic one, 6° to 14°; Mercury at 5° Taurus is in Venus's term in both tables).
TEST_F(DispositoriesViewModelTest, MutualReceptionsFollowTheDignityTablesTheSectAndTheTermTable)
{
    {
        SCOPED_TRACE("domicilie");
        auto vm = Scherm({{A::Venus, 20}, {A::Mars, 200}});
        EXPECT_EQ(Recepties(*vm), (std::vector<std::string>{"Venus (Ram) \u2194 Mars (Weegschaal): Domicilie"}));
        EXPECT_FALSE(vm->GeenRecepties());
    }
    {
        SCOPED_TRACE("verhoging");
        auto vm = Scherm({{A::Zon, 350}, {A::Venus, 22}});
        EXPECT_EQ(Recepties(*vm), (std::vector<std::string>{"Zon (Vissen) \u2194 Venus (Ram): Verhoging"}));
    }
    struct Sekte {
        const char* Naam;
        std::optional<double> Ascendant;
        bool Tripliciteit;
    };
    // The Sun at 5° Leo; an Ascendant at 20° Libra puts it above the horizon, one at 20°
    // Taurus below it; without the Ascendant the chart counts as a night chart.
    for (const Sekte& s :
         {Sekte{"zonder ascendant", std::nullopt, true}, Sekte{"dag", 200.0, false}, Sekte{"nacht", 50.0, true}}) {
        SCOPED_TRACE(s.Naam);
        std::vector<PuntPositie> posities{{A::Zon, 125}, {A::Mercurius, 2}, {A::Jupiter, 195}};
        if (s.Ascendant) posities.push_back({A::Ascendant, *s.Ascendant});
        auto vm = Scherm(posities);
        const auto recepties = Recepties(*vm);
        const bool gevonden = std::count(recepties.begin(), recepties.end(),
                                         "Mercurius (Ram) \u2194 Jupiter (Weegschaal): Tripliciteit") == 1;
        EXPECT_EQ(gevonden, s.Tripliciteit);
    }
    {
        SCOPED_TRACE("termen");
        auto vm = Scherm({{A::Mercurius, 35}, {A::Venus, 13}});
        const std::vector<std::string> term{"Mercurius (Stier) \u2194 Venus (Ram): Termen"};
        EXPECT_EQ(Recepties(*vm), term);
        vm->SetGebruikPtolemaeischeTermen(true);
        pool_.VoerUitTotRust();
        EXPECT_TRUE(Recepties(*vm).empty());
        EXPECT_TRUE(vm->GeenRecepties());
        vm->SetGebruikPtolemaeischeTermen(false);
        pool_.VoerUitTotRust();
        EXPECT_EQ(Recepties(*vm), term);
    }
}

// With the modern rulers Pluto rules Scorpio, Uranus Aquarius and Neptune Pisces: the Moon
// in Scorpio then goes to Pluto in Scorpio (his own sign), Saturn in Pisces to Neptune in
// Capricorn and back to Saturn; traditionally the Moon goes to Mars and Saturn to Jupiter.
TEST_F(DispositoriesViewModelTest, ModernRulersLetTheOuterPlanetsIntoTheChains)
{
    const std::vector<PuntPositie> posities{{A::Maan, 215},     {A::Mars, 10},      {A::Jupiter, 250},
                                            {A::Saturnus, 340}, {A::Neptunus, 280}, {A::Pluto, 220}};
    auto vm = Scherm(posities);
    const auto heersers = [&] {
        std::vector<std::string> uit;
        for (const DispositorRij& r : vm->KetenLijst()->Als<DispositorRij>())
            uit.push_back(r.Planeet.toStdString() + " \u2192 " + r.Heerser.toStdString());
        return uit;
    };
    const std::vector<std::string> klassiek{"Maan \u2192 Mars", "Mars \u2192 Mars", "Jupiter \u2192 Jupiter",
                                            "Saturnus \u2192 Jupiter"};
    EXPECT_EQ(heersers(), klassiek);
    EXPECT_EQ(vm->EindHeersersSamenvatting().toStdString(), "\u2713 Mars, Jupiter");

    int opties = 0;
    QObject::connect(vm.get(), &DispositoriesViewModel::optiesChanged, [&] { ++opties; });
    vm->SetGebruikModerneHeersers(true);
    vm->SetGebruikModerneHeersers(true);
    EXPECT_EQ(opties, 1);
    pool_.VoerUitTotRust();
    EXPECT_EQ(heersers(), (std::vector<std::string>{"Maan \u2192 Pluto", "Pluto \u2192 Pluto", "Mars \u2192 Mars",
                                                    "Jupiter \u2192 Jupiter", "Saturnus \u2192 Neptunus",
                                                    "Neptunus \u2192 Saturnus"}));
    EXPECT_EQ(vm->EindHeersersSamenvatting().toStdString(), "\u2713 Pluto, Mars, Jupiter");
    EXPECT_EQ(Gemarkeerd(*vm).back(), "Neptunus \u21A9");

    vm->SetGebruikModerneHeersers(false);
    pool_.VoerUitTotRust();
    EXPECT_EQ(heersers(), klassiek);
}

TEST_F(DispositoriesViewModelTest, TheSelectedRowIsMarkedOnTheWheelAndFollowsItsPlanet)
{
    const std::vector<PuntPositie> posities{{A::Zon, 130}, {A::Maan, 15}, {A::Mars, 40}, {A::Venus, 10}};
    auto vm = Scherm(posities);
    ASSERT_TRUE(vm->HeeftWiel());
    EXPECT_FALSE(vm->WielData()->Markering.has_value());
    // Rows: Sun, Moon, Mars, Venus.
    const auto markering = [&] {
        const auto& m = vm->WielData()->Markering;
        return m ? std::vector<A>(m->begin(), m->end()) : std::vector<A>{};
    };
    vm->SetGeselecteerdeDispositorIndex(2);
    EXPECT_EQ(markering(), std::vector<A>{A::Mars});
    vm->SetGeselecteerdeDispositorIndex(1);
    EXPECT_EQ(markering(), std::vector<A>{A::Maan});
    // A switch remakes the rows; the selection stays on the Moon.
    vm->SetGebruikModerneHeersers(true);
    pool_.VoerUitTotRust();
    EXPECT_EQ(vm->GeselecteerdeDispositorIndex(), 1);
    EXPECT_EQ(markering(), std::vector<A>{A::Maan});
    vm->SetGeselecteerdeDispositorIndex(9);
    EXPECT_EQ(vm->GeselecteerdeDispositorIndex(), -1);
    EXPECT_TRUE(markering().empty());

    auto zonder = Scherm(posities, false);
    EXPECT_FALSE(zonder->HeeftWiel());
    zonder->SetGeselecteerdeDispositorIndex(0);
    EXPECT_EQ(zonder->GeselecteerdeDispositorIndex(), 0);
    EXPECT_EQ(zonder->WielData(), nullptr);
}

TEST_F(DispositoriesViewModelTest, ALanguageSwitchRenamesTheRowsWithoutANewComputation)
{
    auto vm = Scherm({{A::Zon, 130}, {A::Venus, 20}, {A::Mars, 200}});
    vm->SetGeselecteerdeDispositorIndex(1);
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Disposities \u2014 Vera"));
    ASSERT_EQ(vm->EducatieLijst()->count(), 4);
    EXPECT_EQ(vm->EducatieLijst()->Als<EducatieRij>()[0]->Titel(), QStringLiteral("Wat is een dispositorketen?"));
    {
        test::Taal en("en");
        EXPECT_EQ(pool_.Wachtend(), 0u);
        EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Dispositors \u2014 Vera"));
        EXPECT_EQ(Namen(*vm), (std::vector<std::string>{"Sun", "Venus", "Mars"}));
        EXPECT_EQ(Recepties(*vm), (std::vector<std::string>{"Venus (Aries) \u2194 Mars (Libra): Domicile"}));
        EXPECT_EQ(vm->EindHeersersSamenvatting().toStdString(), "\u2713 Sun");
        EXPECT_EQ(vm->GeselecteerdeDispositorIndex(), 1);
        EXPECT_EQ(vm->EducatieLijst()->Als<EducatieRij>()[3]->Titel(), QStringLiteral("Classical vs. modern rulers"));
    }
    EXPECT_EQ(Namen(*vm).front(), "Zon");
}

// Four sections in every language, each with a title and at least two paragraphs, the
// Dutch, English, German and French titles each their own.
TEST(DispositoriesEducatieContent, FourSectionsInEachLanguage)
{
    std::set<std::string> titels;
    for (const char* taal : {"nl", "en", "de", "fr"}) {
        SCOPED_TRACE(taal);
        const EducatieSecties secties = DispositoriesEducatieContent::Items(taal);
        ASSERT_EQ(secties.size(), 4u);
        for (const EducatieSectie& s : secties) {
            EXPECT_TRUE(titels.insert(s.Titel).second) << s.Titel;
            EXPECT_GE(EducatieRij::ParseAlineas(s.Tekst).size(), 2u) << s.Titel;
        }
    }
    EXPECT_EQ(DispositoriesEducatieContent::Items("xx").front().Titel, "Wat is een dispositorketen?");
}

// The copy text's layout: the planet and its ruler each in a field of 20 characters.
TEST_F(DispositoriesViewModelTest, TheCopyTextHasALinePerRowAndTheReceptionsAfterAnEmptyLine)
{
    auto vm = Scherm({{A::Zon, 130}, {A::Venus, 20}, {A::Mars, 200}});
    vm->KopieerCommand()->execute();
    ASSERT_TRUE(klembord_.Inhoud.has_value());
    EXPECT_EQ(klembord_.Inhoud->toStdString(), "Zon                  \u2192 Zon                  (Leeuw) \u2713\n"
                                               "Venus                \u2192 Mars                 (Ram) \u21A9\n"
                                               "Mars                 \u2192 Venus                (Weegschaal) \u21A9\n"
                                               "\n"
                                               "Venus (Ram) \u2194 Mars (Weegschaal)  Domicilie\n");
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Gekopieerd"));

    auto zonder = Scherm({{A::Zon, 130}});
    EXPECT_TRUE(zonder->GeenRecepties());
    EXPECT_EQ(zonder->KopieerTekst().toStdString(),
              "Zon                  \u2192 Zon                  (Leeuw) \u2713\n");
}

TEST_F(DispositoriesViewModelTest, AFailedRunIsLoggedAndShownAndLeavesNoRowsThatLookLikeAResult)
{
    bool gooi = true;
    auto vm = Scherm({{A::Zon, 130}, {A::Venus, 20}, {A::Mars, 200}}, true,
                     [&gooi](std::span<const PuntPositie> p, const std::optional<KaartHorizon>& h, bool m, bool t) {
                         if (gooi) throw std::runtime_error("tabel kapot");
                         return DispositoriesViewModel::Bereken(p, h, m, t);
                     });
    EXPECT_EQ(vm->foutmelding(), FoutTekst::Algemeen().Tekst()) << "the failure's own message is for the log";
    EXPECT_TRUE(vm->KetenLijst()->IsLeeg());
    EXPECT_FALSE(vm->GeenRecepties());
    EXPECT_TRUE(vm->EindHeersersSamenvatting().isEmpty());
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_FALSE(vm->KopieerCommand()->canExecute());
    const auto regels = logger_->Met("ERROR", "[Disposities] Berekenen mislukt");
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_TRUE(regels[0].HeeftFout);

    gooi = false;
    vm->SetGebruikModerneHeersers(true);
    pool_.VoerUitTotRust();
    EXPECT_FALSE(vm->heeftFoutmelding());
    EXPECT_EQ(Namen(*vm), (std::vector<std::string>{"Zon", "Venus", "Mars"}));
    EXPECT_TRUE(vm->KopieerCommand()->canExecute());
}

} // namespace
} // namespace vdv
