// Who owns which screen: the chart state cache disposes what it replaces or forgets, the
// navigation service what leaves the content area unless something still holds it; no
// screen is disposed twice and no held screen at all.
#include "desktop/diensten/ChartStateCache.h"

#include "desktop/diensten/NavigationService.h"
#include "desktop/kaart/ChartViewModel.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/QtAfdruk.h"
#include "services/chart/NepEfemeride.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vdv {
namespace {

// Counts how often it is disposed (the base runs the disposal once, however often asked),
// and how often it was told it went off show or came back.
class TelScherm final : public LocalizedViewModel {
public:
    int Keer = 0;
    int Wissels = 0;

protected:
    void Dispose(bool disposing) override
    {
        if (disposing) ++Keer;
        LocalizedViewModel::Dispose(disposing);
    }
    void OnGetoondChanged() override { ++Wissels; }
};

struct Omgeving {
    testhulp::KaartOmgeving Kaarten;
    testhulp::HandmatigeUitvoerder Pool;
    ChartStateCache Cache;
    NavigationService Navigatie{Cache};

    std::shared_ptr<ChartViewModel> ChartScherm()
    {
        auto kaart = Kaarten.Kaart("Anna");
        return MaakScherm<ChartViewModel>(
            Kaarten.Bewijs(kaart), std::make_shared<test::NepEfemeride>(), std::make_shared<test::NepAspectEngine>(),
            Kaarten.Instellingen, ChartDisplaySettings{}, nullptr, nullptr, std::nullopt, nullptr, std::nullopt, Pool);
    }
};

TEST(ChartStateCacheTest, TheCacheDisposesWhatItReplacesAndKeepsOnceWhenAsked)
{
    Omgeving o;
    const auto a = o.ChartScherm(), b = o.ChartScherm(), c = o.ChartScherm();
    QSignalSpy vm(&o.Cache, &ChartStateCache::actieveChartVmChanged);
    o.Cache.ZetActieveChartVm(a);
    o.Cache.ZetActieveChartVm(a); // the same instance: nothing
    EXPECT_EQ(vm.count(), 1);
    EXPECT_FALSE(a->IsDisposed());

    o.Cache.BehoudActieveChartVmEenmalig(true);
    o.Cache.ZetActieveChartVm(b);
    EXPECT_FALSE(a->IsDisposed()); // kept this once
    o.Cache.ZetActieveChartVm(c);
    EXPECT_TRUE(b->IsDisposed()); // and disposing again after it

    auto s1 = MaakScherm<TelScherm>(), s2 = MaakScherm<TelScherm>(), s3 = MaakScherm<TelScherm>();
    o.Cache.ZetLast(ChartStateCache::Slot::Halfsommen, s1);
    o.Cache.ZetLast(ChartStateCache::Slot::Halfsommen, s2);
    EXPECT_EQ(s1->Keer, 1);
    o.Cache.ZetLast(ChartStateCache::Slot::Levenslijn, s3);
    o.Cache.SetSchermTabIndex("Transities", 2);
    EXPECT_EQ(o.Cache.GetSchermTabIndex("Onbekend"), 0);
    o.Cache.WisAfgeleideCaches();
    EXPECT_EQ(s2->Keer, 1);
    EXPECT_EQ(s3->Keer, 1);
    EXPECT_FALSE(o.Cache.Last(ChartStateCache::Slot::Halfsommen));
    EXPECT_FALSE(c->IsDisposed()); // the chart stays

    o.Cache.StartLaden(o.Kaarten.Bewijs(o.Kaarten.Kaart("Bram")));
    EXPECT_TRUE(o.Cache.HasActiveChart());
    EXPECT_EQ(o.Cache.ActiveChartLabel(), "Bram");
    o.Cache.Wis();
    EXPECT_TRUE(c->IsDisposed());
    EXPECT_FALSE(o.Cache.HasActiveChart());
    EXPECT_EQ(o.Cache.ActiveChartLabel(), "");
    EXPECT_EQ(o.Cache.GetSchermTabIndex("Transities"), 2); // the tabs are kept
    EXPECT_EQ(s1->Keer + s2->Keer + s3->Keer, 3);
    EXPECT_THROW(o.Cache.StartLaden(nullptr), ArgumentNullFout);

    std::vector<std::optional<AstroPoint>> gekozen;
    QObject::connect(&o.Cache, &ChartStateCache::geselecteerdePlaneetVeranderd,
                     [&](std::optional<AstroPoint> p) { gekozen.push_back(p); });
    o.Cache.SelecteerPlaneet(AstroPoint::Mars);
    o.Cache.SelecteerPlaneet(AstroPoint::Mars);
    o.Cache.SelecteerPlaneet(std::nullopt);
    EXPECT_EQ(gekozen, (std::vector<std::optional<AstroPoint>>{AstroPoint::Mars, std::nullopt}));
}

TEST(NavigationServiceTest, ScreensLeavingTheContentAreaAreDisposedUnlessHeld)
{
    Omgeving o;
    auto chart = o.ChartScherm();
    auto vrij = MaakScherm<TelScherm>(), gecached = MaakScherm<TelScherm>(), terug = MaakScherm<TelScherm>(),
         ander = MaakScherm<TelScherm>();
    QSignalSpy view(&o.Navigatie, &NavigationService::currentViewChanged);
    QSignalSpy titel(&o.Navigatie, &NavigationService::titleChanged);
    EXPECT_EQ(o.Navigatie.Title(), QStringLiteral("Sternwald"));

    o.Navigatie.Toon(vrij, QStringLiteral("Een"));
    o.Navigatie.Toon(vrij, QStringLiteral("Een"));
    EXPECT_EQ(view.count(), 1);
    EXPECT_EQ(titel.count(), 1);

    // Kept once: the outgoing screen survives this switch only.
    o.Navigatie.BehoudUitgaandeEenmalig(true);
    o.Navigatie.ZetCurrentView(gecached);
    EXPECT_EQ(vrij->Keer, 0);
    // A screen in a cache slot, and the cache's chart screen, are never disposed by leaving.
    o.Cache.ZetLast(ChartStateCache::Slot::Halfsommen, gecached);
    o.Cache.ZetActieveChartVm(chart);
    o.Navigatie.ZetCurrentView(chart);
    EXPECT_EQ(gecached->Keer, 0);
    o.Navigatie.ZetCurrentView(ander);
    EXPECT_FALSE(chart->IsDisposed());

    // The snapshot's screen is held while the snapshot is stored; a second snapshot disposes
    // the first one's screen and chart screen.
    auto oudChart = o.ChartScherm();
    o.Navigatie.OnthouTerugkeer(terug, QStringLiteral("Terug"), nullptr, std::nullopt, false,
                                TerugkeerKaartStaat{.ChartVm = oudChart});
    EXPECT_TRUE(o.Navigatie.HeeftTerugkeer());
    o.Navigatie.ZetCurrentView(terug);
    o.Navigatie.ZetCurrentView(ander);
    EXPECT_EQ(terug->Keer, 0);
    o.Navigatie.OnthouTerugkeer(vrij, QStringLiteral("Nieuw"), nullptr, std::nullopt, false, {});
    EXPECT_EQ(terug->Keer, 1);
    EXPECT_TRUE(oudChart->IsDisposed());

    // Popping hands it over: nothing is disposed.
    auto snapshot = o.Navigatie.PopTerugkeer();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->Title, QStringLiteral("Nieuw"));
    EXPECT_FALSE(o.Navigatie.HeeftTerugkeer());
    EXPECT_FALSE(o.Navigatie.PopTerugkeer().has_value());
    EXPECT_EQ(vrij->Keer, 0);

