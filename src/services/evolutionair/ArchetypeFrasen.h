#pragma once

// The phrase tables of the archetypal texts: data/archetypen/*.tsv, compiled into the
// program and read once, on first use. A phrase is found by table, key and part (1 or 2)
// in one of the four languages; a key a table does not hold reads the table's "Algemeen"
// row. The tables, their keys and parts are listed in Tabellen(), which the tests check
// the files against.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class ArchetypeFrasen {
public:
    ArchetypeFrasen() = delete;

    // 0 nl, 1 en, 2 de, 3 fr: exactly "en", "de" or "fr", everything else Dutch.
    static int TaalIndex(std::string_view taal) noexcept;

    // The phrase, or the table's "Algemeen" row when it has no row for the key; empty
    // when neither exists.
    static std::string_view Frase(std::string_view tabel, std::string_view sleutel, int deel, int taal);

    // What the tables must hold: each table with its keys and the number of parts per key
    // (the lunation types have, beside these, a one-part "Algemeen" row).
    struct TabelDefinitie {
        std::string Tabel;
        std::vector<std::string> Sleutels;
        int Delen = 1;
    };
    static const std::vector<TabelDefinitie>& Tabellen();

    // Every row as the files hold it (table, key, part, four texts), for the checks.
    struct Rij {
        std::string Bestand;
        std::string Tabel;
        std::string Sleutel;
        int Deel = 1;
        std::array<std::string, 4> Tekst;
    };
    static const std::vector<Rij>& Rijen();
    // What could not be read (a line without seven fields, a part that is no number).
    static const std::vector<std::string>& LeesFouten();
};

} // namespace vdv
