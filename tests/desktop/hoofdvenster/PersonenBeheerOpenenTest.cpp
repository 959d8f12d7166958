// The main window opens the persons management screen once it has loaded, and its back
// button returns to the chart that was open; what a PIN set or removed there does to the
// chart that is open.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/personen/PersonenBeheerViewModel.h"
#include "desktop/weergave/MapItem.h"
#include "desktop/weergave/PersoonRij.h"
#include "support/GeheugenNotities.h"
#include "support/GescriptePincodes.h"

#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

TEST(PersonenBeheerOpenenTest, TheScreenShowsWithItsTitleOnceLoadedAndBackReturnsToTheChart)
{
    HoofdvensterOmgeving o;
    ASSERT_EQ(o.Open(o.Kaarten.Kaart("Anna")), true);
    QObject* kaartScherm = o.Vm->currentView();
    ASSERT_TRUE(o.Vm->Commando("personenBeheerCommand")->canExecute());
    o.Vm->Commando("personenBeheerCommand")->execute();
    // Not shown before its folders and persons are there.
    EXPECT_EQ(qobject_cast<PersonenBeheerViewModel*>(o.Vm->currentView()), nullptr);
    o.Draai();
    auto* scherm = qobject_cast<PersonenBeheerViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald — Personen beheren"));
    EXPECT_FALSE(scherm->isBezig());

    scherm->terugCommand()->execute();
    o.Draai();
    // Back to the chart that was open.
    EXPECT_EQ(o.Vm->currentView(), kaartScherm);
}

// The PIN dialogs as the user answers them: a PIN asked is given; a PIN set is stored on the
// folder, which the session then locks, as the program's dialog service does.
class PincodeDialogen final : public IPincodeDialogService {
public:
    PincodeDialogen(std::shared_ptr<test::GeheugenMappen> mappen, std::shared_ptr<IBeveiligingSessie> sessie)
        : mappen_(std::move(mappen)), sessie_(sessie), antwoorden_(std::move(sessie))
    {
    }
    std::optional<std::string> VraagNieuwePincode(int, std::stop_token) override { return std::nullopt; }
    bool VerifieerPincode(PersoonMap& map, std::stop_token ct) override
    {
        return antwoorden_.VerifieerPincode(map, ct);
    }
    bool BevestigMetPincode(PersoonMap& map, std::stop_token ct) override
    {
        return antwoorden_.BevestigMetPincode(map, ct);
    }
    bool StelPincodeIn(int mapId, std::stop_token) override
    {
        mappen_->GetById(mapId)->PincodeHash = "pbkdf2$1000$c2FsdA==$a2V5";
        sessie_->Vergrendel(mapId);
        return true;
    }

private:
    std::shared_ptr<test::GeheugenMappen> mappen_;
    std::shared_ptr<IBeveiligingSessie> sessie_;
    test::GescriptePincodes antwoorden_;
};

