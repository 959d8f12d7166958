// The session pool and its instances: idle limit under concurrent loans, return on every
// exit, thread binding, nested loans that get their sidereal mode back, the path set once
// per thread, and the reports of missing files.
#include "services/ephemeris/EphemerisSessionPool.h"

#include "core/base/Fouten.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/ephemeris/SwissEphFactory.h"

#include <atomic>
#include <barrier>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <swephexp.h>
#include <thread>
#include <vector>

namespace vdv {
namespace {

using test::EfemerideTest;
using test::VastleggendeLogger;

// A factory whose instances hold a token, so the test can count the live ones: every
// instance keeps two copies of the warning callback (warning and, in its place,
// information).
struct TelFabriek {
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::atomic<int> gemaakt{0};

    EphemerisSessionPool::Fabriek Fabriek()
    {
        return [this] {
            ++gemaakt;
            std::shared_ptr<int> t = token;
            return SwissEphFactory::Create(test::DebianEphe, [t](const std::string&) {});
        };
    }
    long Levend() const { return (token.use_count() - 1) / 2; }
};

// The Sun at J2000 in the library's own words, on whatever the calling thread's state is.
double ZonSiderisch()
{
    double xx[6] = {};
    char fout[AS_MAXCH] = {};
    swe_calc_ut(2451545.0, SE_SUN, SEFLG_SWIEPH | SEFLG_SIDEREAL, xx, fout);
    return xx[0];
}

class EphemerisSessionPoolTest : public EfemerideTest {};

TEST_F(EphemerisSessionPoolTest, TenConcurrentLoansWithFourIdleSlots)
{
    TelFabriek fabriek;
    EphemerisSessionPool pool(fabriek.Fabriek(), 4);
    std::barrier samen(10);
    std::vector<std::thread> draden;
    for (int i = 0; i < 10; ++i)
        draden.emplace_back([&] {
            EphemerisSessionPool::Lening entry(pool);
            samen.arrive_and_wait(); // all ten on loan at once
        });
    for (std::thread& d : draden) d.join();
    EXPECT_EQ(fabriek.gemaakt.load(), 10);
    EXPECT_EQ(pool.AantalIdle(), 4);
    EXPECT_EQ(fabriek.Levend(), 4); // six were closed on return

    // Later loans reuse the idle ones.
    {
        EphemerisSessionPool::Lening entry(pool);
    }
    EXPECT_EQ(fabriek.gemaakt.load(), 10);
}

TEST_F(EphemerisSessionPoolTest, AThrowingComputationReturnsItsEntry)
{
    TelFabriek fabriek;
    EphemerisSessionPool pool(fabriek.Fabriek(), 2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_THROW(
            {
                EphemerisSessionPool::Lening entry(pool);
                throw std::runtime_error("mislukt");
            },
            std::runtime_error);
        EXPECT_EQ(pool.AantalIdle(), 1);
    }
    EXPECT_EQ(fabriek.gemaakt.load(), 1);
    auto entry = pool.Rent();
    EXPECT_TRUE(entry->Instantie().IsActief());
    pool.Return(std::move(entry));
    EXPECT_EQ(pool.AantalIdle(), 1);
}

TEST_F(EphemerisSessionPoolTest, AnEntryGoesBackOnTheThreadThatRentedIt)
{
    TelFabriek fabriek;
    EphemerisSessionPool pool(fabriek.Fabriek(), 2);
    auto entry = pool.Rent();
    std::thread ander([&] { EXPECT_THROW(pool.Return(std::move(entry)), OngeldigeBewerkingFout); });
    ander.join();
    ASSERT_NE(entry, nullptr); // the caller still holds it
    pool.Return(std::move(entry));
    EXPECT_EQ(pool.AantalIdle(), 1);
    pool.Return(nullptr);
    EXPECT_EQ(pool.AantalIdle(), 1);
}

TEST_F(EphemerisSessionPoolTest, AfterDisposeLoansStillWorkAndAreClosed)
{
    TelFabriek fabriek;
    EphemerisSessionPool pool(fabriek.Fabriek(), 2);
    auto opLening = pool.Rent();
    {
        EphemerisSessionPool::Lening entry(pool);
    }
    EXPECT_EQ(pool.AantalIdle(), 1);
    pool.Dispose();
    EXPECT_EQ(pool.AantalIdle(), 0);
    pool.Return(std::move(opLening));
    {
        EphemerisSessionPool::Lening entry(pool);
    }
    EXPECT_EQ(pool.AantalIdle(), 0);
    EXPECT_EQ(fabriek.Levend(), 0);
}

TEST_F(EphemerisSessionPoolTest, NestedLoansGetTheirSiderealModeBack)
{
    TelFabriek fabriek;
    EphemerisSessionPool pool(fabriek.Fabriek(), 4);
    // swetest -edir/usr/share/libswe/ephe -b1.1.2000 -ut12:00:00 -p0 -fPl -head -g, -sid1 / -sid0 / -sid3
    constexpr double Lahiri = 256.5156962, Fagan = 255.6324886, Raman = 257.9619975;

    EphemerisSessionPool::Lening buiten(pool);
    buiten->Instantie().ZetSiderischeModus(SE_SIDM_LAHIRI);
    EXPECT_NEAR(ZonSiderisch(), Lahiri, 1e-6);
    {
        EphemerisSessionPool::Lening binnen(pool);
        binnen->Instantie().ZetSiderischeModus(SE_SIDM_FAGAN_BRADLEY);
        EXPECT_NEAR(ZonSiderisch(), Fagan, 1e-6);
        {
            EphemerisSessionPool::Lening diepst(pool);
            diepst->Instantie().ZetSiderischeModus(SE_SIDM_RAMAN);
            EXPECT_NEAR(ZonSiderisch(), Raman, 1e-6);
        }
        EXPECT_NEAR(ZonSiderisch(), Fagan, 1e-6);
    }
    EXPECT_NEAR(ZonSiderisch(), Lahiri, 1e-6);
    EXPECT_EQ(buiten->Instantie().SiderischeModus(), SE_SIDM_LAHIRI);
}

TEST_F(EphemerisSessionPoolTest, ASiderealModeNeedsTheInstanceActiveOnThisThread)
{
    auto instantie = SwissEphFactory::Create(test::DebianEphe);
    EXPECT_THROW(instantie->ZetSiderischeModus(SE_SIDM_LAHIRI), OngeldigeBewerkingFout);
    instantie->Activeer();
    EXPECT_THROW(instantie->Activeer(), OngeldigeBewerkingFout);
    std::thread ander([&] { EXPECT_THROW(instantie->Deactiveer(), OngeldigeBewerkingFout); });
    ander.join();
    instantie->Deactiveer();
    EXPECT_FALSE(instantie->IsActief());
}

TEST_F(EphemerisSessionPoolTest, ThePathIsSetOncePerThreadAndAgainOnlyForAnotherPath)
{
    EphemerisService zonder(test::DebianEphe);
    EphemerisService met(std::string(test::DebianEphe) + ":" + test::EpheExtra());
    const DateTimeOffset j2000(2000, 1, 1, 12, 0, 0, TimeSpan::Zero());
    const std::vector<AstroPoint> hygiea = {AstroPoint::Hygiea};

    std::thread draad([&] {
        const long begin = SwissEphInstantie::PadWisselingenOpDezeDraad();
        for (int i = 0; i < 50; ++i) zonder.CalculatePositions(j2000, std::vector{AstroPoint::Zon});
        EXPECT_EQ(SwissEphInstantie::PadWisselingenOpDezeDraad() - begin, 1);
        // Alternating services with different paths: each sees its own folders.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(met.CalculatePositions(j2000, hygiea).size(), 1U);
            EXPECT_TRUE(zonder.CalculatePositions(j2000, hygiea).empty());
        }
        EXPECT_EQ(SwissEphInstantie::PadWisselingenOpDezeDraad() - begin, 7);
    });
    draad.join();
}

TEST_F(EphemerisSessionPoolTest, ConcurrentComputationsKeepTheirOwnSiderealModes)
{
    EphemerisService service(test::DebianEphe);
    const DateTimeOffset j2000(2000, 1, 1, 12, 0, 0, TimeSpan::Zero());
    const std::vector<AstroPoint> zon = {AstroPoint::Zon};
    struct Geval {
        ZodiacSystem Zodiac;
        Ayanamsa Aya;
        double Lengte;
    };
    // swetest as above, and the tropical Sun 280.3689187.
    const std::vector<Geval> gevallen = {{ZodiacSystem::Siderisch, Ayanamsa::Lahiri, 256.5156962},
                                         {ZodiacSystem::Siderisch, Ayanamsa::Fagan_Bradley, 255.6324886},
                                         {ZodiacSystem::Siderisch, Ayanamsa::Raman, 257.9619975},
                                         {ZodiacSystem::Tropisch, Ayanamsa::Raman, 280.3689187}};
    std::atomic<int> fouten{0};
    std::vector<std::thread> draden;
    for (int t = 0; t < 8; ++t)
        draden.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                const Geval& g = gevallen[static_cast<std::size_t>(t + i) % gevallen.size()];
                const auto p = service.CalculatePositions(j2000, zon, g.Zodiac, g.Aya);
                if (p.size() != 1 || std::fabs(p[0].Longitude - g.Lengte) > 1e-6) ++fouten;
            }
        });
    for (std::thread& d : draden) d.join();
    EXPECT_EQ(fouten.load(), 0);
    EXPECT_LE(service.Pool().AantalIdle(), service.Pool().MaxIdle());
}

