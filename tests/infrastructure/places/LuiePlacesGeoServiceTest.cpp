// The lazily loaded place search, its fall-back to the do-nothing service, the start-up
// registration and the credit reader.
#include "infrastructure/places/LuiePlacesGeoService.h"

#include "PlacesFixture.h"
#include "infrastructure/places/GeoServiceRegistratie.h"
#include "infrastructure/places/NullGeoService.h"
#include "infrastructure/places/PlacesAttributieLezer.h"
#include "infrastructure/places/PlacesGeoService.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace vdv {
namespace {

using test::TijdelijkeMap;
using test::VastleggendeLogger;
using testhulp::FixtureOpties;
using testhulp::MaakPlacesDb;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The digest as coreutils computes it, independent of our own SHA-256 code.
std::string Sha256sum(const std::string& pad)
{
    // If popen gives a null pipe, or the command prints nothing on its standard output, this stays
    // empty and the caller gets an empty string, not an error. The test that checks the length
    // relies on that.
    std::string uit;
    if (FILE* p = ::popen(("sha256sum '" + pad + "'").c_str(), "r")) {
        std::array<char, 128> buf{};
        while (std::fgets(buf.data(), buf.size(), p) != nullptr) uit += buf.data();
        ::pclose(p);
    }
    // sha256sum prints the 64 hex digits first and the file name after them, so the cut drops the
    // name. On a shorter text substr from 0 returns what there is and does not throw.
    return uit.substr(0, 64);
}

// A well-formed digest of 64 hex digits that does not belong to the fixture file: the load gets as
// far as comparing digests, unlike with the malformed "abc" further down.
constexpr const char* AbcDigest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

class LuieGeo : public ::testing::Test {
protected:
    void SetUp() override
    {
        MaakPlacesDb(pad_, {},
                     {{.Id = 2745912, .Name = "Utrecht", .Lat = 52.09083, .Lon = 5.12222, .Inwoners = 290529},
                      {.Id = 2759821, .Name = "Amersfoort", .Lat = 52.155, .Lon = 5.3875, .Inwoners = 139914}});
    }

    std::size_t Aantal(std::string_view niveau, std::string_view deel) const
    {
        return logger_->Met(niveau, deel).size();
    }

