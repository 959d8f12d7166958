// The side bar as the main window hosts it: made at start-up and filled behind the window,
// and a person chosen there opens that person's chart in the main window; a chart in a
// locked folder is opened only after its PIN.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/personen/MapGroep.h"
#include "desktop/personen/PersonenLijstViewModel.h"
#include "desktop/personen/PersonenOpzet.h"
#include "desktop/personen/ZijbalkOverOmgeving.h"
#include "desktop/weergave/KaartRij.h"

#include <gtest/gtest.h>
#include <thread>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

// The main window over the fakes, whose side bar is the person list on the same stores.
struct MetZijbalk {
    MetZijbalk()
        : O({}, [this](MainWindowViewModel::Diensten& d) {
              d.MaakPersonenLijst = [this](std::function<void(int)> open) {
                  return testhulp::MaakZijbalk(O, std::move(open));
              };
          })
    {
    }
    PersonenLijstViewModel* Zijbalk() const { return qobject_cast<PersonenLijstViewModel*>(O.Vm->sidebarVm()); }

    HoofdvensterOmgeving O;
};

// The window's start (its live chart) does not wait for the persons: the side bar is there
// at once, busy, and fills behind it. A database restored before the fill came back shows
// the restored persons only.
TEST(ZijbalkInHoofdvenster, TheWindowStartsBeforeTheSideBarIsFilledAndARestoreMeanwhileShowsOnlyTheRestored)
{
    MetZijbalk m;
    auto& o = m.O;
    const auto anna = o.Kaarten.Kaart("Anna");
    const auto bram = o.Kaarten.Kaart("Bram");

    bool gestart = false;
    o.Vm->Initialiseer([&](std::exception_ptr fout) {
        EXPECT_FALSE(fout);
        gestart = true;
    });
    ASSERT_NE(m.Zijbalk(), nullptr);
    ASSERT_GE(o.Pool.Wachtend(), 1u);
    auto vulling = o.Pool.Neem(); // the side bar's fill, started first
    o.Draai();
    EXPECT_TRUE(gestart);
    EXPECT_TRUE(m.Zijbalk()->isBezig());
    EXPECT_TRUE(m.Zijbalk()->groepen()->IsLeeg());

    // The fill reads Anna and Bram; then the database is restored to one of Anna and Cees,
    // before what the fill read reaches the side bar.
    std::thread(std::move(vulling)).join();
    o.Kaarten.Personen->Delete(bram->PersoonId);
    o.Kaarten.Kaart("Cees");
    o.Vm->OnHerstelVoltooid();
    testhulp::HandmatigeUitvoerder::Lever();
    EXPECT_TRUE(m.Zijbalk()->groepen()->IsLeeg());
    o.Draai();
    auto* zijbalk = m.Zijbalk();
    EXPECT_FALSE(zijbalk->isBezig());
    ASSERT_EQ(zijbalk->groepen()->count(), 1);
    EXPECT_EQ(test::Namen(zijbalk->groepen()->Op<MapGroep>(0)->personen()), (std::vector<std::string>{"Anna", "Cees"}));
    EXPECT_EQ(anna->PersoonId, zijbalk->groepen()->Op<MapGroep>(0)->personen()->Op<PersoonRij>(0)->persoonId());
}

