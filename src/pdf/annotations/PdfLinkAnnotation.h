#pragma once

// A link on a page: a rectangle that goes to a place on a page of the document, or opens a
// URI. Added to a page with PdfDocument::AddLink.

#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfIndirectReference.h"
#include "pdf/document/PdfRectangle.h"

#include <optional>
#include <string>

namespace vdv::pdf {

class PdfPage;

struct PdfLinkAnnotation {
    PdfRectangle Rect;
    // An internal destination: the page and the position on it (/XYZ left top).
    const PdfPage* DestinationPage = nullptr;
    double DestinationLeft = 0;
    double DestinationTop = 0;
    // An external target, used when there is no destination page.
    std::optional<std::string> Uri;
    // The link's description for assistive technology (/Contents).
    std::optional<std::string> Contents;

    // /Type /Annot /Subtype /Link /Rect /Border [0 0 0], then /Dest when the destination page
    // has a reference in the document, else /A << /S /URI >> when a URI is set; /Contents.
    PdfDictionaryPtr BuildDictionary(const PdfReference& destinationPage) const;
};

} // namespace vdv::pdf
