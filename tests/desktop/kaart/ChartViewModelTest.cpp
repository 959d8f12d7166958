// The chart screen on fakes: what a loaded chart shows in its tables and counts, how a
// recalculation ends (the newest wins, refused composites in the title), the node
// variants, the outer ring and the synastry it saves, the canvas layouts, and the wheel
// settings it writes.
#include "desktop/kaart/ChartViewModel.h"

#include "core/calculation/ComposietVertrouwenReden.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/rendering/StandaardLayoutRecept.h"
#include "core/utilities/GraadNotatie.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/QtAfdruk.h"
#include "desktop/support/Taal.h"
#include "localization/astro/AstroTeksten.h"
#include "services/chart/NepEfemeride.h"
#include "support/VastleggendeLogger.h"

#include <QSignalSpy>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

// The ephemeris of these tests: fixed positions for a chart and for an outer ring.
class Efemeride : public test::NepEfemeride {
public:
    std::vector<PuntPositie> Ring;
    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset&, std::span<const AstroPoint>, ZodiacSystem,
                                                Ayanamsa, double, std::stop_token) override
    {
        return Ring;
    }
};

struct Scherm {
    test::Taal Nl{"nl"};
    testhulp::KaartOmgeving Omgeving;
    std::shared_ptr<Efemeride> Ephemeris = std::make_shared<Efemeride>();
    std::shared_ptr<test::NepAspectEngine> Aspecten = std::make_shared<test::NepAspectEngine>();
    std::shared_ptr<test::VastleggendeLogger> Logger = std::make_shared<test::VastleggendeLogger>();
    HandmatigeUitvoerder Pool;
    std::shared_ptr<Radix> Kaart = Omgeving.Kaart("Anna");
    std::unique_ptr<ChartViewModel> Vm;

    explicit Scherm(ChartDisplaySettings instellingen = ChartDisplaySettings{}) { Vm = Maak(std::move(instellingen)); }
    std::unique_ptr<ChartViewModel> Maak(ChartDisplaySettings instellingen)
    {
        return std::make_unique<ChartViewModel>(Omgeving.Bewijs(Kaart), Ephemeris, Aspecten, Omgeving.Instellingen,
                                                std::move(instellingen), nullptr, nullptr, std::nullopt, Logger,
                                                std::nullopt, Pool);
    }
    void VoerAllesUit()
    {
        while (Pool.Wachtend() > 0) Pool.VoerUitEnLever();
    }
};

PuntPositie P(AstroPoint p, double l, double snelheid = 1.0)
{
    return PuntPositie{p, l, 0.0, 1.0, snelheid};
}

