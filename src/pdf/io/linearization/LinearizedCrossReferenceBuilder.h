#pragma once

// The linearization parameter dictionary and the two cross-reference sections of a linearized
// file. Values unknown while writing are ten-digit placeholders patched in place afterwards,
// so no length depends on them.

#include "pdf/core/PdfBytes.h"
#include "pdf/core/PdfIndirectReference.h"

#include <cstdint>
#include <map>
#include <utility>

namespace vdv::pdf {

class PdfWriter;

class LinearizedCrossReferenceBuilder {
public:
    std::map<std::int32_t, std::int64_t> Offsets;        // object number → byte offset
    std::map<std::int32_t, std::int64_t> EntryPositions; // object number → its placeholder in the first-page table
    std::int64_t PrevPosition = 0;

    struct DictionaryPlaceholders {
        std::int64_t L = 0, H0 = 0, H1 = 0, E = 0, T = 0;
    };

    DictionaryPlaceholders WriteLinearizationDictionary(PdfWriter& writer, std::int32_t number,
                                                        std::int32_t firstPageNumber, int pageCount);
    // The section for first … last with its trailer; returns the offset of "xref".
    std::int64_t WriteFirstPageSection(PdfWriter& writer, std::int32_t first, std::int32_t last, std::int32_t size,
                                       const PdfReference& root, const PdfReference& info, PdfByteSpan id);
    // Entries 0 … mainCount with the trailer; returns the offset of "xref" and T, the position
    // of the line feed that ends the subsection line.
    std::pair<std::int64_t, std::int64_t> WriteMainSection(PdfWriter& writer, std::int32_t mainCount, std::int32_t size,
                                                           const PdfReference& root, const PdfReference& info,
                                                           PdfByteSpan id) const;
    static void WriteStartXref(PdfWriter& writer, std::int64_t offset);

    void PatchFirstPageSection(PdfBytes& buffer, std::int64_t mainOffset) const;
    static void PatchLinearizationDictionary(PdfBytes& buffer, const DictionaryPlaceholders& at, std::int64_t l,
                                             std::int64_t h0, std::int64_t h1, std::int64_t e, std::int64_t t);

    // Ten zero-padded digits into the buffer; out of range when negative, not supported above
    // 9,999,999,999.
    static void Patch(PdfBytes& buffer, std::int64_t position, std::int64_t n);
    static void WritePlaceholder(PdfWriter& writer);
};

} // namespace vdv::pdf
