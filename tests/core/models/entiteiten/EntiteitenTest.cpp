// Display names, chart lists, PIN and master-password lock-out rules and the chart cache
// of the stored entities.
#include "core/base/Fouten.h"
#include "core/models/entiteiten/BeveiligingInstellingen.h"
#include "core/models/entiteiten/Notitie.h"
#include "core/models/entiteiten/Persoon.h"
#include "core/models/entiteiten/PersoonMap.h"
#include "core/models/entiteiten/Radix.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace vdv {
namespace {

// Drives the stored entities through their state changes and checks what changes as well as what
// must stay. The lock-out tests share the fixed moment Nu and the policy Beleid: an entity adds
// the reported failures to its stored count, hands the new total to the policy and keeps the lock
// end it returns. A reset clears the count and lock end but not the hash. Around that, the tests
// cover joined names, chart lists, the cached chart computation and the creation moment of a note.
struct NaamGeval {
    std::string Voornaam;
    std::optional<std::string> Tussenvoegsels;
    std::string Achternaam;
    std::string Verwacht;
};

TEST(Persoon, NameJoinsTheNonBlankPartsWithSingleSpaces)
{
    const NaamGeval gevallen[] = {
        {"Jan", "van der", "Berg", "Jan van der Berg"},
        {"Jan", std::nullopt, "Berg", "Jan Berg"},
        {"Jan", "   ", "Berg", "Jan Berg"},
        {"Jan", "\t\n", "Berg", "Jan Berg"},
        {"", std::nullopt, "", ""},
        {"", "de", "Vries", "de Vries"},
        {" Jan", std::nullopt, "Berg ", " Jan Berg "}, // the parts themselves are not trimmed
        {"Jan", "\u00A0", "Berg", "Jan Berg"},         // a no-break space is white space too
    };
    // A space goes only between parts that are kept: an empty first name with \"de\" and \"Vries\"
    // gives no leading space, and a blank middle part leaves one space, not two.
    for (const auto& g : gevallen) {
        Persoon p;
        p.Voornaam = g.Voornaam;
        p.Tussenvoegsels = g.Tussenvoegsels;
        p.Achternaam = g.Achternaam;
        EXPECT_EQ(p.Naam(), g.Verwacht);
    }
}

TEST(Persoon, ChartsKeepTheirOrderAndNullIsRejected)
{
    Persoon p;
    auto eerste = std::make_shared<Radix>();
    auto tweede = std::make_shared<Radix>();
    p.VoegHoroscoopToe(eerste);
    p.VoegHoroscoopToe(tweede);
    ASSERT_EQ(p.Horoscopen().size(), 2u);
    // These compare pointers, so the list must hold the very objects that were added, and two
    // default-made charts can still be told apart.
    EXPECT_EQ(p.Horoscopen()[0], eerste);
    EXPECT_EQ(p.Horoscopen()[1], tweede);

    try {
        p.VoegHoroscoopToe(nullptr);
        FAIL() << "a null chart must be rejected";
    } catch (const ArgumentNullFout& f) {
        EXPECT_EQ(f.ParamNaam(), "radix");
    }
    // The null is refused before the list is touched, so the two earlier charts are still there.
    EXPECT_EQ(p.Horoscopen().size(), 2u);

    p.WisHoroscopen();
    EXPECT_TRUE(p.Horoscopen().empty());
}

// The lock-out policy the security session passes (counted from a fixed "now" here):
// under 3 failures no lock, 3-5 thirty seconds, 6-9 five minutes, 10 and more an hour.
const DateTime Nu(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);

// Turns the accumulated total, not the size of the latest report, into an absolute lock end; an
// empty result means no lock. The upper bounds are inclusive and each test relies on the earlier
// ones having returned: 5 gives thirty seconds, 6 and 9 give five minutes, 10 gives an hour.
std::optional<DateTime> Beleid(int totaal)
{
    if (totaal < 3) return std::nullopt;
    if (totaal <= 5) return Nu.AddSeconds(30);
    if (totaal <= 9) return Nu.AddMinutes(5);
    return Nu.AddHours(1);
}

TEST(PersoonMap, LockGrowsWithTheAccumulatedTotal)
{
    PersoonMap map;
    map.PincodeHash = "pbkdf2$600000$c2FsdA==$a2V5";
    map.RegistreerFoutePogingen(2, Beleid);
    EXPECT_EQ(map.PincodeMislukt, 2);
    EXPECT_FALSE(map.PincodeVergrendeldTot.has_value());

    // The policy sees 2 + 2 = 4 and locks; given only this report of 2 it would not.
    map.RegistreerFoutePogingen(2, Beleid);
    EXPECT_EQ(map.PincodeMislukt, 4);
    EXPECT_EQ(map.PincodeVergrendeldTot, Nu.AddSeconds(30));

    map.RegistreerFoutePogingen(1, Beleid);
    EXPECT_EQ(map.PincodeMislukt, 5);
    EXPECT_EQ(map.PincodeVergrendeldTot, Nu.AddSeconds(30));

    // 5 was the last total of the thirty-second step, so one more failure moves the lock to five
    // minutes.
    map.RegistreerFoutePogingen(1, Beleid);
    EXPECT_EQ(map.PincodeMislukt, 6);
    EXPECT_EQ(map.PincodeVergrendeldTot, Nu.AddMinutes(5));

    map.RegistreerFoutePogingen(4, Beleid);
    EXPECT_EQ(map.PincodeMislukt, 10);
    EXPECT_EQ(map.PincodeVergrendeldTot, Nu.AddHours(1));

    map.ResetLockout();
    EXPECT_EQ(map.PincodeMislukt, 0);
    EXPECT_FALSE(map.PincodeVergrendeldTot.has_value());
    EXPECT_EQ(map.PincodeHash, "pbkdf2$600000$c2FsdA==$a2V5") << "a reset leaves the PIN alone";
}

TEST(PersoonMap, InvalidFailureReportsChangeNothing)
{
    PersoonMap map;
    map.PincodeMislukt = 7;
    map.PincodeVergrendeldTot = Nu.AddMinutes(5);

    // This policy would return no lock, so a surviving lock end shows that a count of zero returns
    // before the policy result is stored.
    map.RegistreerFoutePogingen(0, [](int) -> std::optional<DateTime> { return std::nullopt; });
    EXPECT_EQ(map.PincodeMislukt, 7) << "zero failures change nothing, not even the lock end";
    EXPECT_EQ(map.PincodeVergrendeldTot, Nu.AddMinutes(5));

    try {
        map.RegistreerFoutePogingen(-1, Beleid);
        FAIL() << "a negative count must be rejected";
    } catch (const ArgumentBuitenBereikFout& f) {
        EXPECT_EQ(f.ParamNaam(), "aantal");
        EXPECT_STREQ(f.what(), "Aantal foute pogingen kan niet negatief zijn.");
    }
    try {
        // The count of 1 is valid, so only the missing policy can raise this. It must do so before
        // the addition, or the total below would be 8.
        map.RegistreerFoutePogingen(1, nullptr);
        FAIL() << "a missing policy must be rejected";
    } catch (const ArgumentNullFout& f) {
        EXPECT_EQ(f.ParamNaam(), "berekenVergrendeldTot");
    }
    EXPECT_EQ(map.PincodeMislukt, 7);
    EXPECT_EQ(map.PincodeVergrendeldTot, Nu.AddMinutes(5));
}

// Near the largest int a failure count that wrapped round would read as negative and
// the policy would give no lock at all; the count stays at the largest value instead.
TEST(PersoonMap, TheFailureCountsSaturate)
{
    constexpr int Max = std::numeric_limits<int>::max();
    struct Geval {
        int Voor;
        int Erbij;
        int Na;
    };
    // The last case mixes signs: -4 + Max fits in an int and must give the exact sum, not the
    // ceiling. Max - 1 + 5 does not fit and stops at Max. Each resulting total is above 10, so the
    // policy gives an hour throughout.
    const Geval gevallen[] = {{Max - 1, 1, Max}, {Max - 1, 5, Max}, {Max, 1, Max}, {Max, Max, Max}, {-4, Max, Max - 4}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.Voor) + " + " + std::to_string(g.Erbij));
        PersoonMap map;
        map.PincodeMislukt = g.Voor;
        map.RegistreerFoutePogingen(g.Erbij, Beleid);
        EXPECT_EQ(map.PincodeMislukt, g.Na);
        EXPECT_EQ(map.PincodeVergrendeldTot, Nu.AddHours(1));

