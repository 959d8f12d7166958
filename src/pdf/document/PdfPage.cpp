/*
 * Builds a page's dictionary from the state gathered on the page, with the parent node and content
 * stream passed in as references.
 */
#include "pdf/document/PdfPage.h"

#include "pdf/core/PdfInteger.h"

namespace vdv::pdf {

PdfDictionaryPtr PdfPage::BuildDictionary(PdfPage& page, const PdfReference& parent, const PdfReference& contents,
                                          bool tabOrderRule)
{
    auto resources = std::make_shared<PdfDictionary>();
    resources->Set(PdfName::ProcSet(),
                   std::make_shared<PdfArray>(std::initializer_list<PdfObjectPtr>{
                       PdfName::PDF(), PdfName::Text(), PdfName::ImageB(), PdfName::ImageC(), PdfName::ImageI()}));
    resources->Set(PdfName::Font(), page.fonts_);
    resources->Set(PdfName::XObject(), page.xObjects_);
    // Font and XObject are set for every page, these three categories only when their flag is
    // true.
    if (page.UsesGraphicsStates) resources->Set(PdfName::ExtGState(), page.extGStates_);
    if (page.UsesShadings) resources->Set(PdfName::Shading(), page.shadings_);
    if (page.UsesColorSpaces) resources->Set(PdfName::ColorSpace(), page.colorSpaces_);

    auto dictionary = std::make_shared<PdfDictionary>();
    dictionary->Set(PdfName::Type(), PdfName::Page());
    dictionary->Set(PdfName::Parent(), parent);
    dictionary->Set(PdfName::MediaBox(), page.mediaBox_.ToPdfArray());
    dictionary->Set(PdfName::Resources(), resources);
    dictionary->Set(PdfName::Contents(), contents);
    // Zero is the PDF default, so it needs no entry.
    if (page.Rotation != 0) dictionary->Set(PdfName::Rotate(), MakeInteger(page.Rotation));
    if (page.HasAnnotations) {
        dictionary->Set(PdfName::Annots(), page.annots_);
        // S makes tab order follow the structure tree; without annotations the rule has no effect.
        if (tabOrderRule) dictionary->Set("Tabs", MakeName("S"));
    }
    // Zero is a valid parent tree key and must be written; only a negative value leaves the entry
    // out.
    if (page.StructParents >= 0) dictionary->Set("StructParents", MakeInteger(page.StructParents));
    return dictionary;
}

} // namespace vdv::pdf
