#pragma once

// Reading the UTF-8 texts that callers hand the PDF writer.
//
// The writer's text rules are stated per UTF-16 code unit (what a reader's text string
// holds), so the decoder reports the units a text would have in UTF-16: a code point above
// U+FFFF is one supplementary code point, an encoded surrogate (ED A0..BF xx) comes out as
// that surrogate unit, and any other ill-formed byte as an invalid unit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vdv::pdf::utf8 {

// One step of a UTF-8 walk. `CodePoint` is the scalar value, the surrogate unit for an
// encoded surrogate, or kInvalid for an ill-formed byte; `Length` is the bytes consumed (>= 1).
struct Step {
    char32_t CodePoint = 0;
    std::size_t Length = 1;
};

inline constexpr char32_t kInvalid = 0xFFFFFFFFu;

Step Decode(std::string_view text, std::size_t index) noexcept;

inline bool IsHighSurrogate(char32_t c) noexcept
{
    return c >= 0xD800 && c <= 0xDBFF;
}
inline bool IsLowSurrogate(char32_t c) noexcept
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The UTF-16 code units of the text; an ill-formed byte becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);

// Appends the UTF-8 form of a scalar value.
void Append(std::string& out, char32_t codePoint);

} // namespace vdv::pdf::utf8
