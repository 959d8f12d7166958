#pragma once

// A link on a page: a rectangle that goes to a place on a page of the document, or opens a
// URI. Added to a page with PdfDocument::AddLink. In a tagged document a link belongs to a
// structure element (a Link element, whose marked content is the link's text): saving puts
// the annotation into that element as an object reference and gives it its /StructParent.

#include "pdf/annotations/PdfAnnotationFlags.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfIndirectReference.h"
#include "pdf/document/PdfRectangle.h"

#include <optional>
#include <string>

namespace vdv::pdf {

class PdfPage;
class PdfStructElem;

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
    // Written as /F when not None; PDF/A wants Print (and none of the hiding flags).
    PdfAnnotationFlags Flags = PdfAnnotationFlags::None;
    // The element of the document's structure tree that holds the link (tagged documents).
    const PdfStructElem* StructElement = nullptr;

    // /Type /Annot /Subtype /Link /Rect /Border [0 0 0], /F when flags are set, then /Dest
    // when the destination page has a reference in the document, else /A << /S /URI >> when a
    // URI is set; /Contents.
    PdfDictionaryPtr BuildDictionary(const PdfReference& destinationPage) const;
};

} // namespace vdv::pdf
