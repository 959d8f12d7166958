#pragma once

#include "pdf/images/ImageBitDepth.h"
#include "pdf/images/ImageDecodeMode.h"

#include <string>

namespace vdv::pdf {

struct ImageLoadOptions {
    ImageBitDepth BitDepth = ImageBitDepth::Source;
    ImageDecodeMode DecodeMode = ImageDecodeMode::Default;

    bool operator==(const ImageLoadOptions&) const = default;
    // "ImageLoadOptions { BitDepth = Source, DecodeMode = Default }"; a value without a name
    // shows as its number.
    std::string ToString() const;
};

} // namespace vdv::pdf
