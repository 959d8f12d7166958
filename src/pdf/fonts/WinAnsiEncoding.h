#pragma once

// The single-byte text encoding of the standard fonts: U+0000..U+00FF are their own codes,
// and the 27 characters that code page 1252 puts at 0x80..0x9F take those codes.

#include <cstdint>

namespace vdv::pdf {

class WinAnsiEncoding {
public:
    // The code of a UTF-16 code unit; false (and code 0) when the encoding lacks it.
    static bool TryEncode(char16_t unit, std::uint8_t& code) noexcept;
};

} // namespace vdv::pdf
