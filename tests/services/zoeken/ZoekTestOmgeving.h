#pragma once

// What the search tests share: one ephemeris service on the Debian data files, moments
// in universal time, and direct library calls on the test thread as the independent
// check of a found moment.

#include "core/time/DateTimeOffset.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SwissEphInstantie.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <swephexp.h>

namespace vdv::test {

inline DateTimeOffset Utc(int j, int m, int d, int u = 0, int mi = 0, int s = 0)
{
    return DateTimeOffset(j, m, d, u, mi, s, TimeSpan::Zero());
}

// |a - b| in seconds.
inline double SecondenVerschil(const DateTimeOffset& a, const DateTimeOffset& b)
{
    return std::fabs((a - b).TotalSeconds());
}

// swe_calc_ut straight from the library on this thread: {longitude, speed}. The path
// is set here, so the thread state the service remembers is forgotten afterwards.
inline std::pair<double, double> Bibliotheek(int lichaam, const DateTimeOffset& moment, int vlaggen = 258,
                                             int siderischeModus = -1)
{
    swe_set_ephe_path(DebianEphe);
    if (siderischeModus >= 0) swe_set_sid_mode(siderischeModus, 0, 0);
    double xx[6] = {};
    char fout[AS_MAXCH] = {};
    const int r = swe_calc_ut(HoekWiskunde::NaarJulianDag(moment), lichaam, vlaggen, xx, fout);
    SwissEphInstantie::VergeetDraadToestand();
    if (r < 0) return {std::nan(""), std::nan("")};
    return {xx[0], xx[3]};
}

class ZoekTest : public EfemerideTest {
protected:
    void SetUp() override
    {
        EfemerideTest::SetUp();
        service_ = std::make_unique<EphemerisService>(DebianEphe, logger_);
    }

    EphemerisService& Service() { return *service_; }
    EphemerisSessionPool& Pool() { return service_->Pool(); }

    std::unique_ptr<EphemerisService> service_;
};

} // namespace vdv::test