TEST(ChartViewModelTest, ALoadedChartFillsTheTablesAndCountsOnlyVisiblePoints)
{
    ChartDisplaySettings d;
    d.PlanetVisible.Verwijder(AstroPoint::Ceres);
    d.PlanetVisible.Zet(AstroPoint::Ascendant, true);
    d.PlanetVisible.Zet(AstroPoint::Midhemel, true);
    d.AspectVisible.Verwijder(AspectType::SemiKwadrant);
    d.AspectVisible.Zet(AspectType::Trigon, true);
    Scherm s(d);

    ChartViewModel::BerekendeKaart k;
    // Out of order on purpose: the table sorts by point.
    k.Posities = {P(AstroPoint::Midhemel, 285), P(AstroPoint::Ceres, 200), P(AstroPoint::Maan, 100),
                  P(AstroPoint::Zon, 10), P(AstroPoint::Ascendant, 15)};
    k.Huizen = test::TwaalfCusps(15.0);
    k.Aspecten = {Aspect{AspectType::Trigon, AstroPoint::Zon, AstroPoint::Maan, 120, 1.0},
                  Aspect{AspectType::SemiKwadrant, AstroPoint::Zon, AstroPoint::Ceres, 45, 0.5}};
    k.Asc = 15;
    k.Mc = 285;
    s.Vm->PasBerekendDataToe(k, ChartViewModel::LaadContext{});

    std::vector<AstroPoint> volgorde;
    for (const auto& r : s.Vm->PositieRijen()) volgorde.push_back(r.Punt);
    // Ceres has no visibility entry: listed, but not counted.
    EXPECT_EQ(volgorde, (std::vector<AstroPoint>{AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Ceres,
                                                 AstroPoint::Ascendant, AstroPoint::Midhemel}));
    // Zon 10 Aries (fire), Maan 100 Cancer (water), Asc 15 Aries (fire), MC 285 Capricorn (earth).
    EXPECT_EQ(s.Vm->ElementenData().Vuur, 2);
    EXPECT_EQ(s.Vm->ElementenData().Water, 1);
    EXPECT_EQ(s.Vm->ElementenData().Aarde, 1);
    EXPECT_EQ(s.Vm->ElementenData().Lucht, 0);
    // The semi-square type has no entry: hidden.
    ASSERT_EQ(s.Vm->AspectRijen().size(), 1u);
    // The aspect column shows the glyph and the name; the points by their glyphs.
    EXPECT_EQ(s.Vm->AspectRijen()[0].Type, QString::fromStdString(AstroTeksten::AspectSymbool(AspectType::Trigon) +
                                                                  " " + AstroTeksten::AspectNaam(AspectType::Trigon)));
    EXPECT_EQ(s.Vm->AspectRijen()[0].PuntA, QString::fromStdString(AstroTeksten::PuntSymbool(AstroPoint::Zon)));
    ASSERT_EQ(s.Vm->HuisRijen().size(), 12u);
    EXPECT_EQ(s.Vm->HuisRijen()[6].Label, QStringLiteral("Huis 7"));
    // The angles go to their own houses; Zon (10, before the first cusp at 15) to house 12.
    ASSERT_TRUE(s.Vm->PlaneetverdelingData().has_value());
    int gevonden = 0;
    for (const auto& v : s.Vm->PlaneetverdelingData()->Punten) {
        if (v.Punt == AstroPoint::Ascendant) {
            EXPECT_EQ(v.Huis, 1);
        }
        if (v.Punt == AstroPoint::Midhemel) {
            EXPECT_EQ(v.Huis, 10);
        }
        if (v.Punt == AstroPoint::Zon) {
            EXPECT_EQ(v.Huis, 12);
        }
        if (v.Punt == AstroPoint::Ceres) {
            ADD_FAILURE() << "Ceres hoort niet in de verdeling";
        }
        ++gevonden;
    }
    EXPECT_EQ(gevonden, 4);
    ASSERT_TRUE(s.Vm->RenderData());
    EXPECT_EQ(s.Vm->RenderData()->Label, "Anna");
    EXPECT_EQ(s.Vm->SchermTitel(), QStringLiteral("Sternwald \u2014 Anna"));
}

TEST(ChartViewModelTest, PositionRowsOfTheSamePointKeepTheirComputedOrder)
{
    Scherm s;
    // The ten planets four times over, Pluto to the Sun, the longitude counting up with the
    // list: each point's rows must come out with rising longitudes. (More than sixteen rows,
    // so that an unstable sort does reorder them.)
    std::vector<PuntPositie> posities;
    for (int i = 0; i < 40; ++i) posities.push_back(P(static_cast<AstroPoint>(9 - i % 10), i));
    ChartViewModel::BerekendeKaart k;
    k.Posities = posities;
    k.Huizen = test::TwaalfCusps(15.0);
    s.Vm->PasBerekendDataToe(k, ChartViewModel::LaadContext{});
    const auto& rijen = s.Vm->PositieRijen();
    ASSERT_EQ(rijen.size(), 40u);
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        // Row i: point i / 4, its (i % 4)-th entry, which the list holds at 10 (i % 4) + 9 - point.
        const int punt = static_cast<int>(i / 4);
        EXPECT_EQ(static_cast<int>(rijen[i].Punt), punt) << i;
        EXPECT_EQ(rijen[i].Longitude, 10.0 * static_cast<double>(i % 4) + 9 - punt) << i;
    }
}

