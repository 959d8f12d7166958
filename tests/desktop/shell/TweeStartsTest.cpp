// The daily round of the program, end to end, over the objects the program itself builds
// on an empty data folder: a folder and a person with birth data typed as a Dutch user types
// them, the place found by typing "Utr"; the chart opens computed; a solar return for the
// same person; a note with bold and italic text; the folder gets a PIN. Then the program
// quits, everything torn down, and starts again on the same data folder: the side bar shows
// the folder locked, the chart opens only after its PIN, the note reads as written, and
// edited birth data give a chart computed anew.
//
// Expected positions are from swetest 2.10.03 over the Swiss Ephemeris files:
//   swetest -b21.3.1985 -ut7:42 -p0 -fPl  ->  Sun 0.6403958  (0°38'25" Aries)
//   swetest -b21.3.1985 -ut9:42 -p0 -fPl  ->  Sun 0.7231642  (0°43'23" Aries)
// 08:42 and 10:42 in Utrecht on 21 March 1985 are 07:42 and 09:42 UT: the Netherlands kept
// winter time (UTC+1) until 31 March that year.
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IRadixRepository.h"
#include "desktop/beveiliging/PincodeInstellenDialogViewModel.h"
#include "desktop/beveiliging/PincodeInvoerDialogViewModel.h"
#include "desktop/invoer/NieuweHoroscoopViewModel.h"
#include "desktop/invoer/NieuweKaartViewModel.h"
#include "desktop/invoer/RadixBewerkenViewModel.h"
#include "desktop/kaart/ChartViewModel.h"
#include "desktop/notities/NotitieRegelVm.h"
#include "desktop/notities/NotitiesViewModel.h"
#include "desktop/personen/MapGroep.h"
#include "desktop/personen/PersonenBeheerViewModel.h"
#include "desktop/personen/PersonenLijstViewModel.h"
#include "desktop/shell/HoofdvensterOpbouw.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/InvoerTekst.h"
#include "desktop/weergave/KaartRij.h"
#include "desktop/weergave/MapItem.h"
#include "infrastructure/places/GebouwdeGeonames.h"
#include "support/TijdelijkeMap.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace vdv {
namespace {

namespace fs = std::filesystem;

constexpr int Wacht = 30000;

// One run of the program: its services over the data folder under `home`, the main window
// as the program makes it, a dialog host whose answers the test scripts.
struct ProgrammaStart {
    std::shared_ptr<IPlatformService> Platform;
    std::shared_ptr<ServiceContainer> Diensten;
    testhulp::GescripteDialogHost Dialogen;
    std::unique_ptr<MainWindowViewModel> Vm;

    explicit ProgrammaStart(const fs::path& home)
    {
        auto opstart = testhulp::StartProgrammaDiensten(home);
        Platform = opstart.Platform;
        Diensten = opstart.Diensten;
        Vm = HoofdvensterOpbouw::Maak(Diensten, Dialogen);
        std::optional<std::exception_ptr> klaar;
        Vm->Initialiseer([&](std::exception_ptr fout) { klaar = fout; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return klaar.has_value(); }, Wacht));
        EXPECT_FALSE(klaar.value_or(nullptr));
    }

    ~ProgrammaStart()
    {
        Vm->Dispose();
        Vm.reset();
        Diensten.reset();
        Platform.reset();
    }

    // The persons management screen, loaded, with the one folder there is selected. The
    // command runs once the window is free for it (a chart computed before it is done).
    PersonenBeheerViewModel* BeheerMetDeMap()
    {
        Command* beheren = Vm->Commando("personenBeheerCommand");
        if (!QTest::qWaitFor([&] { return !Vm->isBezig() && beheren->canExecute(); }, Wacht)) return nullptr;
        beheren->execute();
        PersonenBeheerViewModel* beheer = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (beheer = Scherm<PersonenBeheerViewModel>()) != nullptr && !beheer->isBezig(); }, Wacht))
            return nullptr;
        EXPECT_EQ(beheer->mappenPaneel()->mappen()->count(), 1);
        if (beheer->mappenPaneel()->mappen()->count() != 1) return nullptr;
        beheer->mappenPaneel()->setGeselecteerdeMap(beheer->mappenPaneel()->mappen()->Op<MapItem>(0));
        return beheer;
    }

    template <class T> T* Scherm() const { return qobject_cast<T*>(Vm->currentView()); }

    // The chart screen once its chart is computed and the window is done with it (a chart
    // screen shown before may still be on show while the next one is computed).
    ChartViewModel* BerekendeKaart()
    {
        ChartViewModel* scherm = nullptr;
        const bool klaar = QTest::qWaitFor(
            [&] {
                scherm = Scherm<ChartViewModel>();
                return !Vm->isBezig() && scherm != nullptr && !scherm->isBezig() && scherm->RenderData() != nullptr &&
                       !scherm->positions().isEmpty();
            },
            Wacht);
        return klaar ? scherm : nullptr;
    }
};

