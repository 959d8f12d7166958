// The lock-out table after failed PIN or master-password attempts.
#include "core/base/Fouten.h"
#include "core/security/PincodeHelper.h"
#include "core/time/TimeSpan.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(Vergrendeling, LockOutTable)
{
    // A fixed clock makes the end time exact, so subtracting it gives the bare duration.
    const DateTime nu(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    const auto klok = [nu] { return nu; };
    struct Case {
        int mislukt;
        std::optional<TimeSpan> duur;
    };
    // The rows stand on both sides of each step: 2 and 3, 5 and 6, 9 and 10. Zero and negative
    // counts give no lock-out.
    const Case cases[] = {
        {0, std::nullopt},
        {1, std::nullopt},
        {2, std::nullopt},
        {3, TimeSpan::FromSeconds(30)},
        {5, TimeSpan::FromSeconds(30)},
        {6, TimeSpan::FromMinutes(5)},
        {9, TimeSpan::FromMinutes(5)},
        {10, TimeSpan::FromHours(1)},
        {50, TimeSpan::FromHours(1)},
        {-1, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto tot = PincodeHelper::BerekenVergrendelingTot(c.mislukt, klok);
        // Once both sides agree on having a value, a set end time means the expected duration can
        // be read too.
        ASSERT_EQ(tot.has_value(), c.duur.has_value()) << c.mislukt;
        if (tot) {
            EXPECT_EQ(*tot - nu, *c.duur) << c.mislukt;
        }
    }
}

TEST(Vergrendeling, ClockIsRequiredAndSystemClockIsTheDefault)
{
    // Three failures would lock, so the clock is really needed here; an empty function is refused
    // with the project's own exception.
    EXPECT_THROW(PincodeHelper::BerekenVergrendelingTot(3, std::function<DateTime()>{}), ArgumentNullFout);
    const DateTime voor = DateTime::UtcNow();
    const auto tot = PincodeHelper::BerekenVergrendelingTot(6);
    const DateTime na = DateTime::UtcNow();
    ASSERT_TRUE(tot.has_value());
    // The system clock was read somewhere between the two samples, so the end time must lie
    // between each of them plus five minutes.
    EXPECT_GE(*tot, voor + TimeSpan::FromMinutes(5));
    EXPECT_LE(*tot, na + TimeSpan::FromMinutes(5));
    EXPECT_FALSE(PincodeHelper::BerekenVergrendelingTot(2).has_value());
}

} // namespace
} // namespace vdv