// ---- The factory and the reports of missing files ------------------------------------

TEST(SwissEphFactory, NormalisesEveryFolderToOneTrailingSlash)
{
    struct Geval {
        const char* In;
        const char* Uit;
    };
    for (const Geval& g :
         {Geval{"/data/ephe", "/data/ephe/"}, Geval{"/data/ephe/", "/data/ephe/"}, Geval{"/data/ephe\\", "/data/ephe/"},
          Geval{"/data/ephe/\\//", "/data/ephe/"}, Geval{"/a:/b/", "/a/:/b/"}}) {
        EXPECT_EQ(SwissEphFactory::NormaliseerPad(g.In), g.Uit) << g.In;
        EXPECT_EQ(EphemerisService(g.In).EphemerisMap(), g.Uit) << g.In;
    }
}

TEST(SwissEphFactory, OptionalDeltaTFilesAreInformationInAnyCase)
{
    std::vector<std::pair<std::string, std::string>> regels;
    const SwissEphFactory::DiagnostischeBestandsProvider provider(
        [&](const std::string& p) { regels.emplace_back("WARN", p); },
        [&](const std::string& p) { regels.emplace_back("INFO", p); });
    for (const char* pad : {"/x/swe_deltat.txt", "/x/SEDELTAT.TXT", "/x/Swe_DeltaT.Txt", "sedeltat.txt"}) {
        EXPECT_TRUE(SwissEphFactory::DiagnostischeBestandsProvider::IsOptioneelBestand(pad)) << pad;
        EXPECT_FALSE(provider.Open(pad));
    }
    for (const char* pad : {"/x/sedeltat.txt.inactive", "/x/sepl_18.se1", "/x/seas_18.se1"}) {
        EXPECT_FALSE(SwissEphFactory::DiagnostischeBestandsProvider::IsOptioneelBestand(pad)) << pad;
        EXPECT_FALSE(provider.Open(pad));
    }
    ASSERT_EQ(regels.size(), 7U);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(regels[i].first, "INFO");
    for (std::size_t i = 4; i < 7; ++i) EXPECT_EQ(regels[i].first, "WARN");

    // An existing file is opened without a line; a folder path never counts as a file.
    regels.clear();
    EXPECT_TRUE(provider.Open("/usr/share/libswe/ephe/sepl_18.se1"));
    EXPECT_FALSE(provider.Open("/usr/share/libswe/ephe/"));
    EXPECT_FALSE(provider.Open(""));
    ASSERT_EQ(regels.size(), 1U);
    EXPECT_EQ(regels[0], std::make_pair(std::string("WARN"), std::string("/usr/share/libswe/ephe/")));

    // Without an information callback the warning callback takes both.
    regels.clear();
    const SwissEphFactory::DiagnostischeBestandsProvider alleenWaarschuwing(
        [&](const std::string& p) { regels.emplace_back("WARN", p); }, {});
    alleenWaarschuwing.Open("/x/sedeltat.txt");
    EXPECT_EQ(regels.size(), 1U);
}