    // A plain object is simply replaced.
    auto gewoon = std::make_shared<QObject>();
    o.Navigatie.ZetCurrentView(gewoon);
    o.Navigatie.ZetCurrentView(nullptr);
    EXPECT_EQ(ander->Keer, 1);
}

TEST(ChartStateCacheTest, TheExportBaseRecordCountsTheVisiblePoints)
{
    Omgeving o;
    const auto bewijs = o.Kaarten.Bewijs(o.Kaarten.Kaart("Anna"));
    o.Cache.StartLaden(bewijs);
    o.Cache.ZetActievePosities(
        Lijst<PuntPositie>{{AstroPoint::Zon, 10}, {AstroPoint::Maan, 100}, {AstroPoint::Ascendant, 200}});
    o.Cache.ZetActieveHuizen(Lijst<HuisCusp>(test::TwaalfCusps(0.0)));
    // No chart screen: every computed point counts; the Ascendant lands in house 1 whatever
    // the cusps say (200 lies in house 7 of these).
    auto g = o.Cache.MaakBasisGegevens(HouseSystem::Koch);
    EXPECT_EQ(g.PersoonNaam, "Anna");
    EXPECT_EQ(g.GlobalHuisSysteem, HouseSystem::Koch);
    EXPECT_EQ(g.ElementenData.Totaal(), 3);
    ASSERT_TRUE(g.Planeetverdeling);
    for (const auto& v : g.Planeetverdeling->Punten)
        if (v.Punt == AstroPoint::Ascendant) {
            EXPECT_EQ(v.Huis, 1);
        }

    // With a chart screen whose map hides the Moon, the Moon is left out.
    ChartDisplaySettings d;
    d.PlanetVisible.Zet(AstroPoint::Maan, false);
    d.PlanetVisible.Zet(AstroPoint::Ascendant, true);
    const auto efemeride = std::make_shared<test::NepEfemeride>();
    const auto aspecten = std::make_shared<test::NepAspectEngine>();
    auto scherm = MaakScherm<ChartViewModel>(bewijs, efemeride, aspecten, o.Kaarten.Instellingen, d, nullptr, nullptr,
                                             std::nullopt, nullptr, std::nullopt, o.Pool);
    o.Cache.ZetActieveChartVm(scherm);
    g = o.Cache.MaakBasisGegevens(HouseSystem::Placidus);
    EXPECT_EQ(g.ElementenData.Totaal(), 2);
    EXPECT_EQ(g.WielInstellingen, scherm->DisplaySettings());
    // The screens opened over the chart take its wheel from the cache, not the chart screen.
    ASSERT_TRUE(o.Cache.ActieveWiel());
    EXPECT_EQ(o.Cache.ActieveWiel()->DisplaySettings, scherm->DisplaySettings());

    // As in the chart screen's statistics, a point the map does not name is not counted: a
    // map naming the Sun as shown and the Moon as hidden counts the Sun alone.
    ChartDisplaySettings zonZonderMaan;
    zonZonderMaan.PlanetVisible.Leeg();
    zonZonderMaan.PlanetVisible.Zet(AstroPoint::Zon, true);
    zonZonderMaan.PlanetVisible.Zet(AstroPoint::Maan, false);
    auto kaal = MaakScherm<ChartViewModel>(bewijs, efemeride, aspecten, o.Kaarten.Instellingen, zonZonderMaan, nullptr,
                                           nullptr, std::nullopt, nullptr, std::nullopt, o.Pool);
    ASSERT_EQ(kaal->DisplaySettings()->PlanetVisible.size(), 2U);
    o.Cache.ZetActieveChartVm(kaal);
    g = o.Cache.MaakBasisGegevens(HouseSystem::Placidus);
    EXPECT_EQ(g.ElementenData.Totaal(), 1);

    // A screen that is no wheel's source gives none: every computed point counts again.
    o.Cache.ZetActieveChartVm(MaakScherm<TelScherm>());
    EXPECT_FALSE(o.Cache.ActieveWiel());
    EXPECT_EQ(o.Cache.MaakBasisGegevens(HouseSystem::Placidus).ElementenData.Totaal(), 3);

    o.Cache.Wis();
    EXPECT_THROW(o.Cache.MaakBasisGegevens(HouseSystem::Placidus), OngeldigeBewerkingFout);
}