TEST(ChartViewModelTest, AHouseRowShowsItsCuspInTheSignAndTheRulersTheSettingsAskFor)
{
    // Cusps at 15.5° + 30° per house: each at 15°30'00" of its sign. The rulers by hand:
    // Aries and Scorpio Mars, Scorpio also Pluto; Aquarius Saturn and Uranus; Pisces
    // Jupiter and Neptune; Cancer the Moon alone.
    struct Rij {
        int Huis;
        Zodiac Teken;
        const char* Modern;
        const char* Klassiek;
    };
    const Rij rijen[] = {{1, Zodiac::Ram, "Mars", "Mars"},
                         {4, Zodiac::Kreeft, "Maan", "Maan"},
                         {8, Zodiac::Schorpioen, "Pluto", "Mars"},
                         {11, Zodiac::Waterman, "Uranus", "Saturnus"},
                         {12, Zodiac::Vissen, "Neptunus", "Jupiter"}};
    for (const auto& [modern, klassiek] : {std::pair{true, false}, std::pair{false, true}}) {
        ChartDisplaySettings d;
        d.ToonModerneHuisheersers = modern;
        d.ToonKlassiekeHuisheersers = klassiek;
        Scherm s(d);
        ChartViewModel::BerekendeKaart k;
        k.Posities = {P(AstroPoint::Zon, 10)};
        k.Huizen = test::TwaalfCusps(15.5);
        s.Vm->PasBerekendDataToe(k, ChartViewModel::LaadContext{});
        ASSERT_EQ(s.Vm->HuisRijen().size(), 12u);
        for (const Rij& r : rijen) {
            const HuisCuspRij& h = s.Vm->HuisRijen()[static_cast<std::size_t>(r.Huis - 1)];
            EXPECT_EQ(h.Huis, r.Huis);
            EXPECT_EQ(h.Label, QStringLiteral("Huis ") + QString::number(r.Huis));
            EXPECT_DOUBLE_EQ(h.Longitude, 15.5 + 30.0 * (r.Huis - 1));
            EXPECT_EQ(h.Position, QString::fromUtf8("15\u00B030'00\" ") +
                                      QString::fromStdString(GraadNotatie::TekenAfkorting(r.Teken)))
                << r.Huis;
            EXPECT_EQ(h.ModernHeerser, QString::fromUtf8(r.Modern)) << r.Huis;
            EXPECT_EQ(h.KlassiekHeerser, QString::fromUtf8(r.Klassiek)) << r.Huis;
            EXPECT_EQ(h.ToonModernHeerser, modern) << r.Huis;
            EXPECT_EQ(h.ToonKlassiekHeerser, klassiek) << r.Huis;
        }
    }
}

TEST(ChartViewModelTest, TheNewestRecalculationWinsAndRefusedCompositesShowInTheTitle)
{
    Scherm s;
    s.Ephemeris->posities = {P(AstroPoint::Zon, 10), P(AstroPoint::Maan, 100)};
    QSignalSpy laden(s.Vm.get(), &ChartViewModel::isBezigChanged);
    s.Vm->Bereken();
    s.Ephemeris->posities = {P(AstroPoint::Zon, 20), P(AstroPoint::Maan, 200)};
    s.Vm->Bereken();
    EXPECT_TRUE(s.Vm->isBezig());
    EXPECT_FALSE(s.Vm->berekenOpnieuwCommand()->canExecute());
    s.VoerAllesUit();
    EXPECT_FALSE(s.Vm->isBezig());
    EXPECT_TRUE(s.Vm->berekenOpnieuwCommand()->canExecute());
    EXPECT_EQ(laden.count(), 2); // true once, false once: the first run never reached the screen
    ASSERT_TRUE(s.Vm->RenderData());
    EXPECT_EQ(s.Vm->RenderData()->Posities[0].Longitude, 20.0);
    EXPECT_EQ(s.Logger->Met("INFO", "[SE] Herberekend: ").size(), 1u);

    // A composite stored before its frame was recorded, and one made in another zodiac.
    struct Geval {
        std::optional<ZodiacSystem> Kader;
        ChartTitelKind Titel;
        const char* Reden;
    };
    for (const Geval g : {Geval{std::nullopt, ChartTitelKind::NietBeschikbaarComposietOngeverifieerd, "GeenContext"},
                          Geval{ZodiacSystem::Siderisch, ChartTitelKind::NietBeschikbaarComposiet, "KaderAfwijkend"}}) {
        Scherm c;
        c.Kaart->Type = ChartType::Composiet;
        c.Kaart->ComposietZodiacSysteem = g.Kader;
        c.Kaart->ComposietAyanamsa = Ayanamsa::Lahiri;
        c.Kaart->ComposietZodiacOffset = 0.0;
        c.Kaart->ComposietHarmonischeFactor = 1;
        c.Vm = c.Maak({});
        c.Vm->Bereken();
        c.VoerAllesUit();
        EXPECT_EQ(c.Vm->TitelKind(), g.Titel);
        EXPECT_EQ(c.Logger->Met("WARN", std::string("(") + g.Reden + ")").size(), 1u);
        EXPECT_FALSE(c.Vm->isBezig());
    }
    Scherm f;
    // A point the ephemeris did not give is named in the title, in the language shown.
    f.Vm->ZetChartTitle(ChartTitelKind::Fout,
                        FoutTekst::Van(std::make_exception_ptr(OntbrekendePuntenFout({AstroPoint::Mercurius}))));
    {
        test::Taal en("en");
        EXPECT_EQ(f.Vm->chartTitle(), QStringLiteral("Cannot be computed for this moment: Mercury"));
    }
    EXPECT_EQ(f.Vm->chartTitle(), QStringLiteral("Niet te berekenen voor dit moment: Mercurius"));
}

