/*
 * Stands for an indirect object by its numbers alone, without a pointer to it, so a reference can
 * be made before the object exists.
 */
#pragma once

#include "pdf/core/PdfObject.h"

#include <cstdint>
#include <functional>

namespace vdv::pdf {

class PdfIndirectReference final : public PdfObject {
public:
    PdfIndirectReference(std::int32_t number, std::int32_t generation) : number_(number), generation_(generation) {}

    std::int32_t Number() const noexcept { return number_; }
    std::int32_t Generation() const noexcept { return generation_; }
    PdfObjectKind Kind() const noexcept override { return PdfObjectKind::IndirectReference; }
    void WriteTo(PdfWriter& writer) const override;

    // Compares the numbers; two PdfReference pointers compare by address unless they are
    // dereferenced.
    bool operator==(const PdfIndirectReference& other) const noexcept
    {
        return number_ == other.number_ && generation_ == other.generation_;
    }
    std::size_t Hash() const noexcept
    {
        // Number 2 with generation 0 gives 794, with generation 1 it gives 795. The unsigned cast
        // keeps a negative result from being sign-extended.
        return static_cast<std::size_t>(static_cast<std::uint32_t>((number_ * 397) ^ generation_));
    }

private:
    std::int32_t number_;
    std::int32_t generation_;
};

using PdfReference = std::shared_ptr<PdfIndirectReference>;

inline PdfReference MakeReference(std::int32_t number, std::int32_t generation = 0)
{
    return std::make_shared<PdfIndirectReference>(number, generation);
}

} // namespace vdv::pdf
