// The main window around the chart: the calculation warning, the status line across a
// language switch, the daily backup rule, locking and deleting, the section-screen
// runner, the wheel display settings it builds, and the small commands.
#include "core/interfaces/IBackupService.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/hoofdvenster/CommandoTabel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/hoofdvenster/MenuTabel.h"
#include "desktop/invoer/NieuweKaartViewModel.h"
#include "desktop/support/QtAfdruk.h"

#include <QSignalSpy>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

TEST(HoofdvensterTest, TheCalculationWarningNamesWhatDidNotComeFromTheFiles)
{
    HoofdvensterOmgeving o;
    // 30 from the files, 2 from the analytic model, 1 failed: the model sentence with 2 and
    // 33, then the failure sentence with 1 and 33, one blank between them.
    o.Vm->ZetKaartHerkomst(PositieHerkomst{30, 2, 1, false, std::nullopt});
    EXPECT_EQ(o.Vm->rekenwijzeWaarschuwing(),
              QStringLiteral("Deze horoscoop gebruikt voor 2 van de 33 punten een analytisch model in plaats van de "
                             "meegeleverde ephemeridebestanden. Dat is minder nauwkeurig dan een uitkomst uit de "
                             "bestanden. Voor 1 van de 33 punten kon geen positie berekend worden. Deze horoscoop is "
                             "daardoor onvolledig."));
    o.Vm->ZetKaartHerkomst(PositieHerkomst{33, 0, 0, false, std::nullopt});
    EXPECT_FALSE(o.Vm->heeftRekenwijzeWaarschuwing());
    // Unreadable files say so instead of the model sentence.
    o.Vm->ZetKaartHerkomst(PositieHerkomst{0, 5, 0, true, std::string("seas_18.se1")});
    EXPECT_TRUE(o.Vm->rekenwijzeWaarschuwing().startsWith(
        QStringLiteral("De meegeleverde ephemeridebestanden zijn niet leesbaar.")));
    EXPECT_FALSE(o.Vm->rekenwijzeWaarschuwing().contains(QStringLiteral("analytisch model in plaats")));
    EXPECT_TRUE(o.Vm->rekenwijzeWaarschuwing().endsWith(
        QStringLiteral("Gezocht in resources/ephe, niet gevonden: seas_18.se1. Deze bestanden zijn los verkrijgbaar en "
                       "kunnen in die map bijgeplaatst worden.")));
}

// The points a chart lacks are named in its warning, with the files looked for; the warning
// is the chart's: it shows over the chart screen, not over the new-chart form opened from
// it, and is there again when the form goes back to the chart.
TEST(HoofdvensterTest, TheIncompleteChartWarningNamesItsPointsAndLeavesWithItsChart)
{
    HoofdvensterOmgeving o;
    o.Ephemeris->ZonderPositie = {AstroPoint::Chiron, AstroPoint::Ceres};
    ASSERT_EQ(o.Open(o.Kaarten.Kaart("Anna")), std::optional<bool>(true));
    ASSERT_TRUE(o.Vm->isChartView());
    EXPECT_TRUE(o.Vm->heeftRekenwijzeWaarschuwing());
    const QString tekst = o.Vm->rekenwijzeWaarschuwing();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Zonder positie: Chiron, Ceres."))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("niet gevonden: seas_18.se1."))) << tekst.toStdString();

    QSignalSpy gewijzigd(o.Vm.get(), &MainWindowViewModel::rekenwijzeWaarschuwingChanged);
    o.Vm->Commando("newChartCommand")->execute(QString());
    o.Draai();
    auto* formulier = qobject_cast<NieuweKaartViewModel*>(o.Vm->currentView());
    ASSERT_NE(formulier, nullptr);
    EXPECT_FALSE(o.Vm->heeftRekenwijzeWaarschuwing());
    EXPECT_GE(gewijzigd.count(), 1) << "the banner was not told";

    formulier->terugCommand()->execute(QVariant());
    o.Draai();
    ASSERT_TRUE(o.Vm->isChartView());
    EXPECT_TRUE(o.Vm->heeftRekenwijzeWaarschuwing());
}

