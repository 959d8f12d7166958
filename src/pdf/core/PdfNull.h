#pragma once

#include "pdf/core/PdfObject.h"

namespace vdv::pdf {

class PdfNull final : public PdfObject {
public:
    PdfNull() = default;
    // The one instance the library writes wherever it needs null.
    static const std::shared_ptr<PdfNull>& Instance();

    PdfObjectKind Kind() const noexcept override { return PdfObjectKind::Null; }
    void WriteTo(PdfWriter& writer) const override;
};

} // namespace vdv::pdf
