/*
 * Parses four embedded tab-separated texts into one list of rows with an index on table, key and
 * part, and answers phrase lookups from it. The parsing runs once, at the first call that needs
 * the rows or the errors, and the result is not changed afterwards, so views into it stay valid
 * while the program runs. A malformed or duplicate row is left out and noted in the error list
 * instead of stopping the rest. Tabellen describes the expected tables and keys separately;
 * neither the parser nor the lookup consults it.
 */
#include "services/evolutionair/ArchetypeFrasen.h"

#include "embedded/ArchetypeFrasen_cyclus.h"
#include "embedded/ArchetypeFrasen_overige.h"
#include "embedded/ArchetypeFrasen_planeet.h"
#include "embedded/ArchetypeFrasen_teken.h"

#include <map>
#include <tuple>

namespace vdv {

namespace {

struct Gelezen {
    std::vector<ArchetypeFrasen::Rij> Rijen;
    std::vector<std::string> Fouten;
    // Holds positions in Rijen, which stay right when the vector grows; removing or reordering
    // rows would break them.
    std::map<std::tuple<std::string, std::string, int>, std::size_t, std::less<>> Index;
};

// Keeps empty pieces: two tabs in a row give an empty field, and a final line feed gives an empty
// last line. The pieces point into `regel`, so its bytes must outlive them.
std::vector<std::string_view> Splits(std::string_view regel, char scheiding)
{
    std::vector<std::string_view> delen;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t eind = regel.find(scheiding, begin);
        delen.push_back(regel.substr(begin, eind == std::string_view::npos ? eind : eind - begin));
        if (eind == std::string_view::npos) break;
        begin = eind + 1;
    }
    return delen;
}

void Lees(Gelezen& g, const char* bestand, std::span<const unsigned char> bytes)
{
    const std::string_view inhoud(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    bool kop = true;
    int nummer = 0;
    for (std::string_view regel : Splits(inhoud, '\n')) {
        // Blank and comment lines count too, so the place in an error message is the real line in
        // the text.
        ++nummer;
        if (regel.empty() || regel.front() == '#') continue;
        if (kop) { // the column names
            kop = false;
            continue;
        }
        const std::vector<std::string_view> velden = Splits(regel, '\t');
        const std::string plaats = std::string(bestand) + ":" + std::to_string(nummer);
        // Table, key, part and four texts. A tab inside a text makes 8 fields, and the row is
        // refused rather than shifted into the wrong language.
        if (velden.size() != 7) {
            g.Fouten.push_back(plaats + ": " + std::to_string(velden.size()) + " velden in plaats van 7");
            continue;
        }
        if (velden[2] != "1" && velden[2] != "2") {
            g.Fouten.push_back(plaats + ": deel '" + std::string(velden[2]) + "'");
            continue;
        }
        ArchetypeFrasen::Rij r;
        r.Bestand = bestand;
        r.Tabel = velden[0];
        r.Sleutel = velden[1];
        r.Deel = velden[2] == "1" ? 1 : 2;
        // Fields 3 to 6 are Dutch, English, German and French, the order TaalIndex numbers them
        // in.
        for (std::size_t i = 0; i < 4; ++i) r.Tekst[i] = velden[3 + i];
        const auto sleutel = std::make_tuple(r.Tabel, r.Sleutel, r.Deel);
        // `g` is shared by the four texts, so a repeat in a later one is caught as well; the first
        // row wins.
        if (g.Index.count(sleutel) != 0) {
            g.Fouten.push_back(plaats + ": " + r.Tabel + " " + r.Sleutel + " " + std::to_string(r.Deel) + " dubbel");
            continue;
        }
        // Has to precede the push_back: the size before it is the position the new row will get.
        g.Index.emplace(sleutel, g.Rijen.size());
        g.Rijen.push_back(std::move(r));
    }
}

const Gelezen& Tabel()
{
    // A local static is initialised once, even when several threads arrive together.
    static const Gelezen gelezen = [] {
        Gelezen g;
        Lees(g, "teken-frasen.tsv", embedded::ArchetypeFrasen_teken());
        Lees(g, "planeet-frasen.tsv", embedded::ArchetypeFrasen_planeet());
        Lees(g, "cyclus-frasen.tsv", embedded::ArchetypeFrasen_cyclus());
        Lees(g, "overige-frasen.tsv", embedded::ArchetypeFrasen_overige());
        return g;
    }();
    return gelezen;
}

// Takes the keys by value, so the caller's list stays without "Algemeen" and can be used again.
std::vector<std::string> Met(std::vector<std::string> sleutels, bool algemeen = true)
{
    if (algemeen) sleutels.emplace_back("Algemeen");
    return sleutels;
}

} // namespace

// The result is always 0 to 3, which the callers rely on when they index their label arrays.
int ArchetypeFrasen::TaalIndex(std::string_view taal) noexcept
{
    if (taal == "en") return 1;
    if (taal == "de") return 2;
    if (taal == "fr") return 3;
    return 0;
}

std::string_view ArchetypeFrasen::Frase(std::string_view tabel, std::string_view sleutel, int deel, int taal)
{
    if (taal < 0 || taal > 3) taal = 0;
    const Gelezen& g = Tabel();
    auto it = g.Index.find(std::make_tuple(std::string(tabel), std::string(sleutel), deel));
    // The second try keeps the part: ("KnoopTeken", "?", 2) becomes ("KnoopTeken", "Algemeen", 2).
    // If that is missing too, the phrase is empty.
    if (it == g.Index.end()) it = g.Index.find(std::make_tuple(std::string(tabel), std::string("Algemeen"), deel));
    if (it == g.Index.end()) return {};
    return g.Rijen[it->second].Tekst[static_cast<std::size_t>(taal)];
}

const std::vector<ArchetypeFrasen::Rij>& ArchetypeFrasen::Rijen()
{
    return Tabel().Rijen;
}

const std::vector<std::string>& ArchetypeFrasen::LeesFouten()
{
    return Tabel().Fouten;
}

const std::vector<ArchetypeFrasen::TabelDefinitie>& ArchetypeFrasen::Tabellen()
{
    static const std::vector<TabelDefinitie> tabellen = [] {
        const std::vector<std::string> tekens = {"Ram",          "Stier",    "Tweelingen", "Kreeft",
                                                 "Leeuw",        "Maagd",    "Weegschaal", "Schorpioen",
                                                 "Boogschutter", "Steenbok", "Waterman",   "Vissen"};
        const std::vector<std::string> fasen = {"Conjunctie", "OpgaandVierkant", "Oppositie", "NeergaandVierkant"};
        const std::vector<std::string> paren = {"JupiterSaturnus",  "JupiterPluto",  "SaturnusUranus",
                                                "SaturnusNeptunus", "SaturnusPluto", "UranusNeptunus",
                                                "UranusPluto"};
        // The number closing each entry matches the parts the service asks for: 2 for
        // "PlutoTeken", 1 for "PaarNaam".
        std::vector<TabelDefinitie> t = {
            {"PlutoTeken", Met(tekens), 2},
            {"KnoopTeken", Met(tekens), 2},
            {"ChironTeken", Met(tekens), 2},
            {"ZwarteMaanTeken", Met(tekens), 2},
            {"VertexTeken", Met(tekens), 2},
            {"TekenKleuring", Met(tekens), 1},
            {"PlaneetKnoop", Met({"Mercurius", "Venus", "Mars", "Jupiter", "Saturnus", "Uranus", "Neptunus", "Pluto"}),
             1},
            {"PlutoPaar",
             Met({"Zon", "Maan", "Mercurius", "Venus", "Mars", "Jupiter", "Saturnus", "Uranus", "Neptunus", "Chiron"}),
             1},
            {"PaarNaam", paren, 1},
        };
        // Each pair name is thus both a key of "PaarNaam" and a table with four phases.
        for (const std::string& p : paren) t.push_back({p, fasen, 1});
        t.push_back({"Proxy",
                     Met({"OpgaandVierkant", "Oppositie", "NeergaandVierkant", "OpgaandDriehoek", "NeergaandDriehoek"}),
                     2});
        t.push_back({"CyclusHelft", {"Wassend", "Afnemend"}, 1});
        t.push_back({"Spanning", {"Spanningsvol", "Ontspannen"}, 1});
        // Two terminologies times four kinds give eight keys.
        std::vector<std::string> signaturen;
        for (const char* term : {"Didactisch", "GreenCanonisch"})
            for (const char* s : {"ConjunctGeneriek", "ConjunctNoordKnoop", "ConjunctZuidKnoop", "VierkantKnoopAs"})
                signaturen.push_back(std::string(term) + "." + s);
        t.push_back({"Signatuur", Met(signaturen), 1});
        t.push_back(
            {"LunatieType",
             {"Nieuw", "Wassend", "EersteKwartier", "Gibbeus", "Vol", "Verdelend", "LaatsteKwartier", "Balsamisch"},
             2});
        t.push_back({"PlutoRetrograde", {"Tekst"}, 1});
        return t;
    }();
    return tabellen;
}

} // namespace vdv