TEST(HoofdvensterTest, TheLanguageSwitchesAtOnceAndIsStored)
{
    HoofdvensterOmgeving o;
    // A refused composite keeps its message across the switch, in the new language.
    const auto c = o.Kaarten.Kaart("Anna", ChartType::Composiet);
    o.Open(c);
    ASSERT_TRUE(o.Vm->ComposietBlokkade().has_value());
    o.Vm->StelTaalIn(QStringLiteral("en"));
    o.Draai();
    EXPECT_TRUE(o.Vm->statusTekst().startsWith(QStringLiteral("This composite wheel cannot be shown")))
        << o.Vm->statusTekst().toStdString();
    EXPECT_EQ(LocalizationService::Instance().Strings().TaalCode(), "en");
    std::ifstream in(o.Kaarten.Instellingen->BestandsPad());
    EXPECT_EQ(nlohmann::json::parse(in).at("taalCode"), "en");

    // After any other status message the switch shows "Ready" in the new language.
    o.Vm->ZetStatus(QStringLiteral("iets"));
    o.Vm->Commando("stelTaalInCommand")->execute(QStringLiteral("de"));
    o.Draai();
    EXPECT_EQ(o.Vm->statusTekst(),
              QString::fromStdString(std::string(LocalizationService::StringsFor("de").StatusGereed())));
    o.Vm->StelTaalIn(QStringLiteral("nl"));
    o.Draai();
}

// A language switch that cannot be stored (a settings folder that refuses new files, as a
// read-only one does) still switches, and the status line says, in the new language and
// with the cause, that it will not be kept; the log has the error.
TEST(HoofdvensterTest, ALanguageSwitchThatCannotBeStoredSaysSo)
{
    HoofdvensterOmgeving o;
    o.Draai();
    const std::filesystem::path map = o.Kaarten.Instellingen->BestandsPad().parent_path();
    std::filesystem::remove_all(map);
    std::filesystem::create_directory_symlink("/sys", map);
    o.Vm->Commando("stelTaalInCommand")->execute(QStringLiteral("de"));
    o.Draai();
    EXPECT_EQ(LocalizationService::Instance().Strings().TaalCode(), "de");
    EXPECT_EQ(o.Vm->statusTekst(),
              QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: Die tempor\u00e4re Datei ") +
                  QString::fromStdString((map / "instellingen.json.tmp").string()) +
                  QStringLiteral(" konnte nicht angelegt werden."));
    EXPECT_EQ(o.Logger->Met("ERROR", "[Taal] Taalkeuze opslaan mislukt").size(), 1u);
    std::filesystem::remove(map);
    std::filesystem::create_directories(map);
    o.Vm->StelTaalIn(QStringLiteral("nl"));
    o.Draai();
}

TEST(HoofdvensterTest, QuickLanguageSwitchesAreWrittenOneAtATimeAndTheLastOneStays)
{
    HoofdvensterOmgeving o;
    o.Draai();
    for (const char* taal : {"en", "de", "fr", "de"}) o.Vm->StelTaalIn(QString::fromLatin1(taal));
    // Writes that ran side by side could land in any order; one runs, the rest wait as one.
    EXPECT_EQ(o.Pool.Wachtend(), 1u);
    o.Draai();
    std::ifstream in(o.Kaarten.Instellingen->BestandsPad());
    EXPECT_EQ(nlohmann::json::parse(in).at("taalCode"), "de");
    o.Vm->StelTaalIn(QStringLiteral("nl"));
    o.Draai();
}

// Backups in memory, for the daily rule.
class NepBackup final : public IBackupService {
public:
    std::vector<BackupBestand> Lijst;
    std::vector<BackupReden> Gemaakt;
    int Opgeruimd = 0;
    bool LijstFaalt = false;
    std::optional<BackupBestand> MaakBackup(BackupReden r, std::stop_token) override
    {
        Gemaakt.push_back(r);
        return BackupBestand{};
    }
    std::vector<BackupBestand> LijstBackups() override
    {
        if (LijstFaalt) throw std::runtime_error("map onleesbaar");
        return Lijst;
    }
    void HerstelUit(const BackupBestand&, std::stop_token) override {}
    void Opruimen(std::stop_token) override { ++Opgeruimd; }
    void ExporteerNaar(std::string_view, std::stop_token) override {}
    IntegriteitResultaat ControleerIntegriteit() override { return {}; }
    std::optional<BackupBestand> AdopteerBestaandBestand(std::string_view, BackupReden, std::stop_token) override
    {
        return std::nullopt;
    }
    AbonnementId AbonneerHerstelVoltooid(HerstelVoltooidHandler) override { return 0; }
    void OpzeggenHerstelVoltooid(AbonnementId) override {}
    AbonnementId AbonneerBackupGemaakt(BackupGemaaktHandler) override { return 0; }
    void OpzeggenBackupGemaakt(AbonnementId) override {}
};