        // The master-password counter has to follow the same arithmetic as the PIN counter, so
        // both run through the same cases.
        BeveiligingInstellingen rij;
        rij.MasterMislukt = g.Voor;
        rij.RegistreerMasterFouten(g.Erbij, Beleid);
        EXPECT_EQ(rij.MasterMislukt, g.Na);
        EXPECT_EQ(rij.MasterVergrendeldTot, Nu.AddHours(1));
    }
}

TEST(PersoonMap, SettingOrRemovingAPinClearsTheLockout)
{
    PersoonMap map;
    map.PincodeMislukt = 11;
    map.PincodeVergrendeldTot = Nu.AddHours(1);
    // The 11 old failures belonged to the previous PIN; if they stayed, the new one would start
    // out locked.
    map.ZetPincode(std::string("nieuwe-hash"));
    EXPECT_EQ(map.PincodeHash, "nieuwe-hash");
    EXPECT_EQ(map.PincodeMislukt, 0);
    EXPECT_FALSE(map.PincodeVergrendeldTot.has_value());

    // The lock-out state is set again because ZetPincode has just cleared it; otherwise the
    // removal would have nothing to clear.
    map.PincodeMislukt = 4;
    map.PincodeVergrendeldTot = Nu.AddSeconds(30);
    map.VerwijderPincode();
    EXPECT_FALSE(map.PincodeHash.has_value());
    EXPECT_EQ(map.PincodeMislukt, 0);
    EXPECT_FALSE(map.PincodeVergrendeldTot.has_value());
}

