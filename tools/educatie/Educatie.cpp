// Reading, checking and compiling the education texts of data/educatie.

#include "Educatie.h"

#include "Controle.h"
#include "Termen.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace vdv::educatie {
namespace {

std::string LeesBestand(const std::filesystem::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Plaats(const std::string& bestand, int regel)
{
    return bestand + ":" + std::to_string(regel);
}

int TaalIndex(std::string_view taal)
{
    for (std::size_t t = 0; t < kTalen.size(); ++t)
        if (kTalen[t] == taal) return static_cast<int>(t);
    return -1;
}

// "[12] Title" -> 12 and "Title"; any other title keeps its text and no number.
void LeesNummer(Sectie& s)
{
    static const std::regex vorm(R"(^\[([0-9]{1,3})\] (.*)$)");
    std::smatch m;
    if (!std::regex_match(s.Titel, m, vorm)) return;
    s.Nummer = std::stoi(m[1].str());
    s.Titel = m[2].str();
}

void LeesAantallen(const std::filesystem::path& pad, Educatie& e)
{
    const std::string naam = "aantallen.tsv";
    if (!std::filesystem::exists(pad)) return;
    std::istringstream in(LeesBestand(pad));
    std::string regel;
    int nummer = 0;
    bool kop = true;
    while (std::getline(in, regel)) {
        ++nummer;
        if (regel.empty() || regel.front() == '%') continue;
        std::vector<std::string> cellen;
        for (std::size_t b = 0;;) {
            const std::size_t t = regel.find('\t', b);
            cellen.push_back(regel.substr(b, t == std::string::npos ? std::string::npos : t - b));
            if (t == std::string::npos) break;
            b = t + 1;
        }
        if (kop) {
            kop = false;
            if (regel != "inhoud\tnl\ten\tde\tfr")
                e.Fouten.push_back({Plaats(naam, nummer), "the first line must be: inhoud\tnl\ten\tde\tfr"});
            continue;
        }
        std::array<int, 4> aantal{};
        bool goed = cellen.size() == 5;
        for (std::size_t t = 0; goed && t < 4; ++t) {
            const std::string& c = cellen[t + 1];
            goed = !c.empty() && c.size() < 4 &&
                   std::all_of(c.begin(), c.end(), [](char x) { return x >= '0' && x <= '9'; });
            if (goed) aantal[t] = std::stoi(c);
        }
        if (!goed) {
            e.Fouten.push_back(
                {Plaats(naam, nummer), "a row holds a content's key and four numbers, separated by tabs"});
            continue;
        }
        if (!e.Aantallen.emplace(cellen[0], aantal).second)
            e.Fouten.push_back({Plaats(naam, nummer), "'" + cellen[0] + "' stands twice"});
    }
}

} // namespace

Educatie Lees(const std::filesystem::path& map)
{
    Educatie e;
    std::map<std::string, Inhoud> inhouden;
    static const std::regex naamVorm(R"(^([a-z0-9]+(?:-[a-z0-9]+)*)\.([a-z]+)\.txt$)");
    static const std::regex schermVorm(R"(^[a-z0-9]+(?:-[a-z0-9]+)*$)");
    std::error_code fout;
    std::vector<std::filesystem::path> schermen;
    for (const auto& d : std::filesystem::directory_iterator(map, fout))
        if (d.is_directory()) schermen.push_back(d.path());
    if (fout) e.Fouten.push_back({map.string(), "cannot read the folder"});
    std::sort(schermen.begin(), schermen.end());
    for (const auto& scherm : schermen) {
        const std::string schermNaam = scherm.filename().string();
        if (!std::regex_match(schermNaam, schermVorm)) {
            e.Fouten.push_back({schermNaam, "a screen's folder is named in small letters, digits and hyphens"});
            continue;
        }
        std::vector<std::filesystem::path> bestanden;
        for (const auto& b : std::filesystem::directory_iterator(scherm, fout)) bestanden.push_back(b.path());
        std::sort(bestanden.begin(), bestanden.end());
        for (const auto& pad : bestanden) {
            const std::string naam = schermNaam + "/" + pad.filename().string();
            std::smatch m;
            const std::string bestandNaam = pad.filename().string();
            const int taal = std::regex_match(bestandNaam, m, naamVorm) ? TaalIndex(m[2].str()) : -1;
            if (!std::filesystem::is_regular_file(pad) || taal < 0) {
                e.Fouten.push_back({naam, "a file is named <content>.<nl|en|de|fr>.txt"});
                continue;
            }
            const std::string sleutel = schermNaam + "/" + m[1].str();
            Inhoud& inhoud = inhouden[sleutel];
            inhoud.Sleutel = sleutel;
            inhoud.Bestand[taal] = naam;
            for (naslag::Sectie& s : naslag::LeesSecties(LeesBestand(pad), naam, e.Fouten)) {
                Sectie sectie{-1, std::move(s.Titel), std::move(s.Tekst), s.Regel};
                LeesNummer(sectie);
                inhoud.PerTaal[taal].push_back(std::move(sectie));
            }
        }
    }
    for (auto& [sleutel, inhoud] : inhouden) e.Inhouden.push_back(std::move(inhoud));
    LeesAantallen(map / "aantallen.tsv", e);
    return e;
}

namespace {

bool IsLetterByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0x80;
}

struct Woord {
    std::string_view Tekst;
    bool ZinBegin = false; // first word of a sentence (or of a line, or after an opening quote)
    char Na = 0;           // the character right after it
};

std::vector<Woord> Woorden(std::string_view tekst)
{
    std::vector<Woord> uit;
    bool begin = true;
    for (std::size_t i = 0; i < tekst.size();) {
        if (!IsLetterByte(tekst[i])) {
            const char c = tekst[i];
            if (c == '.' || c == '!' || c == '?' || c == ':' || c == '\n') begin = true;
            // An opening quotation mark („ “ «) leaves the next word at the start of a sentence.
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < tekst.size() && IsLetterByte(tekst[j])) ++j;
        std::string_view w = tekst.substr(i, j - i);
        // Quotation marks and the no-break space are letters to the byte test; take them off.
        for (std::string_view teken : {"„", "“", "”", "«", "»", "\u00A0"}) {
            while (w.starts_with(teken)) w.remove_prefix(teken.size());
            while (w.ends_with(teken)) w.remove_suffix(teken.size());
        }
        if (!w.empty()) uit.push_back({w, begin, j < tekst.size() ? tekst[j] : '\0'});
        begin = false;
        i = j;
    }
    return uit;
}

bool In(std::string_view w, std::initializer_list<std::string_view> lijst)
{
    return std::find(lijst.begin(), lijst.end(), w) != lijst.end();
}

} // namespace

