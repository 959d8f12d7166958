#pragma once

// What the ephemeris tests share: the data folders, a logger that keeps its lines, and a
// fixture that forgets the library path the test thread last set (other tests of this
// executable call the library directly on the same thread).

#include "ephe/EpheBouwPad.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SwissEphInstantie.h"
#include "support/VastleggendeLogger.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace vdv::test {

inline constexpr const char* DebianEphe = "/usr/share/libswe/ephe";

// The four asteroid files the program ships (data/ephe), in the source tree.
inline std::string EpheExtra()
{
    return (std::filesystem::path(VDV_SOURCE_DIR) / "data" / "ephe").string();
}

// The program's ephemeris folder as this build tree makes it: the distribution's files
// and the shipped asteroid files in one folder.
inline constexpr const char* ProgrammaEphe = VDV_EPHE_BOUWPAD;

// A folder without any file, made once per test process.
inline const std::string& LegeMap()
{
    static const std::string pad = [] {
        const auto p = std::filesystem::temp_directory_path() / ("vdv-lege-ephe-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p.string() + "/";
    }();
    return pad;
}

// The difference of two longitudes, folded into [0, 180].
inline double HoekAfstand(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

class EfemerideTest : public ::testing::Test {
protected:
    void SetUp() override { SwissEphInstantie::VergeetDraadToestand(); }

    std::shared_ptr<VastleggendeLogger> logger_ = std::make_shared<VastleggendeLogger>();
};

} // namespace vdv::test
