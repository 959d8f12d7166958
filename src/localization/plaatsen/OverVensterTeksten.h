#pragma once

#include "localization/IAppStrings.h"

#include <string>
#include <string_view>

namespace vdv {

// The credits of the outside data sources that the About window shows.
class OverVensterTeksten {
public:
    OverVensterTeksten() = delete;

    // The places database's own attribution (in English) under its heading when there is
    // one, then the credits of the map backgrounds and of the place names, one per line.
    // A null text object is an ArgumentNullFout "strings".
    static std::string Bronvermelding(const IAppStrings* strings, std::string_view attributie);
};

} // namespace vdv
