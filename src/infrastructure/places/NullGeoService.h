#pragma once

// The place search that finds nothing: registered when geonames.db is missing, and what a
// lazily loaded search turns into when the file cannot be opened. Not available, no
// results, no place at a coordinate, no cities. Holds nothing; any thread may use it.

#include "core/interfaces/IGeoService.h"

#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

namespace vdv {

class NullGeoService final : public IGeoService {
public:
    bool IsBeschikbaar() override { return false; }
    std::vector<GeoResultaat> Search(std::string_view, int = 10, std::stop_token = {}) override { return {}; }
    std::optional<GeoResultaat> GetByCoordinates(double, double, std::stop_token = {}) override { return std::nullopt; }
    void EnumereerSteden(const StadOntvanger&, int = 30000, std::stop_token = {}) override {}
};

} // namespace vdv