TEST(ChartViewModelTest, SwitchingToTheTrueNodeMovesAVisibleMeanNode)
{
    ChartDisplaySettings d;
    d.PlanetVisible.Zet(AstroPoint::Knoop, true);
    d.PlanetVisible.Zet(AstroPoint::NoordknoopWaar, false);
    d.PlanetVisible.Zet(AstroPoint::Zuidknoop, false);
    d.PlanetVisible.Zet(AstroPoint::ZuidknoopWaar, false);
    Scherm s(d);
    s.Omgeving.Instellingen->WerkBij([](AppSettings& a) { a.GebruikWareNode = true; });
    s.Vm->Bereken();
    s.VoerAllesUit();
    const auto& vis = s.Vm->DisplaySettings()->PlanetVisible;
    EXPECT_TRUE(*vis.Zoek(AstroPoint::NoordknoopWaar));
    EXPECT_FALSE(*vis.Zoek(AstroPoint::Knoop));
    // A hidden mean node stays hidden, and the true one keeps its own value.
    EXPECT_FALSE(*vis.Zoek(AstroPoint::ZuidknoopWaar));
}

TEST(ChartViewModelTest, TheOuterRingAndTheSynastryItSaves)
{
    Scherm s;
    s.Omgeving.Instellingen->WerkBij([](AppSettings& a) { a.GebruikWareNode = true; });
    QSignalSpy bezig(s.Vm.get(), &ChartViewModel::opslaanBezigChanged);
    s.Vm->OpslaanSynastrieMetPersoonId(s.Kaart->PersoonId); // no ring: nothing happens
    EXPECT_EQ(bezig.count(), 0);

    auto tweede = s.Omgeving.Kaart("Bram");
    tweede->Plaatsnaam = "Utrecht, Nederland";
    s.Ephemeris->Ring = {P(AstroPoint::Zon, 50), P(AstroPoint::Knoop, 30, -0.05),
                         P(AstroPoint::NoordknoopWaar, 32, -0.03)};
    std::shared_ptr<Radix> opgeslagen;
    s.Vm->LaadBuitenRing(s.Omgeving.Bewijs(tweede), std::nullopt, [&](std::shared_ptr<Radix> r, auto klaar) {
        opgeslagen = r;
        klaar(nullptr);
    });
    s.VoerAllesUit();
    ASSERT_TRUE(s.Vm->heeftBuitenRing());
    EXPECT_EQ(s.Vm->buitenRingLabelTonen(), QStringLiteral("Bram"));
    EXPECT_EQ(s.Vm->SchermTitel(), QStringLiteral("Sternwald \u2014 Anna + Bram"));
    EXPECT_TRUE(s.Vm->opslaanBijPersoon1Command()->canExecute());

    s.Vm->opslaanBijPersoon1Command()->execute();
    ASSERT_TRUE(opgeslagen);
    EXPECT_EQ(opgeslagen->Type, ChartType::Synastrie);
    EXPECT_EQ(opgeslagen->PersoonId, s.Kaart->PersoonId);
    EXPECT_EQ(opgeslagen->Plaatsnaam, "Amsterdam, Nederland + Utrecht, Nederland");
    EXPECT_EQ(opgeslagen->OuderRadix1Id, s.Kaart->Id);
    EXPECT_EQ(opgeslagen->OuderRadix2Id, tweede->Id);
    EXPECT_TRUE(opgeslagen->Huizen && opgeslagen->Huizen->empty());
    EXPECT_FALSE(opgeslagen->Asc.has_value());
    EXPECT_FALSE(opgeslagen->Mc.has_value());
    // With the true node in use the mean node and its south node are left out; the true
    // south node is derived opposite the true north node (32 + 180).
    std::vector<AstroPoint> punten;
    double zuid = -1;
    for (const auto& p : *opgeslagen->Posities) {
        punten.push_back(p.Punt);
        if (p.Punt == AstroPoint::ZuidknoopWaar) zuid = p.Longitude;
    }
    EXPECT_EQ(punten,
              (std::vector<AstroPoint>{AstroPoint::Zon, AstroPoint::NoordknoopWaar, AstroPoint::ZuidknoopWaar}));
    EXPECT_DOUBLE_EQ(zuid, 212.0);
    EXPECT_FALSE(s.Vm->opslaanBezig());

    s.Vm->VerwijderBuitenRing();
    EXPECT_FALSE(s.Vm->heeftBuitenRing());
    EXPECT_FALSE(s.Vm->opslaanBijPersoon1Command()->canExecute());
}