    // Declared before pad_, which is built from it: members are initialised in the order of
    // declaration.
    TijdelijkeMap map_;
    std::string pad_ = map_ / "geonames.db";
    std::shared_ptr<VastleggendeLogger> logger_ = std::make_shared<VastleggendeLogger>();
};

TEST_F(LuieGeo, JuisteDigestLaadtDePlaatsenzoeker)
{
    const std::string digest = Sha256sum(pad_);
    // Stops here when the tool gave no digest; otherwise the service would get a malformed one and
    // the failures below would point at the wrong cause.
    ASSERT_EQ(digest.size(), 64U);
    LuiePlacesGeoService service(pad_, digest, logger_);
    EXPECT_TRUE(logger_->Regels().empty()); // nothing happens before the first need
    ASSERT_EQ(service.Search("Utrecht", 5).size(), 1U);
    EXPECT_FALSE(service.IsBeschadigd());
    // Not the exact position: the stored place is 0.005 degrees of latitude and 0.0025 of
    // longitude away, so this asks for the nearest place and not for an equal one.
    EXPECT_EQ(service.GetByCoordinates(52.16, 5.39).value_or(GeoResultaat{}).Name, "Amersfoort");
    EXPECT_EQ(Aantal("INFO", "[Geo] SHA-256 verificatie actief: " + digest.substr(0, 8) + "..."), 1U);
    EXPECT_EQ(Aantal("INFO", "[Geo] GeoService geladen: PlacesGeoService"), 1U);
    EXPECT_TRUE(logger_->Met("ERROR").empty());
}

TEST_F(LuieGeo, AfwijkendeDigestWordtDeNietsdoendeDienstMetSecurityRegel)
{
    LuiePlacesGeoService service(pad_, std::string(AbcDigest), logger_);
    EXPECT_TRUE(service.IsBeschikbaar()); // not loaded yet: asking does not wait for the load
    EXPECT_FALSE(service.IsBeschadigd());
    // The first search starts the load and waits for its outcome, which is why both flags asked
    // above have changed when they are asked again below.
    EXPECT_THAT(service.Search("Utrecht", 5), IsEmpty());
    // The empty answer is no search that found nothing: the service says it has no database,
    // and that it has one it could not read.
    EXPECT_FALSE(service.IsBeschikbaar());
    EXPECT_TRUE(service.IsBeschadigd());
    EXPECT_EQ(service.GetByCoordinates(52.09, 5.12), std::nullopt);
    int steden = 0;
    service.EnumereerSteden([&](const GeoResultaat&) { return ++steden > 0; }, 0);
    EXPECT_EQ(steden, 0);
    EXPECT_THAT(service.Search("Amersfoort", 5), IsEmpty());
    EXPECT_FALSE(service.IsBeschikbaar());

    const auto security = logger_->Met(
        "ERROR", "[Security] !!! geonames.db SHA-256 mismatch — bestand mogelijk gemanipuleerd of corrupt");
    ASSERT_EQ(security.size(), 1U); // logged once, however often it is asked
    EXPECT_TRUE(security[0].HeeftFout);
    EXPECT_EQ(Aantal("INFO", "[Geo] GeoService geladen: NullGeoService"), 1U);
    // A digest mismatch has its own line and must not be reported a second time as a general open
    // failure; the next test checks the reverse.
    EXPECT_EQ(Aantal("ERROR", "[Geo] DB openen mislukt"), 0U);
    // The first get() waits for the load and gives the smart pointer, the second gives the raw
    // pointer to the service that was chosen.
    EXPECT_TRUE(dynamic_cast<NullGeoService*>(service.Laadtaak().get().get()) != nullptr);
}

TEST_F(LuieGeo, AndereLaadfoutenWordenDbOpenenMislukt)
{
    const std::string kapot = map_ / "kapot.db";
    // The temporary stream is closed at the end of this statement, so all 8192 bytes are in the
    // file before a service opens it.
    std::ofstream(kapot, std::ios::binary) << std::string(8192, 'x');
    struct Geval {
        std::string Pad;
        std::optional<std::string> Digest;
    };
    const Geval gevallen[] = {
        {kapot, std::nullopt},           // not a database
        {map_ / "weg.db", std::nullopt}, // gone since the registration looked
        {pad_, std::string("abc")},      // a malformed expected digest
    };
    for (const auto& g : gevallen) {
        // Cleared for each case, so that the counts of 1 below belong to this case alone.
        logger_->Wis();
        LuiePlacesGeoService service(g.Pad, g.Digest, logger_);
        EXPECT_THAT(service.Search("Utrecht", 5), IsEmpty()) << g.Pad;
        EXPECT_FALSE(service.IsBeschikbaar()) << g.Pad;
        EXPECT_TRUE(service.IsBeschadigd()) << g.Pad;
        const auto fout = logger_->Met("ERROR", "[Geo] DB openen mislukt");
        ASSERT_EQ(fout.size(), 1U) << g.Pad;
        EXPECT_TRUE(fout[0].HeeftFout);
        EXPECT_EQ(Aantal("ERROR", "[Security]"), 0U);
        EXPECT_EQ(Aantal("INFO", "[Geo] GeoService geladen: NullGeoService"), 1U);
    }
    // Reads what the last round of the loop left in the logger, so the "abc" case has to stay
    // last. The digest is shorter than the 8 characters normally shown and appears whole.
    EXPECT_EQ(Aantal("INFO", "[Geo] SHA-256 verificatie actief: abc..."), 1U);
    logger_->Wis();
    LuiePlacesGeoService zonder(pad_, std::nullopt, logger_);
    // Waiting on the task starts the load without a search; the log line is there once it is done.
    zonder.Laadtaak().wait();
    EXPECT_EQ(Aantal("INFO", "[Geo] SHA-256 verificatie inactief (dev/build zonder publish-script)"), 1U);
}

TEST_F(LuieGeo, VeleDradenStartenEenLaadbeurt)
{
    LuiePlacesGeoService service(pad_, Sha256sum(pad_), logger_);
    constexpr int Draden = 16;
    // Every thread counts down and then waits for the other 15, so the first requests for the load
    // come as close together as possible.
    std::latch start(Draden);
    // Both result vectors have their full size before the threads start: each thread writes only
    // its own element, so no lock is needed and nothing is reallocated.
    std::vector<std::size_t> gevonden(Draden);
    std::vector<IGeoService*> geladen(Draden);
    std::vector<std::thread> draden;
    for (int i = 0; i < Draden; ++i) {
        // The index is captured by value, because the loop changes it while the threads run; the
        // rest is shared by reference and outlives them through the joins.
        draden.emplace_back([&, i] {
            start.arrive_and_wait();
            geladen[static_cast<std::size_t>(i)] = service.Laadtaak().get().get();
            gevonden[static_cast<std::size_t>(i)] = service.Search(i % 2 == 0 ? "Utrecht" : "Amersfoort", 5).size();
        });
    }
    for (auto& d : draden) d.join();
    for (int i = 0; i < Draden; ++i) {
        EXPECT_EQ(gevonden[static_cast<std::size_t>(i)], 1U) << i;
        // Equal raw pointers show that all threads got one and the same service, not merely equal
        // ones.
        EXPECT_EQ(geladen[static_cast<std::size_t>(i)], geladen[0]) << i;
    }
    EXPECT_TRUE(dynamic_cast<PlacesGeoService*>(geladen[0]) != nullptr);
    EXPECT_EQ(Aantal("INFO", "[Geo] PlacesDatabase geopend"), 1U);
    EXPECT_EQ(Aantal("INFO", "[Geo] GeoService geladen"), 1U);
}

TEST_F(LuieGeo, DisposeVoorGebruikOpentNiets)
{
    {
        // The file does not exist, so an attempt to open it would leave an error line. The inner
        // block makes the destructor run before the log is checked.
        LuiePlacesGeoService service(map_ / "bestaat-niet.db", std::nullopt, logger_);
        service.Dispose();
    }
    EXPECT_TRUE(logger_->Regels().empty());
}

TEST_F(LuieGeo, DisposeSluitDeGeladenDienstOokTijdensHetLaden)
{
    {
        LuiePlacesGeoService service(pad_, std::nullopt, logger_);
        service.Laadtaak().wait();
        service.Dispose();
        // A second Dispose, and the destructor after it, must not close the service again: the
        // count stays 1 here and after the block.
        service.Dispose();
        EXPECT_EQ(Aantal("INFO", "[Geo] PlacesGeoService gesloten"), 1U);
    }
    EXPECT_EQ(Aantal("INFO", "[Geo] PlacesGeoService gesloten"), 1U);

    // Disposed right after the start: whichever side comes second closes it, once.
    for (int i = 0; i < 20; ++i) {
        logger_->Wis();
        {
            LuiePlacesGeoService service(pad_, std::nullopt, logger_);
            // The task is not waited for, so Dispose may come before, during or after the load.
            // The timing differs from run to run, hence the 20 rounds.
            service.Laadtaak();
            service.Dispose();
        }
        // Counted only after the destructor has run; by then the closing must have been logged,
        // whichever side did it.
        EXPECT_EQ(Aantal("INFO", "[Geo] PlacesGeoService gesloten"), 1U) << i;
    }
}

TEST_F(LuieGeo, RegistratieKiestOpHetBestand)
{
    // This subfolder is never made, so there is no geonames.db in it and the registration must
    // choose a service without a database.
    auto zonder = GeoServiceRegistratie::Maak(map_.Pad() / "leeg", std::nullopt, logger_);
    EXPECT_FALSE(zonder->IsBeschikbaar());
    EXPECT_THAT(zonder->Search("Utrecht", 5), IsEmpty());
    EXPECT_EQ(Aantal("WARN", "[Geo] geonames.db niet gevonden — geo-zoeken uitgeschakeld"), 1U);
    GeoServiceRegistratie::StartVoorladen(*zonder, logger_); // nothing to load

    auto met = GeoServiceRegistratie::Maak(map_.Pad(), std::nullopt, logger_);
    auto* luie = dynamic_cast<LuiePlacesGeoService*>(met.get());
    ASSERT_NE(luie, nullptr);
    EXPECT_EQ(luie->Pad(), pad_);
    // Already true before the load, on the strength of the file being there; the same question
    // after the wait checks the loaded service.
    EXPECT_TRUE(met->IsBeschikbaar());
    GeoServiceRegistratie::StartVoorladen(*met, logger_);
    luie->Laadtaak().wait();
    EXPECT_TRUE(met->IsBeschikbaar());
    // The logger is shared by both registrations, so the count of 1 also shows that preloading the
    // first one loaded no place search.
    EXPECT_EQ(Aantal("INFO", "[Geo] GeoService geladen: PlacesGeoService"), 1U);
    EXPECT_EQ(Aantal("ERROR", ""), 0U);
}

TEST(NullGeo, VindtNiets)
{
    NullGeoService service;
    EXPECT_FALSE(service.IsBeschikbaar());
    EXPECT_THAT(service.Search("Utrecht", 5), IsEmpty());
    EXPECT_EQ(service.GetByCoordinates(52.09, 5.12), std::nullopt);
    bool geroepen = false;
    // An assignment, not a comparison: it sets the flag and returns true in one go.
    service.EnumereerSteden([&](const GeoResultaat&) { return geroepen = true; }, 0);
    EXPECT_FALSE(geroepen);
}

// ---- credit text ---------------------------------------------------------------------------

class Attributie : public ::testing::Test {
protected:
    std::optional<std::string> Lees(const FixtureOpties& o)
    {
        // The counter goes up before use, so the files are a1.db, a2.db and so on, and no call
        // meets the file of an earlier one.
        const std::string pad = map_ / ("a" + std::to_string(++teller_) + ".db");
        MaakPlacesDb(pad, o, {});
        return PlacesAttributieLezer::Lees(pad, logger_);
    }
    TijdelijkeMap map_;
    int teller_ = 0;
    std::shared_ptr<VastleggendeLogger> logger_ = std::make_shared<VastleggendeLogger>();
};

TEST_F(Attributie, TekstOngewijzigd)
{
    FixtureOpties o;
    o.Attributie = "  Plaatsgegevens: GeoNames (CC BY 3.0)\n";
    // The leading spaces and the newline at the end must survive: blank text is refused, but
    // usable text is not trimmed.
    EXPECT_EQ(Lees(o), "  Plaatsgegevens: GeoNames (CC BY 3.0)\n");
    EXPECT_TRUE(logger_->Regels().empty());
    // Reads a1.db, the file made by the first Lees call of this test; a call to Lees put before it
    // would change which file that is.
    EXPECT_EQ(PlacesAttributieLezer::Lees(map_ / "a1.db"), o.Attributie); // without a logger
}

TEST_F(Attributie, GeenBruikbareTekst)
{
    FixtureOpties leeg;
    leeg.Attributie = " \t ";
    EXPECT_EQ(Lees(leeg), std::nullopt);
    FixtureOpties zonder;
    zonder.Attributie = std::nullopt;
    EXPECT_EQ(Lees(zonder), std::nullopt);
    // One warning for the text of only blanks and one for the absent text: both count as no
    // credit.
    EXPECT_EQ(logger_->Met("WARN", "[Geo] geonames.db heeft geen meta.attribution").size(), 2U);
}

TEST_F(Attributie, OntbrekendOfOnleesbaarBestand)
{
    const std::string weg = map_ / "weg.db";
    EXPECT_EQ(PlacesAttributieLezer::Lees(weg, logger_), std::nullopt);
    EXPECT_EQ(logger_->Met("WARN", "[Geo] Bronvermelding niet gelezen: " + weg + " bestaat niet").size(), 1U);

    FixtureOpties geenMeta;
    geenMeta.MetaTabel = false;
    EXPECT_EQ(Lees(geenMeta), std::nullopt);
    const std::string kapot = map_ / "kapot.db";
    std::ofstream(kapot, std::ios::binary) << std::string(8192, 'x');
    EXPECT_EQ(PlacesAttributieLezer::Lees(kapot, logger_), std::nullopt);
    const auto regels = logger_->Met("WARN", "[Geo] Bronvermelding niet gelezen: SQLite-fout");
    // The table that is missing and the file that is no database. The absent file above has a
    // warning of its own and is not counted here. Asserted, because the next line indexes the
    // list, in the order of the calls.
    ASSERT_EQ(regels.size(), 2U);
    EXPECT_THAT(regels[0].Tekst, HasSubstr("no such table: meta"));
}

} // namespace
} // namespace vdv
