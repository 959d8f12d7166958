// The program's end while a long search runs, as a user ends it: the window's close control,
// File → Exit, or SIGTERM (the session ending). The program (Program::Main, with a hand on its
// window, desktop/programma/EindeProgramma.cpp) runs in a process of its own on a home folder
// with one person and her chart; once the search has run for a moment it is told to end.
// The program must then end at once, well within the bound of 2 seconds (to its last line,
// after main and every static it made; a leak sanitizer's scan of the process comes after
// that), and the process normally and with exit code 0, after the exit backup has run to its
// end. Before, a search still running when the
// event loop ended kept a worker in the engine while the services went: the process hung for 10
// seconds and died of SIGSEGV. When quitting from the menu, the session first adds a note (a
// change of the database), so the exit backup writes its copy while the search is stopped; the
// copy must be a sound database that holds the note.
//
// VDV_EINDE_PROGRAMMA=<path> runs another build of the program with its hand (the debug
// preset's, under the sanitizers; its LSAN_OPTIONS come from this process's environment).
#include "composition/DatabaseOpstart.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/models/entiteiten/Persoon.h"
#include "core/models/entiteiten/Radix.h"
#include "infrastructure/database/SqliteKopie.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteVerbinding.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <QElapsedTimer>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace vdv {
namespace {

namespace fs = std::filesystem;

// What the process may take to end once it was told to (a hang, not a speed).
constexpr qint64 EindeGrensMs = 2000;

struct Thuis {
    test::TijdelijkeMap map;
    int KaartId = 0;

    fs::path Home() const { return map.Pad() / "home"; }
    fs::path Log() const { return Home() / ".local/share/Sternwald/debug.log"; }
    fs::path Database() const { return Home() / "Documents/Sternwald/vededuvezi.db"; }

    // The database the program will find, with Anna born in Amsterdam on 21 June 1990, 12:00.
    Thuis()
    {
        fs::create_directories(Database().parent_path());
        fs::create_directories(map.Pad() / "run");
        ::chmod((map.Pad() / "run").c_str(), 0700);
        auto platform = std::make_shared<test::TestPlatform>(map.Pad() / "voorbereiding");
        platform->ZetDatabasePad(Database().string());
        auto opstart = DatabaseOpstart::Start(platform, std::make_shared<test::VastleggendeLogger>());
        auto persoon = std::make_shared<Persoon>();
        persoon->Voornaam = "Anna";
        auto kaart = std::make_shared<Radix>();
        kaart->PersoonId = opstart.Diensten->Geef<IPersonRepository>()->Add(persoon)->Id;
        kaart->Label = "Geboortekaart";
        kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::FromHours(0));
        kaart->TijdzoneId = "Europe/Amsterdam";
        kaart->Latitude = 52.37;
        kaart->Longitude = 4.89;
        kaart->Plaatsnaam = "Amsterdam";
        KaartId = opstart.Diensten->Geef<IRadixRepository>()->Add(kaart)->Id;
    }