std::vector<std::string> AansprekingFouten(std::string_view tekst, std::string_view taal)
{
    std::vector<std::string> f;
    const std::vector<Woord> woorden = Woorden(tekst);
    for (std::size_t i = 0; i < woorden.size(); ++i) {
        const Woord& w = woorden[i];
        const std::string_view volgend = i + 1 < woorden.size() ? woorden[i + 1].Tekst : std::string_view();
        std::string uitleg;
        if (taal == "nl") {
            if (In(w.Tekst, {"u", "U", "uw", "Uw"})) uitleg = "Dutch speaks to the reader as je, never as u";
        } else if (taal == "de") {
            if (In(w.Tekst, {"du", "Du", "dich", "Dich", "dir", "Dir", "dein", "Dein", "deine", "Deine", "deinen",
                             "Deinen", "deinem", "Deinem", "deiner", "Deiner", "deines", "Deines"}))
                uitleg = "German speaks to the reader as Sie, never as du";
            // The imperative of du, at the start of a sentence or inside one ("…, verfolge ihn und
            // notiere"); the one of Sie has "Sie" after it. Inside a sentence only the forms that
            // are nothing else ("das achte Haus", "eine runde Zahl" are not imperatives).
            else if (volgend != "Sie" &&
                     ((w.ZinBegin &&
                       In(w.Tekst,
                          {"Achte",        "Arbeite",    "Beachte",  "Beurteile", "Bestimme", "Deute", "Drehe", "Gib",
                           "Klicke",       "Lies",       "Nimm",     "Notiere",   "Prüfe",    "Runde", "Schau", "Sieh",
                           "Unterscheide", "Vergleiche", "Verfolge", "Verwende",  "Wähle",    "Wäge",  "Zähle"})) ||
                      In(w.Tekst, {"arbeite",      "beachte",    "beurteile", "bestimme", "deute", "drehe", "gib",
                                   "klicke",       "lies",       "nimm",      "notiere",  "prüfe", "schau", "sieh",
                                   "unterscheide", "vergleiche", "verfolge",  "verwende", "wähle", "wäge",  "zähle"})))
                uitleg = "German speaks to the reader as Sie: '" + std::string(w.Tekst) + "' is the imperative of du";
        } else if (taal == "fr") {
            if (In(w.Tekst, {"tu", "Tu", "toi", "Toi", "te", "Te", "ta", "Ta", "tes", "Tes", "tien", "tienne", "tiens",
                             "tiennes"}) ||
                ((w.Tekst == "t" || w.Tekst == "T") && w.Na == '\''))
                uitleg = "French speaks to the reader as vous, never as tu";
            // The imperative of tu: "Note le signe", "Donne-lui du poids".
            else if (w.ZinBegin &&
                     In(w.Tekst, {"Note", "Donne", "Regarde", "Choisis", "Vérifie", "Compare", "Compte", "Lis",
                                  "Prends", "Garde", "Pense", "Observe", "Cherche", "Clique", "Juge", "Travaille"}) &&
                     (w.Na == '-' ||
                      (w.Na == ' ' && In(volgend, {"le", "la", "les", "l", "un", "une", "des", "ce", "cette", "ces",
                                                   "d", "du", "bien", "toujours", "donc", "alors", "aussi", "sur"}))))
                uitleg = "French speaks to the reader as vous: '" + std::string(w.Tekst) + "' is the imperative of tu";
        }
        if (!uitleg.empty()) f.push_back(uitleg + " ('" + std::string(w.Tekst) + "')");
    }
    return f;
}

