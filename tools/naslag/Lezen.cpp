// Reading the folder of the glossary and the history.

#include "Naslag.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vdv::naslag {
namespace {

// Opens in binary so that carriage returns reach ControleerBestand, which reports them, instead of
// being translated away on some platforms.
std::string LeesBestand(const std::filesystem::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of a file; a final line feed does not start another line.
std::vector<std::string_view> Regels(std::string_view tekst)
{
    std::vector<std::string_view> uit;
    // Only one line feed is dropped: "a\n\n" still gives two lines, "a" and an empty one, while a
    // lone "\n" gives none. The views point into `tekst`, so its buffer must outlive the result.
    if (!tekst.empty() && tekst.back() == '\n') tekst.remove_suffix(1);
    if (tekst.empty()) return uit;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t eind = tekst.find('\n', begin);
        uit.push_back(tekst.substr(begin, eind == std::string_view::npos ? std::string_view::npos : eind - begin));
        if (eind == std::string_view::npos) return uit;
        begin = eind + 1;
    }
}

// Splits at tabs and keeps empty cells, so "a\t\tb" gives "a", "" and "b", and an empty line gives
// one empty cell. LeesTabel relies on this to compare the number of cells. The views share the
// lifetime of `regel`.
std::vector<std::string_view> Cellen(std::string_view regel)
{
    std::vector<std::string_view> uit;
    for (std::size_t b = 0;;) {
        const std::size_t e = regel.find('\t', b);
        uit.push_back(regel.substr(b, e == std::string_view::npos ? std::string_view::npos : e - b));
        if (e == std::string_view::npos) return uit;
        b = e + 1;
    }
}

std::string Plaats(const std::string& bestand, int regel)
{
    return bestand + ":" + std::to_string(regel);
}

// Collects the lines of one text: blank lines at its start and end go, the lines between keep
// their breaks.
class Tekstregels {
public:
    void Voeg(std::string_view regel) { lijnen_.emplace_back(regel); }
    std::string Neem()
    {
        // Narrows the range from both ends to the first and last line that is not empty. A line of
        // blanks alone counts as text here. If nothing but empty lines was collected, the result
        // is an empty string.
        std::size_t begin = 0, eind = lijnen_.size();
        while (begin < eind && lijnen_[begin].empty()) ++begin;
        while (eind > begin && lijnen_[eind - 1].empty()) --eind;
        std::string uit;
        for (std::size_t i = begin; i < eind; ++i) {
            if (i > begin) uit += '\n';
            uit += lijnen_[i];
        }
        // Clearing makes the object ready for the next text; the readers reuse one collector for a
        // whole file.
        lijnen_.clear();
        return uit;
    }

private:
    std::vector<std::string> lijnen_;
};

// The readers skip these lines after counting them, so a comment never ends up in a text and the
// reported line numbers still match the file.
bool IsCommentaar(std::string_view regel)
{
    return !regel.empty() && regel.front() == '%';
}

// The files of a folder with the extension, in the order of their names.
std::vector<std::filesystem::path> Bestanden(const std::filesystem::path& map, std::string_view extensie)
{
    std::vector<std::filesystem::path> uit;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code fout;
    for (const auto& e : std::filesystem::directory_iterator(map, fout)) {
        if (e.is_regular_file() && e.path().extension() == extensie) uit.push_back(e.path());
    }
    // Directory order is unspecified, so sorting fixes the order of the content. It compares as
    // text: "10.txt" comes before "2.txt".
    std::sort(uit.begin(), uit.end());
    return uit;
}

// Names a file relative to the data folder, with forward slashes on every platform, so that
// messages read the same everywhere.
std::string Relatief(const std::filesystem::path& pad, const std::filesystem::path& basis)
{
    return pad.lexically_relative(basis).generic_string();
}

// The faults are independent and one file can give all three. None of them stops the reading: the
// callers go on to parse the same contents. An empty file passes the test for the last line feed.
void ControleerBestand(std::string_view inhoud, const std::string& naam, std::vector<Melding>& fouten)
{
    if (!IsGeldigeUtf8(inhoud)) fouten.push_back({naam, "not valid UTF-8"});
    if (inhoud.find('\r') != std::string_view::npos) fouten.push_back({naam, "carriage return: lines end in LF only"});
    if (!inhoud.empty() && inhoud.back() != '\n') fouten.push_back({naam, "the last line has no line feed"});
}

// Reads terms ("=== "), their keywords ("+ ") and their topics ("--- "), line by line. Text lines
// gather in `tekst` and are handed over only when the next heading or the end of the file closes
// the topic. The result holds copies, so `inhoud` may be a temporary of the caller.
std::vector<Begrip> LeesBegrippen(std::string_view inhoud, const std::string& naam, std::vector<Melding>& fouten)
{
    ControleerBestand(inhoud, naam, fouten);
    std::vector<Begrip> uit;
    Tekstregels tekst;
    // Must run before a new term or topic is added, because it gives the collected text to the
    // last topic present at that moment. Without a topic, the collector is still emptied so that
    // nothing leaks into the next one.
    const auto sluit = [&] {
        if (!uit.empty() && !uit.back().Onderwerpen.empty())
            uit.back().Onderwerpen.back().Inhoud = tekst.Neem();
        else
            tekst.Neem();
    };
    int nummer = 0;
    bool trefwoordenVerwacht = false;
    for (std::string_view regel : Regels(inhoud)) {
        ++nummer;
        if (IsCommentaar(regel)) continue;
        if (regel.starts_with("=== ")) {
            sluit();
            Begrip b;
            b.Term = std::string(regel.substr(4));
            b.Bestand = naam;
            b.Regel = nummer;
            uit.push_back(std::move(b));
            trefwoordenVerwacht = true;
            continue;
        }
        // The expectation lasts for one line that is not a comment. A line that is not a keyword
        // line is reported and then falls through, so a topic heading in its place still opens its
        // topic.
        if (trefwoordenVerwacht) {
            trefwoordenVerwacht = false;
            if (!regel.starts_with("+ ")) {
                fouten.push_back({Plaats(naam, nummer), "a term's second line holds its keywords: \"+ a | b\""});
            } else {
                std::string_view rest = regel.substr(2);
                // Splits at " | ". For "a | b" the first turn takes "a" (b = 0, e = 1) and moves b
                // to 4; the second takes "b" up to the end at 5 and moves b to 8, past the size,
                // which ends the loop. The `<=` keeps an empty last keyword, and gives a bare "+ "
                // one empty keyword.
                for (std::size_t b = 0; b <= rest.size();) {
                    std::size_t e = rest.find(" | ", b);
                    if (e == std::string_view::npos) e = rest.size();
                    uit.back().Trefwoorden.emplace_back(rest.substr(b, e - b));
                    b = e + 3;
                }
                continue;
            }
        }
        if (regel.starts_with("--- ")) {
            sluit();
            if (uit.empty()) {
                fouten.push_back({Plaats(naam, nummer), "a topic before the first term"});
                continue;
            }
            uit.back().Onderwerpen.push_back({std::string(regel.substr(4)), {}, nummer});
            continue;
        }
        if (uit.empty() || uit.back().Onderwerpen.empty()) {
            // Empty lines may stand between the keywords and the first topic; anything else there
            // belongs nowhere and is reported.
            if (!regel.empty()) fouten.push_back({Plaats(naam, nummer), "text outside a topic"});
            continue;
        }
        tekst.Voeg(regel);
    }
    // No heading follows the last topic, so its text is handed over here.
    sluit();
    return uit;
}

// A table of the folder: the rows under its heading line, cells split at tabs.
std::vector<std::pair<int, std::vector<std::string>>>
LeesTabel(const std::filesystem::path& pad, const std::string& naam, std::string_view kop, std::vector<Melding>& fouten)
{
    std::vector<std::pair<int, std::vector<std::string>>> uit;
    if (!std::filesystem::exists(pad)) {
        fouten.push_back({naam, "missing"});
        return uit;
    }
    const std::string inhoud = LeesBestand(pad);
    ControleerBestand(inhoud, naam, fouten);
    int nummer = 0;
    bool eerste = true;
    // The expected heading also sets the width. Rows of another width are reported and dropped, so
    // callers can index the cells of `kop` without checking. A wrong heading line is reported, but
    // the rows below it are still read.
    const std::size_t breedte = Cellen(kop).size();
    for (std::string_view regel : Regels(inhoud)) {
        ++nummer;
        if (regel.empty() || regel.front() == '#') continue;
        if (eerste) {
            eerste = false;
            if (regel != kop) fouten.push_back({Plaats(naam, nummer), "the first line must be: " + std::string(kop)});
            continue;
        }
        const auto cellen = Cellen(regel);
        if (cellen.size() != breedte) {
            fouten.push_back({Plaats(naam, nummer), std::to_string(breedte) + " cells, separated by tabs"});
            continue;
        }
        std::vector<std::string> rij(cellen.begin(), cellen.end());
        // The line number travels with the cells so that the caller can report faults in their
        // contents at the right place.
        uit.emplace_back(nummer, std::move(rij));
    }
    return uit;
}

} // namespace

