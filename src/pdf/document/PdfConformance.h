#pragma once

namespace vdv::pdf {

// The archival or accessibility level a document claims.
enum class PdfConformance {
    None = 0,
    PdfA2B = 1,
    PdfA2U = 2,
    PdfA2A = 3,
    PdfUA1 = 4,
};

} // namespace vdv::pdf
