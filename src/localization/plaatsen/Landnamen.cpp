/*
 * Translates between country codes and country names in both directions. Vertaal goes from code to
 * name by scanning the table, while ZoekCode goes from name to code through a hash index of folded
 * names. That index is built once under a once_flag and is only read afterwards. Names that fold
 * alike for different countries are left out of it.
 */
#include "localization/plaatsen/Landnamen.h"

#include "core/places/ExoniemenTabel.h"
#include "core/text/Unicode.h"
#include "localization/LocalizationService.h"

#include <mutex>
#include <set>
#include <unordered_map>

namespace vdv {
namespace {

// Maps a folded name to a country code; the codes are views, so the text they point at must
// outlive the index.
struct NaamIndex {
    std::unordered_map<std::string, std::string_view> Codes;
};

std::once_flag indexGebouwd;
NaamIndex* index = nullptr;

// The numbers follow the order of Land::Namen, and any other language falls back to 0, Dutch.
std::size_t TaalIndex(std::string_view code)
{
    if (code == "en") return 1;
    if (code == "de") return 2;
    if (code == "fr") return 3;
    return 0;
}

void Bouw()
{
    auto* nieuw = new NaamIndex;
    // Remembers folds already removed; without it a third country with the same name would be
    // entered as if it were unique.
    std::set<std::string> dubbelzinnig;
    for (const auto& land : Landnamen::Tabel()) {
        // The code joins the names, so a code can be looked up too, and the set drops spellings
        // shared between languages.
        std::set<std::string_view> teksten{land.Code};
        for (std::string_view naam : land.Namen) teksten.insert(naam);
        for (std::string_view tekst : teksten) {
            if (tekst.empty()) continue;
            std::string vouw = ExoniemenTabel::Normaliseer(tekst);
            if (vouw.empty() || dubbelzinnig.count(vouw)) continue;
            const auto [plek, nieuwe] = nieuw->Codes.emplace(vouw, land.Code);
            // A fold that returns for the same country is no conflict and keeps its entry.
            if (!nieuwe && plek->second != land.Code) {
                nieuw->Codes.erase(plek);
                dubbelzinnig.insert(std::move(vouw));
            }
        }
    }
    // An earlier name only where no current name has its fold.
    for (const auto& eerder : Landnamen::EerdereNamen()) {
        std::string vouw = ExoniemenTabel::Normaliseer(eerder.Naam);
        if (vouw.empty() || dubbelzinnig.count(vouw)) continue;
        // emplace never overwrites, so a current name wins, and among earlier names the first one
        // listed.
        nieuw->Codes.emplace(std::move(vouw), eerder.Code);
    }
    // Built once and read for the life of the process.
    index = nieuw;
}

} // namespace

const Landnamen::Land* Landnamen::Zoek(std::string_view code) noexcept
{
    for (const auto& land : Tabel())
        if (land.Code == code) return &land;
    return nullptr;
}

std::string Landnamen::Vertaal(std::string_view code)
{
    if (Trim(code).empty()) return std::string(code);
    std::string hoofd(code);
    // Only ASCII letters are raised, so "nl" finds "NL"; an unmatched text is returned from code,
    // not from this copy.
    for (char& c : hoofd)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const Land* land = Zoek(hoofd);
    if (land == nullptr) return std::string(code);
    return std::string(land->Namen[TaalIndex(LocalizationService::Instance().LanguageCode())]);
}

void Landnamen::BouwNaamIndex()
{
    std::call_once(indexGebouwd, Bouw);
}

std::optional<std::string> Landnamen::ZoekCode(std::string_view naam)
{
    if (Trim(naam).empty()) return std::nullopt;
    const std::string vouw = ExoniemenTabel::Normaliseer(naam);
    if (vouw.empty()) return std::nullopt;
    // Must come before index is read, since the pointer is null until the build has run.
    BouwNaamIndex();
    const auto it = index->Codes.find(vouw);
    if (it == index->Codes.end()) return std::nullopt;
    return std::string(it->second);
}

} // namespace vdv
