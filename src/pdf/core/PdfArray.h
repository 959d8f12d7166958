/*
 * Holds an ordered list of shared PDF objects and is itself a PDF object, so arrays can nest and
 * one element can sit in several containers.
 */
#pragma once

#include "pdf/core/PdfObject.h"

#include <initializer_list>
#include <vector>

namespace vdv::pdf {

class PdfArray final : public PdfObject {
public:
    PdfArray() = default;
    PdfArray(std::initializer_list<PdfObjectPtr> items);
    explicit PdfArray(std::vector<PdfObjectPtr> items);

    // Direct access skips the null check described at Add, so the caller must keep null elements
    // out.
    std::vector<PdfObjectPtr>& Items() noexcept { return items_; }
    const std::vector<PdfObjectPtr>& Items() const noexcept { return items_; }
    // Appends an element; a null element is an argument-null error naming "item".
    PdfArray& Add(PdfObjectPtr item);

    PdfObjectKind Kind() const noexcept override { return PdfObjectKind::Array; }
    void WriteTo(PdfWriter& writer) const override;

private:
    std::vector<PdfObjectPtr> items_;
};

using PdfArrayPtr = std::shared_ptr<PdfArray>;

} // namespace vdv::pdf
