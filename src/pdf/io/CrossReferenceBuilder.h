#pragma once

// The classic ending of a file: the cross-reference table (one 20-byte entry per object),
// the trailer, startxref and %%EOF.

#include "pdf/core/PdfBytes.h"
#include "pdf/core/PdfIndirectReference.h"

#include <cstdint>
#include <vector>

namespace vdv::pdf {

class PdfWriter;

class CrossReferenceBuilder {
public:
    // Element i is the byte offset of object i + 1.
    std::vector<std::int64_t>& Offsets() noexcept { return offsets_; }
    const std::vector<std::int64_t>& Offsets() const noexcept { return offsets_; }

    // Writes table, trailer and end marker; returns the offset of "xref". /ID is written only
    // for a 16-byte identifier, /Info and /Encrypt only when given, /Prev only when above 0.
    std::int64_t Write(PdfWriter& writer, const PdfReference& root, const PdfReference& info, PdfByteSpan id,
                       const PdfReference& encrypt, std::int64_t previousOffset) const;

    // Ten zero-padded digits; beyond 9,999,999,999 a not-supported error.
    static void WriteOffset(PdfWriter& writer, std::int64_t offset);

private:
    std::vector<std::int64_t> offsets_;
};

// The two-element /ID array of a trailer: two hex strings of the same 16 bytes.
PdfObjectPtr MakeFileIdentifierArray(PdfByteSpan id);

} // namespace vdv::pdf