TEST(SwissEphFactory, TheServiceLogsTheMissingDeltaTFilesAsInformation)
{
    SwissEphInstantie::VergeetDraadToestand();
    auto logger = std::make_shared<VastleggendeLogger>();
    EphemerisService service(test::DebianEphe, logger);
    EXPECT_TRUE(logger->Regels().empty()); // nothing happens at construction
    service.CalculatePositions(DateTimeOffset(2000, 1, 1, 12, 0, 0, TimeSpan::Zero()), std::vector{AstroPoint::Zon});
    // Debian ships "sedeltat.txt.inactive", which the library does not read.
    const auto info = logger->Met("INFO", "[SE] /usr/share/libswe/ephe/sedeltat.txt");
    ASSERT_EQ(info.size(), 1U);
    EXPECT_EQ(info[0].Tekst, "[SE] /usr/share/libswe/ephe/sedeltat.txt (optioneel Delta-T-overschrijfbestand, "
                             "ingebouwd Delta-T-model gebruikt)");
    EXPECT_EQ(logger->Met("INFO", "[SE] /usr/share/libswe/ephe/swe_deltat.txt").size(), 1U);
    EXPECT_TRUE(logger->Met("WARN", "deltat").empty());
}

TEST(SwissEphFactory, TheEnvironmentIsReadButNeverWritten)
{
    // Writing SE_EPHE_PATH while other threads are inside the library (which reads it) is
    // a data race; the service relies on swe_set_ephe_path alone.
    ASSERT_EQ(std::getenv("SE_EPHE_PATH"), nullptr) << "the test environment sets SE_EPHE_PATH";
    {
        EphemerisService service(test::DebianEphe);
        std::thread draad([&] {
            service.CalculatePositions(DateTimeOffset(2000, 1, 1, 12, 0, 0, TimeSpan::Zero()),
                                       std::vector{AstroPoint::Zon});
        });
        draad.join();
    }
    EXPECT_EQ(std::getenv("SE_EPHE_PATH"), nullptr);
    EXPECT_EQ(SwissEphFactory::EffectiefPad("/data/ephe/"), "/data/ephe/");

    // A path the user set is the library's documented override, and is reported as such.
    ::setenv("SE_EPHE_PATH", "/elders/ephe", 1); // no other thread runs here
    EXPECT_EQ(SwissEphFactory::EffectiefPad("/data/ephe/"), "/elders/ephe");
    ::unsetenv("SE_EPHE_PATH");
}