// A screen kept while it leaves the content area (in a slot) is told it is off show, and on
// show once back; one let go is disposed, not told.
TEST(NavigationServiceTest, AKeptScreenKnowsWhetherItIsOnShow)
{
    Omgeving o;
    auto gecached = MaakScherm<TelScherm>(), ander = MaakScherm<TelScherm>(), weg = MaakScherm<TelScherm>();
    EXPECT_TRUE(gecached->IsGetoond()) << "never put anywhere: counts as shown";
    o.Cache.ZetLast(ChartStateCache::Slot::Halfsommen, gecached);
    o.Navigatie.ZetCurrentView(gecached);
    EXPECT_EQ(gecached->Wissels, 0);
    o.Navigatie.ZetCurrentView(ander);
    EXPECT_FALSE(gecached->IsGetoond());
    EXPECT_EQ(gecached->Wissels, 1);
    EXPECT_TRUE(ander->IsGetoond());
    o.Navigatie.ZetCurrentView(gecached);
    EXPECT_TRUE(gecached->IsGetoond());
    EXPECT_EQ(gecached->Wissels, 2);
    EXPECT_EQ(ander->Keer, 1);
    EXPECT_EQ(ander->Wissels, 0);
    // Kept once by the caller: off show too.
    o.Navigatie.BehoudUitgaandeEenmalig(true);
    o.Navigatie.ZetCurrentView(weg);
    EXPECT_FALSE(gecached->IsGetoond());
    EXPECT_EQ(gecached->Keer, 0);
}

