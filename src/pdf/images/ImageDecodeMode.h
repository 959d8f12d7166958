#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace vdv::pdf {

// Carried with the load options and compared; the PNG loader does not consult it.
enum class ImageDecodeMode {
    Default = 0,
};

inline constexpr std::array<std::pair<ImageDecodeMode, std::string_view>, 1> kImageDecodeModeNames{{
    {ImageDecodeMode::Default, "Default"},
}};

} // namespace vdv::pdf
