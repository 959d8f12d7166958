/*
 * Turns decoded or already encoded image samples into a PDF stream with its image dictionary. The
 * filter chosen at construction decides the stream class, and ToStream then lets BuildDictionary
 * fill in the entries. The references to the soft mask and JBIG2 globals come from the caller, so
 * those objects must have been registered first.
 */
#include "pdf/images/PdfImageXObject.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfInteger.h"

namespace vdv::pdf {

// A null filter becomes /FlateDecode. The pre-encoded flag reads filter_, so filter_ must stay
// declared before it in the class.
PdfImageXObject::PdfImageXObject(int width, int height, PdfBytes data, ImageColorSpace colorSpace, int bitsPerComponent,
                                 PdfNamePtr filter)
    : width_(width), height_(height), data_(std::make_shared<const PdfBytes>(std::move(data))), colorSpace_(colorSpace),
      bitsPerComponent_(bitsPerComponent), filter_(filter ? std::move(filter) : PdfName::FlateDecode()),
      isPreEncoded_(filter_->Value() != "FlateDecode")
{
}

PdfStreamPtr PdfImageXObject::ToStream(const PdfReference& softMask, const PdfReference& jbig2Globals) const
{
    PdfStreamPtr stream;
    if (isPreEncoded_) {
        stream = std::make_shared<RawPdfStream>(*data_, filter_);
    } else {
        stream = std::make_shared<PdfStream>(data_);
    }
    BuildDictionary(stream->Dictionary(), softMask, jbig2Globals);
    return stream;
}

void PdfImageXObject::BuildDictionary(PdfDictionary& dictionary, const PdfReference& softMask,
                                      const PdfReference& jbig2Globals) const
{
    dictionary.Set(PdfName::Type(), PdfName::XObject());
    dictionary.Set(PdfName::Subtype(), MakeName("Image"));
    dictionary.Set("Width", MakeInteger(width_));
    dictionary.Set("Height", MakeInteger(height_));
    const char* space = colorSpace_ == ImageColorSpace::Gray   ? "DeviceGray"
                        : colorSpace_ == ImageColorSpace::Cmyk ? "DeviceCMYK"
                                                               : "DeviceRGB";
    dictionary.Set(PdfName::ColorSpace(), MakeName(space));
    // A JPEG 2000 stream carries its own bit depth, so a depth PDF has no value for, such as 12,
    // is left out instead of being written.
    const bool jpxOddDepth = filter_->Value() == "JPXDecode" && bitsPerComponent_ != 1 && bitsPerComponent_ != 2 &&
                             bitsPerComponent_ != 4 && bitsPerComponent_ != 8 && bitsPerComponent_ != 16;
    if (!jpxOddDepth) dictionary.Set("BitsPerComponent", MakeInteger(bitsPerComponent_));
    if (jbig2Globals || DecodeParms) {
        // The globals reference goes into the image's own DecodeParms when it has one; a new
        // dictionary is made only when it has none.
        auto parms = DecodeParms ? DecodeParms : std::make_shared<PdfDictionary>();
        if (jbig2Globals) parms->Set("JBIG2Globals", jbig2Globals);
        dictionary.Set("DecodeParms", parms);
    }
    if (softMask) dictionary.Set("SMask", softMask);
    if (Mask) dictionary.Set("Mask", Mask);
}

} // namespace vdv::pdf
