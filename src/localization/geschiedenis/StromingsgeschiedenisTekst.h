#pragma once

// The fixed texts of one topic of the tradition histories in one language, as the topic files
// write them down, and the record made from them.

#include "core/models/technieken/StromingsgeschiedenisData.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace vdv::geschiedenis {

struct BronTekst {
    std::string_view Titel;
    std::string_view Auteur;
    std::string_view Jaartal;
    std::string_view Omschrijving;
    std::string_view Url; // empty without a freely readable copy
};

struct OnderbouwingTekst {
    std::string_view ToggleNaam;
    std::string_view WanneerToegevoegd;
    std::string_view DoorWie;
    std::string_view Rationale;
    std::string_view Tegenargument;
};

struct VerwijzingTekst {
    std::string_view Tekst; // ends in " → " and the target screen's title
    std::string_view DoelScherm;
};

struct StromingsgeschiedenisTekst {
    std::string_view KorteIntroductie;
    std::string_view OorsprongTekst;
    std::span<const BronTekst> Bronnen;
    std::string_view EvolutieTekst;
    std::span<const OnderbouwingTekst> Onderbouwingen;
    std::span<const VerwijzingTekst> CrossReferences;
};

// Freely readable copies that several topics cite.
inline constexpr std::string_view kTetrabiblosUrl =
    "https://penelope.uchicago.edu/Thayer/E/Roman/Texts/Ptolemy/Tetrabiblos/home.html";
inline constexpr std::string_view kAnthologiesUrl = "https://www.csus.edu/indiv/r/rileymn/RileyValens.pdf";

// A record of its own, with lists of its own, on every call.
StromingsgeschiedenisData MaakRecord(std::string_view sleutel, const StromingsgeschiedenisTekst& tekst);

// The topics, by the language's place in the tables: 0 nl, 1 en, 2 de, 3 fr.
const StromingsgeschiedenisTekst& Heerschap(std::size_t taal);
const StromingsgeschiedenisTekst& Digniteiten(std::size_t taal);
const StromingsgeschiedenisTekst& Tijdsheren(std::size_t taal);
const StromingsgeschiedenisTekst& Archetypen(std::size_t taal);

} // namespace vdv::geschiedenis
