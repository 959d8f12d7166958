/*
 * Keeps, under one mutex, the failure text of each asteroid body whose own file was reported
 * missing: Onthoud stores it only if the text names the file BestandsNaam builds, and Zoek hands
 * out a copy.
 */
#include "services/ephemeris/OntbrekendeAsteroiden.h"

#include <cstdio>
#include <swephexp.h>

namespace vdv {

std::string OntbrekendeAsteroiden::BestandsNaam(int lichaam)
{
    const int nummer = lichaam - SE_AST_OFFSET;
    char naam[32];
    if (nummer < 100000)
        std::snprintf(naam, sizeof naam, "se%05ds.se1", nummer);
    else
        std::snprintf(naam, sizeof naam, "s%06ds.se1", nummer);
    return naam;
}

std::optional<std::string> OntbrekendeAsteroiden::Zoek(int lichaam) const
{
    std::lock_guard lock(slot_);
    const auto it = fouten_.find(lichaam);
    if (it == fouten_.end()) return std::nullopt;
    return it->second;
}

bool OntbrekendeAsteroiden::Onthoud(int lichaam, std::string_view foutTekst)
{
    if (lichaam < SE_AST_OFFSET) return false;
    // "SwissEph file 'se07066s.se1' not found in PATH '/usr/share/libswe/ephe/'"
    const std::string kenmerk = "file '" + BestandsNaam(lichaam) + "' not found";
    if (foutTekst.find(kenmerk) == std::string_view::npos) return false;
    std::lock_guard lock(slot_);
    // An entry already present is left alone, so the first text stays; the result is true either
    // way.
    fouten_.try_emplace(lichaam, foutTekst);
    return true;
}

} // namespace vdv
