#include "desktop/shell/Program.h"

#include "core/base/Fouten.h"
#include "core/enums/AstroPoint.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IDatabaseStatusService.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IGeoService.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/serialization/InstellingenBestand.h"
#include "core/utilities/GraadNotatie.h"
#include "desktop/controls/WielOmgeving.h"
#include "desktop/controls/wereldkaart/TileFetcher.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/diensten/PdfAfdrukken.h"
#include "desktop/diensten/StartOpties.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/onderhoud/DatabaseHerstelViewModel.h"
#include "desktop/onderhoud/StadsLmtVraag.h"
#include "desktop/shell/AccStart.h"
#include "desktop/shell/ActivatieKanaal.h"
#include "desktop/shell/AfsluitSignalen.h"
#include "desktop/shell/App.h"
#include "desktop/shell/DesktopPlatformService.h"
#include "desktop/shell/HoofdvensterOpbouw.h"
#include "desktop/shell/PlatformServiceFabriek.h"
#include "desktop/shell/QmlMeldingen.h"
#include "desktop/shell/QtVertalingen.h"
#include "desktop/shell/SingleInstanceGate.h"
#include "desktop/shell/SplashWindow.h"
#include "desktop/shell/VensterFabriek.h"
#include "desktop/stijl/Lettertypen.h"
#include "desktop/stijl/Vensterstijl.h"
#include "infrastructure/places/GeoServiceRegistratie.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "platform/log/SternwaldLog.h"
#include "platform/systeem/Geheugen.h"
#include "platform/systeem/PlatformCapabilities.h"
#include "rendering/GlyphLettertypen.h"
#include "rendering/WielContext.h"
#include "services/settings/AppSettingsService.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace vdv {

namespace fs = std::filesystem;

