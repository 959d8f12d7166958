#pragma once

// The logical structure of a tagged document, turned into /StructTreeRoot, its elements and
// the parent tree when the document is saved.

#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfIndirectReference.h"
#include "pdf/document/PdfStructElem.h"

#include <memory>
#include <unordered_map>
#include <vector>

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

    // An annotation that an element of the tree holds (a link in its Link element).
    struct Annotation {
        const PdfStructElem* Element = nullptr;
        PdfReference Object; // the annotation dictionary, registered
        PdfDictionaryPtr Dictionary;
        const PdfPage* Page = nullptr;
    };

    // Registers the tree; the pages need the keys as their /StructParents. Annotations whose
    // element is in the tree become object references (/OBJR) among the element's kids, after
    // its marked content and its child elements, and get a parent-tree key of their own (after
    // the pages' keys) as /StructParent; the others are left out. Invalid-operation errors for
    // an MCID above 1,000,000, a duplicate MCID on a page and a structure type that is not a
    // standard one.
    Written Write(PdfObjectRegistry& registry, const std::unordered_map<const PdfPage*, PdfReference>& pageReferences,
                  const std::vector<Annotation>& annotations = {}) const;

    // True when the element is the root or one of its descendants.
    bool Contains(const PdfStructElem* element) const;

    static bool IsStandardType(const std::string& type);

private:
    std::shared_ptr<PdfStructElem> root_ = std::make_shared<PdfStructElem>("Document");
};

} // namespace vdv::pdf
