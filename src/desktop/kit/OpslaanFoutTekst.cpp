/*
 * Turns a failed write into words in two separate steps: Van takes the path and error number out
 * of the exception, and Reden turns such a number into a clause of the given language.
 */
#include "desktop/kit/OpslaanFoutTekst.h"

#include "core/base/BestandOpslaanFout.h"
#include "core/format/Formatteer.h"

#include <filesystem>

namespace vdv {

std::string OpslaanFoutTekst::Reden(int code, const IAppStrings& t)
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
    // Leaves the switch for the general pattern, which shows the number itself.
    case OpslaanReden::Anders:
        break;
    }
    return FormatteerTekst(t.OpslaanRedenAnders(), code);
}

std::optional<OpslaanFoutTekst::Weigering> OpslaanFoutTekst::Van(const std::exception_ptr& fout)
{
    try {
        if (fout) std::rethrow_exception(fout);
    } catch (const BestandOpslaanFout& e) {
        return Weigering{e.Pad(), e.SysteemCode()};
    } catch (const std::filesystem::filesystem_error& e) {
        // A file system error without a first path falls through to nullopt, as do a null pointer
        // and other exceptions.
        if (!e.path1().empty()) return Weigering{e.path1().string(), e.code().value()};
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace vdv
