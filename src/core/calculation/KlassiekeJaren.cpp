/*
 * Keeps two fixed tables of years, one by planet and one by sign, and looks a value up by walking
 * the matching table. Each table is built on the first call and shared by reference afterwards.
 */
#include "core/calculation/KlassiekeJaren.h"

namespace vdv {

const std::vector<std::pair<AstroPoint, int>>& KlassiekeJaren::Planeten()
{
    static const std::vector<std::pair<AstroPoint, int>> jaren = {
        {AstroPoint::Saturnus, 30}, {AstroPoint::Jupiter, 12},   {AstroPoint::Mars, 15}, {AstroPoint::Zon, 19},
        {AstroPoint::Venus, 8},     {AstroPoint::Mercurius, 20}, {AstroPoint::Maan, 25},
    };
    return jaren;
}

const std::vector<std::pair<Zodiac, int>>& KlassiekeJaren::Tekens()
{
    // Each sign has the years of its classical ruler, except Steenbok: 27, where Waterman has
    // Saturnus's 30. Deriving this table from the planets would therefore change the total.
    static const std::vector<std::pair<Zodiac, int>> jaren = {
        {Zodiac::Ram, 15},          {Zodiac::Stier, 8},     {Zodiac::Tweelingen, 20}, {Zodiac::Kreeft, 25},
        {Zodiac::Leeuw, 19},        {Zodiac::Maagd, 20},    {Zodiac::Weegschaal, 8},  {Zodiac::Schorpioen, 15},
        {Zodiac::Boogschutter, 12}, {Zodiac::Steenbok, 27}, {Zodiac::Waterman, 30},   {Zodiac::Vissen, 12},
    };
    return jaren;
}

std::optional<int> KlassiekeJaren::JarenVan(AstroPoint planeet)
{
    for (const auto& [p, j] : Planeten())
        if (p == planeet) return j;
    return std::nullopt;
}

std::optional<int> KlassiekeJaren::JarenVan(Zodiac teken)
{
    for (const auto& [t, j] : Tekens())
        if (t == teken) return j;
    return std::nullopt;
}

} // namespace vdv
