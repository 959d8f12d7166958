#pragma once

// A places search that answers every query with the same list of places (empty until a
// test fills it) and every question for the place nearest to a point with the same place
// (none until a test sets it), or, when not available, stands for a missing places database.

#include "core/interfaces/IGeoService.h"

#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

namespace vdv::test {

class VastePlaatsen final : public IGeoService {
public:
    bool Beschikbaar = true;
    std::vector<GeoResultaat> Plaatsen;
    std::optional<GeoResultaat> Dichtstbij;

    bool IsBeschikbaar() override { return Beschikbaar; }
    std::vector<GeoResultaat> Search(std::string_view, int, std::stop_token) override { return Plaatsen; }
    std::optional<GeoResultaat> GetByCoordinates(double, double, std::stop_token) override { return Dichtstbij; }
    void EnumereerSteden(const StadOntvanger&, int, std::stop_token) override {}
};

} // namespace vdv::test
