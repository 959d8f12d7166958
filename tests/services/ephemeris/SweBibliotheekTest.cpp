// The ephemeris library comes into the process at the first call of one of its functions,
// not with the program, so only the threads that compute are given its thread-local data.
#include "SweBibliotheekNaam.h"

#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <swephexp.h>

namespace {

bool Geladen()
{
    void* h = ::dlopen(VDV_SWE_BIBLIOTHEEK, RTLD_NOW | RTLD_NOLOAD);
    if (h != nullptr) ::dlclose(h);
    return h != nullptr;
}

TEST(SweBibliotheekDeathTest, IsLoadedAtTheFirstCallAndNotWithTheProgram)
{
    // A fresh run of this test program, in which nothing has called the library yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (Geladen()) std::_Exit(1);
            // 1 January 2000 12:00 is Julian day 2451545.0 (the J2000 epoch).
            const double jd = swe_julday(2000, 1, 1, 12.0, SE_GREG_CAL);
            if (!Geladen()) std::_Exit(2);
            std::_Exit(jd == 2451545.0 ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
