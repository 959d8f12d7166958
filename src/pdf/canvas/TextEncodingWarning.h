#pragma once

// A character that the standard fonts' single-byte encoding cannot represent; the canvas
// wrote "?" in its place.

#include <cstdint>
#include <string>

namespace vdv::pdf {

struct TextEncodingWarning {
    std::int32_t CodePoint = 0;

    // The character as UTF-8 text (U+FFFD stands for an ill-formed sequence).
    std::string Character() const;
    // "TextEncodingWarning { Character = …, CodePoint = … }".
    std::string ToString() const;

    bool operator==(const TextEncodingWarning&) const = default;
};

} // namespace vdv::pdf
