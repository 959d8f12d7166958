#pragma once

// A place on the earth: latitude north positive and longitude east positive, in
// degrees, the altitude as the caller gives it, and an optional display name.

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

namespace vdv {

struct GeoLocation {
    double Latitude = 0.0;
    double Longitude = 0.0;
    double Altitude = 0.0;
    std::optional<std::string> Name;

    // The name when there is one (also an empty one); else "52.3676N 4.9041E" in the
    // current culture. The sign is kept: a southern latitude prints as a negative
    // number followed by N.
    std::string ToString() const;

    // The three numbers (NaN equal to NaN) and the name compared ordinally.
    friend bool operator==(const GeoLocation& a, const GeoLocation& b);
    friend std::size_t HashWaarde(const GeoLocation& g);
    friend std::ostream& operator<<(std::ostream& os, const GeoLocation& g) { return os << g.ToString(); }
};

} // namespace vdv
