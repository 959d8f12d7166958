#pragma once

// The drawings of the history: which one, with which caption, belongs to section i of a level
// in a language, and the texts of the credits row that closes the screen. The drawings are
// SVG files of the project (data/naslag/afbeeldingen), compiled into the program with their
// table; an image is linked to its sections by their Dutch titles, so section i of every
// language gets the drawing of Dutch section i.
//
// "en", "de" and "fr" (exactly) choose their language; every other code Dutch.

#include "desktop/weergave/EducatieInhoud.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv {

struct GeschiedenisAfbeelding {
    std::string Pad;        // "geschiedenis/<file>", what Tekening reads
    std::string Bijschrift; // the caption with its credit
    bool operator==(const GeschiedenisAfbeelding&) const = default;
};

class GeschiedenisAfbeeldingen {
public:
    GeschiedenisAfbeeldingen() = delete;

    using Sleutels = std::vector<std::optional<std::string>>;

    static std::optional<GeschiedenisAfbeelding> VoorAstroloog(int index, std::string_view taal);
    static std::optional<GeschiedenisAfbeelding> VoorBeginner(int index, std::string_view taal);
    // The drawing of the key at `index` of the array, when the index lies within it and the
    // key is one of the table's.
    static std::optional<GeschiedenisAfbeelding> Zoek(const Sleutels& sleutels, int index, std::string_view taal);
    // The caption of the language (the Dutch one for another code or a key without it); empty
    // for a key the table does not have.
    static std::string BijschriftVoor(std::string_view sleutel, std::string_view taal);
    // For every section, the key linked to its title, or none.
    static Sleutels SleutelsPerIndex(const std::map<std::string, std::string>& koppelingen,
                                     const EducatieSecties& secties);
    // The per-level arrays, built once from the Dutch sections.
    static const Sleutels& AstroloogSleutelPerIndex();
    static const Sleutels& BeginnerSleutelPerIndex();

    // The keys of the table in its order.
    static std::vector<std::string> SleutelsInVolgorde();
    static std::string VerantwoordingTitel(std::string_view taal);
    // The introduction and the heading of the list.
    static std::pair<std::string, std::string> VerantwoordingTekst(std::string_view taal);

    // The SVG drawing at a path of Pad; none for a path the table does not have.
    static std::optional<std::string_view> Tekening(std::string_view pad);
};

} // namespace vdv
