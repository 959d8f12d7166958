// The C++ made from the tables: one source per table with its cells as string constants, and
// the lookup of a cell by table, language, part and index.

#include "Tabellen.h"

#include <sstream>

namespace vdv::duidingtabellen {
namespace {

constexpr std::string_view kKop = "// Generated from data/interpretation by vdv_duiding; do not edit.\n";

std::string Letterlijk(std::string_view s)
{
    std::string uit = "\"";
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\\') uit += '\\';
        uit += c;
        // "??" once started a trigraph; keep such a pair apart.
        if (c == '?' && i + 1 < s.size() && s[i + 1] == '?') uit += "\"\"";
    }
    return uit + "\"";
}

// "natal-aspect-pairs.tsv" -> "NatalAspectPairs"
std::string Functie(const TabelDefinitie& d)
{
    std::string uit;
    bool groot = true;
    for (char c : d.Bestand.substr(0, d.Bestand.find('.'))) {
        if (c == '-') {
            groot = true;
            continue;
        }
        uit += groot ? static_cast<char>(c - 'a' + 'A') : c;
        groot = false;
    }
    return uit;
}

std::string BronNaam(const TabelDefinitie& d)
{
    return "DuidingCellen" + Functie(d) + ".cpp";
}

std::string Bron(const Tabel& t)
{
    const TabelDefinitie& d = *t.Definitie;
    std::ostringstream o;
    o << kKop << "// " << d.Bestand
      << "\n\n#include \"duiding/DuidingCellen.h\"\n\nnamespace vdv::duidingcellen {\nnamespace {\n\n";
    std::vector<std::pair<int, std::string>> rijen; // (taal * 2 + deel, array name)
    for (int taal = 0; taal < 4; ++taal) {
        if (!t.Aanwezig || !t.Talen[static_cast<std::size_t>(taal)]) continue;
        for (int deel = 0; deel < static_cast<int>(d.Delen.size()); ++deel) {
            const std::string naam = "k" + TekstKolom(d, taal, deel);
            std::string veilig;
            for (char c : naam) veilig += c == '-' ? '_' : c;
            rijen.emplace_back(taal * 2 + deel, veilig);
            o << "constexpr std::string_view " << veilig << "[" << t.Rijen.size() << "] = {\n";
            for (const Rij& r : t.Rijen)
                o << "    " << Letterlijk(r.Tekst[static_cast<std::size_t>(taal)][static_cast<std::size_t>(deel)])
                  << ",\n";
            o << "};\n\n";
        }
    }
    o << "} // namespace\n\nstd::string_view " << Functie(d) << "(int taal, int deel, int index) noexcept\n{\n";
    o << "    if (index < 0 || index >= " << t.Rijen.size() << ") return {};\n";
    if (!rijen.empty()) {
        o << "    switch (taal * 2 + deel) {\n";
        for (const auto& [k, naam] : rijen) o << "    case " << k << ":\n        return " << naam << "[index];\n";
        o << "    default:\n        return {};\n    }\n";
    } else {
        o << "    (void)taal;\n    (void)deel;\n    return {};\n";
    }
    o << "}\n\n} // namespace vdv::duidingcellen\n";
    return o.str();
}

std::string Kop()
{
    std::ostringstream o;
    o << "#pragma once\n\n" << kKop << "\n#include <string_view>\n\nnamespace vdv::duidingcellen {\n\n";
    for (const auto& d : Definities())
        o << "std::string_view " << Functie(d) << "(int taal, int deel, int index) noexcept;\n";
    o << "\n} // namespace vdv::duidingcellen\n";
    return o.str();
}

std::string Opzoeken()
{
    std::ostringstream o;
    o << kKop << "\n#include \"services/duiding/DuidingTekstCel.h\"\n#include \"duiding/DuidingCellen.h\"\n\n"
      << "namespace vdv {\n\nstd::string_view DuidingTekstCel(DuidingTabel tabel, int taal, int index, int deel) "
         "noexcept\n{\n    if (taal < 0 || taal > 3 || deel < 0 || deel > 1) return {};\n    switch (tabel) {\n";
    for (const auto& d : Definities()) {
        o << "    case DuidingTabel::" << Functie(d) << ":\n        return duidingcellen::" << Functie(d)
          << "(taal, deel, index);\n";
    }
    o << "    }\n    return {};\n}\n\n} // namespace vdv\n";
    return o.str();
}

} // namespace

std::map<std::string, std::string> Genereer(const std::vector<Tabel>& tabellen)
{
    std::map<std::string, std::string> uit;
    uit["DuidingCellen.h"] = Kop();
    uit["DuidingTekstCel.cpp"] = Opzoeken();
    for (const Tabel& t : tabellen) uit[BronNaam(*t.Definitie)] = Bron(t);
    return uit;
}

} // namespace vdv::duidingtabellen