// Works as LeesBegrippen does, with one level of headings: text is collected until the next "=== "
// line or the end of the file closes the section. `Tijdperk` keeps its default of 0 here; Lees
// fills it in for the history files.
std::vector<Sectie> LeesSecties(std::string_view inhoud, const std::string& naam, std::vector<Melding>& fouten)
{
    ControleerBestand(inhoud, naam, fouten);
    std::vector<Sectie> uit;
    Tekstregels tekst;
    const auto sluit = [&] {
        if (!uit.empty())
            uit.back().Tekst = tekst.Neem();
        else
            tekst.Neem();
    };
    int nummer = 0;
    for (std::string_view regel : Regels(inhoud)) {
        ++nummer;
        if (IsCommentaar(regel)) continue;
        if (regel.starts_with("=== ")) {
            sluit();
            Sectie s;
            s.Titel = std::string(regel.substr(4));
            s.Bestand = naam;
            s.Regel = nummer;
            uit.push_back(std::move(s));
            continue;
        }
        if (uit.empty()) {
            if (!regel.empty()) fouten.push_back({Plaats(naam, nummer), "text before the first \"=== title\" line"});
            continue;
        }
        tekst.Voeg(regel);
    }
    sluit();
    return uit;
}

std::vector<Alinea> Alineas(std::string_view tekst)
{
    std::vector<Alinea> uit;
    const auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    };
    // Trimming comes first, so the leftover line feed of a triple break neither hides a "#" nor
    // makes a paragraph; a block with nothing left is dropped.
    const auto blok = [&](std::string_view b) {
        b = trim(b);
        if (b.empty()) return;
        if (b.front() != '#') {
            uit.push_back({std::string(b), false});
            return;
        }
        const std::size_t lf = b.find('\n');
        // Skips the "#" and stops before the line feed: in "#Kop\nTekst" the line feed is at 4, so
        // substr(1, 3) gives "Kop", and "Tekst" becomes a paragraph of its own.
        uit.push_back({std::string(b.substr(1, lf == std::string_view::npos ? std::string_view::npos : lf - 1)), true});
        if (lf == std::string_view::npos) return;
        const std::string_view rest = trim(b.substr(lf + 1));
        if (!rest.empty()) uit.push_back({std::string(rest), false});
    };
    std::size_t begin = 0;
    for (std::size_t s = tekst.find("\n\n"); s != std::string_view::npos; s = tekst.find("\n\n", begin)) {
        blok(tekst.substr(begin, s - begin));
        begin = s + 2;
    }
    blok(tekst.substr(begin));
    return uit;
}

