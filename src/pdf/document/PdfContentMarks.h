#pragma once

// What a page's content says about its marked content: the first painting operator outside
// any marked-content sequence, and every MCID that a BDC operator gives in its property list,
// in order. The canvas notes both while it writes; content that a caller set directly is read
// back from its bytes with Scan, so the tagged conformance levels check both alike.

#include "pdf/core/PdfBytes.h"

#include <optional>
#include <string>
#include <vector>

namespace vdv::pdf {

struct PdfContentMarks {
    // "S", "Tj", "Do", "BI" … of the first painting outside marked content; none when all
    // painting is marked.
    std::optional<std::string> Unmarked;
    std::vector<int> Mcids;

    // Reads a content stream: strings, names, arrays, dictionaries, comments and inline images
    // are skipped as the content-stream syntax lays them out (ISO 32000-1 §7.2, §8.9.7).
    static PdfContentMarks Scan(PdfByteSpan content);
};

} // namespace vdv::pdf
