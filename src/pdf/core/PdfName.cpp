/*
 * Checks names on construction and turns their text into the written form. One template does the
 * escaping and passes each output character to a sink, so writing to a PdfWriter and building a
 * string with Escape follow the same rules. The predefined names are generated from the list macro
 * in the header, each as one shared instance.
 */
#include "pdf/core/PdfName.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/core/Utf8.h"
#include "pdf/io/PdfWriter.h"

namespace vdv::pdf {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

template <class Sink> void ForEachEscapedByte(std::string_view value, Sink&& sink)
{
    for (std::size_t i = 0; i < value.size();) {
        const utf8::Step step = utf8::Decode(value, i);
        i += step.Length;
        const unsigned char byte = step.CodePoint <= 0xFF ? static_cast<unsigned char>(step.CodePoint) : '?';
        // Space lies below 0x21, so "A B" gives A#20B; é is E9 and gives #E9; € has already become
        // "?", which passes unescaped.
        if (byte >= 0x21 && byte <= 0x7E && byte != '#' && !PdfName::IsDelimiter(byte)) {
            sink(static_cast<char>(byte));
        } else {
            sink('#');
            sink(kHex[byte >> 4]);
            sink(kHex[byte & 0x0F]);
        }
    }
}

} // namespace

PdfName::PdfName(std::string value) : value_(std::move(value))
{
    // Tests the member, because the parameter has been moved from by now.
    if (value_.empty()) throw ArgumentError("A PDF name must not be empty.", "value");
}

bool PdfName::IsDelimiter(unsigned char byte) noexcept
{
    return Delimiters.find(static_cast<char>(byte)) != std::string_view::npos;
}

void PdfName::WriteEscaped(PdfWriter& writer, std::string_view value)
{
    writer.WriteByte('/');
    ForEachEscapedByte(value, [&](char c) { writer.WriteByte(static_cast<std::uint8_t>(c)); });
}

std::string PdfName::Escape(std::string_view value)
{
    std::string out = "/";
    ForEachEscapedByte(value, [&](char c) { out.push_back(c); });
    return out;
}

void PdfName::WriteTo(PdfWriter& writer) const
{
    WriteEscaped(writer, value_);
}

// The name in the list serves as both the C++ accessor and the PDF text. The static local is built
// on the first call, thread-safely, and later calls return the same pointer.
#define VDV_PDF_NAME_DEFINITION(n)                                                                                     \
    const PdfNamePtr& PdfName::n()                                                                                     \
    {                                                                                                                  \
        static const PdfNamePtr instance = std::make_shared<PdfName>(#n);                                              \
        return instance;                                                                                               \
    }
VDV_PDF_PREDEFINED_NAMES(VDV_PDF_NAME_DEFINITION)
#undef VDV_PDF_NAME_DEFINITION

} // namespace vdv::pdf
