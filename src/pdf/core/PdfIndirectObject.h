/*
 * Pairs a shared value with the object and generation numbers under which it is written; there are
 * no setters, so renumbering means building a new one.
 */
#pragma once

#include "pdf/core/PdfObject.h"

#include <cstdint>

namespace vdv::pdf {

// "n g obj" LF value LF "endobj".
class PdfIndirectObject final : public PdfObject {
public:
    PdfIndirectObject(PdfObjectPtr value, std::int32_t number, std::int32_t generation)
        : value_(std::move(value)), number_(number), generation_(generation)
    {
    }

    const PdfObjectPtr& Value() const noexcept { return value_; }
    std::int32_t Number() const noexcept { return number_; }
    std::int32_t Generation() const noexcept { return generation_; }
    PdfObjectKind Kind() const noexcept override { return PdfObjectKind::IndirectObject; }
    void WriteTo(PdfWriter& writer) const override;

private:
    // Shared with whoever else holds it, so later changes to that object show here too.
    PdfObjectPtr value_;
    std::int32_t number_;
    std::int32_t generation_;
};

} // namespace vdv::pdf
