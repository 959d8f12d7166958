/*
 * Chooses the sentence for a failed or finished PDF export: a save failure is recognised first and
 * gets file name and reason, and what remains falls to the sentence the caller passed as a member
 * pointer.
 */
#include "desktop/rapport/ExportFoutTekst.h"

#include "core/format/Formatteer.h"
#include "desktop/kit/OpslaanFoutTekst.h"
#include "localization/astro/AstroTeksten.h"

#include <filesystem>

namespace vdv {

std::string ExportFoutTekst::Van(const std::exception_ptr& fout, const IAppStrings& t, FoutTekst::Lid anders)
{
    // Only the last part of the path is shown, so a file in a deep folder still gives a short
    // sentence.
    if (const auto w = OpslaanFoutTekst::Van(fout)) {
        return FormatteerTekst(t.PdfOpslaanMislukt(), std::filesystem::path(w->Pad).filename().string(),
                               OpslaanFoutTekst::Reden(w->SysteemCode, t));
    }
    return std::string((t.*anders)());
}

FoutTekst ExportFoutTekst::Als(const std::exception_ptr& fout, FoutTekst::Lid anders)
{
    // Captures the exception and not a finished text, so Van runs again with the strings of the
    // language then shown.
    return FoutTekst([fout, anders](const IAppStrings& t) { return Van(fout, t, anders); });
}

std::string ExportFoutTekst::Opgeslagen(const std::string& pad, const OntbrekendeTekens* ontbrekend,
                                        const IAppStrings& t)
{
    std::string tekst = std::string(t.StatusPdfOpgeslagen()) + std::string(AstroTeksten::DubbelePunt(t)) + pad;
    if (ontbrekend && !ontbrekend->Leeg())
        tekst += " \u2014 " + FormatteerTekst(t.StatusPdfTekensNietAfgedrukt(), ontbrekend->Tekst());
    return tekst;
}

} // namespace vdv
