// The Swiss Ephemeris finds its data files and computes from them, not from the
// analytic fallback that it silently switches to when a file is missing.
#include <gtest/gtest.h>
#include <string>
#include <swephexp.h>

namespace {

constexpr const char* kEpheFolder = "/usr/share/libswe/ephe";

TEST(SwissEphemerisSmoke, SunAtJ2000FromTheFileEphemeris)
{
    swe_set_ephe_path(const_cast<char*>(kEpheFolder));
    double xx[6] = {};
    char fout[AS_MAXCH] = {};
    // 2000-01-01 12:00 UT.
    const double jdUt = swe_julday(2000, 1, 1, 12.0, SE_GREG_CAL);
    const int flags = swe_calc_ut(jdUt, SE_SUN, SEFLG_SWIEPH | SEFLG_SPEED, xx, fout);
    swe_close();

    ASSERT_GE(flags, 0) << fout;
    EXPECT_TRUE(flags & SEFLG_SWIEPH) << "returned flags " << flags << ": " << fout;
    EXPECT_FALSE(flags & SEFLG_MOSEPH) << "fell back to the analytic ephemeris: " << fout;
    // swetest -edir/usr/share/libswe/ephe -b1.1.2000 -ut12:00:00 -p0 -fPlbrs -head -ep
    //   Sun  280.36891869855  0.00022741095  0.983327625  1.01943416287795396
    // (with -emos the longitude is 280.36891967534, so 1e-8 tells the two apart).
    EXPECT_NEAR(xx[0], 280.36891869855, 1e-8);
    EXPECT_NEAR(xx[1], 0.00022741095, 1e-9);
    EXPECT_NEAR(xx[2], 0.983327625, 1e-8);
    EXPECT_NEAR(xx[3], 1.01943416287795396, 1e-8);
}

TEST(SwissEphemerisSmoke, MissingFileIsReportedByTheLibrary)
{
    swe_set_ephe_path(const_cast<char*>("/nonexistent-ephemeris-folder"));
    double xx[6] = {};
    char fout[AS_MAXCH] = {};
    const int flags = swe_calc_ut(2451545.0, SE_SUN, SEFLG_SWIEPH, xx, fout);
    swe_close();
    // Without files the library answers from its analytic theory and says so.
    ASSERT_GE(flags, 0);
    EXPECT_TRUE(flags & SEFLG_MOSEPH);
    EXPECT_NE(std::string(fout).find("not found"), std::string::npos) << fout;
}

} // namespace
