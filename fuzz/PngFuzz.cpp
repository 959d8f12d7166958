// Fuzz target: a PNG file through the PDF writer's loader with both bit-depth options. An
// image it returns has exactly the samples its size, colour space and depth call for, and
// holds no more than the decoded-size limit.
#include "PdfFuzz.h"
#include "pdf/images/PngImageLoader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vdv;
    bool genomen = false;
    for (const auto depth : {pdf::ImageBitDepth::Source, pdf::ImageBitDepth::EightBit}) {
        pdf::PdfImageXObjectPtr image;
        if (fuzz::Geweigerd([&] { image = pdf::PngImageLoader::Load(pdf::PdfByteSpan(data, size), {depth}); }))
            continue;
        genomen = true;
        const std::size_t pixels = static_cast<std::size_t>(image->Width()) * static_cast<std::size_t>(image->Height());
        const std::size_t colours = image->ColorSpace() == pdf::ImageColorSpace::Gray ? 1 : 3;
        const auto bytes = static_cast<std::size_t>(image->BitsPerComponent() / 8);
        if (image->Data().size() != pixels * colours * bytes) fuzz::Gebroken("image samples of the wrong size");
        if (image->SoftMask &&
            image->SoftMask->Data().size() != pixels * static_cast<std::size_t>(image->SoftMaskBitsPerComponent / 8)) {
            fuzz::Gebroken("soft mask of the wrong size");
        }
        const std::size_t held = image->Data().size() + (image->SoftMask ? image->SoftMask->Data().size() : 0);
        if (held > pdf::PngImageLoader::kDefaultMaxDecodedBytes) fuzz::Gebroken("an image above the size limit");
    }
    return genomen ? 0 : -1;
}
