#pragma once

// Place search in the read-only places database. When that database is missing the
// application registers a null variant: not available, no results, no places.

#include "core/models/entiteiten/GeoResultaat.h"

#include <functional>
#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

namespace vdv {

class IGeoService {
public:
    // Receives one place at a time; returning false stops the enumeration.
    using StadOntvanger = std::function<bool(const GeoResultaat&)>;

    virtual ~IGeoService() = default;

    // Whether the places database is present and usable.
    virtual bool IsBeschikbaar() = 0;
    // Whether the places database is there but could not be read (a damaged file, one that
    // fails its digest): false while it is missing, loading or usable.
    virtual bool IsBeschadigd() { return false; }

    // At most `maxResults` places whose names match `query`, best first.
    virtual std::vector<GeoResultaat> Search(std::string_view query, int maxResults = 10, std::stop_token ct = {}) = 0;

    // The place nearest to the coordinates (degrees) within a window around them; none
    // when the window holds none.
    virtual std::optional<GeoResultaat> GetByCoordinates(double lat, double lon, std::stop_token ct = {}) = 0;

    // Hands every place with at least `minInwoners` inhabitants to `ontvanger`, the most
    // populous first. The receiver may be called while the service is still reading (and
    // holds its database): it must not call the service.
    virtual void EnumereerSteden(const StadOntvanger& ontvanger, int minInwoners = 30000, std::stop_token ct = {}) = 0;
};

} // namespace vdv
