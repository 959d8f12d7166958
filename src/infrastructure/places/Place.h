#pragma once

// One row of the places table, as read: the texts that the file may leave NULL are
// optional, the name and the coordinates (degrees) never are.

#include "core/base/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vdv {

struct Place {
    std::int64_t Id = 0;
    std::optional<std::int64_t> GeonameId;
    std::string Name;
    std::optional<std::string> AsciiName;
    std::optional<std::string> AlternateNames; // comma-separated, "," or ", " between names
    double Latitude = 0.0;
    double Longitude = 0.0;
    std::optional<std::string> CountryCode;
    std::optional<std::string> TimeZone;
    std::optional<std::string> Admin2;
    std::optional<std::int64_t> Population;
    std::optional<std::string> FeatureCode;
    VDV_RECORD(Place, Id, GeonameId, Name, AsciiName, AlternateNames, Latitude, Longitude, CountryCode, TimeZone,
               Admin2, Population, FeatureCode)
};

} // namespace vdv
