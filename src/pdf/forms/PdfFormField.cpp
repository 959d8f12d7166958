/*
 * Builds a document's interactive form dictionary from its fields. BuildAcroForm registers the two
 * fonts, then takes the fields in list order: each size is checked, the page's reference looked
 * up, and the field's own virtual builder called for a dictionary that is registered in turn. A
 * field kind that does not override the builder ends the whole build with an exception.
 */
#include "pdf/forms/PdfFormField.h"

#include "pdf/core/PdfArray.h"
#include "pdf/core/PdfBoolean.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfLiteralString.h"
#include "pdf/core/PdfNumberFormat.h"
#include "pdf/io/PdfObjectRegistry.h"

#include <cmath>

namespace vdv::pdf {

PdfDictionaryPtr PdfFormField::BuildFieldDictionary(PdfObjectRegistry&, const PdfReference&) const
{
    throw InvalidOperationError("Unknown field type");
}

void PdfFormField::CheckFontSize(const std::string& fieldName, double fontSize)
{
    if (std::isfinite(fontSize)) return;
    const char* description = std::isnan(fontSize) ? "NaN" : fontSize > 0 ? "positive infinity" : "negative infinity";
    throw InvalidOperationError("Form field '" + fieldName + "' has a font size of " + description +
                                ", which cannot be written as a Tf operand. A font size must be a finite number.");
}

PdfDictionaryPtr PdfFormField::BuildAcroForm(const std::vector<std::shared_ptr<PdfFormField>>& fields,
                                             PdfObjectRegistry& registry,
                                             const std::unordered_map<const PdfPage*, PdfReference>& pageReferences,
                                             const PdfFontResourcePtr& helvetica)
{
    // An empty list returns before anything is registered, so a document without fields gains no
    // font objects.
    if (fields.empty()) return nullptr;
    const PdfReference helv = registry.Register(helvetica->ToFontDictionary());
    const PdfReference zadb = registry.Register(PdfFontResource("ZaDb", Standard14::ZapfDingbats).ToFontDictionary());
    auto fieldReferences = std::make_shared<PdfArray>();
    for (const auto& field : fields) {
        // The check comes before the field's builder runs, so a builder can format the size
        // without meeting NaN or infinity.
        CheckFontSize(field->Name, field->FontSize);
        PdfReference page;
        // A page that is not in the map leaves the reference default-constructed, and the builder
        // receives it like that.
        if (const auto found = pageReferences.find(field->Page); found != pageReferences.end()) page = found->second;
        fieldReferences->Add(registry.Register(field->BuildFieldDictionary(registry, page)));
    }
    auto fonts = std::make_shared<PdfDictionary>();
    fonts->Set("Helv", helv);
    fonts->Set("ZaDb", zadb);
    auto resources = std::make_shared<PdfDictionary>();
    resources->Set(PdfName::Font(), fonts);
    auto form = std::make_shared<PdfDictionary>();
    form->Set("Fields", fieldReferences);
    form->Set("NeedAppearances", PdfBoolean::True());
    form->Set("DR", resources);
    // The name must match the "Helv" key in the font resources above. Size 0 asks the viewer to
    // choose the size.
    form->Set("DA", PdfLiteralString::FromAscii("/Helv 0 Tf 0 g"));
    return form;
}

} // namespace vdv::pdf
