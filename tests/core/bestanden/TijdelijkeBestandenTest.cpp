// The list of temporary files being written: what a stopped process left listed goes at
// the next start, and nothing else.
#include "core/bestanden/TijdelijkeBestanden.h"

#include "support/TijdelijkeMap.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace vdv {
namespace {

namespace fs = std::filesystem;

class TijdelijkeBestandenTest : public ::testing::Test {
protected:
    test::TijdelijkeMap map;
    fs::path lijst = map.Pad() / "data" / "tijdelijke-bestanden.lijst";
    void SetUp() override { TijdelijkeBestanden::ZetLijst(lijst); }
    void TearDown() override { TijdelijkeBestanden::ZetLijst({}); }
    std::string Lijst() const
    {
        std::ifstream in(lijst);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(TijdelijkeBestandenTest, AFileIsListedWhileItIsWritten)
{
    const auto tmp = map / "kaart.pdf.tmp";
    {
        const TijdelijkeBestanden::Aanmelding aanmelding(tmp);
        EXPECT_EQ(Lijst(), tmp + "\n");
        // The list is the user's alone, like the rest of the data folder.
        EXPECT_EQ(fs::status(lijst).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(Lijst(), "");
}

// The list as a process killed during three writes left it, with lines that name no
// temporary file of the program: only the listed temporary files that are still there go.
TEST_F(TijdelijkeBestandenTest, TheNextStartRemovesWhatAStoppedProcessLeftListed)
{
    const auto pdf = map / "kaart.pdf.tmp";
    const auto csv = map / "tabel.csv.tmp";
    const auto alWeg = map / "export.db.tmp";
    const auto eigen = map / "notities.txt";
    const auto doel = map / "doel.tmp";
    const auto link = map / "link.tmp";
    // What SQLite keeps beside a copy it writes goes with the listed file; beside a file
    // of the user's it stays.
    const auto journaal = map / "export.db.tmp-journal";
    const auto kopie = map / "kopie.db.tmp";
    const auto eigenJournaal = map / "notities.txt-journal";
    for (const auto& pad : {pdf, csv, eigen, doel, journaal, kopie, eigenJournaal}) std::ofstream(pad) << "inhoud";
    std::ofstream(kopie + "-wal") << "inhoud";
    fs::create_symlink(doel, link);
    fs::create_directories(lijst.parent_path());
    std::ofstream(lijst) << pdf << "\n"
                         << csv << "\n"
                         << alWeg << "\n"
                         << eigen << "\n"
                         << link << "\n"
                         << kopie << "\n"
                         << "relatief.tmp\n";
    {
        std::ofstream(map / "relatief.tmp") << "inhoud";
    }

    const auto weg = TijdelijkeBestanden::RuimOp();
    EXPECT_EQ(weg, (std::vector<fs::path>{pdf, csv, journaal, kopie, fs::path(kopie + "-wal")}));
    EXPECT_TRUE(fs::exists(eigenJournaal));
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(csv));
    EXPECT_TRUE(fs::exists(eigen));
    EXPECT_TRUE(fs::exists(doel));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::exists(map / "relatief.tmp"));
    EXPECT_EQ(Lijst(), "");
}

} // namespace
} // namespace vdv
