/*
 * Turns a path and an errno value into the error for a failed save, and sorts that value into a
 * reason a screen can translate.
 */
#include "core/base/BestandOpslaanFout.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace vdv {

// The base is initialised before the members, so the message reads pad while it is still whole;
// only afterwards is pad moved into pad_.
BestandOpslaanFout::BestandOpslaanFout(std::string pad, int systeemCode)
    : IoFout("Bestand kon niet worden opgeslagen: " + pad + " (" + std::generic_category().message(systeemCode) + ")"),
      pad_(std::move(pad)), code_(systeemCode)
{
}

OpslaanReden BestandOpslaanFout::RedenVan(int systeemCode) noexcept
{
    switch (systeemCode) {
    case EACCES:
    case EPERM:
        return OpslaanReden::GeenToegang;
    case EROFS:
        return OpslaanReden::AlleenLezen;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return OpslaanReden::SchijfVol;
    case ENOENT:
    case ENOTDIR:
        return OpslaanReden::MapOntbreekt;
    case EISDIR:
        return OpslaanReden::IsMap;
    case ENAMETOOLONG:
        return OpslaanReden::NaamTeLang;
    default:
        return OpslaanReden::Anders;
    }
}

} // namespace vdv
