#pragma once

// Builds a whole linearized file in memory: plans the layout, measures every object, builds
// the hint stream, writes the parts in order and patches the placeholders.

#include "pdf/core/PdfBytes.h"
#include "pdf/core/PdfIndirectReference.h"

#include <string>
#include <vector>

namespace vdv::pdf {

class PdfObjectRegistry;

class LinearizedSave {
public:
    struct Input {
        PdfReference Catalog;
        PdfReference PageTree;
        std::vector<PdfReference> Pages;
        std::vector<PdfReference> Contents;
        PdfReference Info;     // may be null
        PdfReference Metadata; // may be null
        PdfReference Outlines; // may be null
        PdfBytes FileIdentifier;
        std::string HeaderVersion = "2.0";
    };

    static PdfBytes Write(const PdfObjectRegistry& registry, const Input& input);
};

} // namespace vdv::pdf
