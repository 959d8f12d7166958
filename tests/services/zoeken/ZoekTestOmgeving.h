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

// The moment near `t` at which the Moon's longitude minus the Sun's is `doel` degrees,
// by Newton steps on direct library calls (the speeds come with the positions) until a
// step is under a millisecond.
inline DateTimeOffset ExacteFaseWortel(DateTimeOffset t, double doel)
{
    for (int i = 0; i < 20; ++i) {
        const auto [maan, vMaan] = Bibliotheek(1, t);
        const auto [zon, vZon] = Bibliotheek(0, t);
        double d = std::fmod(maan - zon - doel, 360.0);
        if (d > 180.0) d -= 360.0;
        if (d <= -180.0) d += 360.0;
        const double dagen = -d / (vMaan - vZon);
        t = t.AddTicks(static_cast<std::int64_t>(std::llround(dagen * 864000000000.0)));
        if (std::fabs(dagen) * 86400.0 < 1e-3) break;
    }
    return t;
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
