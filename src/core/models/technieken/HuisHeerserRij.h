#pragma once

#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"
#include "core/models/technieken/RecordFamilie.h"

#include <cstdint>
#include <optional>

namespace vdv {

// One house of a rulership table, built for houses 1 to 12 in cusp order. Abstract: a
// row is a HuisHeerserRijKlassiek, HuisHeerserRijAlmuten or HuisHeerserRijHellenistisch,
// and rows of different variants are never equal, even with equal shared fields.
class HuisHeerserRij : public RecordFamilieBasis<HuisHeerserRij> {
public:
    std::int32_t HuisNummer = 1; // 1..12
    double CuspLongitude = 0.0;  // degrees, 0 up to 360
    Zodiac CuspTeken = Zodiac::Ram;
    std::optional<AstroPoint> KlassiekHeerser; // traditional ruler of CuspTeken (Sun to Saturn)
    // Modern ruler of CuspTeken, only when the settings ask for modern rulers; unlike
    // HuisHeerser it stays empty otherwise.
    std::optional<AstroPoint> ModernHeerser;
    std::optional<AstroPoint> AlmutenCusp; // empty when none was determined

protected:
    HuisHeerserRij(std::int32_t huisNummer, double cuspLongitude, Zodiac cuspTeken,
                   std::optional<AstroPoint> klassiekHeerser, std::optional<AstroPoint> modernHeerser,
                   std::optional<AstroPoint> almutenCusp)
        : HuisNummer(huisNummer), CuspLongitude(cuspLongitude), CuspTeken(cuspTeken), KlassiekHeerser(klassiekHeerser),
          ModernHeerser(modernHeerser), AlmutenCusp(almutenCusp)
    {
    }
};

} // namespace vdv
