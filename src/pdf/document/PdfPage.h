#pragma once

// One page of a document: its size, its resources, its content bytes and what saving needs
// to write its page object. The canvas fills the content and graphics states; saving fills
// the font, image and annotation entries.

#include "pdf/core/PdfArray.h"
#include "pdf/core/PdfBytes.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfIndirectReference.h"
#include "pdf/document/PdfContentMarks.h"
#include "pdf/document/PdfRectangle.h"
#include "pdf/fonts/PdfFontResource.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vdv::pdf {

class PdfPage {
public:
    explicit PdfPage(const PdfRectangle& mediaBox) : mediaBox_(mediaBox) {}

    const PdfRectangle& MediaBox() const noexcept { return mediaBox_; }
    PdfDictionary& Fonts() noexcept { return *fonts_; }
    PdfDictionary& XObjects() noexcept { return *xObjects_; }
    PdfDictionary& ExtGStates() noexcept { return *extGStates_; }
    PdfDictionary& Shadings() noexcept { return *shadings_; }
    PdfDictionary& ColorSpaces() noexcept { return *colorSpaces_; }
    PdfArray& Annots() noexcept { return *annots_; }

    // (resource name, font) of every standard font the page's canvas selected.
    std::vector<std::pair<std::string, PdfFontResourcePtr>>& StandardFontUses() noexcept { return standardFontUses_; }
    const std::vector<std::pair<std::string, PdfFontResourcePtr>>& StandardFontUses() const noexcept
    {
        return standardFontUses_;
    }

    const std::optional<PdfBytes>& Content() const noexcept { return content_; }
    // Content a caller wrote itself; saving reads its marked content back from the bytes, and
    // every embedded font registered on the page stays in its resources.
    void SetContent(PdfBytes content)
    {
        content_ = std::move(content);
        marks_.reset();
        selectedEmbeddedFonts_.reset();
    }
    // Content drawn by the page's canvas, with the marked content it noted on the way and the
    // embedded fonts (resource names) it selected.
    void SetDrawnContent(PdfBytes content, PdfContentMarks marks, std::set<std::string, std::less<>> selectedFonts)
    {
        content_ = std::move(content);
        marks_ = std::move(marks);
        selectedEmbeddedFonts_ = std::move(selectedFonts);
    }
    // The embedded fonts the page's canvas selected; none for content set directly.
    const std::optional<std::set<std::string, std::less<>>>& SelectedEmbeddedFonts() const noexcept
    {
        return selectedEmbeddedFonts_;
    }
    // The first painting outside marked content and the MCIDs the content marks, as the canvas
    // noted them or as read from content set directly.
    PdfContentMarks ContentMarks() const
    {
        if (marks_) return *marks_;
        return content_ ? PdfContentMarks::Scan(*content_) : PdfContentMarks{};
    }

    int StructParents = -1; // key in the structure tree's parent tree; -1: none
    int Rotation = 0;       // written as /Rotate when not 0
    bool HasAnnotations = false;
    bool UsesGraphicsStates = false;
    bool UsesShadings = false;
    bool UsesColorSpaces = false;

    // The page dictionary, with the resources inline. With the tab-order rule (PDF/UA) a page
    // with annotations also gets /Tabs /S.
    static PdfDictionaryPtr BuildDictionary(PdfPage& page, const PdfReference& parent, const PdfReference& contents,
                                            bool tabOrderRule);

private:
    PdfRectangle mediaBox_;
    PdfDictionaryPtr fonts_ = std::make_shared<PdfDictionary>();
    PdfDictionaryPtr xObjects_ = std::make_shared<PdfDictionary>();
    PdfDictionaryPtr extGStates_ = std::make_shared<PdfDictionary>();
    PdfDictionaryPtr shadings_ = std::make_shared<PdfDictionary>();
    PdfDictionaryPtr colorSpaces_ = std::make_shared<PdfDictionary>();
    PdfArrayPtr annots_ = std::make_shared<PdfArray>();
    std::vector<std::pair<std::string, PdfFontResourcePtr>> standardFontUses_;
    std::optional<PdfBytes> content_;
    std::optional<PdfContentMarks> marks_;
    std::optional<std::set<std::string, std::less<>>> selectedEmbeddedFonts_;
};

using PdfPagePtr = std::shared_ptr<PdfPage>;

} // namespace vdv::pdf
