// date/tz reads the system IANA database, including the historical zones.
#include <chrono>
#include <date/tz.h>
#include <gtest/gtest.h>

namespace {

TEST(DateTzSmoke, AmsterdamMeanTimeIn1937)
{
    using namespace std::chrono;
    const auto* zone = date::locate_zone("Europe/Amsterdam");
    // zdump -v -c 1936,1938 Europe/Amsterdam:
    //   Sat May 22 01:40:27 1937 UT = Sat May 22 01:59:59 1937 AMT isdst=0 gmtoff=1172
    const auto winter = date::sys_days{date::year{1937} / 3 / 1} + hours{12};
    const auto info = zone->get_info(winter);
    EXPECT_EQ(info.offset, seconds{19 * 60 + 32});
    EXPECT_EQ(info.abbrev, "AMT");

    //   Sat May 22 01:40:28 1937 UT = Sat May 22 03:00:00 1937 NST isdst=1 gmtoff=4772
    const auto summer = date::sys_days{date::year{1937} / 5 / 22} + hours{1} + minutes{40} + seconds{28};
    const auto summerInfo = zone->get_info(summer);
    EXPECT_EQ(summerInfo.offset, seconds{4772});
    EXPECT_EQ(summerInfo.abbrev, "NST");
    EXPECT_NE(summerInfo.save, minutes{0});
}

TEST(DateTzSmoke, UnknownZoneIsAnError)
{
    EXPECT_THROW(date::locate_zone("Europe/Atlantis"), std::runtime_error);
}

} // namespace
