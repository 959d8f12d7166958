#pragma once

// One place from the places database. `DisplayCity` is the name to show when it differs
// from the official `Name` (an exonym in the user's language); `Admin2` the second-level
// administrative region.

#include "core/base/RecordMetAfgeleiden.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace vdv {

struct GeoResultaat {
    std::string Name;
    std::string Land;
    std::string TijdzoneId;
    double Latitude = 0.0;  // degrees, north positive
    double Longitude = 0.0; // degrees, east positive
    int Inwoners = 0;
    std::optional<std::string> DisplayCity;
    std::optional<std::string> Admin2;

    // "DisplayCity - Name" when there is a display name, else Name.
    std::string ZoekDisplay() const;

    // ZoekDisplay, then ", " and the region, unless the region is blank, has no letter,
    // or repeats Name or DisplayCity (ignoring case).
    std::string PlaatsMetRegio() const;

    // The place name stored with a chart: DisplayCity when there is one, else Name.
    std::string PlaatsnaamVoorOpslag() const { return DisplayCity.has_value() ? *DisplayCity : Name; }

    // True when the text holds at least one letter of any script.
    static bool HeeftLetter(std::string_view s) noexcept;

    static constexpr std::string_view RecordAfgeleidenTekst = "ZoekDisplay, PlaatsMetRegio, PlaatsnaamVoorOpslag";
    auto AfgeleideWaarden() const { return std::make_tuple(ZoekDisplay(), PlaatsMetRegio(), PlaatsnaamVoorOpslag()); }
    VDV_RECORD_MET_AFGELEIDEN(GeoResultaat, Name, Land, TijdzoneId, Latitude, Longitude, Inwoners, DisplayCity, Admin2)
};

} // namespace vdv
