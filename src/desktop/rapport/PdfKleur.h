#pragma once

// A colour for the PDF writer: red, green and blue from 0 to 1 (the byte value divided by
// 255). `UitHex` reads the report palette's "#RRGGBB" texts; anything else is refused with an
// argument error naming the text.

#include "core/base/Record.h"

#include <cstdint>
#include <string_view>

namespace vdv {

struct PdfKleur {
    float R = 0;
    float G = 0;
    float B = 0;

    static constexpr PdfKleur UitBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b) noexcept
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f};
    }
    static PdfKleur UitHex(std::string_view tekst);

    VDV_RECORD(PdfKleur, R, G, B)
};

} // namespace vdv
