#pragma once

// A scripted ephemeris for the retrograde search and its screen. Each planet moves piecewise
// linearly around one retrograde period, so the shadow boundaries follow by hand: forward
// at `Vooruit` degrees a day up to the retrograde station at `Rx` (longitude `RxLengte`),
// backward at `Terug` degrees a day to the direct station, and forward again at `Vooruit`.
// The stations answered are the scripted ones, for any window; a planet left out of
// `ontbreekt` is always given.

#include "services/chart/NepEfemeride.h"

#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vdv::test {

struct Lus {
    DateTimeOffset Rx;
    double RxLengte = 0.0;
    double TerugDagen = 0.0; // length of the retrograde motion, days
    double Vooruit = 1.0;    // degrees a day
    double Terug = 0.5;      // degrees a day

    DateTimeOffset Direct() const { return Rx.AddDays(TerugDagen); }
    double DirectLengte() const { return RxLengte - Terug * TerugDagen; }
    double Lengte(const DateTimeOffset& t) const
    {
        const double d = static_cast<double>((t - Rx).Ticks()) / static_cast<double>(TimeSpan::TicksPerDay);
        if (d <= 0) return RxLengte + Vooruit * d;
        if (d <= TerugDagen) return RxLengte - Terug * d;
        return DirectLengte() + Vooruit * (d - TerugDagen);
    }
};

class RetrogradeEfemeride final : public NepEfemeride {
public:
    std::map<AstroPoint, Lus> lussen;
    std::set<AstroPoint> ontbreekt;
    bool statiesFalen = false;

    void Zet(AstroPoint p, Lus lus) { lussen[p] = lus; }

    std::vector<StatieGebeurtenis> CalculateStations(std::span<const AstroPoint> planeten, const DateTimeOffset& van,
                                                     const DateTimeOffset& tot, std::stop_token,
                                                     const VoortgangOntvanger&, int) override
    {
        {
            std::lock_guard slot(slot_);
            vensters_.push_back({van, tot});
        }
        if (statiesFalen) throw std::runtime_error("efemeridebestand ontbreekt");
        std::vector<StatieGebeurtenis> uit;
        for (const AstroPoint p : planeten) {
            const auto it = lussen.find(p);
            if (it == lussen.end()) continue;
            uit.push_back({it->second.Rx, p, it->second.RxLengte, StatieType::RetrogradeStation});
            uit.push_back({it->second.Direct(), p, it->second.DirectLengte(), StatieType::DirectStation});
        }
        return uit;
    }

    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& t, std::span<const AstroPoint> punten,
                                                ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        std::vector<PuntPositie> uit;
        for (const AstroPoint p : punten) {
            if (ontbreekt.contains(p)) continue;
            const auto it = lussen.find(p);
            const double l = it == lussen.end() ? 0.0 : it->second.Lengte(t);
            double r = std::fmod(l, 360.0);
            if (r < 0) r += 360.0;
            uit.push_back({.Punt = p, .Longitude = r});
        }
        return uit;
    }

    std::vector<std::pair<DateTimeOffset, DateTimeOffset>> Vensters() const
    {
        std::lock_guard slot(slot_);
        return vensters_;
    }

private:
    mutable std::mutex slot_;
    std::vector<std::pair<DateTimeOffset, DateTimeOffset>> vensters_;
};

} // namespace vdv::test