std::optional<double> Zon(const ChartViewModel& scherm)
{
    for (const PuntPositie& p : scherm.RenderData()->Posities)
        if (p.Punt == AstroPoint::Zon) return p.Longitude;
    return std::nullopt;
}

// Picks "Utrecht" in the Netherlands among the suggestions the place field shows.
int Utrecht(const PlaatsSuggesties& suggesties)
{
    for (int i = 0; i < suggesties.count(); ++i) {
        const GeoResultaat* r = suggesties.Op(i);
        if (r->Name == "Utrecht" && r->Land == "NL") return i;
    }
    return -1;
}

// The place search reads the place database of the build tree.
class TweeStarts : public testhulp::GebouwdeGeonames {};

TEST_F(TweeStarts, AFolderPersonChartsAndNoteSurviveAQuitAndTheLockedFolderAsksItsPin)
{
    test::Taal nl("nl");
    test::TijdelijkeMap home;
    const QString notitie = QStringLiteral("Eerste indruk: [b]sterke[/b] Ram-zon, [i]rustige[/i] maan.");
    int mapId = 0;
    int geboorteId = 0;

    {
        ProgrammaStart run(home.Pad());
        run.Vm->Commando("newChartCommand")->execute(QString());
        auto* nieuw = run.Scherm<NieuweKaartViewModel>();
        ASSERT_NE(nieuw, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !nieuw->isBezig(); }, Wacht));
        EXPECT_TRUE(nieuw->geenMappen()) << "an empty data folder";

        nieuw->setToonNieuweMap(true);
        nieuw->setNieuweMapNaam(QStringLiteral("Familie"));
        ASSERT_TRUE(nieuw->maakNieuweMapCommand()->canExecute());
        nieuw->maakNieuweMapCommand()->execute();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !nieuw->geenMappen() && !nieuw->isBezig(); }, Wacht));

        nieuw->setPersoonVoornaam(QStringLiteral("Anna"));
        nieuw->setPersoonAchternaam(QStringLiteral("de Vries"));
        // The date as typed in the date field, which reads it the way the layout does.
        const auto datum = InvoerTekst::LeesDatum(QStringLiteral("21-03-1985"));
        ASSERT_EQ(datum, std::optional<QDate>(QDate(1985, 3, 21)));
        nieuw->moment()->setDatum(*datum);
        nieuw->moment()->setTijd(QStringLiteral("08:42"));
        nieuw->plaats()->setZoekterm(QStringLiteral("Utr"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Utrecht(*nieuw->plaats()->suggesties()) >= 0; }, Wacht));
        nieuw->plaats()->kies(Utrecht(*nieuw->plaats()->suggesties()));
        ASSERT_TRUE(nieuw->plaats()->gekozen());
        EXPECT_EQ(nieuw->moment()->tijdzoneId(), QStringLiteral("Europe/Amsterdam"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return nieuw->kanOpslaan(); }, Wacht)) << nieuw->foutmelding().toStdString();
        nieuw->opslaanCommand()->execute();

        auto* kaart = run.BerekendeKaart();
        ASSERT_NE(kaart, nullptr) << nieuw->foutmelding().toStdString();
        EXPECT_NEAR(Zon(*kaart).value_or(-1), 0.6403958, 0.0005);
        EXPECT_FALSE(kaart->houses().isEmpty());

        auto mappen = run.Diensten->Geef<IMapRepository>()->GetAll();
        ASSERT_EQ(mappen.size(), 1u);
        EXPECT_EQ(mappen[0]->Naam, "Familie");
        mapId = mappen[0]->Id;
        auto kaarten = run.Diensten->Geef<IRadixRepository>()->GetByType(ChartType::Geboortekaart);
        ASSERT_EQ(kaarten.size(), 1u);
        geboorteId = kaarten[0]->Id;
        const int persoonId = kaarten[0]->PersoonId;
        EXPECT_EQ(run.Diensten->Geef<IPersonRepository>()->GetById(persoonId)->MapId, std::optional<int>(mapId));
        // 08:42 winter time is 07:42 UT.
        EXPECT_EQ(kaarten[0]->GeboorteTijdUtc.UtcDateTime(), DateTime(1985, 3, 21, 7, 42, 0, DateTimeKind::Utc));

        // A solar return for the same person, cast for Utrecht.
        run.Vm->Commando("newChartCommand")->execute(QStringLiteral("Solaar"));
        auto* solaar = run.Scherm<NieuweHoroscoopViewModel>();
        ASSERT_NE(solaar, nullptr);
        ASSERT_EQ(solaar->Type(), ChartType::ZonneReturn);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !solaar->GetoondePersonen().empty(); }, Wacht));
        ASSERT_EQ(solaar->GetoondePersonen().size(), 1u);
        solaar->KiesPersoon(solaar->GetoondePersonen().front());
        solaar->plaats()->setZoekterm(QStringLiteral("Utr"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Utrecht(*solaar->plaats()->suggesties()) >= 0; }, Wacht));
        solaar->plaats()->kies(Utrecht(*solaar->plaats()->suggesties()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return solaar->kanOpslaan(); }, Wacht))
            << solaar->foutmelding().toStdString();
        solaar->opslaanCommand()->execute();
        auto* returnKaart = run.BerekendeKaart();
        ASSERT_NE(returnKaart, nullptr) << solaar->foutmelding().toStdString();
        const auto returns = run.Diensten->Geef<IRadixRepository>()->GetByType(ChartType::ZonneReturn);
        ASSERT_EQ(returns.size(), 1u);
        EXPECT_EQ(returns[0]->PersoonId, persoonId);
        // The return is the moment the Sun is back where it was at birth.
        EXPECT_NEAR(Zon(*returnKaart).value_or(-1), 0.6403958, 0.001);

        // A note on the birth chart.
        std::optional<bool> getoond;
        run.Vm->OpenKaartOpId(geboorteId, [&](bool g) { getoond = g; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return getoond.has_value(); }, Wacht));
        ASSERT_TRUE(*getoond);
        ASSERT_NE(run.BerekendeKaart(), nullptr);
        run.Vm->Commando("toonNotitiesCommand")->execute();
        NotitiesViewModel* notities = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (notities = run.Scherm<NotitiesViewModel>()) != nullptr; }, Wacht));
        notities->SetEditorTekst(notitie);
        ASSERT_TRUE(notities->OpslaanCommand()->canExecute());
        notities->OpslaanCommand()->execute();
        ASSERT_TRUE(QTest::qWaitFor([&] { return notities->Notities().size() == 1 && !notities->IsBezig(); }, Wacht));
        notities->TerugCommand()->execute();
        ASSERT_NE(run.BerekendeKaart(), nullptr);

        // The folder gets a PIN on the persons management screen.
        run.Dialogen.Antwoord = [](DialoogViewModel& d) {
            auto* instellen = dynamic_cast<PincodeInstellenDialogViewModel*>(&d);
            ASSERT_NE(instellen, nullptr) << "a folder without a PIN asks only the new one";
            instellen->setNieuw(QStringLiteral("2468"));
            instellen->setBevestiging(QStringLiteral("2468"));
            instellen->ok();
        };
        auto* beheer = run.BeheerMetDeMap();
        ASSERT_NE(beheer, nullptr);
        ASSERT_TRUE(beheer->mappenPaneel()->stelPincodeInCommand()->canExecute());
        beheer->mappenPaneel()->stelPincodeInCommand()->execute();
        // Locked here too: the folder shows its lock.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const MapItem* map = beheer->mappenPaneel()->ZoekMapItem(mapId);
                return !beheer->isBezig() && map != nullptr && map->isVergrendeld();
            },
            Wacht));
        EXPECT_EQ(run.Dialogen.Getoond.size(), 1u);
        EXPECT_TRUE(run.Diensten->Geef<IMapRepository>()->GetById(mapId)->PincodeHash.has_value());
    }

    // The program starts again on the same data folder.
    ProgrammaStart run(home.Pad());
    auto* zijbalk = qobject_cast<PersonenLijstViewModel*>(run.Vm->sidebarVm());
    ASSERT_NE(zijbalk, nullptr);
    MapGroep* groep = zijbalk->ZoekGroep(mapId);
    ASSERT_NE(groep, nullptr);
    EXPECT_EQ(groep->naam(), QStringLiteral("Familie"));
    EXPECT_TRUE(groep->isVergrendeld());

    // Opening the birth chart asks the folder's PIN first.
    run.Dialogen.Antwoord = [](DialoogViewModel& d) {
        auto* pin = dynamic_cast<PincodeInvoerDialogViewModel*>(&d);
        ASSERT_NE(pin, nullptr);
        pin->setPincode(QStringLiteral("2468"));
        pin->bevestig();
    };
    std::optional<bool> getoond;
    run.Vm->OpenKaartOpId(geboorteId, [&](bool g) { getoond = g; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return getoond.has_value(); }, Wacht));
    ASSERT_TRUE(*getoond);
    ASSERT_EQ(run.Dialogen.Getoond.size(), 1u);
    EXPECT_NE(dynamic_cast<PincodeInvoerDialogViewModel*>(run.Dialogen.Getoond[0].get()), nullptr);
    auto* kaart = run.BerekendeKaart();
    ASSERT_NE(kaart, nullptr);
    EXPECT_NEAR(Zon(*kaart).value_or(-1), 0.6403958, 0.0005);

    // The note as it was written.
    run.Vm->Commando("toonNotitiesCommand")->execute();
    NotitiesViewModel* notities = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (notities = run.Scherm<NotitiesViewModel>()) != nullptr && notities->HeeftNotities(); }, Wacht));
    ASSERT_EQ(notities->Notities().size(), 1u);
    EXPECT_EQ(notities->Notities()[0]->Markup(), notitie);
    notities->TerugCommand()->execute();
    ASSERT_NE(run.BerekendeKaart(), nullptr);

    // The birth data edited from the persons management screen, two hours later on the same
    // day: the chart is computed anew.
    auto* beheer = run.BeheerMetDeMap();
    ASSERT_NE(beheer, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return beheer->personenPaneel()->personen()->count() == 1 && !beheer->isBezig(); }, Wacht));
    beheer->personenPaneel()->setGeselecteerdePersoon(beheer->personenPaneel()->personen()->Op<QObject>(0));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return beheer->horoscopenPaneel()->horoscopenVanPersoon()->count() == 2 && !beheer->isBezig(); }, Wacht));
    KaartRij* geboorteRij = nullptr;
    for (int i = 0; i < beheer->horoscopenPaneel()->horoscopenVanPersoon()->count(); ++i)
        if (beheer->horoscopenPaneel()->horoscopenVanPersoon()->Op<KaartRij>(i)->Id() == geboorteId)
            geboorteRij = beheer->horoscopenPaneel()->horoscopenVanPersoon()->Op<KaartRij>(i);
    ASSERT_NE(geboorteRij, nullptr);
    beheer->horoscopenPaneel()->setGeselecteerdeHoroscoop(geboorteRij);
    ASSERT_TRUE(beheer->horoscopenPaneel()->kanGeboortegegevensBewerken()) << "the edit button is enabled";
    beheer->horoscopenPaneel()->bewerktHoroscoopCommand()->execute();
    RadixBewerkenViewModel* bewerken = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (bewerken = run.Scherm<RadixBewerkenViewModel>()) != nullptr; }, Wacht));
    EXPECT_EQ(bewerken->moment()->tijd(), QStringLiteral("08:42"));
    bewerken->moment()->setTijd(QStringLiteral("10:42"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bewerken->kanOpslaan(); }, Wacht))
        << bewerken->foutmelding().toStdString();
    bewerken->opslaanCommand()->execute();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto* k = run.Scherm<ChartViewModel>();
            return k != nullptr && !k->isBezig() && k->RenderData() != nullptr &&
                   std::abs(Zon(*k).value_or(0) - 0.6403958) > 0.01;
        },
        Wacht))
        << bewerken->foutmelding().toStdString();
    EXPECT_NEAR(Zon(*run.Scherm<ChartViewModel>()).value_or(-1), 0.7231642, 0.0005);
    EXPECT_EQ(run.Diensten->Geef<IRadixRepository>()->GetById(geboorteId)->GeboorteTijdUtc.UtcDateTime(),
              DateTime(1985, 3, 21, 9, 42, 0, DateTimeKind::Utc));
}

} // namespace
} // namespace vdv