namespace {

// How long the end of the program waits for its workers once they were asked to stop: a
// search stops within moments, a write finishes.
constexpr int EindeWachtMs = 5000;

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Omgeving(const char* naam)
{
    const char* waarde = std::getenv(naam);
    return waarde != nullptr ? waarde : "";
}

std::string JaNee(bool b)
{
    return b ? "True" : "False";
}

std::string ProgrammaPad()
{
    std::error_code ec;
    const auto pad = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : pad.string();
}

std::string ProgrammaMap()
{
    const std::string pad = ProgrammaPad();
    return pad.empty() ? std::string() : fs::path(pad).parent_path().string() + "/";
}

// An error that nothing caught ends the process here; the log says so before it goes.
[[noreturn]] void BijOnafgehandeldeFout()
{
    SternwaldLog::SetAfsluitReden("UnhandledException");
    SternwaldLog::Error("UnhandledException (IsTerminating=True)", std::current_exception());
    SternwaldLog::Close();
    std::abort();
}

// The scene graph's texture atlas, where the small images of the layouts go, starts at the
// window's size rounded up to powers of two (2048 × 1024 for the main window: 8 MiB, taken at
// the first icon). A 256 × 256 atlas holds the program's icons; a larger image gets a texture
// of its own. A size the user's environment sets is kept.
void KiesTextureAtlas()
{
    for (const char* naam : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"})
        if (!qEnvironmentVariableIsSet(naam)) qputenv(naam, "256");
}

// The scene graph draws its opaque items front to back against a depth buffer, which it
// clears and tests on every frame over the whole window: a graphics card does that at next
// to no cost, a software rasteriser (Mesa's llvmpipe, where there is no card) pays for it
// per pixel, about a third of the frame of an idle window. The windows are flat, so without it every
// item is drawn in its order with the same picture. A choice the user's environment makes is
// kept.
void KiesZonderDiepteBuffer()
{
    if (!qEnvironmentVariableIsSet("QSG_NO_DEPTH_BUFFER")) qputenv("QSG_NO_DEPTH_BUFFER", "1");
}

void InstalleerProcesHandlers()
{
    std::set_terminate(&BijOnafgehandeldeFout);
    std::atexit([] { SternwaldLog::Close(); });
}

// The hooks of the engine's formatting: the show-UTC setting of chart times read afresh
// at each call (the defaults once the settings service is gone), and the sign glyph and
// sign name of degree texts in the current language.
void InstalleerOpmaakHaken(const std::shared_ptr<AppSettingsService>& instellingen)
{
    std::weak_ptr<AppSettingsService> zwak = instellingen;
    KaartTijdzone::ZetToonUtcBron([zwak] {
        if (auto s = zwak.lock()) return s->Huidig()->ToonUtcTijd;
        return AppSettings{}.ToonUtcTijd;
    });
    GraadNotatie::TekenSymboolLeverancier = [](Zodiac teken) -> std::optional<std::string> {
        return AstroTeksten::TekenSymbool(teken);
    };
    GraadNotatie::TekenNaamLeverancier = [](Zodiac teken) -> std::optional<std::string> {
        return AstroTeksten::TekenNaam(teken);
    };
}

// The language the program starts in: the stored choice, else the system's language when it
// is one of ours, else English. Setting it also installs its culture for numbers and dates.
void KiesStartTaal(AppSettingsService& instellingen, IPlatformService& platform)
{
    const std::string opgeslagen = instellingen.Huidig()->TaalCode.value_or("");
    const std::string taal = LocalizationService::KiesStartTaal(opgeslagen, platform.GetUserPreferredUiLanguage());
    LocalizationService::Instance().SetLanguage(taal);
    SternwaldLog::Info("[Taal] Starttaal: " + taal);
}

// The notice of a second start on a database another process of the program uses, in the
// language of the settings (read only: the other process owns the file) or of the system;
// returns when it is closed.
void ToonTweedeStartWeigering(IPlatformService& platform)
{
    std::string opgeslagen;
    try {
        std::istringstream tekst(
            InstellingenBestand::LeesGewoonBestand(fs::path(platform.GetUserDataPath()) / "instellingen.json"));
        opgeslagen = InstellingenBestand::LeesEnRepareer(tekst).TaalCode.value_or("");
    } catch (const std::exception&) {
        // No settings to read: the system's language.
    }
    LocalizationService::Instance().SetLanguage(
        LocalizationService::KiesStartTaal(opgeslagen, platform.GetUserPreferredUiLanguage()));
    const QString tekst =
        QString::fromStdString(std::string(LocalizationService::Instance().Strings().TweedeStartGeweigerdMelding()));
    Lettertypen::Installeer();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    BerichtDialogViewModel vm(tekst);
    std::unique_ptr<QQuickWindow> venster(VensterFabriek::Maak(engine, vm.Layout(), &vm));
    if (!venster) return;
    QObject::connect(&vm, &DialoogViewModel::gesloten, venster.get(), [] { QCoreApplication::quit(); });
    if (const QScreen* scherm = venster->screen()) {
        venster->setPosition(scherm->availableGeometry().center() -
                             QPoint(venster->width() / 2, venster->height() / 2));
    }
    venster->show();
    QGuiApplication::exec();
}

void LogResources(IPlatformService& platform, bool diagnose)
{
    const std::string res = platform.GetResourcesPath();
    SternwaldLog::Info("GetResourcesPath() = " + res);
    SternwaldLog::Info("BaseDirectory = " + ProgrammaMap());
    SternwaldLog::Info("ProcessPath = " + ProgrammaPad());
    std::error_code ec;
    const bool bestaat = fs::is_directory(res, ec);
    SternwaldLog::Info("Resources map bestaat: " + JaNee(bestaat));
    if (diagnose && bestaat) {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(res, ec)) {
            if (e.is_regular_file(ec)) namen.push_back(e.path().filename().string());
        }
        std::sort(namen.begin(), namen.end());
        SternwaldLog::Info("Resources map inhoud (" + std::to_string(namen.size()) + " bestanden):");
        for (const auto& n : namen) SternwaldLog::Info("  " + n);
    }
    const auto geo = fs::path(res) / "geonames.db";
    SternwaldLog::Info("GeoNames DB pad: " + geo.string());
    SternwaldLog::Info("GeoNames DB bestaat: " + JaNee(fs::exists(geo, ec)));
}

void LogEphemeris(IPlatformService& platform, bool diagnose)
{
    const fs::path ephe = fs::path(platform.GetResourcesPath()) / "ephe";
    std::error_code ec;
    const bool bestaat = fs::is_directory(ephe, ec);
    SternwaldLog::Info("Ephemeris map: " + ephe.string());
    SternwaldLog::Info("Ephemeris map bestaat: " + JaNee(bestaat));
    if (!diagnose || !bestaat) return;
    std::vector<std::pair<std::string, std::uintmax_t>> bestanden;
    for (const auto& e : fs::directory_iterator(ephe, ec)) {
        if (e.path().extension() == ".se1") bestanden.emplace_back(e.path().filename().string(), e.file_size(ec));
    }
    std::sort(bestanden.begin(), bestanden.end());
    SternwaldLog::Info("  .se1 bestanden (" + std::to_string(bestanden.size()) + "):");
    for (const auto& [naam, grootte] : bestanden) {
        SternwaldLog::Info("    " + naam + " (" + std::to_string(grootte / 1024) + " KB)");
    }
}

void KleineLichamenTest(IEphemerisService& ephemeris)
{
    try {
        const AstroPoint punten[] = {AstroPoint::Chiron, AstroPoint::Pholus, AstroPoint::Ceres, AstroPoint::Nessus};
        const auto posities = ephemeris.CalculatePositions(DateTimeOffset::UtcNow(), punten);
        SternwaldLog::Info("SE kleine lichamen test: " + std::to_string(posities.size()) + "/4 berekend");
        for (const auto& p : posities) {
            SternwaldLog::Info("  " + NaamOfGetal(p.Punt) + ": " +
                               FormatteerGetal(p.Longitude, "F2", Cultuur::Invariant()) + "\u00B0");
        }
        if (posities.size() < 4) {
            SternwaldLog::Warn(
                "Niet alle SE-punten konden berekend worden \u2014 seas_18.se1 en asteroïdebestanden vereist");
        }
    } catch (...) {
        SternwaldLog::Error("SE kleine lichamen test mislukt", std::current_exception());
    }
}

// Shows the splash and waits until it has drawn its first frame: the work that follows
// blocks this thread, which the first frame needs. A window that is never drawn (hidden,
// or on a display that draws nothing) holds the start up for two seconds at most. A second
// start or a stop signal in the meantime is answered as it is later on.
std::unique_ptr<SplashWindow> ToonSplash(ActivatieKanaal& kanaal, AfsluitSignalen& signalen,
                                         std::chrono::steady_clock::time_point procesStart)
{
    auto splash = std::make_unique<SplashWindow>();
    QEventLoop wacht;
    bool gestopt = false;
    QObject::connect(splash.get(), &SplashWindow::getekend, &wacht, &QEventLoop::quit);
    QObject::connect(&signalen, &AfsluitSignalen::Ontvangen, &wacht, [&gestopt] { gestopt = true; });
    QObject::connect(&kanaal, &ActivatieKanaal::ActivatieGevraagd, &wacht, [venster = splash.get()] {
        SternwaldLog::Info("[Opstart] Tweede start: venster naar voren");
        venster->raise();
        venster->requestActivate();
    });
    QTimer::singleShot(std::chrono::seconds(2), &wacht, &QEventLoop::quit);
    splash->show();
    if (!splash->IsGetekend()) wacht.exec(); // (a platform may draw it within show)
    // The signal ended this loop: the program's own loop ends as soon as it runs.
    if (gestopt) QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - procesStart);
    SternwaldLog::Info("[Opstart] Splash getoond na " + std::to_string(ms.count()) + " ms" +
                       (splash->IsGetekend() ? "" : " (nog niet getekend)"));
    return splash;
}

} // namespace

