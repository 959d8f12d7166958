#pragma once

#include <string>

namespace vdv::pdf {

class PdfPage;

// One bookmark. Level 0 is a top-level entry, level 1 a child of the nearest preceding
// level-0 entry, and so on; the tree is derived when the document is saved.
struct PdfOutlineEntry {
    std::string Title;
    int Level = 0;
    const PdfPage* Page = nullptr;
    double Left = 0; // destination position on the page, user-space units
    double Top = 0;
    bool IsOpen = true;
};

} // namespace vdv::pdf
