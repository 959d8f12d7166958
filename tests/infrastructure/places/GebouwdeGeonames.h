#pragma once

// The fixture of the tests that read the geonames.db this build tree makes: skipped where it
// is not built, a failure when that happens in CI (where scripts/bootstrap always fetches the
// gazetteer).

#include "places/GeonamesBouwPad.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace vdv::testhulp {

class GebouwdeGeonames : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!VDV_GEONAMES_GEBOUWD || !std::filesystem::exists(VDV_GEONAMES_BOUWPAD)) {
            const char* ci = std::getenv("CI");
            if (ci != nullptr && std::string(ci) == "true") FAIL() << VDV_GEONAMES_BOUWPAD << " is not built";
            GTEST_SKIP() << "geonames.db is not built in this tree (run scripts/bootstrap, then configure again)";
        }
    }
};

} // namespace vdv::testhulp