std::vector<Melding> Controleer(const Educatie& e, const catalogus::Termenlijst& termen)
{
    std::vector<Melding> f = e.Fouten;
    for (const auto& [sleutel, aantal] : e.Aantallen) {
        if (std::none_of(e.Inhouden.begin(), e.Inhouden.end(), [&](const Inhoud& i) { return i.Sleutel == sleutel; }))
            f.push_back({"aantallen.tsv", "no content '" + sleutel + "'"});
    }
    for (const Inhoud& inhoud : e.Inhouden) {
        const auto uitzondering = e.Aantallen.find(inhoud.Sleutel);
        const bool genummerd = std::any_of(inhoud.PerTaal.begin(), inhoud.PerTaal.end(), [](const auto& lijst) {
            return std::any_of(lijst.begin(), lijst.end(), [](const Sectie& s) { return s.Nummer >= 0; });
        });
        for (std::size_t t = 0; t < kTalen.size(); ++t) {
            const std::string taal(kTalen[t]);
            const auto& lijst = inhoud.PerTaal[t];
            const std::string& bestand = inhoud.Bestand[t];
            if (bestand.empty()) {
                f.push_back({inhoud.Sleutel, "no " + taal + " file: every content is written in nl, en, de and fr"});
                continue;
            }
            if (lijst.empty()) f.push_back({bestand, "no section"});
            if (uitzondering != e.Aantallen.end()) {
                if (static_cast<int>(lijst.size()) != uitzondering->second[t])
                    f.push_back({bestand, std::to_string(lijst.size()) + " sections, aantallen.tsv says " +
                                              std::to_string(uitzondering->second[t])});
            } else if (!inhoud.PerTaal[0].empty() && t > 0 && lijst.size() != inhoud.PerTaal[0].size()) {
                f.push_back({bestand, std::to_string(lijst.size()) + " sections, the Dutch file has " +
                                          std::to_string(inhoud.PerTaal[0].size())});
            }
            int vorige = -1;
            for (std::size_t i = 0; i < lijst.size(); ++i) {
                const Sectie& s = lijst[i];
                const std::string plaats = Plaats(bestand, s.Regel);
                if (s.Titel.empty()) f.push_back({plaats, "a section without a title"});
                if (s.Tekst.empty()) f.push_back({plaats, "the section '" + s.Titel + "' has no text"});
                if (genummerd) {
                    if (s.Nummer < 0) {
                        f.push_back({plaats, "every title of a numbered content begins with its number, \"[12] \""});
                    } else if (s.Nummer <= vorige) {
                        f.push_back({plaats, "the numbers of a content rise from section to section"});
                    }
                    vorige = std::max(vorige, s.Nummer);
                    const auto& nl = inhoud.PerTaal[0];
                    if (t > 0 && i < nl.size() && nl[i].Nummer != s.Nummer)
                        f.push_back({plaats, "the number " + std::to_string(s.Nummer) + ", the Dutch file has " +
                                                 std::to_string(nl[i].Nummer) + " here"});
                }
                for (const std::string& fout : naslag::TekstFouten(s.Titel, taal, termen, false))
                    f.push_back({plaats, "title '" + s.Titel + "': " + fout});
                for (const std::string& fout : naslag::TekstFouten(s.Tekst, taal, termen))
                    f.push_back({plaats, "'" + s.Titel + "': " + fout});
                for (const std::string& fout : AansprekingFouten(s.Titel + "\n" + s.Tekst, taal))
                    f.push_back({plaats, "'" + s.Titel + "': " + fout});
            }
        }
    }
    return f;
}

