// Measures the program's start against empty Qt Quick windows, each in a process of its own,
// in turns: a bare QQuickWindow ("leeg") and an empty QML Window loaded by a
// QQmlApplicationEngine ("leegqml", the peer of a program that loads QML) and the least a
// program of Qt Quick Controls shows, a menu bar, a label, a button and a text field
// ("leegcontrols", the peer that draws text), each in a QGuiApplication with the program's
// controls style selected. Of each it reports the time
// from starting the process to the first frame of its first window (the splash; the empty
// window), the processor time the process had used by then, and the memory once the
// program's main window (the empty window) has been on screen for a second: resident
// (VmRSS) and its peak (VmHWM) from /proc/self/status, and the proportional set size (Pss,
// shared pages divided among the processes that map them) from /proc/self/smaps_rollup. The
// program starts as a first start does, on an empty user database in a temporary home.
//
// The empty windows run in build/<preset>/bench/vdv_leeg_venster, a program that links Qt
// Quick alone, when it is there (else in this program, which carries all of the program's
// libraries and is then no bare Qt Quick process).
//
// With a number of persons the program also starts, in the same turns, on a user database
// of that many persons built in its temporary home ("groot"): three charts each with their
// cached positions and cusps, in twenty folders and ten subfolders (every tenth person in
// none), the daily backup already made today. Of it the program reports, besides the first
// frames, when its side bar had filled (the side bar not busy with rows to show), and its
// memory a second after that.
//
//   vdv_opstart_proef [rounds] [WxH] [persons]
//   (default 5 rounds and the empty windows at the splash's size, 734x550; 1280x800, the main
//   window's size, compares the memory at an equal size; under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x800x24" build/ci/tests/vdv_opstart_proef 5 1280x800 100000)
//
// It prints a line per process and the medians. The program reads its resources beside its
// executable: a link "resources" beside this one to the build's bin/resources is made when
// it is missing.
#include "core/interfaces/IPlatformService.h"
#include "desktop/proef/OpstartMeten.h"
#include "desktop/shell/Program.h"
#include "desktop/shell/SplashWindow.h"
#include "desktop/stijl/Vensterstijl.h"
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteConnectionFactory.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteVerbinding.h"
#include "infrastructure/repositories/RadixMapper.h"
#include "platform/linux/LinuxPlatformService.h"
#include "services/settings/AppSettingsService.h"

#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <chrono>
#include <sys/wait.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

