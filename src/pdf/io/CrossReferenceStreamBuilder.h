#pragma once

// The cross-reference stream that ends a file written with object streams, and the builder
// of one object stream.

#include "pdf/core/PdfBytes.h"
#include "pdf/core/PdfIndirectReference.h"
#include "pdf/core/PdfObject.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vdv::pdf {

class PdfWriter;

class CrossReferenceStreamBuilder {
public:
    // 0 free (Field2 next free, Field3 generation), 1 at a byte offset (Field2 offset),
    // 2 inside an object stream (Field2 the stream's number, Field3 the index in it).
    struct XrefRow {
        std::uint8_t Type = 0;
        std::int64_t Field2 = 0;
        std::int32_t Field3 = 0;
        bool operator==(const XrefRow&) const = default;
    };

    CrossReferenceStreamBuilder() { rows_.push_back({0, 0, 65535}); }

    std::vector<XrefRow>& Rows() noexcept { return rows_; }
    const std::vector<XrefRow>& Rows() const noexcept { return rows_; }
    void EnsureRow(std::int32_t number);
    void SetInUse(std::int32_t number, std::int64_t offset);
    void SetInObjectStream(std::int32_t number, std::int32_t streamNumber, std::int32_t index);

    // 4 while every second field is below 2^32, 5 below 2^40, else a not-supported error.
    int ComputeOffsetWidth() const;
    PdfBytes EncodeRows(int offsetWidth) const;

    // Writes the cross-reference stream (indexing itself), startxref and %%EOF; returns its
    // offset.
    std::int64_t Write(PdfWriter& writer, std::int32_t xrefNumber, const PdfReference& root, const PdfReference& info,
                       PdfByteSpan id);

private:
    std::vector<XrefRow> rows_;
};

class ObjectStreamBuilder {
public:
    struct Built {
        PdfBytes Compressed;
        std::int32_t N = 0;
        std::int32_t First = 0;
    };

    void Add(PdfObjectPtr object, std::int32_t number) { objects_.emplace_back(std::move(object), number); }
    std::size_t Count() const noexcept { return objects_.size(); }
    const std::vector<std::pair<PdfObjectPtr, std::int32_t>>& Objects() const noexcept { return objects_; }
    Built Build() const;

private:
    std::vector<std::pair<PdfObjectPtr, std::int32_t>> objects_;
};

} // namespace vdv::pdf
