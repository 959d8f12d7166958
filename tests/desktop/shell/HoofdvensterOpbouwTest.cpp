// The main window as the program makes it, over the program's own services on a fresh
// user database: a chart in a folder with a PIN opens only after the PIN dialog, shown
// through the dialog host the program gives, was answered with the folder's PIN; the side
// bar is the person list.
#include "desktop/shell/HoofdvensterOpbouw.h"

#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/security/PincodeHelper.h"
#include "desktop/beveiliging/PincodeInvoerDialogViewModel.h"
#include "desktop/hoofdvenster/SchermRegister.h"
#include "desktop/kaart/ChartViewModel.h"
#include "desktop/kit/Command.h"
#include "desktop/live/LiveHoroscoopViewModel.h"
#include "desktop/personen/PersonenLijstViewModel.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/support/Taal.h"
#include "support/TijdelijkeMap.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vdv {
namespace {

// Sets up a complete small world for a test: services on a temporary home folder, a folder with a
// PIN, one person in it and her chart, with the main window built over them. A test scripts the
// answers in Dialogen and drives the window's view model, whose results come back through
// callbacks while the Qt event loop runs. The window works with the fixture's Diensten and
// Dialogen, so each test makes the fixture first and calls Dispose on the window while both still
// exist.
struct Programma {
    test::Taal Nl{"nl"};
    test::TijdelijkeMap Home;
    std::shared_ptr<IPlatformService> Platform;
    std::shared_ptr<ServiceContainer> Diensten;
    testhulp::GescripteDialogHost Dialogen;
    std::shared_ptr<Radix> Kaart;

    Programma()
    {
        auto opstart = testhulp::StartProgrammaDiensten(Home.Pad());
        Platform = opstart.Platform;
        Diensten = opstart.Diensten;

        auto mappen = Diensten->Geef<IMapRepository>();
        auto familie = std::make_shared<PersoonMap>();
        familie->Naam = "Familie";
        familie = mappen->Add(familie);
        // The hash takes the folder's id as well as the PIN, and the id comes from Add. Hence the
        // two steps: store the folder without a PIN, hash with the id it was given, then Update.
        familie->PincodeHash = PincodeHelper::Hash(familie->Id, "2468");
        mappen->Update(*familie);
        auto anna = std::make_shared<Persoon>();
        anna->Voornaam = "Anna";
        // This link puts the chart behind the PIN: the chart belongs to the person, the person to
        // the locked folder.
        anna->MapId = familie->Id;
        anna = Diensten->Geef<IPersonRepository>()->Add(anna);
        auto kaart = std::make_shared<Radix>();
        kaart->PersoonId = anna->Id;
        kaart->Label = "Geboortekaart Anna";
        // 12:30 UTC is 14:30 on the clock in Amsterdam, where summer time (two hours ahead) held
        // in June 1990.
        kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 15, 12, 30, 0, TimeSpan::Zero());
        kaart->TijdzoneId = "Europe/Amsterdam";
        kaart->Latitude = 52.37;
        kaart->Longitude = 4.89;
        kaart->Plaatsnaam = "Amsterdam";
        Kaart = Diensten->Geef<IRadixRepository>()->Add(kaart);
    }

    std::unique_ptr<MainWindowViewModel> Hoofdvenster() { return HoofdvensterOpbouw::Maak(Diensten, Dialogen); }
};

// Turns the callback of OpenKaartOpId into a return value, running the event loop for at most 20
// seconds. There are three outcomes: true when the chart opened, false when it did not, and an
// empty optional when no callback came. The empty one equals neither true nor false, so the
// caller's comparison fails as well.
std::optional<bool> Open(MainWindowViewModel& vm, int radixId)
{
    std::optional<bool> getoond;
    vm.OpenKaartOpId(radixId, [&](bool g) { getoond = g; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return getoond.has_value(); }, 20000));
    return getoond;
}

TEST(HoofdvensterOpbouwTest, AChartInALockedFolderOpensAfterItsPinDialog)
{
    Programma p;
    auto vm = p.Hoofdvenster();
    // Set before Open, because the dialog is asked and answered during that call. A failed ASSERT
    // in here leaves the lambda, not the test.
    p.Dialogen.Antwoord = [](DialoogViewModel& d) {
        auto* pin = dynamic_cast<PincodeInvoerDialogViewModel*>(&d);
        ASSERT_NE(pin, nullptr);
        pin->setPincode(QStringLiteral("2468"));
        pin->bevestig();
    };
    EXPECT_EQ(Open(*vm, p.Kaart->Id), std::optional<bool>(true));
    ASSERT_EQ(p.Dialogen.Getoond.size(), 1u);
    auto* scherm = qobject_cast<ChartViewModel*>(vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_FALSE(scherm->isBezig());
    EXPECT_FALSE(scherm->positions().isEmpty());
    EXPECT_TRUE(vm->hasActiveChart());
    vm->Dispose();
}

TEST(HoofdvensterOpbouwTest, ACancelledPinDialogOpensNothing)
{
    Programma p;
    auto vm = p.Hoofdvenster();
    // Closing without bevestig is the cancel. The callback must still come, with false; an empty
    // optional would mean the window never reported back.
    p.Dialogen.Antwoord = [](DialoogViewModel& d) { d.sluit(); };
    EXPECT_EQ(Open(*vm, p.Kaart->Id), std::optional<bool>(false));
    EXPECT_EQ(p.Dialogen.Getoond.size(), 1u);
    EXPECT_EQ(qobject_cast<ChartViewModel*>(vm->currentView()), nullptr);
    EXPECT_FALSE(vm->hasActiveChart());
    vm->Dispose();
}

TEST(HoofdvensterOpbouwTest, TheSideBarIsThePersonList)
{
    Programma p;
    auto vm = p.Hoofdvenster();
    // Two levels: the outer optional says whether the callback came, the exception pointer inside
    // it whether there was an error. A start that went well is a filled optional holding a null
    // pointer, so EXPECT_FALSE on its content passes.
    std::optional<std::exception_ptr> klaar;
    vm->Initialiseer([&](std::exception_ptr fout) { klaar = fout; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return klaar.has_value(); }, 20000));
    EXPECT_FALSE(*klaar);
    EXPECT_NE(qobject_cast<PersonenLijstViewModel*>(vm->sidebarVm()), nullptr);
    vm->Dispose();
}