// A snapshot let go disposes only what nothing else holds: not the chart screen the cache
// still has, not the screen on show, not what the newer snapshot holds. The screens of the
// way that began at the snapshot keep it while they are shown.
TEST(NavigationServiceTest, ASnapshotLetGoDisposesOnlyWhatNothingElseHolds)
{
    Omgeving o;
    auto chart = o.ChartScherm();
    o.Cache.ZetActieveChartVm(chart);
    o.Navigatie.ZetCurrentView(chart);
    auto kiezer = MaakScherm<TelScherm>(), volgend = MaakScherm<TelScherm>(), los = MaakScherm<TelScherm>();
    o.Navigatie.OnthouTerugkeer(chart, QStringLiteral("Anna"), nullptr, std::nullopt, false,
                                TerugkeerKaartStaat{.ChartVm = chart});
    o.Navigatie.VoegVervolgToe(kiezer);
    o.Navigatie.VoegVervolgToe(volgend);
    EXPECT_TRUE(o.Navigatie.HoortBijTerugkeer(kiezer.get()));
    EXPECT_TRUE(o.Navigatie.HoortBijTerugkeer(volgend.get()));
    EXPECT_FALSE(o.Navigatie.HoortBijTerugkeer(los.get()));
    EXPECT_FALSE(o.Navigatie.HoortBijTerugkeer(nullptr));
    o.Navigatie.ZetCurrentView(kiezer);
    EXPECT_FALSE(chart->IsDisposed()) << "held by the cache and the snapshot";

    // A newer snapshot that holds the same chart screen, then none at all.
    o.Navigatie.OnthouTerugkeer(kiezer, QStringLiteral("Kies"), nullptr, std::nullopt, false,
                                TerugkeerKaartStaat{.ChartVm = chart});
    EXPECT_FALSE(chart->IsDisposed());
    EXPECT_EQ(kiezer->Keer, 0) << "on show";
    EXPECT_FALSE(o.Navigatie.HoortBijTerugkeer(volgend.get())) << "the new snapshot's way has none yet";
    o.Navigatie.VerwerpTerugkeer();
    EXPECT_FALSE(chart->IsDisposed()) << "the cache's chart screen";
    EXPECT_EQ(kiezer->Keer, 0) << "still on show";
    EXPECT_FALSE(o.Navigatie.HoortBijTerugkeer(kiezer.get()));

    // Once nothing holds it, a snapshot's chart screen goes with it.
    auto oud = o.ChartScherm();
    o.Navigatie.OnthouTerugkeer(los, QStringLiteral("x"), nullptr, std::nullopt, false,
                                TerugkeerKaartStaat{.ChartVm = oud});
    o.Navigatie.VerwerpTerugkeer();
    EXPECT_TRUE(oud->IsDisposed());
    EXPECT_EQ(los->Keer, 1);
}

} // namespace
} // namespace vdv
