/*
 * Numbers the standard fonts and gives each its /BaseFont name.
 */
#pragma once

// The fourteen standard fonts that every PDF reader supplies; values are fixed.

#include <array>
#include <string_view>

namespace vdv::pdf {

enum class Standard14 {
    Helvetica = 0,
    HelveticaBold = 1,
    HelveticaOblique = 2,
    HelveticaBoldOblique = 3,
    TimesRoman = 4,
    TimesBold = 5,
    TimesItalic = 6,
    TimesBoldItalic = 7,
    Courier = 8,
    CourierBold = 9,
    CourierOblique = 10,
    CourierBoldOblique = 11,
    Symbol = 12,
    ZapfDingbats = 13,
};

// Entry i names the enumerator with value i, as CourierBold = 9 and "Courier-Bold". Reordering
// either list alone would write wrong font names without a compile error.
inline constexpr std::array<std::string_view, 14> kStandard14BaseFontNames = {
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Symbol",      "ZapfDingbats"};

} // namespace vdv::pdf
