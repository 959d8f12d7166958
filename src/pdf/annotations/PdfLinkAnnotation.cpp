/*
 * Builds the PDF dictionary of a link from the struct's fields and the page reference the caller
 * has resolved, adding optional entries only when they have a value.
 */
#include "pdf/annotations/PdfLinkAnnotation.h"

#include "pdf/core/PdfInteger.h"
#include "pdf/core/PdfLiteralString.h"
#include "pdf/core/PdfNull.h"
#include "pdf/core/PdfReal.h"

namespace vdv::pdf {

PdfDictionaryPtr PdfLinkAnnotation::BuildDictionary(const PdfReference& destinationPage) const
{
    auto dictionary = std::make_shared<PdfDictionary>();
    dictionary->Set(PdfName::Type(), MakeName("Annot"));
    dictionary->Set(PdfName::Subtype(), MakeName("Link"));
    dictionary->Set("Rect", Rect.ToPdfArray());
    // A border width of zero keeps viewers from drawing a frame around the link.
    dictionary->Set("Border", std::make_shared<PdfArray>(
                                  std::initializer_list<PdfObjectPtr>{MakeInteger(0), MakeInteger(0), MakeInteger(0)}));
    if (Flags != PdfAnnotationFlags::None) dictionary->Set("F", MakeInteger(static_cast<std::int64_t>(Flags)));
    // The page wins over the URI. An empty reference falls through to the URI, and with neither
    // the link is written without a target.
    if (destinationPage) {
        // The closing null is the zoom, which tells the viewer to keep its current one.
        dictionary->Set("Dest", std::make_shared<PdfArray>(std::initializer_list<PdfObjectPtr>{
                                    destinationPage, MakeName("XYZ"), MakeReal(DestinationLeft),
                                    MakeReal(DestinationTop), PdfNull::Instance()}));
    } else if (Uri) {
        auto action = std::make_shared<PdfDictionary>();
        action->Set("S", MakeName("URI"));
        action->Set("URI", PdfLiteralString::FromAscii(*Uri));
        dictionary->Set("A", action);
    }
    if (Contents) dictionary->Set("Contents", PdfLiteralString::FromText(*Contents));
    return dictionary;
}

} // namespace vdv::pdf
