// The age at a life-line milestone and the defaults of its optional members.
#include "core/models/technieken/LevenslijnMijlpaal.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(LevenslijnMijlpaal, AgeCountsYearsOf365Point2422DaysBetweenTheInstants)
{
    const DateTimeOffset geboorte(1990, 1, 1, 0, 0, 0, TimeSpan::Zero());
    LevenslijnMijlpaal m{.Datum = geboorte, .Type = MijlpaalType::SaturnReturn, .Planeet = AstroPoint::Saturnus};
    // Exact comparison works here because a zero time span gives exactly 0.0, whatever the length
    // of the year.
    EXPECT_EQ(m.LeeftijdJaren(geboorte), 0.0);

    // 365.2422 days = 365 days, 5 h 48 min 46.08 s.
    m.Datum = geboorte + TimeSpan::FromDays(365) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(48) +
              TimeSpan::FromMilliseconds(46080);
    // The span adds up to 31,556,926.08 seconds, which is 365.2422 times 86,400. A tolerance of
    // 1e-12 year is about 32 microseconds, so a year of 365.25 days would fail clearly.
    EXPECT_NEAR(m.LeeftijdJaren(geboorte), 1.0, 1e-12);

    // 29.5 years of 365.2422 days is 10774.6449 days; before the birth the age is negative.
    m.Datum = geboorte + TimeSpan::FromDays(10774.6449);
    // This tolerance is wider, about 32 milliseconds, which leaves room for rounding when a
    // fractional day count becomes a time span.
    EXPECT_NEAR(m.LeeftijdJaren(geboorte), 29.5, 1e-9);
    // 182.6211 days is half of 365.2422, so the expected age is -0.5. The sign must survive: the
    // age is neither clamped to zero nor made absolute.
    m.Datum = geboorte - TimeSpan::FromDays(182.6211);
    EXPECT_NEAR(m.LeeftijdJaren(geboorte), -0.5, 1e-9);
}

TEST(LevenslijnMijlpaal, BirthOffsetDoesNotChangeTheAge)
{
    const LevenslijnMijlpaal m{.Datum = DateTimeOffset(2020, 7, 1, 12, 0, 0, TimeSpan::FromHours(2)),
                               .Type = MijlpaalType::UranusOppositie,
                               .Planeet = AstroPoint::Uranus};
    const DateTimeOffset geboorteUtc(1980, 3, 3, 22, 30, 0, TimeSpan::Zero());
    // 07:30 on 4 March at +09:00 is 22:30 on 3 March in UTC, the same instant as the line above
    // although the calendar date differs.
    const DateTimeOffset geboorteTokio(1980, 3, 4, 7, 30, 0, TimeSpan::FromHours(9));
    // No tolerance is needed, since equal instants give the same time span and so the same
    // quotient.
    EXPECT_EQ(m.LeeftijdJaren(geboorteUtc), m.LeeftijdJaren(geboorteTokio));
}

TEST(LevenslijnMijlpaal, BuiltWithTheFourLeadingMembersEverythingElseIsEmpty)
{
    const LevenslijnMijlpaal m{.Datum = DateTimeOffset(2001, 1, 1, 0, 0, 0, TimeSpan::Zero()),
                               .Type = MijlpaalType::JupiterReturn,
                               .Planeet = AstroPoint::Jupiter,
                               .ExactePositie = 123.4};
    // Members left out of the designated initializer take their defaults, so these checks pin what
    // a caller gets without setting them. The optional ones must be absent, not zero.
    EXPECT_EQ(m.Ordinaal, 0);
    EXPECT_FALSE(m.IsGeschat);
    EXPECT_FALSE(m.HeeftMeerdereDoorgangen);
    EXPECT_FALSE(m.PeriodeBegin.has_value());
    EXPECT_FALSE(m.PeriodeEinde.has_value());
    EXPECT_FALSE(m.ExacteDoorgangen.has_value());
    EXPECT_FALSE(m.LabelLeeftijd.has_value());
    EXPECT_FALSE(m.LabelDuurJaren.has_value());
}

} // namespace
} // namespace vdv
