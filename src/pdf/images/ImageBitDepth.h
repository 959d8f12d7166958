#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace vdv::pdf {

// What becomes of 16-bit image samples.
enum class ImageBitDepth {
    Source = 0,   // they stay 16 bits per component
    EightBit = 1, // they keep their high byte
};

inline constexpr std::array<std::pair<ImageBitDepth, std::string_view>, 2> kImageBitDepthNames{{
    {ImageBitDepth::Source, "Source"},
    {ImageBitDepth::EightBit, "EightBit"},
}};

} // namespace vdv::pdf
