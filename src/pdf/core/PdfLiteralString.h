#pragma once

// A literal string "( … )": the bytes are the content exactly; no encoding is applied here.
// Written encrypted when the writer carries an encryptor.

#include "pdf/core/PdfBytes.h"
#include "pdf/core/PdfObject.h"

#include <string_view>

namespace vdv::pdf {

class PdfLiteralString final : public PdfObject {
public:
    explicit PdfLiteralString(PdfBytes bytes) : bytes_(std::move(bytes)) {}

    // The PDF text-string form of a UTF-8 text: FE FF and the UTF-16 code units, high byte
    // first. Used for the information entries, /Lang, /Alt and outline titles.
    static std::shared_ptr<PdfLiteralString> FromText(std::string_view utf8);
    // The ISO-8859-1 bytes of a UTF-8 text, "?" for characters above U+00FF.
    static std::shared_ptr<PdfLiteralString> FromLatin1(std::string_view utf8);
    // The bytes of the text unchanged (ASCII).
    static std::shared_ptr<PdfLiteralString> FromAscii(std::string_view text);

    const PdfBytes& Bytes() const noexcept { return bytes_; }
    PdfObjectKind Kind() const noexcept override { return PdfObjectKind::LiteralString; }
    void WriteTo(PdfWriter& writer) const override;

    // "(" + the bytes with LF, CR, "(", ")" and backslash escaped + ")".
    static void WriteEscaped(PdfWriter& writer, PdfByteSpan bytes);

private:
    PdfBytes bytes_;
};

} // namespace vdv::pdf