std::size_t Lengte(std::string_view tekst)
{
    std::size_t n = 0;
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so "é", stored as C3 A9,
    // counts as one. The unsigned type keeps the bit test independent of the signedness of char.
    for (unsigned char c : tekst)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

Naslag Lees(const std::filesystem::path& map)
{
    Naslag n;
    // The index `t` stands for the same language in every array of Naslag, and the language
    // columns of the tables follow the same order as kTalen.
    for (std::size_t t = 0; t < kTalen.size(); ++t) {
        const std::string taal(kTalen[t]);
        for (const auto& pad : Bestanden(map / "begrippen" / taal, ".txt")) {
            auto deel = LeesBegrippen(LeesBestand(pad), Relatief(pad, map), n.Fouten);
            n.Begrippen[t].insert(n.Begrippen[t].end(), deel.begin(), deel.end());
        }
        for (int niveau = 0; niveau < 2; ++niveau) {
            auto& doel = niveau == 0 ? n.Astroloog[t] : n.Beginner[t];
            const auto folder = map / "geschiedenis" / (niveau == 0 ? "astroloog" : "beginner") / taal;
            for (const auto& pad : Bestanden(folder, ".txt")) {
                const std::string naam = Relatief(pad, map);
                const std::string stam = pad.filename().string();
                // The first character of the name is the era. As Bestanden sorts by name, the
                // sections of a language also arrive in the order of their eras. A file with
                // another first character is reported and left out.
                if (stam.empty() || stam[0] < '0' || stam[0] >= '0' + kTijdperken) {
                    n.Fouten.push_back({naam, "a history file's name begins with its era, 0 to 6"});
                    continue;
                }
                auto deel = LeesSecties(LeesBestand(pad), naam, n.Fouten);
                for (auto& s : deel) s.Tijdperk = stam[0] - '0';
                doel.insert(doel.end(), deel.begin(), deel.end());
            }
        }
    }

    for (auto& [regel, c] : LeesTabel(map / "geschiedenis" / "tijdperken.tsv", "geschiedenis/tijdperken.tsv",
                                      "tijdperk\tnl\ten\tde\tfr", n.Fouten)) {
        // Each row must carry the number of eras already read. A row with a wrong number is still
        // added, so the rows after it are judged by their position: after 0, 1, 3 the next row
        // must be 3.
        if (c[0] != std::to_string(n.Tijdperken.size())) {
            n.Fouten.push_back({Plaats("geschiedenis/tijdperken.tsv", regel), "the eras stand in order from 0"});
        }
        n.Tijdperken.push_back({c[1], c[2], c[3], c[4]});
    }

    const auto afbeeldingen = map / "afbeeldingen";
    for (auto& [regel, c] : LeesTabel(afbeeldingen / "afbeeldingen.tsv", "afbeeldingen/afbeeldingen.tsv",
                                      "sleutel\tbestand\tastroloog\tbeginner\tnl\ten\tde\tfr", n.Fouten)) {
        Afbeelding a;
        a.Sleutel = c[0];
        a.Bestand = c[1];
        a.AstroloogTitel = c[2];
        // A "-" in the table says that the drawing has no beginner's section; it is stored as an
        // empty title.
        a.BeginnerTitel = c[3] == "-" ? std::string() : c[3];
        a.Bijschrift = {c[4], c[5], c[6], c[7]};
        a.Regel = regel;
        const auto pad = afbeeldingen / a.Bestand;
        // Only a file directly in the folder of the table is read. Otherwise `Svg` stays empty and
        // the row is kept without a message.
        if (a.Bestand.find('/') == std::string::npos && std::filesystem::is_regular_file(pad)) a.Svg = LeesBestand(pad);
        n.Afbeeldingen.push_back(std::move(a));
    }
    // Lists what is in the folder regardless of the table, so the two can be compared.
    for (const auto& pad : Bestanden(afbeeldingen, ".svg")) n.SvgBestanden.push_back(pad.filename().string());
    for (auto& [regel, c] : LeesTabel(afbeeldingen / "verantwoording.tsv", "afbeeldingen/verantwoording.tsv",
                                      "veld\tnl\ten\tde\tfr", n.Fouten)) {
        // The first cell chooses the field the four language cells go to. The rows may come in any
        // order; a repeated field overwrites the earlier one, and an absent one stays empty.
        Vier* doel = c[0] == "titel"       ? &n.VerantwoordingTitel
                     : c[0] == "kop"       ? &n.VerantwoordingKop
                     : c[0] == "inleiding" ? &n.VerantwoordingInleiding
                     : c[0] == "tegoed"    ? &n.Tegoed
                                           : nullptr;
        if (!doel) {
            n.Fouten.push_back({Plaats("afbeeldingen/verantwoording.tsv", regel), "no field '" + c[0] + "'"});
            continue;
        }
        *doel = {c[1], c[2], c[3], c[4]};
    }
    return n;
}

} // namespace vdv::naslag