TEST(ChartViewModelTest, TheHousesTabSaysOnceWhenTheHousesFellBack)
{
    Scherm s;
    ChartViewModel::BerekendeKaart k;
    k.Posities = {P(AstroPoint::Zon, 90)};
    k.Huizen = test::TwaalfCusps(48.0);
    s.Vm->PasBerekendDataToe(k, ChartViewModel::LaadContext{});
    EXPECT_TRUE(s.Vm->huizenMelding().isEmpty());

    k.HuizenTeruggevallen = true;
    QSignalSpy rijen(s.Vm.get(), &ChartViewModel::rijenChanged);
    s.Vm->PasBerekendDataToe(k, ChartViewModel::LaadContext{});
    EXPECT_GE(rijen.count(), 1);
    EXPECT_EQ(s.Vm->huizenMelding(),
              QStringLiteral("De huizen zijn met Porphyry berekend: binnen de poolcirkel bestaat het gekozen "
                             "huissysteem op dit moment niet. Lees de huisposities met voorbehoud."));
    // The rows themselves are the twelve cusps, as ever.
    EXPECT_EQ(s.Vm->HuisRijen().size(), 12u);

    k.HuizenTeruggevallen = false;
    s.Vm->PasBerekendDataToe(k, ChartViewModel::LaadContext{});
    EXPECT_TRUE(s.Vm->huizenMelding().isEmpty());
}

// The hovered and selected wheel points are the view's; a new computation of a ring moves
// a point of that ring to its new position, drops it when the ring lost it, and leaves a
// point of the other ring alone.
TEST(ChartViewModelTest, WheelPointsFollowTheRingThatWasComputedAgain)
{
    Scherm s;
    ChartViewModel::BerekendeKaart k;
    k.Posities = {P(AstroPoint::Zon, 10), P(AstroPoint::Maan, 100), P(AstroPoint::Chiron, 200)};
    k.Huizen = test::TwaalfCusps(15.0);
    s.Vm->PasBerekendDataToe(k, ChartViewModel::LaadContext{});
    s.Ephemeris->Ring = {P(AstroPoint::Zon, 50), P(AstroPoint::Mars, 70)};
    s.Vm->LaadBuitenRing(s.Omgeving.Bewijs(s.Omgeving.Kaart("Bram")), std::nullopt, nullptr);
    s.VoerAllesUit();

    QSignalSpy gekozen(s.Vm.get(), &ChartViewModel::selectedPositionChanged);
    s.Vm->ZetSelectedPosition(P(AstroPoint::Maan, 100));
    s.Vm->ZetSelectedPosition(P(AstroPoint::Maan, 100));
    EXPECT_EQ(gekozen.count(), 1);
    // The outer ring's Sun, not the chart's Sun at 10.
    s.Vm->ZetHoveredPlanet(P(AstroPoint::Zon, 50));

    // Recalculated with the Moon a degree on and Chiron gone: the selection moves along,
    // the outer ring's Sun stays hovered.
    k.Posities = {P(AstroPoint::Zon, 10), P(AstroPoint::Maan, 101)};
    s.Vm->PasBerekendDataToe(k, ChartViewModel::LaadContext{});
    EXPECT_EQ(s.Vm->SelectedPosition(), OptionelePuntPositie(P(AstroPoint::Maan, 101)));
    EXPECT_EQ(s.Vm->HoveredPlanet(), OptionelePuntPositie(P(AstroPoint::Zon, 50)));

    s.Vm->ZetSelectedPosition(P(AstroPoint::Zon, 10));
    k.Posities = {P(AstroPoint::Maan, 101)};
    s.Vm->PasBerekendDataToe(k, ChartViewModel::LaadContext{});
    EXPECT_EQ(s.Vm->SelectedPosition(), std::nullopt);

    // The outer ring computed again without its Sun, then removed.
    s.Vm->ZetSelectedPosition(P(AstroPoint::Mars, 70));
    s.Ephemeris->Ring = {P(AstroPoint::Mars, 71)};
    s.Vm->LaadBuitenRing(s.Omgeving.Bewijs(s.Omgeving.Kaart("Bram")), std::nullopt, nullptr);
    s.VoerAllesUit();
    EXPECT_EQ(s.Vm->HoveredPlanet(), std::nullopt);
    EXPECT_EQ(s.Vm->SelectedPosition(), OptionelePuntPositie(P(AstroPoint::Mars, 71)));
    s.Vm->VerwijderBuitenRing();
    EXPECT_EQ(s.Vm->SelectedPosition(), std::nullopt);
}

