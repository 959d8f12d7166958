#pragma once

// A PDF name. The value is a UTF-8 text; it is written from its ISO-8859-1 bytes (a
// character above U+00FF becomes "?"), with "#" and two hexadecimal digits for every byte
// outside 0x21..0x7E, for "#" and for the ten delimiters.

#include "pdf/core/PdfObject.h"

#include <string>
#include <string_view>

namespace vdv::pdf {

class PdfName;
using PdfNamePtr = std::shared_ptr<PdfName>;

// clang-format off
#define VDV_PDF_PREDEFINED_NAMES(X) \
    X(Type) X(Subtype) X(Length) X(Filter) X(FlateDecode) X(DCTDecode) X(CCITTFaxDecode) X(JBIG2Decode) \
    X(JPXDecode) X(Page) X(Pages) X(Catalog) X(Kids) X(Count) X(MediaBox) X(Contents) \
    X(Resources) X(Font) X(XObject) X(ProcSet) X(PDF) X(Text) X(ImageB) X(ImageC) \
    X(ImageI) X(Parent) X(Annots) X(Rotate) X(Info) X(Root) X(Size) X(Prev) \
    X(ID) X(Encoding) X(BaseFont) X(Name) X(ExtGState) X(Shading) X(ShadingType) X(ColorSpace) \
    X(Coords) X(Domain) X(Function) X(Extend) X(FunctionType) X(C0) X(C1) X(N) \
    X(DeviceRGB)
// clang-format on

class PdfName final : public PdfObject {
public:
    // An empty value is an argument error naming "value".
    explicit PdfName(std::string value);

    const std::string& Value() const noexcept { return value_; }
    PdfObjectKind Kind() const noexcept override { return PdfObjectKind::Name; }
    void WriteTo(PdfWriter& writer) const override;
    std::string ToString() const override { return "/" + value_; }

    bool operator==(const PdfName& other) const noexcept { return value_ == other.value_; }

    // The ten delimiter characters ( ) < > [ ] { } / %.
    static constexpr std::string_view Delimiters = "()<>[]{}/%";
    static bool IsDelimiter(unsigned char byte) noexcept;

    // Writes "/" and the escaped bytes of a name text without building a PdfName.
    static void WriteEscaped(PdfWriter& writer, std::string_view value);
    // The escaped form ("/A#20B") as text.
    static std::string Escape(std::string_view value);

#define VDV_PDF_NAME_ACCESSOR(n) static const PdfNamePtr& n();
    VDV_PDF_PREDEFINED_NAMES(VDV_PDF_NAME_ACCESSOR)
#undef VDV_PDF_NAME_ACCESSOR

private:
    std::string value_;
};

inline PdfNamePtr MakeName(std::string value)
{
    return std::make_shared<PdfName>(std::move(value));
}

} // namespace vdv::pdf
