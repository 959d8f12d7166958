#pragma once

// Decodes a PNG file (ISO/IEC 15948) into an image XObject: unfiltered samples of 8 or 16
// bits, a soft mask for an alpha channel or a palette's transparency, and a colour-key mask
// for a grey or RGB image's transparent colour. Every colour type and depth and Adam7
// interlacing are read; the chunk CRCs are not checked.
//
// Crafted files cannot make it allocate without bound: an image may have at most 100 million
// pixels and decode to at most a limit of bytes (256 MiB unless the caller gives another),
// the image data is inflated as it arrives and refused as soon as it outgrows what the
// declared dimensions need, and every size is computed in 64 bits. The data is decoded row by
// row straight into the finished samples and soft mask, so a load holds little more than the
// image it returns. Every rejection is an invalid-data error raised before any image object
// exists.

#include "pdf/core/PdfBytes.h"
#include "pdf/images/ImageLoadOptions.h"
#include "pdf/images/PdfImageXObject.h"

#include <cstdint>
#include <string_view>

namespace vdv::pdf {

class PngImageLoader {
public:
    PngImageLoader() = delete;

    // The bytes a loaded image (its samples and its soft mask together) may hold by default:
    // 256 MiB, which an A4 page at 600 dpi in 8-bit RGBA (some 140 MB) stays well within.
    static constexpr std::uint64_t kDefaultMaxDecodedBytes = std::uint64_t{256} << 20;

    static PdfImageXObjectPtr Load(PdfByteSpan png, const ImageLoadOptions& options);
    // With a limit of its own on the decoded bytes; a file above it is refused before anything
    // is inflated.
    static PdfImageXObjectPtr Load(PdfByteSpan png, const ImageLoadOptions& options, std::uint64_t maxDecodedBytes);
    // Refuses dimensions of 0 or less and more than 100,000,000 pixels (exactly that many
    // pass); the messages begin with the label.
    static void CheckDimensions(std::string_view label, std::int64_t width, std::int64_t height);
};

} // namespace vdv::pdf