TEST(ChartViewModelTest, CanvasLayoutsFollowTheCanvasUnlessPlacedFreely)
{
    Scherm s;
    QSignalSpy layouts(s.Vm.get(), &ChartViewModel::layoutsChanged);
    s.Vm->StelCanvasBoundsIn(800, 600); // the size it already has
    EXPECT_EQ(layouts.count(), 0);
    const auto gridVoor = s.Vm->GridLayoutEffectief();
    s.Vm->WisselNaarVrijLayout();
    // Free now, but on the same spot.
    EXPECT_EQ(s.Vm->GridLayoutEffectief().Modus, LayoutModus::Vrij);
    EXPECT_DOUBLE_EQ(s.Vm->GridLayoutEffectief().X, gridVoor.X);
    EXPECT_DOUBLE_EQ(s.Vm->GridLayoutEffectief().Y, gridVoor.Y);
    const auto vrij = s.Vm->GridLayoutEffectief();
    s.Vm->StelCanvasBoundsIn(1400, 1000);
    EXPECT_EQ(s.Vm->GridLayoutEffectief(), vrij); // free objects stay
    EXPECT_EQ(s.Vm->WielLayoutEffectief(), StandaardLayoutRecept::WielVast(1400, 1000));
    s.Vm->HerstellenNaarVastLayout();
    EXPECT_EQ(s.Vm->GridLayoutEffectief(), StandaardLayoutRecept::GridVast(1400, 1000, 300));
    // A dragged free object is written back into the panel's settings.
    LosseObjectLayout gesleept{LayoutModus::Vrij, 0.3, 0.4, 0.2, 0.2, 1};
    s.Vm->ZetGridLayoutEffectief(gesleept);
    EXPECT_EQ(s.Vm->settingsPanelViewModel()->HuidigeInstellingen()->GridLayout, gesleept);
}

TEST(ChartViewModelTest, WheelSettingsAreWrittenOneAtATimeAndTheLastStateWins)
{
    Scherm s;
    auto* panel = s.Vm->settingsPanelViewModel();
    PlanetToggleViewModel* venus = nullptr;
    for (auto* r : panel->AllePlanetToggles())
        if (r->AstroPoint() == AstroPoint::Venus) venus = r;
    ASSERT_NE(venus, nullptr);
    const bool begin = venus->isVisible();
    venus->setIsVisible(!begin);
    venus->setIsVisible(begin);
    venus->setIsVisible(!begin);
    EXPECT_EQ(s.Pool.Wachtend(), 1u); // one write in flight, the rest waits for it
    s.VoerAllesUit();
    EXPECT_EQ(s.Pool.Wachtend(), 0u);
    std::ifstream in(s.Omgeving.Instellingen->BestandsPad());
    const auto bestand = nlohmann::json::parse(in);
    EXPECT_EQ(bestand.at("wielWeergave").at("planetVisible").at("Venus"), !begin);
    EXPECT_EQ(s.Vm->DisplaySettings()->PlanetVisible.Zoek(AstroPoint::Venus) != nullptr, true);
    EXPECT_TRUE(s.Logger->Met("WARN").empty());
}

} // namespace
} // namespace vdv
