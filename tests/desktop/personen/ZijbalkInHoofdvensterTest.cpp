// The side bar as the main window hosts it: made and loaded at start-up, and a person
// chosen there opens that person's chart in the main window; a chart in a locked folder
// is opened only after its PIN.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/weergave/KaartRij.h"
#include "desktop/personen/MapGroep.h"
#include "desktop/personen/PersonenLijstViewModel.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

// The side bar as the program's start-up makes it, over the fakes of the window `omgeving`
// points to once it is made.
std::function<void(MainWindowViewModel::Diensten&)> MetZijbalk(HoofdvensterOmgeving*& omgeving)
{
    return [&omgeving](MainWindowViewModel::Diensten& d) {
        d.MaakPersonenLijst = [&omgeving](std::function<void(int)> open) {
            auto& k = omgeving->Kaarten;
            PersonenLijstViewModel::Diensten p;
            p.Personen = k.Personen;
            p.Kaarten = k.Kaarten;
            p.Mappen = k.Mappen;
            p.PincodeDialogs = std::shared_ptr<IPincodeDialogService>(k.Orchestrator, &k.Orchestrator->Pincodes);
            p.Sessie = k.Sessie;
            p.OnOpenKaart = std::move(open);
            p.Uitvoerder = &omgeving->Pool;
            p.DialogHost = &omgeving->Dialogen;
            return std::make_shared<PersonenLijstViewModel>(std::move(p));
        };
    };
}

TEST(ZijbalkInHoofdvenster, APersonChosenInTheSideBarOpensItsChartInTheMainWindow)
{
    HoofdvensterOmgeving* omgeving = nullptr;
    HoofdvensterOmgeving o({}, MetZijbalk(omgeving));
    omgeving = &o;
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
    HoofdvensterOmgeving* omgeving = nullptr;
    HoofdvensterOmgeving o({}, MetZijbalk(omgeving));
    omgeving = &o;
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
