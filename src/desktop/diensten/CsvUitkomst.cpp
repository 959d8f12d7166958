/*
 * Picks the status sentence for an outcome: a success without a path gives no text, and a failure
 * that OpslaanFoutTekst does not recognise gets the general one.
 */
#include "desktop/diensten/CsvUitkomst.h"

#include "core/format/Formatteer.h"
#include "desktop/kit/OpslaanFoutTekst.h"

#include <filesystem>

namespace vdv {

std::string CsvUitkomst::Tekst(const IAppStrings& t) const
{
    if (Gelukt) return Pad ? FormatteerTekst(t.CsvOpgeslagen(), *Pad) : std::string();
    if (const auto w = OpslaanFoutTekst::Van(Fout)) {
        return FormatteerTekst(t.PdfOpslaanMislukt(), std::filesystem::path(w->Pad).filename().string(),
                               OpslaanFoutTekst::Reden(w->SysteemCode, t));
    }
    return std::string(t.FoutBijOpslaan());
}

} // namespace vdv
