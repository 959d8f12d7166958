#pragma once

// The classical years of the seven planets (summing to 129, used by the decennials)
// and of the twelve signs (summing to 211, used by zodiacal releasing).

#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"

#include <optional>
#include <utility>
#include <vector>

namespace vdv {

class KlassiekeJaren {
public:
    KlassiekeJaren() = delete;

    // Planet years in Chaldean order, Saturnus first.
    static const std::vector<std::pair<AstroPoint, int>>& Planeten();
    // Sign years, Ram first.
    static const std::vector<std::pair<Zodiac, int>>& Tekens();

    // Absent for a point that is not one of the seven planets.
    static std::optional<int> JarenVan(AstroPoint planeet);
    // Absent for a value outside the twelve signs.
    static std::optional<int> JarenVan(Zodiac teken);
};

} // namespace vdv
