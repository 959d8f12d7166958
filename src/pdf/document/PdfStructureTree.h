#pragma once

// The logical structure of a tagged document, turned into /StructTreeRoot, its elements and
// the parent tree when the document is saved.

#include "pdf/core/PdfIndirectReference.h"
#include "pdf/document/PdfStructElem.h"

#include <memory>
#include <unordered_map>

namespace vdv::pdf {

class PdfObjectRegistry;
class PdfPage;

class PdfStructureTree {
public:
    PdfStructElem& Root() noexcept { return *root_; }
    const PdfStructElem& Root() const noexcept { return *root_; }

    struct Written {
        PdfReference StructTreeRoot;
        std::unordered_map<const PdfPage*, int> ParentTreeKeys;
    };

    // Registers the tree; the pages need the keys as their /StructParents. Invalid-operation
    // errors for an MCID above 1,000,000, a duplicate MCID on a page and a structure type that
    // is not a standard one.
    Written Write(PdfObjectRegistry& registry,
                  const std::unordered_map<const PdfPage*, PdfReference>& pageReferences) const;

    static bool IsStandardType(const std::string& type);

private:
    std::shared_ptr<PdfStructElem> root_ = std::make_shared<PdfStructElem>("Document");
};

} // namespace vdv::pdf
