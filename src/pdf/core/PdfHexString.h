#pragma once

// A hexadecimal string "< … >", two upper-case digits per byte; encrypted like a literal
// string when the writer carries an encryptor.

#include "pdf/core/PdfBytes.h"
#include "pdf/core/PdfObject.h"

namespace vdv::pdf {

class PdfHexString final : public PdfObject {
public:
    explicit PdfHexString(PdfBytes bytes) : bytes_(std::move(bytes)) {}

    const PdfBytes& Bytes() const noexcept { return bytes_; }
    PdfObjectKind Kind() const noexcept override { return PdfObjectKind::HexString; }
    void WriteTo(PdfWriter& writer) const override;

    static void WriteHex(PdfWriter& writer, PdfByteSpan bytes);

private:
    PdfBytes bytes_;
};

} // namespace vdv::pdf
