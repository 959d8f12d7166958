#pragma once

// An image ready to be written as an image XObject: its samples (row after row, no filter
// bytes; unencoded under /FlateDecode, already encoded under any other filter) and the
// optional soft mask, colour-key mask and decode parameters. Place it on a page with
// PdfDocument::AddPageImage and paint it with PdfCanvas::DrawXObject.

#include "pdf/core/PdfBytes.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfIndirectReference.h"
#include "pdf/core/PdfName.h"
#include "pdf/core/PdfStream.h"
#include "pdf/images/ImageColorSpace.h"

#include <memory>
#include <optional>

namespace vdv::pdf {

class PdfImageXObject {
public:
    PdfImageXObject(int width, int height, PdfBytes data, ImageColorSpace colorSpace, int bitsPerComponent,
                    PdfNamePtr filter = PdfName::FlateDecode());

    int Width() const noexcept { return width_; }
    int Height() const noexcept { return height_; }
    const PdfBytes& Data() const noexcept { return *data_; }
    const PdfNamePtr& Filter() const noexcept { return filter_; }
    ImageColorSpace ColorSpace() const noexcept { return colorSpace_; }
    int BitsPerComponent() const noexcept { return bitsPerComponent_; }
    // True when the filter is not /FlateDecode: the data is written as it is.
    bool IsPreEncoded() const noexcept { return isPreEncoded_; }

    // One alpha sample per pixel; saving completes its dictionary.
    PdfStreamPtr SoftMask;
    int SoftMaskBitsPerComponent = 8;
    PdfDictionaryPtr DecodeParms;
    std::optional<PdfBytes> Jbig2Globals;
    // The colour-key mask array ([k k] or [r r g g b b]).
    PdfObjectPtr Mask;

    // The stream to register: compressed when written for /FlateDecode, raw otherwise. The
    // stream shares the samples; nothing of them is copied.
    PdfStreamPtr ToStream(const PdfReference& softMask, const PdfReference& jbig2Globals) const;
    void BuildDictionary(PdfDictionary& dictionary, const PdfReference& softMask,
                         const PdfReference& jbig2Globals) const;

private:
    int width_;
    int height_;
    std::shared_ptr<const PdfBytes> data_;
    ImageColorSpace colorSpace_;
    int bitsPerComponent_;
    PdfNamePtr filter_;
    bool isPreEncoded_;
};

using PdfImageXObjectPtr = std::shared_ptr<PdfImageXObject>;

} // namespace vdv::pdf
