#pragma once

// The history of the tradition behind each rulership screen (rulership and receptions,
// dignities and almuten, time lords, archetypes and soul evolution): where it comes from, its
// key literature, how it fell away and revived, why each of the screen's modern options is
// offered and what speaks against it, and which other screens add to it. Written for each of
// the four languages on its own.

#include "core/models/technieken/StromingsgeschiedenisData.h"

#include <string_view>

namespace vdv {

class StromingsgeschiedenisTeksten {
public:
    StromingsgeschiedenisTeksten() = delete;

    // The topic "Heerschap", "Digniteiten", "Tijdsheren" or "Archetypen" in the language "nl",
    // "en", "de" or "fr", both compared exactly, as a new record on every call. Any other topic
    // or code gives the empty entry: the key asked for, "—" for the three texts and no lists;
    // there is no fallback to another language.
    static StromingsgeschiedenisData VoorOnderwerp(std::string_view onderwerp, std::string_view taalCode);
};

} // namespace vdv
