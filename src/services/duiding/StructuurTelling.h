#pragma once

// The element and modality counts of the ten planets, and whether the chart is a day chart: the
// grounds of the report's introduction.

#include "core/enums/AstroPoint.h"
#include "core/models/chart/PuntPositie.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace vdv {

class StructuurTelling {
public:
    StructuurTelling() = delete;

    struct Telling {
        std::string_view Naam; // Dutch, in every language: "Vuur", "Hoofd"
        int Aantal = 0;
        bool operator==(const Telling&) const = default;
    };

    struct Uitslag {
        std::vector<Telling> Elementen;   // the elements with a count above 0, highest first
        std::vector<Telling> Kwaliteiten; // the same for the modalities
        bool IsDag = false;               // false without the Sun or the Ascendant
    };

    static constexpr std::array<AstroPoint, 10> TelPunten = {
        AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
        AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,    AstroPoint::Neptunus, AstroPoint::Pluto,
    };
    // By sign number mod 4 and mod 3.
    static constexpr std::array<std::string_view, 4> ElementNamen = {"Vuur", "Aarde", "Lucht", "Water"};
    static constexpr std::array<std::string_view, 3> KwaliteitNamen = {"Hoofd", "Vast", "Beweeglijk"};

    // Every position of a planet counts once, in list order (a planet listed twice counts twice).
    // Equal counts keep a fixed order: that of the names, except that three modalities are sorted
    // by three compare-and-swaps (Hoofd 3, Vast 3, Beweeglijk 4 gives Beweeglijk, Vast, Hoofd).
    static Uitslag Tel(std::span<const PuntPositie> posities);
};

} // namespace vdv
