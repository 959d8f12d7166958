#pragma once

// One element of a tagged document's logical structure. An element with an MCID (0 or more)
// is a leaf referring to marked content on its page (written with
// PdfCanvas::BeginMarkedContent); one without refers to its children.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv::pdf {

class PdfPage;

class PdfStructElem {
public:
    explicit PdfStructElem(std::string structureType, const PdfPage* page = nullptr, int mcid = -1)
        : StructureType(std::move(structureType)), Page(page), Mcid(mcid)
    {
    }

    // Appends a child and returns it.
    PdfStructElem& AddChild(std::string structureType, const PdfPage* page = nullptr, int mcid = -1)
    {
        Children.push_back(std::make_shared<PdfStructElem>(std::move(structureType), page, mcid));
        return *Children.back();
    }

    std::string StructureType; // one of the standard structure types ("P", "H1", "Figure", "TD" …)
    const PdfPage* Page = nullptr;
    std::optional<std::string> Alt;
    std::optional<std::string> Lang;
    std::optional<std::string> Scope; // table-header scope: Row, Column or Both
    std::vector<std::shared_ptr<PdfStructElem>> Children;
    int Mcid = -1;
    std::optional<int> RowSpan;
    std::optional<int> ColSpan;
};

} // namespace vdv::pdf
