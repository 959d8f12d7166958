// Reading the catalogue files and the reference lists.

#include "Catalogus.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace vdv::catalogus {
namespace {

// A file that cannot be opened gives an empty string, not an error. For a catalogue file the
// header check in LeesCatalogusBestand then reports it.
std::string LeesBestand(const std::filesystem::path& pad)
{
    // Binary mode keeps carriage returns on platforms that would translate them in text mode; the
    // carriage return check in LeesCatalogusBestand depends on that.
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keeps empty fields: "a\t\tb" split at tabs gives "a", "" and "b", and an empty text gives one
// empty part, so the result has at least one element. The parts are views into tekst, whose
// characters must outlive them.
std::vector<std::string_view> Splits(std::string_view tekst, char teken)
{
    std::vector<std::string_view> delen;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t eind = tekst.find(teken, begin);
        if (eind == std::string_view::npos) {
            delen.push_back(tekst.substr(begin));
            return delen;
        }
        delen.push_back(tekst.substr(begin, eind - begin));
        begin = eind + 1;
    }
}

// The lines of a file; a final line feed does not start another line.
std::vector<std::string_view> Regels(std::string_view tekst)
{
    // Just one line feed is dropped, so "a\n\n" still gives "a" and an empty line, and line
    // numbers stay true.
    if (!tekst.empty() && tekst.back() == '\n') tekst.remove_suffix(1);
    if (tekst.empty()) return {};
    return Splits(tekst, '\n');
}

// The '#' counts only in the first column; a line that starts with a space is data. The empty test
// must come first, because front() needs a character.
bool IsCommentaarOfLeeg(std::string_view regel)
{
    return regel.empty() || regel.front() == '#';
}

std::string Plaats(const std::string& bestand, int regel)
{
    return bestand + ":" + std::to_string(regel);
}

// The index is the position in kTalen, the same numbering as the columns of Rij::Rauw and
// Rij::Tekst. The match is exact, including case.
std::optional<int> TaalIndex(std::string_view taal)
{
    const auto it = std::find(kTalen.begin(), kTalen.end(), taal);
    if (it == kTalen.end()) return std::nullopt;
    return static_cast<int>(it - kTalen.begin());
}

const std::regex kBestandNaam(R"(^(\d\d)-[^/]+\.tsv$)");
// Group 1 is the bare name and group 2 the optional parameter list with its parentheses: "Foo(int
// n)" gives "Foo" and "(int n)", plain "Foo" leaves group 2 empty.
const std::regex kLidNaam(R"(^([A-Z][A-Za-z0-9_]*)(\([^()]*\))?$)");

// Problems are collected in c.Fouten and reading goes on, so one run reports as many as possible.
// Only a bad file name or group number keeps the whole file out of c.Bestanden.
void LeesCatalogusBestand(Catalogus& c, const std::string& naam, std::string_view inhoud)
{
    std::smatch m;
    if (!std::regex_match(naam, m, kBestandNaam)) {
        c.Fouten.push_back({naam, "the file name is not NN-topic.tsv"});
        return;
    }
    Bestand b;
    b.Naam = naam;
    // The pattern guarantees two digits, so stoi cannot throw and the value is 0 to 99; only the
    // upper bound needs a test.
    b.Groep = std::stoi(m[1].str());
    if (b.Groep >= kGroepen) {
        c.Fouten.push_back({naam, "there is no group " + m[1].str()});
        return;
    }
    if (inhoud.find('\r') != std::string_view::npos)
        c.Fouten.push_back({naam, "carriage return: lines end in LF only"});
    const auto regels = Regels(inhoud);
    if (regels.empty() || regels[0] != "member\tnl\ten\tde\tfr") {
        c.Fouten.push_back({Plaats(naam, 1), "the first line must be member<TAB>nl<TAB>en<TAB>de<TAB>fr"});
    }
    for (std::size_t i = 1; i < regels.size(); ++i) {
        const int nummer = static_cast<int>(i) + 1;
        std::string_view regel = regels[i];
        // The file has already been reported for its carriage returns; dropping this one keeps it
        // out of the last cell.
        if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
        if (IsCommentaarOfLeeg(regel)) continue;
        const auto velden = Splits(regel, '\t');
        if (velden.size() != 5) {
            c.Fouten.push_back({Plaats(naam, nummer), "a row has five fields separated by single tabs, this one has " +
                                                          std::to_string(velden.size())});
            continue;
        }
        // The match results hold iterators into this string, so it must be a named object that
        // lives as long as lm.
        const std::string lid(velden[0]);
        std::smatch lm;
        if (!std::regex_match(lid, lm, kLidNaam)) {
            c.Fouten.push_back({Plaats(naam, nummer), "'" + lid + "' is no member name"});
            continue;
        }
        Rij r;
        r.Lid = lm[1].str();
        r.Parameters = lm[2].str();
        r.Regel = nummer;
        // One bad cell drops the whole row, but the loop still visits the other languages so that
        // each bad cell gets its own message.
        bool goed = true;
        for (int t = 0; t < 4; ++t) {
            r.Rauw[t] = std::string(velden[t + 1]);
            const auto tekst = LosEscapesOp(r.Rauw[t]);
            if (!tekst) {
                c.Fouten.push_back({Plaats(naam, nummer), r.Lid + " (" + std::string(kTalen[t]) +
                                                              "): unknown escape; only \\n \\t \\\\ \\s"});
                goed = false;
                continue;
            }
            r.Tekst[t] = *tekst;
        }
        if (goed) b.Rijen.push_back(std::move(r));
    }
    c.Bestanden.push_back(std::move(b));
}

void SorteerOpGroep(Catalogus& c)
{
    // The sort is stable, so files of the same group keep their input order and the later one is
    // named in the error. Both stay in the catalogue.
    std::stable_sort(c.Bestanden.begin(), c.Bestanden.end(),
                     [](const Bestand& a, const Bestand& b) { return a.Groep < b.Groep; });
    for (std::size_t i = 1; i < c.Bestanden.size(); ++i) {
        if (c.Bestanden[i].Groep == c.Bestanden[i - 1].Groep) {
            c.Fouten.push_back({c.Bestanden[i].Naam, "a second file of group " + c.Bestanden[i - 1].Naam.substr(0, 2)});
        }
    }
}

} // namespace

