#include "desktop/rapport/ExportFoutTekst.h"

#include "core/base/BestandOpslaanFout.h"
#include "core/format/Formatteer.h"

#include <filesystem>

namespace vdv {

namespace {

std::string Reden(int code, const IAppStrings& t)
{
    switch (BestandOpslaanFout::RedenVan(code)) {
    case OpslaanReden::GeenToegang:
        return std::string(t.OpslaanRedenGeenToegang());
    case OpslaanReden::AlleenLezen:
        return std::string(t.OpslaanRedenAlleenLezen());
    case OpslaanReden::SchijfVol:
        return std::string(t.OpslaanRedenSchijfVol());
    case OpslaanReden::MapOntbreekt:
        return std::string(t.OpslaanRedenMapOntbreekt());
    case OpslaanReden::IsMap:
        return std::string(t.OpslaanRedenIsMap());
    case OpslaanReden::NaamTeLang:
        return std::string(t.OpslaanRedenNaamTeLang());
    case OpslaanReden::Anders:
        break;
    }
    return FormatteerTekst(t.OpslaanRedenAnders(), code);
}

std::string NietOpgeslagen(const std::filesystem::path& pad, int code, const IAppStrings& t)
{
    return FormatteerTekst(t.PdfOpslaanMislukt(), pad.filename().string(), Reden(code, t));
}

} // namespace

std::string ExportFoutTekst::Van(const std::exception_ptr& fout, const IAppStrings& t)
{
    try {
        if (fout) std::rethrow_exception(fout);
    } catch (const BestandOpslaanFout& e) {
        return NietOpgeslagen(e.Pad(), e.SysteemCode(), t);
    } catch (const std::filesystem::filesystem_error& e) {
        if (!e.path1().empty()) return NietOpgeslagen(e.path1(), e.code().value(), t);
    } catch (...) {
    }
    return std::string(t.PdfMakenMislukt());
}

FoutTekst ExportFoutTekst::Als(const std::exception_ptr& fout)
{
    return FoutTekst([fout](const IAppStrings& t) { return Van(fout, t); });
}

std::string ExportFoutTekst::Opgeslagen(const std::string& pad, const OntbrekendeTekens* ontbrekend,
                                        const IAppStrings& t)
{
    std::string tekst = std::string(t.StatusPdfOpgeslagen()) + ": " + pad;
    if (ontbrekend && !ontbrekend->Leeg())
        tekst += " \u2014 " + FormatteerTekst(t.StatusPdfTekensNietAfgedrukt(), ontbrekend->Tekst());
    return tekst;
}

} // namespace vdv