TEST(ZijbalkInHoofdvenster, APersonChosenInTheSideBarOpensItsChartInTheMainWindow)
{
    MetZijbalk m;
    auto& o = m.O;
    const auto kluis = o.Kaarten.Mappen->Maak("Kluis", std::nullopt, "hash");
    const auto anna = o.Kaarten.Kaart("Anna");
    const auto bram = o.Kaarten.Kaart("Bram", ChartType::Geboortekaart, kluis->Id);

    bool gestart = false;
    o.Vm->Initialiseer([&](std::exception_ptr) { gestart = true; });
    o.Draai();
    ASSERT_TRUE(gestart);
    auto* zijbalk = qobject_cast<PersonenLijstViewModel*>(o.Vm->sidebarVm());
    ASSERT_NE(zijbalk, nullptr);
    EXPECT_EQ(zijbalk->groepen()->count(), 2); // persons without folder, and Kluis

    zijbalk->KiesPersoon(o.Kaarten.Personen->GetById(anna->PersoonId));
    o.Draai();
    EXPECT_EQ(o.Vm->activeChartLabel(), QStringLiteral("Anna"));
    ASSERT_TRUE(o.ChartScherm());

    // Bram's folder is locked: his chart opens only after the PIN the gate asks.
    o.Kaarten.Orchestrator->Pincodes.Antwoord[kluis->Id] = false;
    zijbalk->KiesPersoon(o.Kaarten.Personen->GetById(bram->PersoonId));
    o.Draai();
    EXPECT_EQ(o.Vm->activeChartLabel(), QStringLiteral("Anna"));
    o.Kaarten.Orchestrator->Pincodes.Antwoord[kluis->Id] = true;
    zijbalk->OpenHoroscoop(zijbalk->horoscopenVanPersoon()->Op<KaartRij>(0));
    o.Draai();
    EXPECT_EQ(o.Vm->activeChartLabel(), QStringLiteral("Bram"));
    EXPECT_EQ(o.Kaarten.Orchestrator->Pincodes.Gevraagd, (std::vector<int>{kluis->Id, kluis->Id}));
}

// After the natal chart of a new person is saved (the side bar read anew, then the chart
// shown, as the new-chart screen does), the side bar has that person selected with its
// charts, so the next click there opens that person's chart, not the one selected before.
TEST(ZijbalkInHoofdvenster, TheSideBarFollowsThePersonOfTheChartShown)
{
    MetZijbalk m;
    auto& o = m.O;
    const auto familie = o.Kaarten.Mappen->Maak("Oranje");
    const auto wilhelmina = o.Kaarten.Kaart("Wilhelmina", ChartType::Geboortekaart, familie->Id);
    o.Kaarten.Kaarten->Maak(wilhelmina->PersoonId)->Type = ChartType::ZonneReturn;
    bool gestart = false;
    o.Vm->Initialiseer([&](std::exception_ptr) { gestart = true; });
    o.Draai();
    ASSERT_TRUE(gestart);
    auto* zijbalk = qobject_cast<PersonenLijstViewModel*>(o.Vm->sidebarVm());
    ASSERT_NE(zijbalk, nullptr);
    zijbalk->KiesPersoon(o.Kaarten.Personen->GetById(wilhelmina->PersoonId));
    o.Draai();
    ASSERT_EQ(zijbalk->horoscopenVanPersoon()->count(), 2);

    // Juliana's natal chart is saved: a new person in the same folder.
    const auto juliana = o.Kaarten.Kaart("Juliana", ChartType::Geboortekaart, familie->Id);
    std::optional<bool> getoond;
    o.Vm->HerlaadSidebar(
        [&](std::exception_ptr) { o.Vm->NavigateToChart(juliana, false, [&](bool g) { getoond = g; }); });
    o.Draai();
    ASSERT_EQ(getoond, true);
    ASSERT_TRUE(zijbalk->GeselecteerdePersoon());
    EXPECT_EQ(zijbalk->GeselecteerdePersoon()->Id, juliana->PersoonId);
    ASSERT_EQ(zijbalk->horoscopenVanPersoon()->count(), 1);
    EXPECT_EQ(zijbalk->horoscopenVanPersoon()->Op<KaartRij>(0)->Id(), juliana->Id);
    EXPECT_TRUE(zijbalk->ZoekGroep(familie->Id)->isOpen());

    zijbalk->OpenHoroscoop(zijbalk->horoscopenVanPersoon()->Op<KaartRij>(0));
    o.Draai();
    EXPECT_EQ(o.Vm->activeChartLabel(), QStringLiteral("Juliana"));
}

} // namespace
} // namespace vdv
