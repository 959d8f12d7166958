/*
 * Carries one signed 64-bit integer as a PDF object; MakeInteger wraps it in a shared pointer,
 * ready to be a dictionary value or array element.
 */
#pragma once

#include "pdf/core/PdfObject.h"

#include <cstdint>

namespace vdv::pdf {

class PdfInteger final : public PdfObject {
public:
    explicit PdfInteger(std::int64_t value) : value_(value) {}

    std::int64_t Value() const noexcept { return value_; }
    PdfObjectKind Kind() const noexcept override { return PdfObjectKind::Integer; }
    void WriteTo(PdfWriter& writer) const override;

private:
    std::int64_t value_;
};

inline std::shared_ptr<PdfInteger> MakeInteger(std::int64_t value)
{
    return std::make_shared<PdfInteger>(value);
}

} // namespace vdv::pdf
