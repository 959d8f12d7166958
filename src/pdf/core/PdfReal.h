#pragma once

#include "pdf/core/PdfObject.h"

namespace vdv::pdf {

// A real number; NaN and the infinities have no PDF form and are refused.
class PdfReal final : public PdfObject {
public:
    explicit PdfReal(double value);

    double Value() const noexcept { return value_; }
    PdfObjectKind Kind() const noexcept override { return PdfObjectKind::Real; }
    void WriteTo(PdfWriter& writer) const override;

private:
    double value_;
};

inline std::shared_ptr<PdfReal> MakeReal(double value)
{
    return std::make_shared<PdfReal>(value);
}

} // namespace vdv::pdf
