#pragma once

// A stand-in for the ephemeris service of the wind rose: the azimuth of a point is its
// longitude plus `verschuiving` (which grows by 100 with every call, so each run answers
// differently) and its altitude its latitude times ten. The calls are kept; it can fail with
// an engine message, or give no number for one point.

#include "services/chart/NepEfemeride.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace vdv::test {

class WindroosEfemeride : public NepEfemeride {
public:
    struct Aanroep {
        DateTimeOffset Moment;
        GeoLocation Plaats;
        std::vector<AstroPoint> Punten;
        ZodiacSystem Zodiac;
        Ayanamsa AyanamsaKeuze;
        double Offset;
    };

    bool falen = false;
    std::optional<AstroPoint> zonderRichting;

    std::vector<Aanroep> Aanroepen() const
    {
        std::scoped_lock slot(slot_);
        return aanroepen_;
    }

    std::vector<PuntAzimut> BerekenAzimutten(const DateTimeOffset& moment, const GeoLocation& plaats,
                                             std::span<const PuntPositie> punten, ZodiacSystem zodiac,
                                             Ayanamsa ayanamsaKeuze, double offset, std::stop_token) override
    {
        double verschuiving = 0.0;
        {
            std::scoped_lock slot(slot_);
            Aanroep a{moment, plaats, {}, zodiac, ayanamsaKeuze, offset};
            for (const PuntPositie& p : punten) a.Punten.push_back(p.Punt);
            aanroepen_.push_back(std::move(a));
            verschuiving = 100.0 * static_cast<double>(aanroepen_.size() - 1);
        }
        if (falen) throw std::runtime_error("swe_azalt: interne fout 42");
        std::vector<PuntAzimut> uit;
        for (const PuntPositie& p : punten) {
            const double azimut = zonderRichting == p.Punt ? std::numeric_limits<double>::quiet_NaN()
                                                           : std::fmod(p.Longitude + verschuiving, 360.0);
            uit.push_back({p.Punt, azimut, 10.0 * p.Latitude});
        }
        return uit;
    }

private:
    mutable std::mutex slot_;
    std::vector<Aanroep> aanroepen_;
};

} // namespace vdv::test