std::vector<std::pair<std::string, std::string>> Genereer(const Educatie& e)
{
    std::ostringstream s;
    s << "// Generated by vdv_educatie from data/educatie; do not edit.\n"
         "#include \"desktop/weergave/EducatieTabellen.h\"\n\n"
         "#include <algorithm>\n#include <array>\n\n"
         "namespace vdv::educatietabellen {\nnamespace {\n\n";
    for (std::size_t i = 0; i < e.Inhouden.size(); ++i) {
        const Inhoud& inhoud = e.Inhouden[i];
        for (std::size_t t = 0; t < kTalen.size(); ++t) {
            s << "// " << inhoud.Sleutel << ", " << kTalen[t] << "\n";
            s << "constexpr Sectie k" << i << "_" << kTalen[t] << "[] = {\n";
            for (const Sectie& sectie : inhoud.PerTaal[t])
                s << "    {" << sectie.Nummer << ", " << naslag::CppLiteral(sectie.Titel) << ",\n    "
                  << naslag::CppLiteral(sectie.Tekst) << "},\n";
            if (inhoud.PerTaal[t].empty()) s << "    {},\n";
            s << "};\n";
        }
        s << "\n";
    }
    s << "struct Rij {\n    std::string_view Sleutel;\n    std::array<std::span<const Sectie>, 4> PerTaal;\n};\n\n"
         "// In the order of their keys.\nconstexpr Rij kInhouden[] = {\n";
    for (std::size_t i = 0; i < e.Inhouden.size(); ++i) {
        const Inhoud& inhoud = e.Inhouden[i];
        s << "    {" << naslag::CppLiteral(inhoud.Sleutel) << ", {";
        for (std::size_t t = 0; t < kTalen.size(); ++t)
            s << (t ? ", " : "") << "std::span<const Sectie>(k" << i << "_" << kTalen[t] << ", "
              << inhoud.PerTaal[t].size() << ")";
        s << "}},\n";
    }
    if (e.Inhouden.empty()) s << "    {},\n";
    s << "};\n\n} // namespace\n\n"
         "std::span<const Sectie> Secties(std::string_view sleutel, std::size_t taal)\n{\n"
         "    const auto* eind = std::end(kInhouden);\n"
         "    const auto* rij = std::lower_bound(std::begin(kInhouden), eind, sleutel,\n"
         "                                       [](const Rij& r, std::string_view s) { return r.Sleutel < s; });\n"
         "    if (rij == eind || rij->Sleutel != sleutel || taal >= 4) return {};\n"
         "    return rij->PerTaal[taal];\n}\n\n"
         "bool Bestaat(std::string_view sleutel)\n{\n"
         "    return std::any_of(std::begin(kInhouden), std::end(kInhouden),\n"
         "                       [&](const Rij& r) { return r.Sleutel == sleutel && !r.Sleutel.empty(); });\n}\n\n"
         "} // namespace vdv::educatietabellen\n";
    return {{"EducatieTabellen.cpp", s.str()}};
}

} // namespace vdv::educatie
