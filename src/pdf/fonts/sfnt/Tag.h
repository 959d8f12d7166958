#pragma once

// A table tag of an sfnt font file: four ASCII characters held as one 32-bit value, the first
// character in the most significant byte, so that ordering by value is the ordinal order of
// the characters (upper-case tags such as "OS/2" before lower-case ones such as "cmap").

#include "pdf/core/PdfErrors.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vdv::pdf {

class Tag {
public:
    constexpr explicit Tag(std::uint32_t value) noexcept : value_(value) {}
    // Exactly four characters, each becoming one byte; anything else is an argument error
    // naming "s".
    constexpr explicit Tag(std::string_view s) : value_(0)
    {
        if (s.size() != 4) throw ArgumentError("Tag must be 4 chars.", "s");
        for (const char c : s) value_ = (value_ << 8) | static_cast<unsigned char>(c);
    }

    constexpr std::uint32_t Value() const noexcept { return value_; }
    std::string ToString() const
    {
        return {static_cast<char>(value_ >> 24), static_cast<char>((value_ >> 16) & 0xFF),
                static_cast<char>((value_ >> 8) & 0xFF), static_cast<char>(value_ & 0xFF)};
    }

    constexpr auto operator<=>(const Tag&) const noexcept = default;

private:
    std::uint32_t value_;
};

} // namespace vdv::pdf

template <> struct std::hash<vdv::pdf::Tag> {
    std::size_t operator()(const vdv::pdf::Tag& tag) const noexcept { return std::hash<std::uint32_t>{}(tag.Value()); }
};
