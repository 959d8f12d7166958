// The behaviour the contracts themselves carry: default members, the null logger, the
// validating transit filter, the aspect configuration's defaults and the life-line error.
#include "core/base/Fouten.h"
#include "core/interfaces/AspectConfiguration.h"
#include "core/interfaces/DatabaseToestand.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/LevenslijnNietBeschikbaarException.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/interfaces/TransitFilter.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vdv {
namespace {

// Covers the constructor's check on the period and the defaults for the arguments left out: cusp
// transits on, vertex transits off, and a null pointer for the radix points.
TEST(TransitFilter, APeriodMayBeEmptyButNotReversed)
{
    const DateTimeOffset van(2024, 3, 1, 12, 0, 0, TimeSpan::FromHours(1));
    const TransitFilter leeg(van, van);
    EXPECT_EQ(leeg.Van(), leeg.Tot());
    EXPECT_TRUE(leeg.ToonCuspTransits());
    EXPECT_FALSE(leeg.ToonVertexTransits());
    EXPECT_EQ(leeg.RadixPunten(), nullptr);

    // The exception is caught by hand because EXPECT_THROW checks only its type, while the
    // parameter name and message matter here too.
    try {
        TransitFilter(van, van.AddSeconds(-1));
        FAIL() << "an end one second before the start must be rejected";
    } catch (const ArgumentBuitenBereikFout& f) {
        EXPECT_EQ(f.ParamNaam(), "Tot");
        EXPECT_STREQ(f.what(), "Tot mag niet vóór Van liggen.");
    }

    // The same instant written with another offset is not earlier.
    const DateTimeOffset zelfdeInstantInUtc(2024, 3, 1, 11, 0, 0, TimeSpan::Zero());
    // 12:00 at +01:00 is 11:00 UTC, so both ends are one instant. Comparing the clock times would
    // see 11 before 12 and reject the filter.
    EXPECT_NO_THROW(TransitFilter(van, zelfdeInstantInUtc));
}

TEST(TransitFilter, EqualityAndPrintedForm)
{
    const DateTimeOffset van(2024, 1, 1, 0, 0, 0, TimeSpan::Zero());
    const DateTimeOffset tot(2024, 2, 1, 0, 0, 0, TimeSpan::Zero());
    // Sharing this one set lets two filters hold the same pointer, which equality depends on.
    const auto punten = std::make_shared<const std::set<AstroPoint>>(std::set{AstroPoint::Zon, AstroPoint::Maan});
    const TransitFilter a(van, tot, true, false, punten);
    EXPECT_EQ(a, TransitFilter(van, tot, true, false, punten));
    // Equal filters must hash alike, or a hashed container could not find one by an equal key.
    EXPECT_EQ(HashWaarde(a), HashWaarde(TransitFilter(van, tot, true, false, punten)));
    // The second set has the same members but lives in another object. Code that rebuilds its set
    // for each filter therefore gets unequal filters.
    EXPECT_NE(a,
              TransitFilter(van, tot, true, false,
                            std::make_shared<const std::set<AstroPoint>>(std::set{AstroPoint::Zon, AstroPoint::Maan})))
        << "point sets compare by instance";
    EXPECT_NE(a, TransitFilter(van, tot, false, false, punten));

    const std::string tekst = TransitFilter(van, tot).ToString();
    const auto posVan = tekst.find("Van = ");
    const auto posVertex = tekst.find("ToonVertexTransits = False");
    const auto posTot = tekst.find("Tot = ");
    // These checks must stop the test: npos is the largest size_t, so a missing "Tot = " would
    // otherwise pass the order check at the end.
    ASSERT_NE(posVan, std::string::npos);
    ASSERT_NE(posVertex, std::string::npos);
    ASSERT_NE(posTot, std::string::npos);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(tekst.rfind("TransitFilter { ", 0), 0u);
    EXPECT_LT(posVertex, posTot) << "Tot is printed last: " << tekst;
}

TEST(AspectConfiguration, DefaultsSearchSixTypesAndUnlistedTypesGetTwoDegrees)
{
    AspectConfiguration config;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(config.EnabledAspects, (std::set{AspectType::Conjunctie, AspectType::Oppositie, AspectType::Trigon,
                                               AspectType::Kwadrant, AspectType::Sextiel, AspectType::Quincunx}));
    // Nine types have a listed orb while six are searched, so being listed does not enable a type:
    // SemiSextiel has an orb of 1.5 but is not in the set above.
    EXPECT_EQ(config.Orbs.size(), 9u);
    EXPECT_EQ(config.OrbVan(AspectType::Conjunctie), 8.0);
    EXPECT_EQ(config.OrbVan(AspectType::SemiSextiel), 1.5);
    EXPECT_TRUE(config.IncludeSpiegelpunten);
    EXPECT_EQ(config.SpiegelpuntModus, SpiegelpuntModus::KreeftSteenbok);
    EXPECT_TRUE(config.IncludeAscMc);
    EXPECT_TRUE(config.PuntOrbFactor.empty());
    EXPECT_TRUE(config.PuntInvloed.empty());

    // Enabling a type adds no orb for it, so Quintiel still gets the fallback of 2.0.
    config.EnabledAspects.insert(AspectType::Quintiel);
    EXPECT_EQ(config.OrbVan(AspectType::Quintiel), 2.0);
}

TEST(LevenslijnNietBeschikbaarException, MessageNamesTheReason)
{
    const LevenslijnNietBeschikbaarException fout(LevenslijnOnbeschikbaarReden::OngeverifieerdeContext);
    EXPECT_EQ(fout.Reden(), LevenslijnOnbeschikbaarReden::OngeverifieerdeContext);
    EXPECT_STREQ(fout.what(), "Levenslijn niet beschikbaar: OngeverifieerdeContext");
    // The temporary exception lives until the end of the full expression, so the pointer from
    // what() stays valid during the comparison.
    EXPECT_STREQ(LevenslijnNietBeschikbaarException(LevenslijnOnbeschikbaarReden::GeenGenererendMoment).what(),
                 "Levenslijn niet beschikbaar: GeenGenererendMoment");
}

TEST(NullSternwaldLogger, DiscardsEveryCallThroughTheContract)
{
    // Calls go through the interface, so its virtual functions and default arguments are what gets
    // tested.
    ISternwaldLogger& logger = NullSternwaldLogger::Instance();
    EXPECT_EQ(&logger, &NullSternwaldLogger::Instance()) << "one shared instance";
    logger.Info("[DB] info");
    logger.Waarschuwing("[DB] waarschuwing");
    logger.Fout("[DB] fout", std::make_exception_ptr(std::runtime_error("kapot")));
    // The exception may be left out. Nothing is asserted after these calls; the test passes when
    // none of them throws.
    logger.Fout("[DB] fout zonder uitzondering");
}

// A repository that only lists: Count must answer from that list.
class LijstRepository : public IPersonRepository {
public:
    std::vector<std::shared_ptr<Persoon>> personen;
    // Counts the GetAll calls, so a test can see whether Count really goes through the list.
    int opgevraagd = 0;