    std::unique_ptr<QProcess> Start(const char* zoektocht, const char* afsluiten, const char* notitie) const
    {
        auto proces = std::make_unique<QProcess>();
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        for (const QString& naam : omgeving.keys())
            if (naam.startsWith(QLatin1String("XDG_"))) omgeving.remove(naam);
        omgeving.insert(QStringLiteral("HOME"), QString::fromStdString(Home().string()));
        omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString((map.Pad() / "run").string()));
        omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        omgeving.insert(QStringLiteral("VDV_ZOEKTOCHT"), QString::fromLatin1(zoektocht));
        omgeving.insert(QStringLiteral("VDV_AFSLUITEN"), QString::fromLatin1(afsluiten));
        omgeving.insert(QStringLiteral("VDV_KAART_ID"), QString::number(KaartId));
        if (notitie != nullptr) omgeving.insert(QStringLiteral("VDV_NOTITIE"), QString::fromUtf8(notitie));
        proces->setProcessEnvironment(omgeving);
        proces->setProcessChannelMode(QProcess::SeparateChannels);
        const QString programma = qEnvironmentVariable("VDV_EINDE_PROGRAMMA", QStringLiteral(VDV_EINDE_PROGRAMMA));
        proces->start(programma, {});
        EXPECT_TRUE(proces->waitForStarted(60000));
        return proces;
    }

    std::string LogTekst() const
    {
        std::ifstream in(Log());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// Reads the process's standard error until a line of the hand comes; that line, or empty
// when the process ended (or said nothing) within the minute.
std::string WachtOpHand(QProcess& proces, std::string& gelezen)
{
    QElapsedTimer tijd;
    tijd.start();
    while (tijd.elapsed() < 120000) {
        gelezen += proces.readAllStandardError().toStdString();
        for (const char* regel : {"einde: zoekt", "einde: mislukt"}) {
            if (const auto p = gelezen.find(regel); p != std::string::npos)
                return gelezen.substr(p, gelezen.find('\n', p) - p);
        }
        if (proces.state() == QProcess::NotRunning) return {};
        proces.waitForReadyRead(100);
    }
    return {};
}

class ProgrammaEindeTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgrammaEindeTest, QuittingDuringTheSearchEndsTheProcessAtOnceAfterTheExitBackup)
{
    for (const char* afsluiten : {"venster", "menu", "signaal"}) {
        SCOPED_TRACE(afsluiten);
        // Quitting from the menu follows a change of the database: the exit backup has work.
        const bool gewijzigd = std::string(afsluiten) == "menu";
        const char* notitie = gewijzigd ? "Consult \u00e9\u00e9n" : nullptr;
        Thuis thuis;
        auto proces = thuis.Start(GetParam(), afsluiten, notitie);
        std::string gelezen;
        const std::string hand = WachtOpHand(*proces, gelezen);
        ASSERT_EQ(hand, "einde: zoekt") << gelezen << thuis.LogTekst();
        QElapsedTimer einde;
        einde.start();
        if (std::string(afsluiten) == "signaal") proces->terminate();
        // The program's end is its last line, once everything it made is gone; a leak sanitizer
        // scans the process after it, which the bound does not hold.
        qint64 ms = -1;
        while (ms < 0 && einde.elapsed() < 30000) {
            gelezen += proces->readAllStandardError().toStdString();
            if (gelezen.find("einde: weg") != std::string::npos)
                ms = einde.elapsed();
            else if (proces->state() == QProcess::NotRunning)
                break;
            else
                proces->waitForReadyRead(5);
        }
        // (waitForFinished is false for a process that has ended already.)
        const bool geeindigd = proces->state() == QProcess::NotRunning || proces->waitForFinished(30000);
        const qint64 weg = einde.elapsed();
        if (!geeindigd) proces->kill();
        ASSERT_TRUE(geeindigd) << thuis.LogTekst();
        gelezen += proces->readAllStandardError().toStdString();
        if (ms < 0 && gelezen.find("einde: weg") != std::string::npos) ms = weg;
        std::printf("[ einde ] %s, %s: %lld ms (process gone after %lld ms)\n", GetParam(), afsluiten,
                    static_cast<long long>(ms), static_cast<long long>(weg));
        ASSERT_GE(ms, 0) << "the program did not reach its end\n" << gelezen;
        EXPECT_LT(ms, EindeGrensMs) << thuis.LogTekst();
        EXPECT_EQ(proces->exitStatus(), QProcess::NormalExit) << gelezen;
        EXPECT_EQ(proces->exitCode(), 0) << gelezen;

        // The exit backup ran to its end: a copy of the changed database, or none when the
        // session changed nothing.
        const std::string log = thuis.LogTekst();
        const auto backup = log.find("[Backup] Start: reden=BijAfsluiten");
        ASSERT_NE(backup, std::string::npos) << log;
        const std::string aangemaakt = "[Backup] Aangemaakt: ";
        const auto gemaakt = log.find(aangemaakt, backup);
        if (gewijzigd) {
            ASSERT_NE(gemaakt, std::string::npos) << log;
            const auto begin = gemaakt + aangemaakt.size();
            const std::string kopie = log.substr(begin, log.find(" (", begin) - begin);
            EXPECT_NE(kopie.find("_BijAfsluiten.db"), std::string::npos) << kopie;
            ASSERT_TRUE(fs::is_regular_file(kopie)) << kopie;
            EXPECT_EQ(SqliteKopie::IntegriteitsCheck(kopie), "ok");
            auto verbinding = SqliteVerbinding::OpenDirect(kopie, SqliteVerbinding::Modus::Onveranderlijk);
            SqliteOpdracht vraag(*verbinding,
                                 "SELECT COUNT(*) FROM Logboeknotities WHERE RadixId = $id AND Titel = $titel");
            vraag.Param("$id", std::int64_t{thuis.KaartId});
            vraag.Param("$titel", std::string(notitie));
            EXPECT_EQ(vraag.ScalarInt64(), 1);
        } else {
            EXPECT_EQ(gemaakt, std::string::npos) << log;
            EXPECT_NE(log.find("[Backup] Overgeslagen (BijAfsluiten)", backup), std::string::npos) << log;
        }
        EXPECT_EQ(log.find("Afsluitbackup"), std::string::npos) << log;
        EXPECT_EQ(log.find("[Afsluiten] Achtergrondwerk liep nog"), std::string::npos) << log;
    }
}

INSTANTIATE_TEST_SUITE_P(Zoektochten, ProgrammaEindeTest,
                         ::testing::Values("lunaar", "solaar", "transits", "levenslijn", "wereldcycli",
                                           "cyclocartografie"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

} // namespace
} // namespace vdv
