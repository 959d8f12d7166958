#pragma once

// What the return-location tests share: a places list that hands out its places (or stands
// for a missing database), and the real ephemeris with hooks for a failing house
// computation, a stop after a number of house computations and no returns at all.

#include "services/ephemeris/DoorgeefEfemeride.h"
#include "support/VastleggendeLogger.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string_view>
#include <vector>

namespace vdv::test {

class StedenLijst final : public IGeoService {
public:
    bool Beschikbaar = true;
    // Fails its load at the first enumeration (as the lazy places service): available when
    // asked before it, not after.
    bool LaadtNiet = false;
    std::vector<GeoResultaat> Steden;
    int Opgevraagd = 0;
    // Runs after each place handed over, with the number handed over so far.
    std::function<void(std::size_t)> NaStad;

    bool IsBeschikbaar() override { return Beschikbaar; }
    std::vector<GeoResultaat> Search(std::string_view, int, std::stop_token) override { return {}; }
    std::optional<GeoResultaat> GetByCoordinates(double, double, std::stop_token) override { return std::nullopt; }
    void EnumereerSteden(const StadOntvanger& ontvanger, int minInwoners, std::stop_token) override
    {
        ++Opgevraagd;
        if (LaadtNiet) Beschikbaar = false;
        if (!Beschikbaar) return;
        std::size_t gegeven = 0;
        for (const auto& s : Steden) {
            if (s.Inwoners < minInwoners) continue;
            if (!ontvanger(s)) return;
            if (NaStad) NaStad(++gegeven);
        }
    }
};

inline GeoResultaat Stad(const char* naam, double lat, double lon, int inwoners)
{
    GeoResultaat g;
    g.Name = naam;
    g.Latitude = lat;
    g.Longitude = lon;
    g.Inwoners = inwoners;
    return g;
}

class ZoekerEfemeride final : public DoorgeefEfemeride {
public:
    using DoorgeefEfemeride::DoorgeefEfemeride;

    std::function<bool(const GeoLocation&)> HuizenFalen; // true: this house computation throws
    std::function<void()> BijHuizen;                     // runs before every house computation
    bool GeenReturns = false;
    bool ReturnGooit = false; // the return search fails outright
    std::atomic<int> Huizen{0};
    std::atomic<int> Returns{0};

    HuizenResultaat CalculateHouses(const DateTimeOffset& t, const GeoLocation& g, HouseSystem h, ZodiacSystem z,
                                    Ayanamsa a, double o, std::stop_token ct) override
    {
        ++Huizen;
        if (BijHuizen) BijHuizen();
        if (HuizenFalen && HuizenFalen(g)) throw std::runtime_error("kapot");
        if (ct.stop_requested()) throw GeannuleerdFout();
        return DoorgeefEfemeride::CalculateHouses(t, g, h, z, a, o, ct);
    }
    std::optional<DateTimeOffset> FindReturn(AstroPoint p, double doel, const DateTimeOffset& vanaf, ZodiacSystem z,
                                             Ayanamsa a, double o, std::stop_token ct) override
    {
        ++Returns;
        if (ReturnGooit) throw std::logic_error("stuk");
        if (GeenReturns) return std::nullopt;
        return Echt().FindReturn(p, doel, vanaf, z, a, o, ct);
    }
};

} // namespace vdv::test