// Setting, replacing or removing a PIN locks that folder, and a lock lets every access proof
// lapse. The chart that is open stays open, and every command on it works, as long as its own
// folder is open; a PIN set on its own folder closes it.
TEST(PersonenBeheerOpenenTest, APinChangeKeepsTheOpenChartWorkingUnlessItsOwnFolderIsLocked)
{
    struct Geval {
        const char* wat;
        bool eigenMap;    // the change is made on the chart's own folder
        bool hadPincode;  // the folder had a PIN before
        bool verwijderen; // the PIN is removed (else set)
        bool blijftOpen;
    };
    const Geval gevallen[] = {
        {"a PIN set on another folder", false, false, false, true},
        {"a PIN of another folder replaced", false, true, false, true},
        {"a PIN of another folder removed", false, true, true, true},
        {"the PIN of its own folder removed", true, true, true, true},
        {"a PIN set on its own folder", true, false, false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        std::shared_ptr<PincodeDialogen> dialogen;
        HoofdvensterOmgeving o({}, [&](MainWindowViewModel::Diensten& d) {
            dialogen = std::make_shared<PincodeDialogen>(std::static_pointer_cast<test::GeheugenMappen>(d.Mappen),
                                                         d.Beveiliging.Sessie);
            d.Beveiliging.Pincode = dialogen;
        });
        const std::optional<std::string> pincode =
            g.hadPincode ? std::optional<std::string>("pbkdf2$1000$c2FsdA==$a2V5") : std::nullopt;
        const int familie = o.Kaarten.Mappen->Maak("Familie", std::nullopt, g.eigenMap ? pincode : std::nullopt)->Id;
        const int werk = o.Kaarten.Mappen->Maak("Werk", std::nullopt, g.eigenMap ? std::nullopt : pincode)->Id;
        const auto anna = o.Kaarten.Kaart("Anna", ChartType::Geboortekaart, familie);
        ASSERT_EQ(o.Open(anna), true);
        o.Vm->Commando("personenBeheerCommand")->execute();
        o.Draai();
        auto* scherm = qobject_cast<PersonenBeheerViewModel*>(o.Vm->currentView());
        ASSERT_NE(scherm, nullptr);

        const int doel = g.eigenMap ? familie : werk;
        for (const auto& map : scherm->mappenPaneel()->Mappen())
            if (map->Id == doel) scherm->mappenPaneel()->ZetGeselecteerdeMap(map);
        ASSERT_TRUE(scherm->mappenPaneel()->GeselecteerdeMap() &&
                    scherm->mappenPaneel()->GeselecteerdeMap()->Id == doel);
        if (g.verwijderen)
            scherm->mappenPaneel()->VerwijderPincode();
        else
            scherm->mappenPaneel()->StelPincodeIn();
        o.Draai();
        ASSERT_EQ(o.Kaarten.Mappen->GetById(doel)->PincodeHash.has_value(), !g.verwijderen);

        if (!g.blijftOpen) {
            EXPECT_FALSE(o.Vm->hasActiveChart());
            EXPECT_FALSE(o.Cache->ActieveKaart());
            EXPECT_FALSE(o.Vm->Commando("toonChartCommand")->canExecute());
            EXPECT_FALSE(o.Vm->Commando("toonNotitiesCommand")->canExecute());
            EXPECT_EQ(o.Vm->currentView(), scherm) << "the screen on show stays";
            continue;
        }
        // Named as active with its record, under a proof that holds.
        ASSERT_TRUE(o.Cache->ActieveRadix());
        EXPECT_EQ(o.Cache->ActieveRadix()->Id, anna->Id);
        EXPECT_FALSE(o.Vm->Poort().IsBewijsVerlopen(*o.Cache->ActieveKaart()));
        EXPECT_EQ(o.Vm->activeChartLabel(), QStringLiteral("Anna"));
        EXPECT_TRUE(o.Vm->hasActiveOpgeslagenChart());
        EXPECT_TRUE(o.Vm->Commando("toonNotitiesCommand")->canExecute());
        // Show the chart: it is computed and shown again.
        ASSERT_TRUE(o.Vm->Commando("toonChartCommand")->canExecute());
        o.Vm->Commando("toonChartCommand")->execute();
        o.Draai();
        const auto kaart = o.ChartScherm();
        ASSERT_TRUE(kaart);
        EXPECT_EQ(kaart->Kaart()->Id, anna->Id);
    }
}

// A PIN set on the folder of the open chart locks it everywhere: the folder shows its lock,
// yet it stays the folder chosen on this screen with its persons, as its PIN was set a moment
// ago here; the screen's back button, whose chart is no longer open, leads to the moment of
// now instead of asking for the PIN just set.
TEST(PersonenBeheerOpenenTest, AfterItsFolderIsLockedTheScreenShowsTheLockAndBackLeadsToNow)
{
    std::shared_ptr<PincodeDialogen> dialogen;
    const auto nu = MaakScherm<LocalizedViewModel>();
    HoofdvensterOmgeving o({}, [&](MainWindowViewModel::Diensten& d) {
        dialogen = std::make_shared<PincodeDialogen>(std::static_pointer_cast<test::GeheugenMappen>(d.Mappen),
                                                     d.Beveiliging.Sessie);
        d.Beveiliging.Pincode = dialogen;
        d.MaakLiveHoroscoop = [nu](const MainWindowViewModel::LiveHoroscoopVerzoek&,
                                   std::function<void(MainWindowViewModel::SchermMetTitel)> getoond,
                                   MainWindowViewModel::Afgerond geladen) {
            getoond({nu, QStringLiteral("Nu")});
            geladen(nullptr);
        };
    });
    const int familie = o.Kaarten.Mappen->Maak("Familie")->Id;
    const int werk = o.Kaarten.Mappen->Maak("Werk")->Id;
    const auto anna = o.Kaarten.Kaart("Anna", ChartType::Geboortekaart, familie);
    ASSERT_EQ(o.Open(anna), true);
    o.Vm->Commando("personenBeheerCommand")->execute();
    o.Draai();
    auto* scherm = qobject_cast<PersonenBeheerViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    for (const auto& map : scherm->mappenPaneel()->Mappen())
        if (map->Id == familie) scherm->mappenPaneel()->ZetGeselecteerdeMap(map);
    o.Draai();
    ASSERT_EQ(scherm->personenPaneel()->personen()->count(), 1);

    scherm->mappenPaneel()->StelPincodeIn();
    o.Draai();
    ASSERT_FALSE(o.Vm->hasActiveChart());
    const MapItem* item = scherm->mappenPaneel()->ZoekMapItem(familie);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVergrendeld());
    ASSERT_NE(scherm->mappenPaneel()->ZoekMapItem(werk), nullptr);
    EXPECT_FALSE(scherm->mappenPaneel()->ZoekMapItem(werk)->isVergrendeld());
    const auto gekozen = scherm->mappenPaneel()->GeselecteerdeMap();
    ASSERT_TRUE(gekozen);
    EXPECT_EQ(gekozen->Id, familie) << "the folder stays chosen, not the first one";
    ASSERT_EQ(scherm->personenPaneel()->personen()->count(), 1);
    EXPECT_EQ(scherm->personenPaneel()->personen()->Op<PersoonRij>(0)->Persoon()->Id, anna->PersoonId);
    EXPECT_TRUE(o.Kaarten.Orchestrator->Pincodes.Gevraagd.empty()) << "no PIN asked for it";

    o.Kaarten.Orchestrator->Pincodes.Gevraagd.clear();
    ASSERT_TRUE(scherm->terugCommand()->canExecute());
    scherm->terugCommand()->execute();
    o.Draai();
    EXPECT_EQ(o.Vm->currentView(), nu.get());
    EXPECT_TRUE(o.Kaarten.Orchestrator->Pincodes.Gevraagd.empty()) << "no PIN asked";
}

} // namespace
} // namespace vdv