Program::Vlaggen Program::LeesVlaggen(const std::vector<std::string>& argumenten)
{
    Vlaggen v;
    for (const auto& a : argumenten) {
        if (GelijkZonderHoofdletters(a, "/slangendrager")) v.Slangendrager = true;
        if (GelijkZonderHoofdletters(a, "--diagnose")) v.Diagnose = true;
    }
    return v;
}

std::optional<long long> Program::WachtOpPid(const std::vector<std::string>& argumenten)
{
    for (std::size_t i = 0; i + 1 < argumenten.size(); ++i) {
        if (!GelijkZonderHoofdletters(argumenten[i], "--wacht-op-pid")) continue;
        std::string_view tekst = argumenten[i + 1];
        const auto begin = tekst.find_first_not_of(" \t");
        if (begin == std::string_view::npos) return std::nullopt;
        tekst = tekst.substr(begin, tekst.find_last_not_of(" \t") - begin + 1);
        if (tekst.size() > 1 && tekst.front() == '+') tekst.remove_prefix(1);
        long long pid = 0;
        const auto [eind, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), pid);
        if (fout != std::errc() || eind != tekst.data() + tekst.size()) return std::nullopt;
        return pid;
    }
    return std::nullopt;
}

bool Program::WachtOpProces(long long pid, std::chrono::milliseconds maximum)
{
    if (pid <= 0 || pid > 0x7fffffff || pid == static_cast<long long>(::getpid())) return true;
    // A descriptor of the process itself: immune to its id being given to another process.
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (fd >= 0) {
        pollfd p{fd, POLLIN, 0};
        const int klaar = ::poll(&p, 1, static_cast<int>(maximum.count()));
        ::close(fd);
        return klaar > 0;
    }
    if (errno == ESRCH) return true;
    // No pidfd on this kernel: ask every 50 ms whether the id still exists.
    const auto einde = std::chrono::steady_clock::now() + maximum;
    while (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) {
        if (std::chrono::steady_clock::now() >= einde) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

void Program::WachtOpVoorgaandProcesIndienGevraagd(const std::vector<std::string>& argumenten,
                                                   std::chrono::milliseconds maximum)
{
    if (const auto pid = WachtOpPid(argumenten)) WachtOpProces(*pid, maximum);
}

std::shared_ptr<IPlatformService> Program::MaakKaal()
{
    return PlatformServiceFabriek::MaakKaal();
}

DatabaseOpstartResultaat Program::ConfigureServices(std::shared_ptr<IPlatformService> platform,
                                                    std::shared_ptr<ISternwaldLogger> logger)
{
    // An acceptance build that chose its database itself skips the one-shot relocation and
    // watches the shared database's schema.
    DatabaseOpstartOpties opties;
    const auto keuze = PlatformServiceFabriek::AccKeuze();
    opties.SchemaBewaking_ = PlatformServiceFabriek::AccSchemaBewaking(PlatformServiceFabriek::BouwSoort, keuze);
    opties.Relocatie = !keuze.has_value();
    opties.LogMap = std::filesystem::path(SternwaldLog::LogPad()).parent_path().string();
    auto opstart = DatabaseOpstart::Start(std::move(platform), logger, std::move(opties));
    const auto res = fs::path(opstart.Platform->GetResourcesPath());
    const auto geo = res / GeoServiceRegistratie::BestandsNaam;
    std::error_code ec;
    logger->Info("[Geo] PlacesDB pad: " + geo.string());
    logger->Info("[Geo] DB bestaat: " + JaNee(fs::exists(geo, ec)));
    opstart.Diensten->RegistreerInstantie<IGeoService>(
        GeoServiceRegistratie::Maak(res, GeoServiceRegistratie::VerwachteSha256(), logger));
    return opstart;
}

void Program::Initialiseren(ServiceContainer& d, bool diagnose)
{
    try {
        SternwaldLog::Info("Services initialiseren...");
        auto platform = d.Geef<IPlatformService>();
        LogResources(*platform, diagnose);
        auto ephemeris = d.Geef<IEphemerisService>();
        SternwaldLog::Info("EphemerisService geladen");
        LogEphemeris(*platform, diagnose);
        if (diagnose) KleineLichamenTest(*ephemeris);
    } catch (...) {
        SternwaldLog::Error("Fout bij service-initialisatie", std::current_exception());
    }
}

void Program::RegistreerSchermDiensten(ServiceContainer& d, std::shared_ptr<ISternwaldLogger> logger,
                                       bool slangendrager, std::shared_ptr<IPrintDialoog> afdrukken, QObject* eigenaar)
{
    auto wiel = std::make_shared<WielContext>();
    wiel->Lettertypen = GlyphLettertypen::LaadIngebedde(*logger);
    AstroTeksten::ZetEigenLettertypeGeladen(wiel->Lettertypen->SternwaldAstroTypeface() != nullptr);
    wiel->Logger = std::move(logger);
    wiel->SlangendragerModus = slangendrager;
    // One wheel context per language: a switch gives the screens that draw wheels the new one
    // (their view models' wielOmgeving, from the container). The screens that hold it go
    // before its owner.
    if (eigenaar != nullptr) {
        auto* wielOmgeving = new WielOmgevingPerTaal(std::move(wiel), eigenaar);
        d.RegistreerInstantie(std::shared_ptr<WielOmgevingPerTaal>(wielOmgeving, [](WielOmgevingPerTaal*) {}));
    } else {
        d.RegistreerInstantie(std::make_shared<WielOmgevingPerTaal>(std::move(wiel)));
    }
    d.RegistreerInstantie<IPrintDialoog>(std::move(afdrukken));
}

int Program::Main(int argc, char* argv[], const DienstenAanpassing& aanpassing)
{
    const auto procesStart = std::chrono::steady_clock::now();
    Geheugen::HoudGroteBlokkenApart();
    const std::vector<std::string> argumenten(argv + std::min(argc, 1), argv + argc);

    WachtOpVoorgaandProcesIndienGevraagd(argumenten);
    if (!SingleInstanceGate::TryAcquire()) return 0;

    const Vlaggen vlaggen = LeesVlaggen(argumenten);
    SternwaldLog::Init();
    SternwaldLog::Info("=== MAIN START ===");
    InstalleerProcesHandlers();

    SternwaldLog::Info("WorkingDir: " + fs::current_path().string());
    SternwaldLog::Info("ProcessPath: " + ProgrammaPad());
    SternwaldLog::Info("BaseDirectory: " + ProgrammaMap());
    SternwaldLog::Info("HOME: " + Omgeving("HOME"));
    SternwaldLog::Info("APP_SANDBOX_CONTAINER_ID: " + Omgeving("APP_SANDBOX_CONTAINER_ID"));
    SternwaldLog::Info("PlatformCapabilities.IsGesandboxt: " + JaNee(PlatformCapabilities::IsGesandboxt()));

    auto kaal = PlatformServiceFabriek::Wikkel(PlatformServiceFabriek::BouwSoort, MaakKaal(), [](IPlatformService& k) {
        return PlatformServiceFabriek::AccDatabase(k);
    });
    SternwaldLog::Info("[Migratie] Database pad: " + kaal->GetDatabasePath());

    // Qt comes first, so the activation channel listens while the rest starts.
    QGuiApplication::setApplicationName(QStringLiteral("Vededuvezi"));
    QGuiApplication::setOrganizationName(QStringLiteral("Vededuvezi"));
    // The style's windows take light or dark from the system's palette (Thema) themselves.
    vdv::Vensterstijl::Kies();
    KiesTextureAtlas();
    KiesZonderDiepteBuffer();
    // A widget application, for the one widget window the program shows: the system's
    // print dialog (SysteemPrintDialoog).
    QApplication toepassing(argc, argv);
    // The instance lock may have had no place every start of this user finds; the lock on
    // the database's own folder keeps a second start off the same database all the same.
    if (const std::string dbMap = fs::path(kaal->GetDatabasePath()).parent_path().string();
        !SingleInstanceGate::NeemDatabaseSlot(dbMap)) {
        SternwaldLog::Error("[Opstart] Tweede start geweigerd: een ander proces van Sternwald gebruikt de database "
                            "al: " +
                            kaal->GetDatabasePath());
        ToonTweedeStartWeigering(*kaal);
        SternwaldLog::Close();
        SingleInstanceGate::Release();
        return 1;
    }
    ActivatieKanaal kanaal;
    kanaal.Luister(QString::fromStdString(SingleInstanceGate::HuidigeLocatie().KanaalPad));
    AfsluitSignalen signalen;
    QObject::connect(&signalen, &AfsluitSignalen::Ontvangen,
                     [](int signaal) { SternwaldLog::SetAfsluitReden("Signaal " + std::to_string(signaal)); });

    // The splash before everything the program loads (not in front of the acceptance build's
    // block notice, which stands alone).
    std::unique_ptr<SplashWindow> splash;
    if (!AccStart::Blokkeert(PlatformServiceFabriek::AccKeuze())) splash = ToonSplash(kanaal, signalen, procesStart);

    SternwaldLog::Info("ConfigureServices aanroepen...");
    auto platform = std::make_shared<DesktopPlatformService>(kaal);
    auto opstart = ConfigureServices(platform, SternwaldLog::Gedeeld());
    auto& d = *opstart.Diensten;
    // What the screens need to know of how the program was started, as a service of the
    // container (the screens take it from there, never from the program).
    const auto accKeuze = PlatformServiceFabriek::AccKeuze();
    d.RegistreerInstantie(std::make_shared<StartOpties>(
        StartOpties{vlaggen.Slangendrager, vlaggen.Diagnose, accKeuze && accKeuze->WeigertHerstel()}));
    if (aanpassing) aanpassing(d);
    SternwaldLog::Info("ServiceProvider gebouwd");
    Initialiseren(d, vlaggen.Diagnose);
    GeoServiceRegistratie::StartVoorladen(*d.Geef<IGeoService>(), SternwaldLog::Gedeeld());

    // The application object's own initialisation: the language and its culture, fonts,
    // the formatting hooks and the context every wheel is drawn with.
    auto instellingen = d.Geef<AppSettingsService>();
    // The maps' tile server follows its setting; the tile folder is tidied at start.
    TileFetcher::Gedeeld()->VolgInstellingen(instellingen);
    KiesStartTaal(*instellingen, *opstart.Platform);
    // Qt's own texts (its file dialogs among them) follow the language from here on.
    QtVertalingen qtTeksten;
    const QStringList families = Lettertypen::Installeer();
    SternwaldLog::Info("[Stijl] Lettertypen: " + families.join(QStringLiteral(", ")).toStdString());
    InstalleerOpmaakHaken(instellingen);
    RegistreerSchermDiensten(d, SternwaldLog::Gedeeld(), vlaggen.Slangendrager, std::make_shared<SysteemPrintDialoog>(),
                             &toepassing);

    int uitkomst = 0;
    bool poolLeeg = true;
    {
        QQmlApplicationEngine engine;
        // The module's layouts live in the resources under qrc:/qt/qml (Qt 6.4 does not look there by itself).
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QmlMeldingen::NaarLog(engine, SternwaldLog::Instance());
        App::Diensten diensten;
        diensten.Status = d.Geef<IDatabaseStatusService>();
        diensten.Instellingen = instellingen;
        diensten.Platform = opstart.Platform;
        diensten.Backup = d.Geef<IBackupService>();
        // The main window's dialogs open over it through the application's dialog host.
        IDialogHost* dialogHost = nullptr;
        diensten.MaakHoofdvensterViewModel = [container = opstart.Diensten, &dialogHost] {
            return HoofdvensterOpbouw::Maak(container, *dialogHost);
        };
        diensten.MaakHerstelViewModel = [container = opstart.Diensten, status = diensten.Status](IDialogHost& host) {
            const auto acc = PlatformServiceFabriek::AccKeuze();
            return std::make_unique<DatabaseHerstelViewModel>(
                DatabaseHerstelViewModel::Diensten::Uit(*container, status->Toestand(), SternwaldLog::LogPad(), host,
                                                        WerkPool::Gedeeld(), acc && acc->WeigertHerstel()));
        };
        std::weak_ptr<ServiceContainer> zwak = opstart.Diensten;
        diensten.HerinitialiseerDatabase = [zwak] {
            if (auto c = zwak.lock()) DatabaseOpstart::Initialiseer(*c);
        };
        diensten.AccKeuze = PlatformServiceFabriek::AccKeuze();
        diensten.MaakStadsLmtVraag = [container = opstart.Diensten](IDialogHost& host) {
            return std::make_unique<StadsLmtVraag>(StadsLmtVraag::Diensten::Uit(*container), host, WerkPool::Gedeeld());
        };
        App::Opties opties;
        opties.ProcesStart = procesStart;
        App app(engine, std::move(diensten), std::move(opties));
        platform->ZetDialogHost(&app.DialogHost());
        dialogHost = &app.DialogHost();
        QObject::connect(&kanaal, &ActivatieKanaal::ActivatieGevraagd, &app, &App::Activeer);
        app.Start(std::move(splash));
        uitkomst = QGuiApplication::exec();
        platform->ZetDialogHost(nullptr);
        // The event loop has ended (the exit backup runs on its own thread): every search and
        // computation still running is stopped and the pool poolLeeg while everything the
        // workers use (the services, the screens they report to) still lives.
        poolLeeg = WerkPool::RondAf(EindeWachtMs);
        app.WachtOpAfsluitBackup();
    }
    kanaal.Sluit();
    if (!poolLeeg) {
        // Work that did not stop: the services stay as they are under it, and the process
        // ends without destroying them (nor the statics), the exit backup made and the log
        // closed.
        SternwaldLog::Warn("[Afsluiten] Achtergrondwerk liep nog bij het afsluiten; het proces eindigt zonder de "
                           "diensten af te breken");
        SternwaldLog::Close();
        SingleInstanceGate::Release();
        std::_Exit(uitkomst);
    }
    SternwaldLog::Close();
    SingleInstanceGate::Release();
    return uitkomst;
}

} // namespace vdv
