#pragma once

#include "pdf/core/PdfObject.h"

namespace vdv::pdf {

class PdfBoolean final : public PdfObject {
public:
    explicit PdfBoolean(bool value) : value_(value) {}
    // The shared instances for a fixed true or false (/Marked true, /DisplayDocTitle true).
    static const std::shared_ptr<PdfBoolean>& True();
    static const std::shared_ptr<PdfBoolean>& False();

    bool Value() const noexcept { return value_; }
    PdfObjectKind Kind() const noexcept override { return PdfObjectKind::Boolean; }
    void WriteTo(PdfWriter& writer) const override;

private:
    bool value_;
};

} // namespace vdv::pdf