// Returns the first file of the group, or null when there is none. The pointer goes into Bestanden
// and is invalid once that vector is changed or moved elements.
const Bestand* Catalogus::Groep(int groep) const
{
    for (const auto& b : Bestanden)
        if (b.Groep == groep) return &b;
    return nullptr;
}

// Returns nullopt for an unknown escape or a lone backslash at the end. An escaped backslash is
// consumed as a pair, so the cell \\n becomes a backslash and the letter n, not a line feed.
std::optional<std::string> LosEscapesOp(std::string_view cel)
{
    std::string uit;
    uit.reserve(cel.size());
    for (std::size_t i = 0; i < cel.size(); ++i) {
        if (cel[i] != '\\') {
            uit.push_back(cel[i]);
            continue;
        }
        if (i + 1 == cel.size()) return std::nullopt;
        switch (cel[++i]) {
        case 'n':
            uit.push_back('\n');
            break;
        case 't':
            uit.push_back('\t');
            break;
        case 's':
            uit.push_back(' ');
            break;
        case '\\':
            uit.push_back('\\');
            break;
        default:
            return std::nullopt;
        }
    }
    return uit;
}

Catalogus LeesCatalogus(const std::filesystem::path& map)
{
    std::vector<std::pair<std::string, std::string>> bestanden;
    std::error_code fout;
    // With the error code overload, a folder that cannot be opened gives an end iterator: the loop
    // does nothing and fout is reported below.
    for (const auto& e : std::filesystem::directory_iterator(map, fout)) {
        if (!e.is_regular_file() || e.path().extension() != ".tsv") continue;
        bestanden.emplace_back(e.path().filename().string(), LeesBestand(e.path()));
    }
    Catalogus c;
    if (fout) c.Fouten.push_back({map.string(), "cannot read the folder: " + fout.message()});
    // Directory order is unspecified; sorting by name gives the same messages in the same order on
    // each run.
    std::sort(bestanden.begin(), bestanden.end());
    Catalogus gelezen = LeesCatalogusUitTekst(bestanden);
    gelezen.Fouten.insert(gelezen.Fouten.begin(), c.Fouten.begin(), c.Fouten.end());
    return gelezen;
}

