#pragma once

// The advance widths of the standard fonts, in thousandths of the font size, for measuring
// text before it is placed. Measuring follows the encoding rule of the canvas: a character
// the single-byte encoding lacks measures as "?", a character above U+FFFF as "??" (its two
// UTF-16 units), exactly as PdfCanvas::ShowText draws it. Symbol and ZapfDingbats measure 0.

#include "pdf/fonts/Standard14.h"

#include <string_view>

namespace vdv::pdf {

class Standard14Metrics {
public:
    static int GetWidth(Standard14 font, char16_t unit) noexcept;
    // The width of a UTF-8 text at the size, in the units of the size; no kerning.
    static double MeasureText(Standard14 font, std::string_view text, double fontSize) noexcept;
};

} // namespace vdv::pdf
