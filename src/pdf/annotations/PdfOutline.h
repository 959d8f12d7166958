#pragma once

// The document outline: the flat entry list turned into the /Outlines tree.

#include "pdf/annotations/PdfOutlineEntry.h"
#include "pdf/core/PdfIndirectReference.h"

#include <unordered_map>
#include <vector>

namespace vdv::pdf {

class PdfObjectRegistry;
class PdfPage;

class PdfOutline {
public:
    PdfOutline(const std::vector<PdfOutlineEntry>& entries);

    // Registers one object per entry and the root; returns the root's reference.
    PdfReference Build(PdfObjectRegistry& registry,
                       const std::unordered_map<const PdfPage*, PdfReference>& pageReferences) const;

    // The visible descendants of an entry (-1: the root): its children and, for every open
    // child, that child's visible descendants.
    int CountVisible(int entry) const;
    // The parent of each entry (-1: the root).
    const std::vector<int>& Parents() const noexcept { return parents_; }

private:
    const std::vector<int>& ChildrenOf(int entry) const;

    const std::vector<PdfOutlineEntry>& entries_;
    std::vector<int> parents_;
    std::vector<std::vector<int>> children_; // index 0: the root, i + 1: entry i
};

} // namespace vdv::pdf
