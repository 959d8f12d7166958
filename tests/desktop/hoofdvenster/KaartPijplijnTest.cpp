// The road from a chosen chart to the chart screen, in every way it can end: what the
// cache holds, whether the window is still busy, the flags that keep a screen once, the
// current screen, which screens were disposed and what the status line says.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/support/QtAfdruk.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

enum class Afloop { Getoond, GetoondBehouden, VerlopenVooraf, VerlopenTijdens, RekenFout, ComposietGeweigerd };

TEST(KaartPijplijnTest, EveryEndOfAChartRunLeavesTheWindowInAKnownState)
{
    struct Geval {
        Afloop Afloop_;
        bool Uitkomst;
        // What the cache names as active afterwards: the new chart, the previous one, none.
        enum { Nieuw, Vorig, Geen } Actief;
        // What the content area shows: the new chart screen, the one shown before, or the
        // start screen (no screen, the title "Sternwald").
        enum { NieuwScherm, VorigScherm, Startscherm } Getoond;
        bool VorigSchermDisposed;
        const char* Status; // a part of the status text; "" for unchanged
        const char* LogRegel;
    };
    const Geval gevallen[] = {
        {Afloop::Getoond, true, Geval::Nieuw, Geval::NieuwScherm, true, "Gereed",
         "[Chart] Navigatie volledig voltooid"},
        {Afloop::GetoondBehouden, true, Geval::Nieuw, Geval::NieuwScherm, false, "Gereed",
         "[Chart] Navigatie volledig voltooid"},
        {Afloop::VerlopenVooraf, false, Geval::Vorig, Geval::VorigScherm, false, "",
         "[Pincode] Navigatie geweigerd: bewijs verlopen"},
        // The chart shown before is disposed with the cache, so it cannot stay on screen.
        {Afloop::VerlopenTijdens, false, Geval::Geen, Geval::Startscherm, true, "",
         "[Pincode] Navigatie afgebroken: bewijs verlopen tijdens het berekenen"},
        {Afloop::RekenFout, false, Geval::Vorig, Geval::VorigScherm, false, "Fout bij laden",
         "[Chart] NavigateToChartAsync mislukt"},
        {Afloop::ComposietGeweigerd, false, Geval::Vorig, Geval::VorigScherm, false, "zijn berekencontext bijhield",
         "[Chart] Composietkaart niet vertrouwd (GeenContext)"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(static_cast<int>(g.Afloop_));
        HoofdvensterOmgeving o;
        const auto anna = o.Kaarten.Kaart("Anna");
        ASSERT_EQ(o.Open(anna), true);
        const auto vorigScherm = o.ChartScherm();
        ASSERT_TRUE(vorigScherm);
        o.Vm->ZetStatus(QStringLiteral("vooraf"));

        const auto bram = o.Kaarten.Kaart("Bram", g.Afloop_ == Afloop::ComposietGeweigerd ? ChartType::Composiet
                                                                                          : ChartType::Geboortekaart);
        auto bewijs = o.Kaarten.Bewijs(bram);
        if (g.Afloop_ == Afloop::VerlopenVooraf) o.Kaarten.Sessie->VergrendelAlles();
        if (g.Afloop_ == Afloop::RekenFout) o.Ephemeris->Faal = true;
        std::optional<bool> uitkomst;
        o.Vm->NavigeerNaarVrijgegevenKaart(bewijs, g.Afloop_ == Afloop::GetoondBehouden,
                                           [&](bool getoond) { uitkomst = getoond; });
        if (g.Afloop_ != Afloop::VerlopenVooraf) {
            EXPECT_TRUE(o.Vm->isBezig());
        }
        if (g.Afloop_ == Afloop::VerlopenTijdens) o.Kaarten.Sessie->VergrendelAlles(); // while it computes
        o.Draai();

        EXPECT_EQ(uitkomst, g.Uitkomst);
        EXPECT_FALSE(o.Vm->isBezig());
        EXPECT_FALSE(o.Cache->BehoudtActieveChartVmEenmalig());
        EXPECT_FALSE(o.Navigatie->BehoudtUitgaandeEenmalig());
        switch (g.Actief) {
        case Geval::Nieuw:
            EXPECT_EQ(o.Cache->ActieveRadix(), bram);
            EXPECT_EQ(o.Cache->ActievePersoonNaam(), "Bram");
            EXPECT_TRUE(o.Cache->ActievePosities().has_value());
            break;
        case Geval::Vorig:
            EXPECT_EQ(o.Cache->ActieveKaart()->KaartId(), anna->Id);
            EXPECT_EQ(o.Cache->ActieveChartVm(), vorigScherm);
            EXPECT_EQ(o.Cache->ActievePersoonNaam(), "Anna");
            break;
        case Geval::Geen:
            EXPECT_FALSE(o.Cache->HasActiveChart());
            EXPECT_FALSE(o.Cache->ActieveChartVm());
            EXPECT_FALSE(o.Cache->ActievePosities().has_value());
            break;
        }
        const auto nu = o.ChartScherm();
        switch (g.Getoond) {
        case Geval::NieuwScherm:
            ASSERT_TRUE(nu);
            EXPECT_NE(nu, vorigScherm);
            EXPECT_EQ(nu->Kaart(), bram);
            EXPECT_EQ(o.Cache->ActieveChartVm(), nu);
            EXPECT_FALSE(nu->IsDisposed());
            EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Bram"));
            break;
        case Geval::VorigScherm:
            EXPECT_EQ(nu, vorigScherm);
            EXPECT_FALSE(nu->IsDisposed());
            break;
        case Geval::Startscherm:
            EXPECT_EQ(o.Vm->currentView(), nullptr);
            EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald"));
            EXPECT_FALSE(o.Vm->heeftTerugkeer());
            break;
        }
        EXPECT_EQ(vorigScherm->IsDisposed(), g.VorigSchermDisposed);
        if (std::string(g.Status).empty())
            EXPECT_EQ(o.Vm->statusTekst(), QStringLiteral("vooraf"));
        else
            EXPECT_TRUE(o.Vm->statusTekst().contains(QString::fromUtf8(g.Status))) << o.Vm->statusTekst().toStdString();
        EXPECT_FALSE(o.Logger->Met("", g.LogRegel).empty()) << g.LogRegel;
    }
}

// After a proof lapsed during the computation the live chart comes in the place of the start
// screen: it is asked for (which it refuses while the window is busy) with the start screen
// on show, never over the disposed screen of the chart shown before.
TEST(KaartPijplijnTest, TheLiveChartFollowsTheStartScreenAfterAProofLapsedDuringTheComputation)
{
    std::vector<QObject*> vragen; // what was on show when the live chart was asked for
    HoofdvensterOmgeving* omgeving = nullptr;
    const auto live = MaakScherm<LocalizedViewModel>();
    HoofdvensterOmgeving o({}, [&](MainWindowViewModel::Diensten& d) {
        d.MaakLiveHoroscoop = [&](const MainWindowViewModel::LiveHoroscoopVerzoek&,
                                  std::function<void(MainWindowViewModel::SchermMetTitel)> getoond,
                                  MainWindowViewModel::Afgerond geladen) {
            vragen.push_back(omgeving->Vm->currentView());
            getoond({live, QStringLiteral("Nu")});
            geladen(nullptr);
        };
    });
    omgeving = &o;
    ASSERT_EQ(o.Open(o.Kaarten.Kaart("Anna")), true);
    const auto vorigScherm = o.ChartScherm();
    ASSERT_TRUE(vorigScherm);

    std::optional<bool> uitkomst;
    o.Vm->NavigeerNaarVrijgegevenKaart(o.Kaarten.Bewijs(o.Kaarten.Kaart("Bram")), false,
                                       [&](bool getoond) { uitkomst = getoond; });
    o.Kaarten.Sessie->VergrendelAlles();
    o.Draai();

    EXPECT_EQ(uitkomst, false);
    ASSERT_EQ(vragen.size(), 1u);
    EXPECT_EQ(vragen[0], nullptr) << "the start screen, not the disposed chart screen";
    EXPECT_TRUE(vorigScherm->IsDisposed());
    EXPECT_EQ(o.Vm->currentView(), live.get());
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Nu"));
}

TEST(KaartPijplijnTest, ReopeningTheSameChartKeepsItsDerivedScreensAnotherChartDropsThem)
{
    HoofdvensterOmgeving o;
    const auto anna = o.Kaarten.Kaart("Anna");
    o.Open(anna);
    auto afgeleid = MaakScherm<LocalizedViewModel>();
    o.Cache->ZetLast(ChartStateCache::Slot::Halfsommen, afgeleid);

    // The same stored chart read again (another object, the same id).
    auto kopie = std::make_shared<Radix>(*anna);
    EXPECT_EQ(o.Open(kopie), true);
    EXPECT_EQ(o.Cache->Last(ChartStateCache::Slot::Halfsommen), afgeleid);

    EXPECT_EQ(o.Open(o.Kaarten.Kaart("Bram")), true);
    EXPECT_FALSE(o.Cache->Last(ChartStateCache::Slot::Halfsommen));
    EXPECT_TRUE(afgeleid->IsDisposed());

    // Any entry while the window is busy does nothing.
    o.Vm->setIsBusy(true);
    std::optional<bool> uitkomst;
    o.Vm->NavigateToChart(anna, false, [&](bool g) { uitkomst = g; });
    EXPECT_EQ(uitkomst, false);
    EXPECT_EQ(o.Pool.Wachtend(), 0u);
}

TEST(KaartPijplijnTest, ADerivedChartIsComputedFromThePersonsBirthChart)
{
    HoofdvensterOmgeving o;
    const auto harmonisch = o.Kaarten.Kaart("Anna", ChartType::Harmonisch);
    harmonisch->DirectieWaarde = 5;
    o.Open(harmonisch);
    EXPECT_EQ(o.Ephemeris->positieMomenten.back(), harmonisch->GeboorteTijdUtc); // no birth chart: its own moment

    auto geboorte = o.Kaarten.Kaarten->Maak(harmonisch->PersoonId);
    geboorte->GeboorteTijdUtc = DateTimeOffset(1970, 1, 2, 3, 4, 5, TimeSpan::Zero());
    o.Open(harmonisch);
    EXPECT_EQ(o.Ephemeris->positieMomenten.back(), geboorte->GeboorteTijdUtc);
}

TEST(KaartPijplijnTest, AStoredSynastryOpensItsFirstSourceWithTheSecondAsOuterRing)
{
    HoofdvensterOmgeving o;
    const auto zonder = o.Kaarten.Kaart("Anna", ChartType::Synastrie);
    std::optional<bool> uitkomst;
    o.Vm->NavigateToChart(zonder, false, [&](bool g) { uitkomst = g; });
    o.Draai();
    EXPECT_EQ(uitkomst, false);
    EXPECT_EQ(o.Vm->statusTekst(), QStringLiteral("Bronkaarten niet gevonden \u2014 kan composiet niet heropenen"));

    // A first source and no second: the synastry chart itself is the outer ring.
    const auto bron = o.Kaarten.Kaart("Bram");
    auto synastrie = o.Kaarten.Kaarten->Maak(bron->PersoonId, bron->Id);
    synastrie->Type = ChartType::Synastrie;
    synastrie->Label = "Bram en Cees";
    o.Vm->NavigateToChart(synastrie, false, [&](bool g) { uitkomst = g; });
    o.Draai();
    EXPECT_EQ(uitkomst, true);
    const auto scherm = o.ChartScherm();
    ASSERT_TRUE(scherm);
    EXPECT_EQ(scherm->Kaart(), bron);
    EXPECT_TRUE(scherm->heeftBuitenRing());
    EXPECT_EQ(scherm->buitenRingLabelTonen(), QStringLiteral("Bram en Cees"));
    EXPECT_EQ(o.Vm->titel(), scherm->SchermTitel());
    EXPECT_FALSE(o.Vm->isBezig());
}

TEST(KaartPijplijnTest, TheWayBackRestoresTheRememberedChartAndScreen)
{
    HoofdvensterOmgeving o;
    const auto anna = o.Kaarten.Kaart("Anna");
    o.Open(anna);
    const auto scherm = o.ChartScherm();
    auto ander = MaakScherm<LocalizedViewModel>();
    // A screen that replaces the chart screen for a while and remembers the way back.
    o.Navigatie->OnthouTerugkeer(scherm, o.Vm->titel(), o.Cache->ActieveKaart(), o.Cache->ActievePersoonNaam(), false,
                                 TerugkeerKaartStaat::Vastleggen(*o.Cache));
    o.Navigatie->ZetCurrentView(ander);
    EXPECT_TRUE(o.Vm->kanTerug());
    o.Vm->setIsBusy(true);
    EXPECT_FALSE(o.Vm->kanTerug());
    EXPECT_FALSE(o.Vm->Commando("terugNaarVorigeViewCommand")->canExecute());
    o.Vm->setIsBusy(false);

    o.Vm->Commando("terugNaarVorigeViewCommand")->execute();
    EXPECT_EQ(o.ChartScherm(), scherm);
    EXPECT_FALSE(scherm->IsDisposed());
    EXPECT_EQ(o.Vm->titel(), scherm->SchermTitel());
    EXPECT_FALSE(o.Vm->heeftTerugkeer());
    EXPECT_TRUE(ander->IsDisposed());

    // Ordinary navigation forgets the way back.
    o.Navigatie->OnthouTerugkeer(ander, QStringLiteral("x"), nullptr, std::nullopt, false, {});
    o.Vm->ZetCurrentView(MaakScherm<LocalizedViewModel>());
    EXPECT_FALSE(o.Vm->heeftTerugkeer());
    o.Vm->TerugNaarVorigeView(); // nothing to go back to: nothing changes
}

// A chart of a person whose birth time is not known shows a time assumed: the chart screen
// says so (in its header and on its wheel); a chart of a known time does not, also when it
// is opened after the other.
TEST(KaartPijplijnTest, AnUnknownBirthTimeIsMarkedOnTheChartScreen)
{
    HoofdvensterOmgeving o;
    const auto anna = o.Kaarten.Kaart("Anna");
    o.Kaarten.Personen->GetById(anna->PersoonId)->IsTijdOnbekend = true;
    ASSERT_EQ(o.Open(anna), true);
    ASSERT_TRUE(o.ChartScherm());
    EXPECT_TRUE(o.ChartScherm()->isTijdOnbekend());

    const auto bram = o.Kaarten.Kaart("Bram");
    ASSERT_EQ(o.Open(bram), true);
    EXPECT_FALSE(o.ChartScherm()->isTijdOnbekend());
}

// A stored composite or Davison chart (kept with the first person) is headed, titled and
// named to the screens opened from it as its own label says, as the composite screen heads
// it; a natal chart goes under its person's name.
TEST(KaartPijplijnTest, ACombinedChartIsShownUnderItsOwnLabel)
{
    for (const ChartType type : {ChartType::Composiet, ChartType::Combine}) {
        SCOPED_TRACE(static_cast<int>(type));
        HoofdvensterOmgeving o;
        const auto anna = o.Kaarten.Kaart("Anna");
        const auto bert = o.Kaarten.Kaart("Bert");
        const auto c = o.Kaarten.Kaarten->Maak(anna->PersoonId, anna->Id, bert->Id);
        c->Type = type;
        c->Label = "Anna + Bert (Composiet)";
        c->ComposietZodiacSysteem = ZodiacSystem::Tropisch;
        c->ComposietAyanamsa = Ayanamsa::Lahiri;
        c->ComposietZodiacOffset = 0.0;
        c->ComposietHarmonischeFactor = 1;
        c->ZetBerekening(Lijst<PuntPositie>{PuntPositie{AstroPoint::Zon, 40.0, 0, 1, 1}},
                         Lijst<HuisCusp>(test::TwaalfCusps(15.0)), 15.0, 285.0);
        ASSERT_EQ(o.Open(c), true);
        ASSERT_NE(o.ChartScherm(), nullptr);
        EXPECT_EQ(o.ChartScherm()->chartTitle(), QStringLiteral("Anna + Bert (Composiet)"));
        EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Anna + Bert (Composiet)"));
        EXPECT_EQ(o.Cache->ActievePersoonNaam(), "Anna + Bert (Composiet)");

        ASSERT_EQ(o.Open(anna), true);
        EXPECT_EQ(o.ChartScherm()->chartTitle(), QStringLiteral("Anna"));
    }
}

} // namespace
} // namespace vdv