namespace {

namespace fs = std::filesystem;
using namespace vdv::opstartmeten;

// The main window's side bar has filled: it is there, not busy, and has rows to show.
bool ZijbalkGevuld(QWindow* venster)
{
    const auto eigenschap = [](QObject* o, const char* naam) {
        return o != nullptr ? o->property(naam).value<QObject*>() : nullptr;
    };
    QObject* zijbalk = eigenschap(eigenschap(venster, "vm"), "sidebarVm");
    QObject* regels = eigenschap(zijbalk, "regels");
    return regels != nullptr && !zijbalk->property("isBezig").toBool() && regels->property("count").toInt() > 0;
}

// Started inside the program's own application object: the splash paints on the processor
// and says when its frame is on screen. On a database of persons the memory is taken once
// the side bar has filled.
bool programmaBewaakt = false;
void BewaakProgramma()
{
    if (!programmaBewaakt) return;
    GereedToets gereed;
    if (std::getenv("VDV_OPSTART_ZIJBALK") != nullptr) gereed = ZijbalkGevuld;
    Bewaak(
        QStringLiteral("splash"), QStringLiteral("hoofdvenster"),
        [](QWindow* venster, std::function<void()> f) {
            auto* splash = qobject_cast<vdv::SplashWindow*>(venster);
            if (splash != nullptr)
                QObject::connect(splash, &vdv::SplashWindow::getekend, splash, f, Qt::DirectConnection);
            return splash != nullptr;
        },
        gereed);
}
Q_COREAPP_STARTUP_FUNCTION(BewaakProgramma)

int Programma(int argc, char** argv)
{
    programmaBewaakt = true;
    return vdv::Program::Main(argc, argv);
}

// The program's own paths in a home of its own (no XDG variables, as the started
// processes have none).
std::shared_ptr<vdv::IPlatformService> PlatformIn(const fs::path& home)
{
    vdv::LinuxPlatformService::Systeem systeem;
    systeem.Omgeving = [](std::string_view) { return std::optional<std::string>(); };
    systeem.Home = home.string();
    return std::make_shared<vdv::LinuxPlatformService>("Vededuvezi", "Sternwald", std::move(systeem));
}

// A user database of `aantal` persons in `home` (the program's place for it there), built
// once and copied into each home.
fs::path BouwGroteDatabase(int aantal, const fs::path& home)
{
    using namespace vdv;
    const auto platform = PlatformIn(home);
    auto factory = std::make_shared<SqliteConnectionFactory>(platform);
    SchemaInitializer schema(factory);
    schema.CreateSchemaIfMissing();
    schema.PasWalToePersistent();

    std::vector<PuntPositie> posities;
    for (int i = 0; i < 40; ++i)
        posities.push_back({.Punt = static_cast<AstroPoint>(i < 10 ? i : 100 + i % 4),
                            .Longitude = 12.345678901 * i,
                            .Latitude = -1.23456789,
                            .Distance = 1.0123456789,
                            .Speed = 0.98765432});
    std::vector<HuisCusp> huizen;
    for (int h = 1; h <= 12; ++h) huizen.push_back({.Huis = h, .Longitude = 30.123456789 * h});
    const auto posJson = *RadixMapper::SerializePosities(Lijst<PuntPositie>(posities));
    const auto huisJson = *RadixMapper::SerializeHuizen(Lijst<HuisCusp>(huizen));

    static const char* const voornamen[] = {"Jan",   "Johanna", "Pieter", "Anna",   "Kees",  "Marije", "Willem",
                                            "Sanne", "Hendrik", "Femke",  "Joris",  "Lotte", "Bram",   "Émile",
                                            "Daan",  "Ineke",   "Gerrit", "Sophie", "Ruud",  "Noor"};
    static const char* const achternamen[] = {"de Vries", "Jansen",  "Bakker", "Visser",   "Smit",   "Meijer",
                                              "de Boer",  "Mulder",  "Bos",    "Vos",      "Peters", "Hendriks",
                                              "Dekker",   "Brouwer", "de Wit", "Dijkstra", "Smits",  "de Graaf",
                                              "van Dijk", "Jonker",  "Kok",    "Willems",  "Prins",  "Huisman"};
    auto c = SqliteVerbinding::OpenDirect(platform->GetDatabasePath(), SqliteVerbinding::Modus::LezenSchrijven);
    c->Exec("BEGIN");
    for (int m = 1; m <= 30; ++m) {
        SqliteOpdracht map(*c, "INSERT INTO Mappen (Id, Naam, ParentMapId) VALUES ($Id, $Naam, $Ouder)");
        map.Param("$Id", m);
        map.Param("$Naam", "Map " + std::to_string(m));
        map.Param("$Ouder", m > 20 ? SqliteWaarde(std::int64_t{m - 20}) : SqliteWaarde());
        map.VoerUit();
    }
    for (int i = 1; i <= aantal; ++i) {
        SqliteOpdracht p(*c, "INSERT INTO Personen (Id, Voornaam, Achternaam, AangemaaktOp, MapId) VALUES ($Id, $V, "
                             "$A, '2024-01-01T10:00:00.0000000Z', $Map)");
        p.Param("$Id", i);
        p.Param("$V", std::string(voornamen[i % 20]));
        p.Param("$A", std::string(achternamen[(i / 20) % 24]) + " " + std::to_string(i));
        p.Param("$Map", i % 10 != 0 ? SqliteWaarde(std::int64_t{1 + i % 30}) : SqliteWaarde());
        p.VoerUit();
        for (const char* type : {"Geboortekaart", "Transit", "ZonneReturn"}) {
            SqliteOpdracht k(*c, "INSERT INTO Horoscopen (PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, "
                                 "Latitude, Longitude, Hoogte, Plaatsnaam, Posities, Huizen, Asc, Mc, AangemaaktOp, "
                                 "BerekendOp) VALUES ($P, $T, 'Radix', '1980-05-17T06:30:00.0000000+02:00', "
                                 "'Europe/Amsterdam', 52.37, 4.89, 0, 'Amsterdam', $Pos, $Huis, 123.4, 33.3, "
                                 "'2024-01-01T10:00:00.0000000Z', '2024-01-01T10:00:00.0000000Z')");
            k.Param("$P", i);
            k.Param("$T", type);
            k.Param("$Pos", posJson);
            k.Param("$Huis", huisJson);
            k.VoerUit();
        }
    }
    c->Exec("COMMIT");
    // At rest: the log merged into the file, as after the last connection closed.
    c->Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    return platform->GetDatabasePath();
}

// The prepared database in the program's place in `home`, the daily backup marked as made.
void ZetGroteDatabase(const fs::path& database, const fs::path& home)
{
    const auto platform = PlatformIn(home);
    fs::copy_file(database, platform->GetDatabasePath());
    vdv::AppSettingsService(platform).MarkeerDagelijkseBackupGedaan(vdv::DateTime::Now());
}

struct Meting {
    double frame = -1, rss = -1, piek = -1, processor = -1, pss = -1, venster = -1, gereed = -1;
};

Meting Start(const std::string& exe, const char* soort, const fs::path& home, bool zijbalk = false)
{
    int buis[2];
    if (::pipe(buis) != 0) return {};
    const std::string start = std::to_string(NuNs());
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::dup2(buis[1], 1);
        ::close(buis[0]);
        ::setenv("VDV_START_NS", start.c_str(), 1);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) ::unsetenv(v);
        if (zijbalk) ::setenv("VDV_OPSTART_ZIJBALK", "1", 1);
        ::execl(exe.c_str(), exe.c_str(), soort, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(buis[1]);
    std::string uit;
    char blok[512];
    for (ssize_t n; (n = ::read(buis[0], blok, sizeof blok)) > 0;) uit.append(blok, static_cast<std::size_t>(n));
    ::close(buis[0]);
    int toestand = 0;
    ::waitpid(kind, &toestand, 0);
    Meting m;
    const auto regel = uit.rfind("eerste_frame_ms=");
    if (regel != std::string::npos)
        std::sscanf(uit.c_str() + regel,
                    "eerste_frame_ms=%lf rss_mib=%lf piek_mib=%lf processor_ms=%lf pss_mib=%lf venster_ms=%lf "
                    "gereed_ms=%lf",
                    &m.frame, &m.rss, &m.piek, &m.processor, &m.pss, &m.venster, &m.gereed);
    return m;
}

double Mediaan(std::vector<double> v)
{
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string soort = argc > 1 ? argv[1] : "";
    if (soort == "leeg") return LeegVenster(argc, argv);
    if (soort == "leegqml" || soort == "leegcontrols")
        return LeegQmlVenster(
            argc, argv, [] { vdv::Vensterstijl::Kies(); }, soort);
    if (soort == "programma") return Programma(1, argv);

    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const fs::path leeg = LeegVensterProgramma();
    std::error_code ec;
    std::printf("empty windows in %s\n", leeg.c_str());

    const int rondes = soort.empty() ? 5 : std::max(1, std::atoi(soort.c_str()));
    if (argc > 2) ::setenv("VDV_LEEG_MAAT", argv[2], 1);
    const int personen = argc > 3 ? std::max(0, std::atoi(argv[3])) : 0;

    fs::path sjabloonMap;
    fs::path groteDatabase;
    if (personen > 0) {
        std::string sjabloon = (fs::temp_directory_path() / "vdv-opstartproef-db-XXXXXX").string();
        if (::mkdtemp(sjabloon.data()) == nullptr) return 1;
        sjabloonMap = sjabloon;
        const auto begin = std::chrono::steady_clock::now();
        groteDatabase = BouwGroteDatabase(personen, sjabloonMap);
        std::printf("database of %d persons built in %.1f s (%.1f MiB)\n", personen,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(),
                    static_cast<double>(fs::file_size(groteDatabase)) / (1024.0 * 1024.0));
    }

    const int soortAantal = personen > 0 ? 5 : 4;
    const char* soorten[5] = {"leeg", "leegqml", "leegcontrols", "programma", "groot"};
    constexpr int programma = 3;
    std::vector<double> frames[5], rss[5], piek[5], processor[5], pss[5], venster[5], gereed[5];
    for (int r = 0; r < rondes; ++r) {
        for (int s = 0; s < soortAantal; ++s) {
            std::string sjabloon = (fs::temp_directory_path() / "vdv-opstartproef-XXXXXX").string();
            if (::mkdtemp(sjabloon.data()) == nullptr) return 1;
            const bool groot = s == 4;
            if (groot) ZetGroteDatabase(groteDatabase, sjabloon);
            const Meting m =
                Start((s < programma ? leeg : exe).string(), groot ? "programma" : soorten[s], sjabloon, groot);
            fs::remove_all(sjabloon, ec);
            std::printf("%-12s first frame %7.1f ms (processor %6.1f ms)  resident %6.1f MiB  peak %6.1f MiB  "
                        "pss %6.1f MiB",
                        soorten[s], m.frame, m.processor, m.rss, m.piek, m.pss);
            if (s >= programma) std::printf("  main window %7.1f ms", m.venster);
            if (groot) std::printf("  side bar filled %7.1f ms", m.gereed);
            std::printf("\n");
            if (m.frame < 0) return 1;
            frames[s].push_back(m.frame);
            processor[s].push_back(m.processor);
            rss[s].push_back(m.rss);
            piek[s].push_back(m.piek);
            pss[s].push_back(m.pss);
            venster[s].push_back(m.venster);
            gereed[s].push_back(m.gereed);
        }
    }
    if (!sjabloonMap.empty()) fs::remove_all(sjabloonMap, ec);
    std::printf("medians:\n");
    for (int s = 0; s < soortAantal; ++s) {
        std::printf("  %-12s first frame %7.1f ms (processor %6.1f ms)  resident %6.1f MiB (peak %6.1f)  pss %6.1f MiB",
                    soorten[s], Mediaan(frames[s]), Mediaan(processor[s]), Mediaan(rss[s]), Mediaan(piek[s]),
                    Mediaan(pss[s]));
        if (s >= programma) std::printf("  main window %7.1f ms", Mediaan(venster[s]));
        if (s == 4) std::printf("  side bar filled %7.1f ms", Mediaan(gereed[s]));
        std::printf("\n");
    }
    const int p = programma;
    for (int s = 0; s < p; ++s)
        std::printf("program against %s: first frame %.2f x (processor time %.2f x), memory after start %+.1f MiB "
                    "resident, %+.1f MiB pss\n",
                    soorten[s], Mediaan(frames[p]) / Mediaan(frames[s]), Mediaan(processor[p]) / Mediaan(processor[s]),
                    Mediaan(rss[p]) - Mediaan(rss[s]), Mediaan(pss[p]) - Mediaan(pss[s]));
    if (personen > 0)
        std::printf("program with %d persons: %.1f MiB resident once its side bar filled (%+.1f MiB over the empty "
                    "database), main window %+.0f ms and side bar %+.0f ms after the empty database's main window\n",
                    personen, Mediaan(rss[4]), Mediaan(rss[4]) - Mediaan(rss[p]),
                    Mediaan(venster[4]) - Mediaan(venster[p]), Mediaan(gereed[4]) - Mediaan(venster[p]));
    return 0;
}