TEST(HoofdvensterOpbouwTest, TheLiveChartIsTheFirstScreenAndTheOneAfterALock)
{
    Programma p;
    auto vm = p.Hoofdvenster();
    // Without a chart of the user both screens that need none can be asked for.
    EXPECT_TRUE(vm->Commando("huidigeMomentCommand")->canExecute());
    EXPECT_TRUE(vm->Commando("toonMaandatumsCommand")->canExecute());
    std::optional<std::exception_ptr> klaar;
    vm->Initialiseer([&](std::exception_ptr fout) { klaar = fout; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return klaar.has_value(); }, 20000));
    EXPECT_FALSE(*klaar);
    auto* live = qobject_cast<LiveHoroscoopViewModel*>(vm->currentView());
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->Laatste().has_value());
    EXPECT_FALSE(live->heeftFoutmelding());
    EXPECT_TRUE(vm->heeftChartPaneel());

    p.Dialogen.Antwoord = [](DialoogViewModel& d) {
        auto* pin = dynamic_cast<PincodeInvoerDialogViewModel*>(&d);
        ASSERT_NE(pin, nullptr);
        pin->setPincode(QStringLiteral("2468"));
        pin->bevestig();
    };
    // An ASSERT, because the live chart was on screen before this line too: without an opened
    // chart the checks after the lock would prove nothing.
    ASSERT_EQ(Open(*vm, p.Kaart->Id), std::optional<bool>(true));
    std::optional<std::exception_ptr> vergrendeld;
    vm->VergrendelSessie([&](std::exception_ptr fout) { vergrendeld = fout; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return vergrendeld.has_value(); }, 20000));
    EXPECT_FALSE(*vergrendeld);
    live = qobject_cast<LiveHoroscoopViewModel*>(vm->currentView());
    ASSERT_NE(live, nullptr);
    // After a lock there is no chart: the live chart stands at the default place.
    EXPECT_FALSE(vm->hasActiveChart());
    vm->Dispose();
}

// Every screen of the register that opens without a chart, opened from the live chart that
// the program starts with: its way back leads to the live chart again, with its title, and
// never to an empty content area.
TEST(HoofdvensterOpbouwTest, BackFromAScreenOpenedOnTheLiveChartShowsTheLiveChart)
{
    Programma p;
    auto vm = p.Hoofdvenster();
    std::optional<std::exception_ptr> klaar;
    vm->Initialiseer([&](std::exception_ptr fout) { klaar = fout; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return klaar.has_value(); }, 20000));
    ASSERT_EQ(qobject_cast<LiveHoroscoopViewModel*>(vm->currentView()) != nullptr, true);
    constexpr Vereist metKaart =
        Vereist::Kaart | Vereist::OpgeslagenKaart | Vereist::Posities | Vereist::Huizen | Vereist::Aspecten;
    int getoond = 0;
    for (const SchermRij& rij : SchermRegister::Rijen()) {
        if (rij.Commando.empty() || rij.Maak == nullptr || Heeft(rij.Vereisten, metKaart)) continue;
        const std::string commando(rij.Commando);
        SCOPED_TRACE(commando);
        Command* c = vm->Commando(commando);
        ASSERT_NE(c, nullptr);
        // A command may be unavailable in this state. Such a row is passed over and not counted,
        // so the lower bound after the loop keeps the test from passing with nothing opened.
        if (!c->canExecute()) continue;
        c->execute({});
        // Compares the meta-object itself, so the view must be exactly the class the row names; a
        // derived class would not match.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return vm->currentView() != nullptr && vm->currentView()->metaObject() == rij.ViewModel; }, 20000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vm->isBezig(); }, 20000));
        // Read by property name, as the loop knows no common type with this command. A screen
        // without the property gives an invalid QVariant and so a null pointer, which the ASSERT
        // reports.
        auto* terug = vm->currentView()->property("terugCommand").value<Command*>();
        ASSERT_NE(terug, nullptr) << "the screen has a way back";
        terug->execute({});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return qobject_cast<LiveHoroscoopViewModel*>(vm->currentView()) != nullptr && !vm->isBezig(); },
            20000))
            << "back on the live chart";
        auto* live = qobject_cast<LiveHoroscoopViewModel*>(vm->currentView());
        EXPECT_EQ(vm->titel(), live->SchermTitel());
        ++getoond;
    }
    // The moon dates, the retrograde periods and the concepts are among them.
    EXPECT_GE(getoond, 3);
    vm->Dispose();
}

} // namespace
} // namespace vdv
