#pragma once

#include "core/enums/AspectType.h"

#include <string>

namespace vdv {

// The canonical angle, glyph and angle label of each aspect type, and the applying
// test the aspect engine uses.
class AspectHoeken {
public:
    AspectHoeken() = delete;

    // Glyph or short text of the type (UTF-8); empty for a type outside the table.
    static std::string AspectSymbool(AspectType type);

    // Exact angle in degrees (the septile is 360/7). The two mirror-point contacts and
    // undeclared values have none: ArgumentBuitenBereikFout for "t".
    static double StandaardHoek(AspectType t);

    // "51°3/7" for the septile, "—" for the mirror-point contacts, else the angle as a
    // whole number followed by "°".
    static std::string HoekLabel(AspectType type);

    // verschil: first longitude minus second, folded into (-180, 180]; relatieveSnelheid:
    // first speed minus second. Applying when the separation is wider than exact and
    // shrinking, or narrower and growing. A NaN separation is an ArgumentFout.
    static bool IsApplicerend(double verschil, double relatieveSnelheid, double exacteHoek);
};

} // namespace vdv
