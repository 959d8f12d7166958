// Reading the term list and finding the other spellings in a text.

#include "Termen.h"

#include "core/text/ZoekVorm.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vdv::catalogus {
namespace {

// Parses a tab-separated term list into rows and reports where a text uses a spelling the list
// rejects. LeesTermen loads a file and passes its contents to LeesTermenUitTekst, which stores the
// rejected spellings and the fixed names folded by ZoekVorm. TermFouten folds the text with the
// same function, so both sides can be compared byte for byte; IsHeelWoord and Beschermd then
// decide whether a hit counts. Reading problems are gathered in Fouten while later lines are still
// read.
std::vector<std::string> Delen(std::string_view cel)
{
    std::vector<std::string> uit;
    std::size_t begin = 0;
    // With <= a cell that is empty or ends in '|' takes one more turn, whose empty part is dropped
    // below. "a | b" has size 5: the first turn cuts "a " and trims it to "a", the second starts
    // at 3 and gives "b", and begin becomes 6, which ends the loop.
    while (begin <= cel.size()) {
        std::size_t eind = cel.find('|', begin);
        if (eind == std::string_view::npos) eind = cel.size();
        std::string_view deel = cel.substr(begin, eind - begin);
        while (!deel.empty() && deel.front() == ' ') deel.remove_prefix(1);
        while (!deel.empty() && deel.back() == ' ') deel.remove_suffix(1);
        if (!deel.empty()) uit.emplace_back(deel);
        begin = eind + 1;
    }
    return uit;
}

// A byte that belongs to a word: an ASCII letter or digit, or any byte of a character beyond
// ASCII (the letters with accents, which folding leaves as letters: "ß", "œ").
bool IsWoordByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

// Looks only at the bytes just before and after the stretch, so a spelling of several words is
// tested as one unit. The start and the end of the text count as boundaries, and so does a hyphen
// or an apostrophe.
bool IsHeelWoord(std::string_view tekst, std::size_t begin, std::size_t lengte)
{
    const bool links = begin == 0 || !IsWoordByte(static_cast<unsigned char>(tekst[begin - 1]));
    const std::size_t eind = begin + lengte;
    const bool rechts = eind >= tekst.size() || !IsWoordByte(static_cast<unsigned char>(tekst[eind]));
    return links && rechts;
}

// The stretches of the folded text that a fixed name covers.
std::vector<std::pair<std::size_t, std::size_t>> Beschermd(std::string_view gevouwen,
                                                           const std::vector<std::string>& behalve)
{
    std::vector<std::pair<std::size_t, std::size_t>> uit;
    for (const std::string& naam : behalve) {
        // The search resumes one byte further, not after the match, so a hit inside a longer word
        // cannot hide a later one. The stored pairs are half-open offsets into the folded text,
        // the same base TermFouten uses for its hits.
        for (std::size_t p = gevouwen.find(naam); p != std::string_view::npos; p = gevouwen.find(naam, p + 1)) {
            if (IsHeelWoord(gevouwen, p, naam.size())) uit.emplace_back(p, p + naam.size());
        }
    }
    return uit;
}

} // namespace

