// The side bar as the main window hosts it: made and loaded at start-up, and a person
// chosen there opens that person's chart in the main window; a chart in a locked folder
// is opened only after its PIN.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/personen/PersonenLijstViewModel.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

TEST(ZijbalkInHoofdvenster, APersonChosenInTheSideBarOpensItsChartInTheMainWindow)
{
    HoofdvensterOmgeving* omgeving = nullptr;
    HoofdvensterOmgeving o({}, [&](MainWindowViewModel::Diensten& d) {
        d.MaakPersonenLijst = [&](std::function<void(int)> open) {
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
    });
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

} // namespace
} // namespace vdv