TEST(PersoonMap, ABlankOrMissingHashIsRejectedAndNothingChanges)
{
    PersoonMap map;
    map.PincodeHash = "oud";
    map.PincodeMislukt = 3;
    // One map serves the three cases, which works only because a refused hash leaves the old hash
    // and count in place.
    for (const std::optional<std::string>& hash :
         {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{"   "}}) {
        try {
            map.ZetPincode(hash);
            FAIL() << "hash '" << hash.value_or("<null>") << "' must be rejected";
        } catch (const ArgumentFout& f) {
            EXPECT_EQ(f.ParamNaam(), "nieuweHash");
            // The handler catches the base kind, so null and blank both arrive here; the cast then
            // tells them apart and must succeed for the missing hash only.
            EXPECT_EQ(dynamic_cast<const ArgumentNullFout*>(&f) != nullptr, !hash.has_value())
                << "null is the argument-null kind, blank the plain argument kind";
        }
        EXPECT_EQ(map.PincodeHash, "oud");
        EXPECT_EQ(map.PincodeMislukt, 3);
    }
}

TEST(BeveiligingInstellingen, MasterLockEndsAtItsEndMoment)
{
    BeveiligingInstellingen rij;
    EXPECT_EQ(rij.Iteraties, 600000);
    EXPECT_FALSE(rij.IsMasterVergrendeld(Nu)) << "no lock end, no lock";

    rij.MasterVergrendeldTot = Nu.AddSeconds(30);
    EXPECT_TRUE(rij.IsMasterVergrendeld(Nu));
    // A tick is 100 nanoseconds, so thirty seconds are 300,000,000 ticks. One tick before the end
    // still counts as locked, which pins the comparison as strictly before the end.
    EXPECT_TRUE(rij.IsMasterVergrendeld(Nu.AddTicks(300'000'000 - 1)));
    EXPECT_FALSE(rij.IsMasterVergrendeld(Nu.AddSeconds(30))) << "at the end moment the lock is over";

    // Only the ticks count: a moment marked local with the same clock value is compared as is.
    const DateTime lokaal = DateTime::FromTicks(Nu.Ticks(), DateTimeKind::Local);
    EXPECT_TRUE(rij.IsMasterVergrendeld(lokaal));

    // Without a moment the current UTC time is used: a lock far in the past is over.
    rij.MasterVergrendeldTot = DateTime(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_FALSE(rij.IsMasterVergrendeld());
    // The far-future end proves that the default moment is really compared; the expired lock above
    // would also pass if the answer were simply false.
    rij.MasterVergrendeldTot = DateTime(9999, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_TRUE(rij.IsMasterVergrendeld());
}

TEST(BeveiligingInstellingen, MasterFailuresAccumulateAndResetKeepsTheHash)
{
    BeveiligingInstellingen rij;
    rij.MasterWachtwoordHash = "hash";
    rij.MasterWachtwoordSalt = "salt";
    rij.Iteraties = 100000;

    // Unlike the PIN variant, this one ignores a negative count instead of throwing. The count is
    // looked at before the policy, so zero with a null policy raises nothing either.
    rij.RegistreerMasterFouten(-1, Beleid);
    rij.RegistreerMasterFouten(0, nullptr);
    EXPECT_EQ(rij.MasterMislukt, 0) << "a count of 0 or less changes nothing and raises nothing";
    EXPECT_FALSE(rij.MasterVergrendeldTot.has_value());

    rij.RegistreerMasterFouten(3, Beleid);
    EXPECT_EQ(rij.MasterMislukt, 3);
    EXPECT_EQ(rij.MasterVergrendeldTot, Nu.AddSeconds(30));
    // The total becomes 3 + 7 = 10, which reaches the one-hour step and replaces the thirty-second
    // lock.
    rij.RegistreerMasterFouten(7, Beleid);
    EXPECT_EQ(rij.MasterMislukt, 10);
    EXPECT_EQ(rij.MasterVergrendeldTot, Nu.AddHours(1));

    rij.ResetMasterLockout();
    EXPECT_EQ(rij.MasterMislukt, 0);
    EXPECT_FALSE(rij.MasterVergrendeldTot.has_value());
    EXPECT_EQ(rij.MasterWachtwoordHash, "hash");
    EXPECT_EQ(rij.MasterWachtwoordSalt, "salt");
    EXPECT_EQ(rij.Iteraties, 100000);
}

TEST(BeveiligingInstellingen, FailuresWithoutAPolicyAreRefusedInsteadOfLeftUnlocked)
{
    BeveiligingInstellingen rij;
    rij.MasterMislukt = 2;
    // Refused before the addition, so the count stays at 2 and no third failure is recorded
    // without its lock.
    EXPECT_THROW(rij.RegistreerMasterFouten(1, nullptr), ArgumentNullFout);
    EXPECT_EQ(rij.MasterMislukt, 2);
    EXPECT_FALSE(rij.MasterVergrendeldTot.has_value());
}

TEST(Radix, CacheIsSetAndDroppedButTheComputationMomentStays)
{
    Radix radix;
    EXPECT_EQ(radix.TijdzoneId, "UTC");
    EXPECT_FALSE(radix.Posities.has_value());

    const Lijst<PuntPositie> posities{PuntPositie{AstroPoint::Zon, 10.0}};
    const Lijst<HuisCusp> huizen{HuisCusp{1, 100.0}};
    radix.ZetBerekening(posities, huizen, 100.0, 10.0, Nu);
    ASSERT_TRUE(radix.Posities.has_value());
    EXPECT_EQ(*radix.Posities, posities) << "the same list instance is cached";
    EXPECT_EQ(*radix.Huizen, huizen);
    EXPECT_EQ(radix.Asc, 100.0);
    EXPECT_EQ(radix.Mc, 10.0);
    EXPECT_EQ(radix.BerekendOp, Nu);

    // Lists and angles are dropped together, so no angle is left beside missing positions.
    // BerekendOp survives, so its presence does not mean that a cache exists.
    radix.WisCache();
    EXPECT_FALSE(radix.Posities.has_value());
    EXPECT_FALSE(radix.Huizen.has_value());
    EXPECT_FALSE(radix.Asc.has_value());
    EXPECT_FALSE(radix.Mc.has_value());
    EXPECT_EQ(radix.BerekendOp, Nu);

    // Read before the call as a lower bound. BerekendOp still holds Nu at this point, so the check
    // also shows that the old moment is replaced.
    const DateTime voor = DateTime::UtcNow();
    radix.ZetBerekening(posities, huizen, std::nullopt, std::nullopt);
    ASSERT_TRUE(radix.BerekendOp.has_value());
    EXPECT_GE(radix.BerekendOp->Ticks(), voor.Ticks()) << "without a moment the current UTC time is taken";
}

TEST(Notitie, StartsUneditedWithACreationMomentInUtc)
{
    const DateTime voor = DateTime::UtcNow();
    const Notitie n;
    EXPECT_FALSE(n.LaatstGewijzigdOp.has_value());
    EXPECT_EQ(n.AangemaaktOp.Kind(), DateTimeKind::Utc);
    // Equality is allowed because both clock readings can fall within the same tick.
    EXPECT_GE(n.AangemaaktOp.Ticks(), voor.Ticks());
}

} // namespace
} // namespace vdv
