#pragma once

// A rectangle in PDF user space (1/72 inch): lower-left and upper-right corners.

#include "pdf/core/PdfArray.h"

#include <memory>

namespace vdv::pdf {

struct PdfRectangle {
    double Left = 0;
    double Bottom = 0;
    double Right = 0;
    double Top = 0;

    double Width() const noexcept { return Right - Left; }
    double Height() const noexcept { return Top - Bottom; }

    // [Left Bottom Right Top] as reals.
    std::shared_ptr<PdfArray> ToPdfArray() const;

    // (0, 0, width, height) from millimetres, each rounded to two decimals (ties to even).
    static PdfRectangle FromMillimeters(double widthMm, double heightMm);

    static const PdfRectangle A0, A1, A2, A3, A4, A5, A6, Letter, Legal, Ledger;

    bool operator==(const PdfRectangle&) const = default;
};

} // namespace vdv::pdf