    std::vector<std::shared_ptr<Persoon>> GetAll(std::stop_token) override
    {
        ++opgevraagd;
        return personen;
    }
    // The remaining overrides exist to make the class concrete and store nothing; Add hands its
    // argument back without putting it in the list.
    std::shared_ptr<Persoon> GetById(int, std::stop_token) override { return nullptr; }
    std::shared_ptr<Persoon> Add(std::shared_ptr<Persoon> p, std::stop_token) override { return p; }
    std::shared_ptr<Persoon> AddMetKaart(std::shared_ptr<Persoon> p, std::shared_ptr<Radix>, std::stop_token) override
    {
        return p;
    }
    void Update(const Persoon&, std::stop_token) override {}
    void Delete(int, std::stop_token) override {}
};

TEST(IPersonRepository, CountDefaultsToTheLengthOfTheList)
{
    LijstRepository repo;
    EXPECT_EQ(repo.Count(), 0);
    repo.personen = {std::make_shared<Persoon>(), std::make_shared<Persoon>(), std::make_shared<Persoon>()};
    EXPECT_EQ(repo.Count(), 3);
    // Two counts cost two listings: the default keeps no cached length, which is also why the
    // second call sees the three new persons. A repository with a costly GetAll pays for it on
    // each default Count.
    EXPECT_EQ(repo.opgevraagd, 2);
}

// Answers every query with a fixed value and every picker with an empty optional.
// GetHerstelVangnetPath is left out on purpose, so the call in the test below reaches the
// contract's own default.
class VastePlatformService : public IPlatformService {
public:
    std::string GetUserDataPath() override { return "/data"; }
    std::string GetLokaleDataPath() override { return "/lokaal"; }
    std::string GetUserDocumentsPath() override { return "/docs"; }
    std::string GetDatabasePath() override { return "/data/vededuvezi.db"; }
    std::string GetBackupsPath() override { return "/data/backups"; }
    bool IsPathOnCloudSync(std::string_view) override { return false; }
    std::string GetResourcesPath() override { return "/res"; }
    std::optional<std::string> PickFile(std::string_view, const std::vector<std::string>&) override { return {}; }
    std::optional<std::string> PickFolder(std::string_view) override { return {}; }
    std::optional<std::string> PickSaveFile(std::string_view, std::string_view,
                                            const std::vector<std::string>&) override
    {
        return {};
    }
    std::string GetUserPreferredUiLanguage() override { return "nl"; }
};

TEST(IPlatformService, HasNoRestoreSafetyFolderUnlessTheImplementationGivesOne)
{
    VastePlatformService platform;
    // Callers must handle an empty result, because an implementation that does not override this
    // method has no such folder.
    EXPECT_FALSE(platform.GetHerstelVangnetPath().has_value());
}

TEST(DatabaseToestand, ComparesTheErrorByInstanceAndPrintsItsMessage)
{
    // Copies of an exception_ptr refer to the same exception object, so a and b below hold equal
    // errors.
    const auto fout = std::make_exception_ptr(IoFout("schijf vol"));
    const DatabaseToestand a{DatabaseStatus::Corrupt, fout, "/data/vededuvezi.db"};
    const DatabaseToestand b{DatabaseStatus::Corrupt, fout, "/data/vededuvezi.db"};
    EXPECT_EQ(a, b);
    EXPECT_EQ(HashWaarde(a), HashWaarde(b));
    // Same type and same text, but a second exception object, so the states differ. Two separate
    // failures therefore never compare equal, even with identical messages.
    EXPECT_NE(a, (DatabaseToestand{DatabaseStatus::Corrupt, std::make_exception_ptr(IoFout("schijf vol")),
                                   "/data/vededuvezi.db"}));
    EXPECT_EQ(a.ToString(),
              "DatabaseToestand { Status = Corrupt, LaatsteFout = schijf vol, HuidigPad = /data/vededuvezi.db }");
    // A default state is Ok with no error, and the null exception pointer prints as empty text.
    // The two spaces before the brace surround the empty path.
    EXPECT_EQ(DatabaseToestand{}.ToString(), "DatabaseToestand { Status = Ok, LaatsteFout = , HuidigPad =  }");
}

} // namespace
} // namespace vdv
