#pragma once

// A field of an interactive form and the form dictionary around a document's fields. The
// library defines no field kind of its own: a kind derives from PdfFormField and builds its
// field dictionary (with its widget); the base builder refuses with "Unknown field type".

#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfIndirectReference.h"
#include "pdf/fonts/PdfFontResource.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vdv::pdf {

class PdfObjectRegistry;
class PdfPage;

class PdfFormField {
public:
    PdfFormField(std::string name, const PdfPage* page, double fontSize)
        : Name(std::move(name)), Page(page), FontSize(fontSize)
    {
    }
    virtual ~PdfFormField() = default;

    std::string Name;
    const PdfPage* Page = nullptr;
    double FontSize = 0; // 0: automatic

    // The field dictionary (merged with its widget annotation) for the field's page.
    virtual PdfDictionaryPtr BuildFieldDictionary(PdfObjectRegistry& registry, const PdfReference& page) const;

    // The /AcroForm dictionary, or null for an empty list.
    static PdfDictionaryPtr BuildAcroForm(const std::vector<std::shared_ptr<PdfFormField>>& fields,
                                          PdfObjectRegistry& registry,
                                          const std::unordered_map<const PdfPage*, PdfReference>& pageReferences,
                                          const PdfFontResourcePtr& helvetica);
    // A NaN or infinite size cannot be a Tf operand: an invalid-operation error.
    static void CheckFontSize(const std::string& fieldName, double fontSize);
};

using PdfFormFieldPtr = std::shared_ptr<PdfFormField>;

} // namespace vdv::pdf