TEST(HoofdvensterTest, TheDailyBackupRule)
{
    const DateTime nu(2024, 5, 10, 9, 0, 0, DateTimeKind::Local);
    const DateTime nuUtc(2024, 5, 10, 7, 0, 0, DateTimeKind::Utc);
    struct Geval {
        const char* Naam;
        bool Aan;
        std::optional<DateTime> LaatsteDagelijkse;
        std::optional<DateTime> NieuwsteBackupUtc;
        bool LijstFaalt;
        bool Gemaakt;
    };
    const Geval gevallen[] = {
        {"uit", false, std::nullopt, std::nullopt, false, false},
        {"vandaag al", true, DateTime(2024, 5, 10, 6, 0, 0, DateTimeKind::Local), std::nullopt, false, false},
        // Yesterday 23:59 and a manual backup 3 hours ago: within 24 hours, none.
        {"recente backup", true, DateTime(2024, 5, 9, 23, 59, 0, DateTimeKind::Local),
         DateTime(2024, 5, 10, 4, 0, 0, DateTimeKind::Utc), false, false},
        {"25 uur oud", true, DateTime(2024, 5, 9, 8, 0, 0, DateTimeKind::Local),
         DateTime(2024, 5, 9, 6, 0, 0, DateTimeKind::Utc), false, true},
        {"lijst onleesbaar", true, DateTime(2024, 5, 9, 8, 0, 0, DateTimeKind::Local), std::nullopt, true, true},
        // The clock was moved back: a last-daily date in the future no longer holds it off,
        // nor does a backup stamped after now.
        {"datum in de toekomst", true, DateTime(2024, 6, 1, 8, 0, 0, DateTimeKind::Local), std::nullopt, false, true},
        {"backup in de toekomst", true, DateTime(2024, 5, 9, 8, 0, 0, DateTimeKind::Local),
         DateTime(2024, 5, 20, 6, 0, 0, DateTimeKind::Utc), false, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        HoofdvensterOmgeving o;
        o.Kaarten.Instellingen->WerkBij([&](AppSettings& s) {
            s.Backup->DagelijkseBackup = g.Aan;
            s.Backup->LaatsteDagelijkse = g.LaatsteDagelijkse;
        });
        NepBackup backup;
        backup.LijstFaalt = g.LijstFaalt;
        if (g.NieuwsteBackupUtc) backup.Lijst.push_back(BackupBestand{"b.db", *g.NieuwsteBackupUtc});
        test::VastleggendeLogger logger;
        MainWindowViewModel::MaakDagelijkseBackupAlsNodig(*o.Kaarten.Instellingen, backup, logger, nu, nuUtc);
        EXPECT_EQ(backup.Gemaakt.size(), g.Gemaakt ? 1u : 0u);
        if (g.Gemaakt) {
            EXPECT_EQ(backup.Gemaakt[0], BackupReden::Dagelijks);
            EXPECT_EQ(backup.Opgeruimd, 1);
            EXPECT_EQ(o.Kaarten.Instellingen->Huidig()->Backup->LaatsteDagelijkse, nu);
        }
        EXPECT_EQ(logger.Met("WARN", "[Backup] Backup-lijst ophalen mislukt: map onleesbaar").size(),
                  g.LijstFaalt ? 1u : 0u);
    }
}

TEST(HoofdvensterTest, LockingAndDeletingLeaveNoChartBehind)
{
    HoofdvensterOmgeving o;
    const auto anna = o.Kaarten.Kaart("Anna");
    o.Open(anna);
    const auto scherm = o.ChartScherm();
    const auto bewijs = o.Cache->ActieveKaart();
    o.Vm->Commando("vergrendelSessieCommand")->execute();
    o.Draai();
    EXPECT_TRUE(scherm->IsDisposed());
    EXPECT_FALSE(o.Vm->hasActiveChart());
    EXPECT_FALSE(bewijs->IsNogGeldig(*o.Kaarten.Sessie));
    EXPECT_EQ(o.Vm->currentView(), nullptr);
    EXPECT_EQ(o.Vm->statusTekst(),
              QStringLiteral("Sessie vergrendeld \u2014 alle beveiligde mappen vragen weer om een pincode."));

    // Deleting asks first; cancelled, nothing happens.
    o.Open(anna);
    o.Vm->Commando("verwijderChartCommand")->execute();
    ASSERT_NE(o.Dialogen.Laatste<BevestigDialogViewModel>(), nullptr);
    o.Dialogen.BeantwoordOpen([](DialoogViewModel& d) { static_cast<BevestigDialogViewModel&>(d).nee(); });
    o.Draai();
    EXPECT_TRUE(o.Vm->hasActiveChart());
    o.Vm->Commando("verwijderChartCommand")->execute();
    o.Dialogen.BeantwoordOpen([](DialoogViewModel& d) { static_cast<BevestigDialogViewModel&>(d).ja(); });
    o.Draai();
    EXPECT_FALSE(o.Vm->hasActiveChart());
    EXPECT_FALSE(o.Vm->heeftTerugkeer());
    EXPECT_EQ(o.Vm->currentView(), nullptr);
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald"));
    EXPECT_EQ(o.Vm->statusTekst(), QStringLiteral("Horoscoop verwijderd"));
    EXPECT_EQ(o.Kaarten.Kaarten->GetById(anna->Id), nullptr);
}

TEST(HoofdvensterTest, TheSectionScreenRunnerShowsOnlyWhatTheProofStillCovers)
{
    HoofdvensterOmgeving o;
    o.Open(o.Kaarten.Kaart("Anna"));
    const auto bewijs = o.Cache->ActieveKaart();

    // A factory that waits while the session is locked: its screen is thrown away.
    auto scherm = MaakScherm<LocalizedViewModel>();
    std::function<void(MainWindowViewModel::SchermMetTitel)> lever;
    std::exception_ptr fout = std::make_exception_ptr(1);
    o.Vm->VoerSectieSchermUit(
        bewijs, [&](auto, auto, auto gebouwd, auto) { lever = gebouwd; }, nullptr,
        [&](std::exception_ptr f) { fout = f; });
    EXPECT_TRUE(o.Vm->isBezig());
    o.Cache->ZetLast(ChartStateCache::Slot::Halfsommen, scherm);
    o.Kaarten.Sessie->VergrendelAlles();
    lever({scherm, QStringLiteral("Halfsommen")});
    EXPECT_FALSE(o.Vm->isBezig());
    EXPECT_TRUE(scherm->IsDisposed());
    EXPECT_FALSE(o.Cache->Last(ChartStateCache::Slot::Halfsommen));
    EXPECT_NE(o.Vm->currentView(), scherm.get());
    EXPECT_EQ(fout, nullptr);
    EXPECT_EQ(o.Logger->Met("INFO", "[Pincode] Sectiescherm afgebroken").size(), 1u);

    // A factory that fails: the error reaches the opener, the window is not busy, no recovery.
    HoofdvensterOmgeving p;
    p.Open(p.Kaarten.Kaart("Bram"));
    std::exception_ptr f2;
    p.Vm->VoerSectieSchermUit(
        p.Cache->ActieveKaart(),
        [](auto, auto, auto, auto faal) { faal(std::make_exception_ptr(std::runtime_error("x"))); }, nullptr,
        [&](std::exception_ptr f) { f2 = f; });
    EXPECT_TRUE(f2);
    EXPECT_FALSE(p.Vm->isBezig());
    EXPECT_TRUE(p.ChartScherm());
}

TEST(HoofdvensterTest, TheWheelDisplaySettingsFollowTheSettings)
{
    HoofdvensterOmgeving o;
    AppSettings s;
    s.WielWeergave->SymbolSize = 17.5f;
    s.WielWeergave->PlanetVisible.Zet(AstroPoint::Knoop, true);
    s.WielWeergave->PlanetVisible.Zet(AstroPoint::NoordknoopWaar, false);
    s.WielWeergave->PlanetVisible.Zet(AstroPoint::Zuidknoop, false);
    s.WielWeergave->PlanetVisible.Zet(AstroPoint::ZuidknoopWaar, false);
    s.WielWeergave->PlanetVisible.Verwijder(AstroPoint::WitteMaan);
    s.WielWeergave->PlanetVisible.Zet(AstroPoint::EastPoint, true);
    s.GebruikWareNode = true;
    // Knoop is not in the point lists here, so the wheel's own values stand.
    std::erase_if(*s.Objecten, [](const PlaneetInstelling& p) {
        return p.Punt == AstroPoint::Knoop || p.Punt == AstroPoint::NoordknoopWaar || p.Punt == AstroPoint::Zuidknoop ||
               p.Punt == AstroPoint::ZuidknoopWaar || p.Punt == AstroPoint::EastPoint ||
               p.Punt == AstroPoint::WitteMaan;
    });
    // An aspect in both lists: the minor list, written last, decides.
    AspectInstelling dubbel = s.MajeureAspecten->front();
    dubbel.TonenInTekening = !s.MajeureAspecten->front().TonenInTekening;
    s.MineureAspecten->push_back(dubbel);
    const auto d = o.Vm->BouwDisplaySettings(s);
    EXPECT_FLOAT_EQ(d.SymbolSize, 20.0f);
    EXPECT_TRUE(*d.PlanetVisible.Zoek(AstroPoint::NoordknoopWaar));
    EXPECT_FALSE(*d.PlanetVisible.Zoek(AstroPoint::Knoop));
    EXPECT_FALSE(*d.PlanetVisible.Zoek(AstroPoint::ZuidknoopWaar)); // both hidden: nothing changes
    EXPECT_TRUE(*d.PlanetVisible.Zoek(AstroPoint::EastPoint));      // the wheel's own entry stays
    EXPECT_FALSE(*d.PlanetVisible.Zoek(AstroPoint::WitteMaan));     // without one: hidden
    EXPECT_EQ(*d.AspectVisible.Zoek(dubbel.Type), dubbel.TonenInTekening);
    s.WielWeergave->SymbolSize = 18.0f;
    EXPECT_FLOAT_EQ(o.Vm->BouwDisplaySettings(s).SymbolSize, 18.0f);
}

TEST(HoofdvensterTest, SmallCommands)
{
    HoofdvensterOmgeving o;
    EXPECT_FALSE(o.Vm->Commando("orbReductieCommand")->canExecute());
    o.Open(o.Kaarten.Kaart("Anna"));
    EXPECT_TRUE(o.Vm->Commando("orbReductieCommand")->canExecute());
    auto scherm = o.ChartScherm();
    scherm->setPaneelZichtbaar(false);
    o.Vm->Commando("orbReductieCommand")->execute();
    EXPECT_TRUE(scherm->paneelZichtbaar());
    EXPECT_EQ(scherm->actieveTab(), ChartViewModel::InstellingenTab);
    EXPECT_EQ(o.Vm->statusTekst(), QStringLiteral("Orb reductie"));

    EXPECT_FALSE(o.Vm->Commando("duidingMakenCommand")->canExecute());
    o.Vm->DuidingMaken();
    EXPECT_EQ(o.Vm->statusTekst(), QStringLiteral("Duiding maken \u2014 niet beschikbaar in deze versie"));

    QSignalSpy zijbalk(o.Vm.get(), &MainWindowViewModel::sidebarVisibleChanged);
    o.Vm->Commando("wisselSidebarCommand")->execute();
    EXPECT_FALSE(o.Vm->sidebarVisible());
    o.Vm->Commando("wisselChartPaneelCommand")->execute();
    EXPECT_TRUE(!scherm->paneelZichtbaar());

    // The interpretations need a tropical birth chart or solar return.
    EXPECT_TRUE(o.Vm->duidingBeschikbaar());
    o.Kaarten.Instellingen->WerkBij([](AppSettings& s) { s.ZodiacSysteem = ZodiacSystem::Siderisch; });
    o.Draai();
    EXPECT_FALSE(o.Vm->duidingBeschikbaar());

    struct Soort {
        const char* Tekst;
        std::optional<ChartType> Type;
    };
    for (const Soort s :
         {Soort{"Solaar", ChartType::ZonneReturn}, Soort{"solaar", std::nullopt}, Soort{"", std::nullopt},
          Soort{"ZonneboogDirecties", ChartType::SolaireArc}, Soort{"PrenatalEclips", ChartType::PrenatalEclips}}) {
        EXPECT_EQ(MainWindowViewModel::NieuweKaartSoort(QString::fromLatin1(s.Tekst)), s.Type) << s.Tekst;
    }
}

// A layout binds `commando(id).canExecute`: every command must report every change of its
// answer, whichever state its rule reads (the chart, its kind, the screen, the busy mark).
TEST(HoofdvensterTest, EveryCommandReportsEachChangeOfWhetherItMayRun)
{
    HoofdvensterOmgeving o;
    struct Stand {
        bool Mag;
        std::unique_ptr<QSignalSpy> Spion;
    };
    std::vector<std::pair<std::string_view, Stand>> standen;
    const auto meet = [&] {
        standen.clear();
        for (const CommandoRij& rij : HoofdvensterCommandos()) {
            Command* c = o.Vm->Commando(rij.Id);
            standen.emplace_back(rij.Id,
                                 Stand{c->canExecute(), std::make_unique<QSignalSpy>(c, &Command::canExecuteChanged)});
        }
    };
    const auto vergelijk = [&](const char* stap) {
        int gewijzigd = 0;
        for (const auto& [id, stand] : standen) {
            const bool nu = o.Vm->Commando(id)->canExecute();
            EXPECT_EQ(stand.Spion->count(), nu != stand.Mag ? 1 : 0) << stap << ": " << id;
            gewijzigd += nu != stand.Mag;
        }
        return gewijzigd;
    };

    meet();
    o.Open(o.Kaarten.Kaart("Uurhoek", ChartType::Horary)); // a chart, of a kind, on its screen
    EXPECT_GT(vergelijk("open a horary chart"), 0);
    meet();
    auto los = o.Kaarten.Kaart("Anna");
    los->Id = 0; // not stored: no notes
    o.Open(los);
    EXPECT_GT(vergelijk("a chart that is not stored"), 0);
    meet();
    o.Vm->Commando("vergrendelSessieCommand")->execute(); // no chart, no screen
    o.Draai();
    EXPECT_GT(vergelijk("locked"), 0);
}

// A menu that needs a chart greys out all it holds: it holds no entry that can run without
// one (the retrograde periods, the moon dates and the moment of now need none), so every
// entry of the menu bar that may run without a chart can be reached without one.
TEST(HoofdvensterTest, NoEntryThatRunsWithoutAChartIsInAMenuThatNeedsOne)
{
    HoofdvensterOmgeving o;
    ASSERT_FALSE(o.Vm->hasActiveChart());
    std::vector<std::string> bereikbaar;
    const std::function<void(std::span<const MenuRij>, bool, const std::string&)> loop =
        [&](std::span<const MenuRij> rijen, bool menuAan, const std::string& pad) {
            for (const MenuRij& rij : rijen) {
                if (rij.Wat == MenuRij::Soort::Menu) {
                    const bool aan = rij.Aan.empty() || o.Vm->property(std::string(rij.Aan).c_str()).toBool();
                    loop(rij.Items, menuAan && aan, pad + " > " + std::string(rij.Tekst));
                    continue;
                }
                if (rij.Wat != MenuRij::Soort::Optie) continue;
                const bool mag = o.Vm->Commando(rij.Commando)->canExecute();
                EXPECT_TRUE(menuAan || !mag) << pad << " > " << rij.Tekst << " runs without a chart in a closed menu";
                if (menuAan && mag) bereikbaar.emplace_back(rij.Tekst);
            }
        };
    loop(HoofdvensterMenu(), true, "");
    for (const char* tekst : {"MenuRetrogradePeriodes", "MenuPersonenBeheren", "MenuAstrologischeBegrippen"})
        EXPECT_NE(std::find(bereikbaar.begin(), bereikbaar.end(), tekst), bereikbaar.end()) << tekst;
}

TEST(HoofdvensterTest, ThePrenatalSyzygyIsComputedOncePerChart)
{
    class TelSyzygy final : public IPreNatalSyzygyService {
    public:
        int Keer = 0;
        std::optional<bool> Dag;
        std::optional<PreNatalSyzygyResultaat> Bereken(const DateTimeOffset&, double, double, bool isDag,
                                                       SyzygyOppositieRegel, ZodiacSystem, Ayanamsa, double,
                                                       std::stop_token) override
        {
            ++Keer;
            Dag = isDag;
            return PreNatalSyzygyResultaat{};
        }
    };
    auto syzygy = std::make_shared<TelSyzygy>();
    HoofdvensterOmgeving o([&](ServiceContainer& c) { c.RegistreerInstantie<IPreNatalSyzygyService>(syzygy); });
    // The Sun exactly on the Ascendant counts as a day chart.
    o.Ephemeris->posities = {PuntPositie{AstroPoint::Zon, 15.0, 0, 1, 1}};
    o.Open(o.Kaarten.Kaart("Anna"));
    o.Vm->EnsureSyzygy();
    o.Draai();
    o.Vm->EnsureSyzygy();
    o.Draai();
    EXPECT_EQ(syzygy->Keer, 1);
    EXPECT_EQ(syzygy->Dag, true);

    o.Cache->ZetLastSyzygy(std::nullopt);
    o.Kaarten.Instellingen->WerkBij(
        [](AppSettings& s) { s.HeersersDigniteiten->Almuten->GebruikExacteSyzygy = false; });
    o.Vm->EnsureSyzygy();
    o.Draai();
    EXPECT_EQ(syzygy->Keer, 1);
}

} // namespace
} // namespace vdv
