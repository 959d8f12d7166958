// CSV cells and the CSV file: what a spreadsheet reads back. The reference reader is
// Python's csv module, which handles quoting as spreadsheets do; a cell that starts a
// formula must come back with its apostrophe in front.
#include "core/base/Fouten.h"
#include "desktop/diensten/CsvBestandSchrijver.h"
#include "desktop/diensten/CsvCel.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using test::TijdelijkeMap;
using test::VastleggendeLogger;

// Binary mode, so that the byte-order mark and the line ends are compared exactly as they lie on
// disk.
std::string LeesBytes(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The rows as Python's csv module reads the file (utf-8-sig drops the byte-order mark).
std::vector<std::vector<std::string>> LeesMetPython(const fs::path& pad, char scheiding)
{
    // newline='' leaves line breaks inside quoted cells to the csv module. The rows come back as
    // JSON because cells may hold separators, quotes and line breaks that plain output could not
    // tell apart. The separator stands in quotes, as a bare semicolon would end the shell command.
    const std::string opdracht = "python3 -c \"import csv,json,sys; "
                                 "f=open(sys.argv[1], newline='', encoding='utf-8-sig'); "
                                 "print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\" '" +
                                 pad.string() + "' '" + std::string(1, scheiding) + "'";
    FILE* pijp = popen(opdracht.c_str(), "r");
    std::string uit;
    char blok[4096];
    // Reads until the pipe is empty before closing it; closing earlier could cut Python off while
    // it still writes and give a failing exit status.
    for (std::size_t n; (n = std::fread(blok, 1, sizeof blok, pijp)) > 0;) uit.append(blok, n);
    EXPECT_EQ(pclose(pijp), 0) << uit;
    return nlohmann::json::parse(uit).get<std::vector<std::vector<std::string>>>();
}

TEST(CsvCelTest, FormulaStartsGetAnApostropheAndSpecialCellsAreQuoted)
{
    struct Geval {
        std::optional<std::string> In;
        char Scheiding;
        std::string Verwacht;
    };
    // The apostrophe goes in first and the quoting follows: @x;y becomes '@x;y and is then wrapped
    // whole because of the semicolon. Quoting depends on the separator in use, so a,b stays bare
    // with a semicolon and is wrapped with a comma. A leading space, vertical tab or form feed
    // does not count as a formula start, but a tab or line feed does. No value and an empty text
    // both give an empty cell.
    const std::vector<Geval> gevallen{
        {std::nullopt, ';', ""},
        {"", ';', ""},
        {"Zon", ';', "Zon"},
        {"=SUM(A1)", ';', "'=SUM(A1)"},
        {"-5", ';', "'-5"},
        {"+31 6", ';', "'+31 6"},
        {"\tTab", ';', "'\tTab"},
        {"a;b", ';', "\"a;b\""},
        {"a,b", ';', "a,b"},
        {"a,b", ',', "\"a,b\""},
        {"zeg \"hoi\"", ';', "\"zeg \"\"hoi\"\"\""},
        {"@x;y", ';', "\"'@x;y\""},
        {" =1", ';', " =1"},
        {"\vV", ';', "\vV"},
        {"\fF", ';', "\fF"},
        {"regel\nnieuw", ';', "\"regel\nnieuw\""},
        {"\nbegin", ';', "\"'\nbegin\""},
    };
    for (const auto& g : gevallen) {
        // The view points into the text held by the table, which outlives the call.
        const auto in = g.In ? std::optional<std::string_view>(*g.In) : std::nullopt;
        EXPECT_EQ(CsvCel::Veilig(in, g.Scheiding), g.Verwacht) << (g.In ? *g.In : "<geen>");
    }
    // An empty text has no first character to judge. The carriage return is checked here because
    // no case in the table starts with one.
    EXPECT_FALSE(CsvCel::BegintMetFormuleteken(""));
    EXPECT_TRUE(CsvCel::BegintMetFormuleteken("\r"));
}

TEST(CsvBestandSchrijverTest, ASpreadsheetReaderGetsBackEveryCellWithTheFormulaGuard)
{
    TijdelijkeMap map;
    const fs::path pad = map / "export.csv";
    const std::vector<std::vector<std::string>> cellen{
        {"Punt", "Lengte", "Opmerking"},
        {"Zon", "-5", "=HYPERLINK(\"x\")"},
        {"Maan ☽", "12;30", "regel één\nregel twee"},
        {"@Mars", "", " gewoon"},
    };
    // Cells are made ready one by one and the separators added afterwards. That way the semicolon
    // inside 12;30 is quoted while those between the cells keep their meaning.
    std::string tekst;
    for (const auto& rij : cellen) {
        for (std::size_t i = 0; i < rij.size(); ++i) {
            if (i > 0) tekst += ';';
            tekst += CsvCel::Veilig(rij[i], ';');
        }
        tekst += '\n';
    }
    VastleggendeLogger logger;
    ASSERT_TRUE(CsvBestandSchrijver::Schrijf([&] { return std::optional<std::string>(pad.string()); }, tekst, logger));

    const std::string bytes = LeesBytes(pad);
    ASSERT_GE(bytes.size(), 3u);
    // Checked on the raw bytes, since the Python reader drops this UTF-8 mark without a word.
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_FALSE(fs::exists(pad.string() + ".tmp"));

    const auto gelezen = LeesMetPython(pad, ';');
    // Differs from the input in three cells: -5, the HYPERLINK formula and @Mars carry an
    // apostrophe. The reader takes it as ordinary text, so it shows up here.
    const std::vector<std::vector<std::string>> verwacht{
        {"Punt", "Lengte", "Opmerking"},
        {"Zon", "'-5", "'=HYPERLINK(\"x\")"},
        {"Maan ☽", "12;30", "regel één\nregel twee"},
        {"'@Mars", "", " gewoon"},
    };
    EXPECT_EQ(gelezen, verwacht);
    EXPECT_TRUE(logger.Regels().empty());
}

// A written export says where it went; a cancelled one says nothing.
TEST(CsvBestandSchrijverTest, TheOutcomeSaysWhereTheFileWent)
{
    // The outcome makes its text from the strings of the current language, so the language is
    // fixed before comparing with a literal sentence.
    test::Taal en("en");
    TijdelijkeMap map;
    VastleggendeLogger logger;
    const fs::path pad = map.Pad() / "tabel.csv";
    const auto geschreven =
        CsvBestandSchrijver::SchrijfNaarKeuze([&] { return std::optional<std::string>(pad.string()); }, "a\n", logger);
    EXPECT_EQ(geschreven.Tekst(LocalizationService::Instance().Strings()), "CSV saved: " + pad.string());
    const auto geannuleerd =
        CsvBestandSchrijver::SchrijfNaarKeuze([] { return std::optional<std::string>(); }, "a\n", logger);
    EXPECT_EQ(geannuleerd.Tekst(LocalizationService::Instance().Strings()), "");
}

TEST(CsvBestandSchrijverTest, ACancelledChooserWritesNothing)
{
    TijdelijkeMap map;
    VastleggendeLogger logger;
    // Cancelling in the chooser counts as success: true without a file and without a log line, so
    // true alone does not prove that something was written.
    EXPECT_TRUE(CsvBestandSchrijver::Schrijf([] { return std::optional<std::string>(); }, "a;b\n", logger));
    EXPECT_TRUE(fs::is_empty(map.Pad()));
    EXPECT_TRUE(logger.Regels().empty());
}

// A write that fails halfway (the file size limit stands in for a full disk) reports
// false and leaves the earlier export of that name whole.
TEST(CsvBestandSchrijverTest, AFailedWriteKeepsTheEarlierFile)
{
    TijdelijkeMap map;
    const fs::path pad = map / "export.csv";
    {
        std::ofstream oud(pad, std::ios::binary);
        oud << "oud;bestand\n";
    }
    // 64 KiB against the limit of 1024 bytes set below, so the write cannot finish.
    const std::string groot(64 * 1024, 'x');
    VastleggendeLogger logger;

    rlimit vorige{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorige), 0);
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with EFBIG, which the writer can then report.
    const auto vorigeHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = vorige;
    // Lowers the soft limit and leaves the hard one alone, so that the process may raise it again
    // afterwards without extra rights.
    klein.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    const CsvUitkomst uitkomst =
        CsvBestandSchrijver::SchrijfNaarKeuze([&] { return std::optional<std::string>(pad.string()); }, groot, logger);
    // The limit and the signal handling hold for the whole process. They are put back before the
    // checks, so that later writes by the test program do not run into them.
    setrlimit(RLIMIT_FSIZE, &vorige);
    std::signal(SIGXFSZ, vorigeHandler);

    EXPECT_FALSE(uitkomst.Gelukt);
    // The screen's line names the file and the reason (EFBIG counts as a full disk).
    {
        test::Taal en("en");
        EXPECT_EQ(uitkomst.Tekst(LocalizationService::Instance().Strings()),
                  "export.csv could not be saved: the disk is full.");
    }
    // The old content is still whole although the new write had begun, so the target itself must
    // not be opened for writing until the new content is complete.
    EXPECT_EQ(LeesBytes(pad), "oud;bestand\n");
    EXPECT_FALSE(fs::exists(pad.string() + ".tmp"));
    const auto fouten = logger.Met("ERROR", "[Export] CSV schrijven mislukt - ");
    ASSERT_EQ(fouten.size(), 1u);
    // The line names the file, not the folders it lies in.
    EXPECT_EQ(fouten[0].Tekst.find(map.Pad().string()), std::string::npos);
}

TEST(CsvBestandSchrijverTest, AStopBeforeTheRenameLeavesTheTargetAlone)
{
    TijdelijkeMap map;
    const fs::path pad = map / "export.csv";
    {
        std::ofstream oud(pad, std::ios::binary);
        oud << "oud\n";
    }
    std::stop_source stop;
    stop.request_stop();
    VastleggendeLogger logger;
    // A stop through the token comes out as an exception, unlike a cancelled chooser, which
    // returns true, and a failed write, which returns false. The token is already stopped when the
    // call starts.
    EXPECT_THROW(CsvBestandSchrijver::Schrijf([&] { return std::optional<std::string>(pad.string()); }, "nieuw\n",
                                              logger, stop.get_token()),
                 GeannuleerdFout);
    EXPECT_EQ(LeesBytes(pad), "oud\n");
    EXPECT_FALSE(fs::exists(pad.string() + ".tmp"));
}

} // namespace
} // namespace vdv
