#pragma once

#include "core/base/Record.h"
#include "core/enums/Zodiac.h"

#include <string>

namespace vdv {

// The Sabian symbol of one whole zodiac degree. Index 0..359 (0 is the first degree of
// Aries); the symbol is number GraadInTeken (1..30) of sign Teken.
struct SabianSymbool {
    int Index = 0;
    Zodiac Teken = Zodiac::Ram;
    int GraadInTeken = 1;
    std::string Beeld;
    std::string Duiding;

    // The symbol of degree `index` with its sign (index / 30) and number in the sign
    // (index mod 30 + 1). Throws ArgumentBuitenBereikFout outside 0..359.
    static SabianSymbool VoorIndex(int index, std::string beeld, std::string duiding);

    VDV_RECORD(SabianSymbool, Index, Teken, GraadInTeken, Beeld, Duiding)
};

} // namespace vdv
