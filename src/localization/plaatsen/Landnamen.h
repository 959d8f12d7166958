#pragma once

// Country names in the four languages, by ISO 3166-1 alpha-2 code: the 242 countries a
// place label may name. The table is made at build time from Debian's iso-codes with the
// usual exonyms where the ISO name is a formal one (data/landnamen/landen.tsv).
//
// Place labels carry the country in whatever language they were made in; ZoekCode finds the
// code behind a name in any of the four languages (or behind the code itself), Vertaal gives
// the name in the current language. Both may be called from any thread.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vdv {

class Landnamen {
public:
    struct Land {
        std::string_view Code;
        std::array<std::string_view, 4> Namen; // nl, en, de, fr
    };

    // A name an earlier table gave a country ("Virgin Islands, British"): labels stored then
    // still end in it, so ZoekCode finds it, below every current name.
    struct EerdereNaam {
        std::string_view Code;
        std::string_view Naam;
    };

    Landnamen() = delete;

    static std::span<const Land> Tabel() noexcept;
    static std::span<const EerdereNaam> EerdereNamen() noexcept;
    static const Land* Zoek(std::string_view code) noexcept;

    // The country's name in the current language ("nl" → "Netherlands" in English); any text
    // that is not a code (a full name, blanks) comes back unchanged.
    static std::string Vertaal(std::string_view code);

    // The code of a country name or code in any of the four languages, or of an earlier name,
    // compared folded (accents, case and punctuation dropped); none for an unknown name or for
    // a name that two countries share ("Saint-Martin").
    static std::optional<std::string> ZoekCode(std::string_view naam);

    // Builds the name index; the first ZoekCode does it when nobody did before.
    static void BouwNaamIndex();
};

} // namespace vdv
