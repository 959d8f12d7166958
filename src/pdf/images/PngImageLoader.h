#pragma once

// Decodes a PNG file (ISO/IEC 15948) into an image XObject: unfiltered samples of 8 or 16
// bits, a soft mask for an alpha channel or a palette's transparency, and a colour-key mask
// for a grey or RGB image's transparent colour. Every colour type and depth and Adam7
// interlacing are read; the chunk CRCs are not checked.
//
// Crafted files cannot make it allocate without bound: an image may have at most 100 million
// pixels, the image data is inflated as it arrives and refused as soon as it outgrows what
// the declared dimensions need, and every size is computed in 64 bits. Every rejection is an
// invalid-data error raised before any image object exists.

#include "pdf/core/PdfBytes.h"
#include "pdf/images/ImageLoadOptions.h"
#include "pdf/images/PdfImageXObject.h"

#include <string_view>

namespace vdv::pdf {

class PngImageLoader {
public:
    PngImageLoader() = delete;

    static PdfImageXObjectPtr Load(PdfByteSpan png, const ImageLoadOptions& options);
    // Refuses dimensions of 0 or less and more than 100,000,000 pixels (exactly that many
    // pass); the messages begin with the label.
    static void CheckDimensions(std::string_view label, std::int64_t width, std::int64_t height);
};

} // namespace vdv::pdf