Catalogus LeesCatalogusUitTekst(const std::vector<std::pair<std::string, std::string>>& bestanden)
{
    Catalogus c;
    for (const auto& [naam, inhoud] : bestanden) LeesCatalogusBestand(c, naam, inhoud);
    SorteerOpGroep(c);
    return c;
}

Referentie LeesReferentieUitTekst(std::string_view leden, std::string_view teksten, std::string_view elders)
{
    Referentie r;
    // Counted before comments and blank lines are skipped, so messages give the real line; it
    // restarts for each list.
    int nummer = 0;
    std::set<std::string> gezien;
    for (std::string_view regel : Regels(leden)) {
        ++nummer;
        if (IsCommentaarOfLeeg(regel)) continue;
        const auto v = Splits(regel, '\t');
        if (v.size() < 2 || v[0].size() != 2 || (v.size() == 3 && v[2] != "hand") || v.size() > 3) {
            r.Fouten.push_back({Plaats("referentie/leden.tsv", nummer), "expected group<TAB>member[<TAB>hand]"});
            continue;
        }
        ReferentieLid l{std::stoi(std::string(v[0])), std::string(v[1]), v.size() == 3};
        // A repeated member is reported but still added. The insert must precede the move below,
        // which empties l.
        if (!gezien.insert(l.Lid).second) {
            r.Fouten.push_back({Plaats("referentie/leden.tsv", nummer), l.Lid + " is listed twice"});
        }
        r.Leden.push_back(std::move(l));
    }
    nummer = 0;
    for (std::string_view regel : Regels(teksten)) {
        ++nummer;
        if (IsCommentaarOfLeeg(regel)) continue;
        const auto v = Splits(regel, '\t');
        // The size test guards v[1] and v[2]; a wrong field count, an unknown language and a bad
        // escape all end in the same message.
        const auto taal = v.size() == 3 ? TaalIndex(v[1]) : std::nullopt;
        const auto tekst = v.size() == 3 ? LosEscapesOp(v[2]) : std::nullopt;
        if (!taal || !tekst) {
            r.Fouten.push_back({Plaats("referentie/teksten.tsv", nummer), "expected member<TAB>language<TAB>text"});
            continue;
        }
        // emplace does not overwrite, so the first text for a member and language stands.
        if (!r.Teksten.emplace(std::pair{std::string(v[0]), *taal}, *tekst).second) {
            r.Fouten.push_back({Plaats("referentie/teksten.tsv", nummer),
                                std::string(v[0]) + " (" + std::string(v[1]) + ") is fixed twice"});
        }
    }
    nummer = 0;
    for (std::string_view regel : Regels(elders)) {
        ++nummer;
        if (IsCommentaarOfLeeg(regel)) continue;
        const auto v = Splits(regel, '\t');
        if (v.empty() || v.size() > 2 || v[0].empty()) {
            r.Fouten.push_back({Plaats("referentie/elders.tsv", nummer), "expected name[<TAB>member]"});
            continue;
        }
        // Without a second field the name stands for the member too: "A" gives A and A, "A\tB"
        // gives A and B.
        r.Elders.push_back({std::string(v[0]), std::string(v.size() == 2 && !v[1].empty() ? v[1] : v[0])});
    }
    return r;
}

Referentie LeesReferentie(const std::filesystem::path& map)
{
    // The three temporary strings live until the call returns, and the result holds its own
    // copies, so no view outlives its text.
    return LeesReferentieUitTekst(LeesBestand(map / "leden.tsv"), LeesBestand(map / "teksten.tsv"),
                                  LeesBestand(map / "elders.tsv"));
}

} // namespace vdv::catalogus
