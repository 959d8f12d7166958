#pragma once

namespace vdv::pdf {

// The colour space of an image's samples; any other value is written /DeviceRGB.
enum class ImageColorSpace {
    Gray = 0,
    Rgb = 1,
    Cmyk = 2,
};

} // namespace vdv::pdf