TEST(SwissEphInstantie, MissingFilesFromTheLibrarysErrorTexts)
{
    std::vector<std::string> gemeld;
    const auto instantie = SwissEphFactory::Create("/a/:/b/", [&](const std::string& p) { gemeld.push_back(p); });
    gemeld.clear(); // the Delta-T files of /a/ and /b/
    instantie->MeldOntbrekendeBestanden("SwissEph file 's136199s.se1' not found in PATH '/a/:/b'");
    instantie->MeldOntbrekendeBestanden("SwissEph file 'seas_18.se1' not found in PATH '/a/'");
    // The text the library gives when it falls back to its analytic theory.
    instantie->MeldOntbrekendeBestanden("SwissEph file 'sepl_18.se1' not found in PATH '/b/' \nusing Moshier eph.; ");
    instantie->MeldOntbrekendeBestanden("error, swe_fixstar(): could not find star name aldebaran");
    instantie->MeldOntbrekendeBestanden("SwissEph file '' not found in PATH '/a/'");
    EXPECT_EQ(gemeld, (std::vector<std::string>{"/a/ast136/s136199s.se1", "/b/ast136/s136199s.se1", "/a/seas_18.se1",
                                                "/b/sepl_18.se1"}));
}

} // namespace
} // namespace vdv
