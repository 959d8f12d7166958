#pragma once

// Fixed aspect colours of the diagram controls, and their simple aspect detector.

#include "core/enums/AspectType.h"

#include <QColor>
#include <optional>
#include <string>

namespace vdv {

class AspectKleurPalette {
public:
    AspectKleurPalette() = delete;

    // "#AARRGGBB", alpha first.
    static std::string HexVoorType(AspectType type);
    static QColor VoorType(AspectType type);
    // The first aspect within the orb (degrees), in the order opposition, conjunction,
    // square, trine, sextile, quincunx; none otherwise.
    static std::optional<AspectType> DetecteerAspect(double lon1, double lon2, double orb);
};

} // namespace vdv