Termenlijst LeesTermenUitTekst(std::string_view tekst, const std::string& naam)
{
    Termenlijst lijst;
    int nummer = 0;
    std::size_t begin = 0;
    bool kop = true;
    while (begin < tekst.size()) {
        std::size_t eind = tekst.find('\n', begin);
        if (eind == std::string_view::npos) eind = tekst.size();
        const std::string_view regel = tekst.substr(begin, eind - begin);
        begin = eind + 1;
        // Counted before any line is skipped, so that comments and blank lines are included and
        // the places in the messages are real line numbers, from 1.
        ++nummer;
        const std::string plaats = naam + ":" + std::to_string(nummer);
        if (regel.empty() || regel.front() == '#') continue;
        std::vector<std::string_view> cellen;
        // Unlike Delen this keeps empty cells, because the count of five depends on them: a row
        // without exceptions still needs its fourth tab, which gives an empty fifth cell.
        for (std::size_t b = 0;;) {
            const std::size_t e = regel.find('\t', b);
            cellen.push_back(regel.substr(b, e == std::string_view::npos ? std::string_view::npos : e - b));
            if (e == std::string_view::npos) break;
            b = e + 1;
        }
        if (kop) {
            kop = false;
            // The comparison is exact, down to the last byte of the line. A wrong header is
            // reported but still used up as the header, and the rows below it are read.
            if (regel != "begrip\ttaal\tterm\tniet\tbehalve") {
                lijst.Fouten.push_back({plaats, "the first line must be begrip, taal, term, niet, behalve"});
            }
            continue;
        }
        if (cellen.size() != 5) {
            lijst.Fouten.push_back({plaats, "five cells, separated by tabs"});
            continue;
        }
        TermRegel r;
        r.Begrip = std::string(cellen[0]);
        r.Regel = nummer;
        const auto taal = std::find(kTalen.begin(), kTalen.end(), cellen[1]);
        if (taal == kTalen.end()) {
            lijst.Fouten.push_back({plaats, "no language '" + std::string(cellen[1]) + "'"});
            continue;
        }
        r.Taal = static_cast<int>(taal - kTalen.begin());
        r.Termen = Delen(cellen[2]);
        for (const std::string& n : Delen(cellen[3])) r.Niet.push_back(ZoekVorm(n));
        for (const std::string& b : Delen(cellen[4])) r.Behalve.push_back(ZoekVorm(b));
        // The fifth cell may be empty; without a rejected spelling a row would have nothing to
        // search for.
        if (r.Begrip.empty() || r.Termen.empty() || r.Niet.empty()) {
            lijst.Fouten.push_back({plaats, "a row names its concept, its term and at least one other spelling"});
            continue;
        }
        // Termen keeps the spelling as written, for the messages, so it is folded here only for
        // the comparison. A clash is reported, yet the row stays in the list.
        for (const std::string& t : r.Termen) {
            const std::string gevouwen = ZoekVorm(t);
            if (std::find(r.Niet.begin(), r.Niet.end(), gevouwen) != r.Niet.end()) {
                lijst.Fouten.push_back({plaats, "'" + t + "' is both the term and another spelling"});
            }
        }
        lijst.Regels.push_back(std::move(r));
    }
    return lijst;
}

Termenlijst LeesTermen(const std::filesystem::path& bestand)
{
    std::ifstream in(bestand, std::ios::binary);
    // The caller gets one fault and no rows. TermFouten finds nothing with such a list, so Fouten
    // has to be looked at as well.
    if (!in) {
        Termenlijst lijst;
        lijst.Fouten.push_back({bestand.filename().string(), "cannot be read"});
        return lijst;
    }
    std::ostringstream s;
    s << in.rdbuf();
    return LeesTermenUitTekst(s.str(), bestand.filename().string());
}

std::vector<std::string> TermFouten(const Termenlijst& lijst, std::string_view tekst, std::string_view taal)
{
    std::vector<std::string> uit;
    const auto t = std::find(kTalen.begin(), kTalen.end(), taal);
    // An unknown language gives an empty result, the same as a text without faults.
    if (t == kTalen.end()) return uit;
    const int index = static_cast<int>(t - kTalen.begin());
    const std::string gevouwen = ZoekVorm(tekst);
    for (const TermRegel& r : lijst.Regels) {
        if (r.Taal != index) continue;
        // Taken per row: a fixed name excuses only the spellings rejected in its own row.
        const auto beschermd = Beschermd(gevouwen, r.Behalve);
        for (const std::string& niet : r.Niet) {
            for (std::size_t p = gevouwen.find(niet); p != std::string::npos; p = gevouwen.find(niet, p + 1)) {
                if (!IsHeelWoord(gevouwen, p, niet.size())) continue;
                // The hit must lie wholly inside one protected stretch. With a stretch of 10 to
                // 30, a hit at 12 to 20 passes, while one at 25 to 35 sticks out and is reported.
                const bool vrij = std::none_of(beschermd.begin(), beschermd.end(), [&](const auto& b) {
                    return b.first <= p && p + niet.size() <= b.second;
                });
                if (!vrij) continue;
                std::string termen;
                for (const std::string& term : r.Termen) termen += (termen.empty() ? "'" : ", '") + term + "'";
                uit.push_back("'" + niet + "': the term list has " + termen + " (" + r.Begrip + ")");
                // One message per spelling is enough, however often the text uses it; hits that
                // are protected or part of a longer word have moved on to the next occurrence.
                break;
            }
        }
    }
    return uit;
}

} // namespace vdv::catalogus
