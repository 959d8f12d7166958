/*
 * Cuts the files of the source tree into pieces of text, each paired with its path and line, so
 * that a check can report exactly where a word stands. BestandenMet picks the files; the readers
 * then load one file whole through Inhoud and label its pieces through Relatief. TaalCellen builds
 * on Regels and so keeps the line numbers of the file. The functions share no state, and
 * StringLiteralsIn also works on a string in memory, without a file.
 */
#include "localization/teksten/BronTeksten.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vdv::test {

namespace {

std::string Inhoud(const std::filesystem::path& bestand)
{
    // Binary mode leaves the bytes as they are on disk. A file that cannot be opened gives an
    // empty string, not an error.
    std::ifstream in(bestand, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Splits(const std::string& regel, char scheiding)
{
    std::vector<std::string> uit;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t eind = regel.find(scheiding, begin);
        // Empty pieces are kept: "a\t\tb" gives "a", "" and "b", so a cell's index stays its
        // column number. Even an empty line gives one piece.
        uit.push_back(regel.substr(begin, eind == std::string::npos ? eind : eind - begin));
        if (eind == std::string::npos) return uit;
        begin = eind + 1;
    }
}

} // namespace

std::string Relatief(const std::filesystem::path& bestand)
{
    // Works on the path's text alone, without touching the disk, and writes forward slashes on
    // each platform.
    return std::filesystem::path(bestand).lexically_relative(VDV_SOURCE_DIR).generic_string();
}

std::vector<BronTekst> StringLiterals(const std::filesystem::path& bestand)
{
    return StringLiteralsIn(Inhoud(bestand), Relatief(bestand));
}

// One pass over the characters; each branch leaves i on the last character it used, because the
// loop adds one. The order matters: comments go first, so a quote inside one opens no string.
// Adjacent literals come out as separate texts.
std::vector<BronTekst> StringLiteralsIn(const std::string& s, const std::string& naam)
{
    std::vector<BronTekst> uit;
    int regel = 1;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n') {
            ++regel;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            // Steps back so that the loop lands on the newline itself and counts the line.
            --i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const std::size_t eind = s.find("*/", i + 2);
            const std::size_t tot = eind == std::string::npos ? s.size() : eind + 2;
            regel += static_cast<int>(std::count(s.begin() + static_cast<std::ptrdiff_t>(i),
                                                 s.begin() + static_cast<std::ptrdiff_t>(tot), '\n'));
            i = tot - 1;
        } else if (c == '\'') {
            // A character literal ('"', '\''), or a digit separator (1'000) that has no partner.
            std::size_t j = i + 1;
            if (j < s.size() && s[j] == '\\') ++j;
            // In 1'000 the character two places after the quote is 0, not a quote, so i stays put
            // and the scan simply goes on.
            if (j + 1 < s.size() && s[j + 1] == '\'') i = j + 1;
        } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_'))) {
            const std::size_t haakje = s.find('(', i + 2);
            if (haakje == std::string::npos) break;
            // For R"x(raw)x" this builds )x", so a bare quote or bracket inside the text does not
            // end it.
            const std::string sluit = ")" + s.substr(i + 2, haakje - i - 2) + "\"";
            const std::size_t eind = s.find(sluit, haakje);
            const std::size_t tot = eind == std::string::npos ? s.size() : eind;
            uit.push_back({naam + ":" + std::to_string(regel), s.substr(haakje + 1, tot - haakje - 1)});
            regel += static_cast<int>(std::count(s.begin() + static_cast<std::ptrdiff_t>(i),
                                                 s.begin() + static_cast<std::ptrdiff_t>(tot), '\n'));
            i = tot + sluit.size() - 1;
        } else if (c == '"') {
            std::string tekst;
            std::size_t j = i + 1;
            for (; j < s.size() && s[j] != '"' && s[j] != '\n'; ++j) {
                // Copies the backslash and then the character after it, so an escaped quote is not
                // taken for the end.
                if (s[j] == '\\' && j + 1 < s.size()) tekst += s[j++];
                tekst += s[j];
            }
            uit.push_back({naam + ":" + std::to_string(regel), tekst});
            i = j;
        }
    }
    return uit;
}

std::vector<std::filesystem::path> BestandenMet(const std::filesystem::path& map,
                                                const std::vector<std::string>& extensies)
{
    std::vector<std::filesystem::path> uit;
    for (const auto& e : std::filesystem::recursive_directory_iterator(map)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (std::find(extensies.begin(), extensies.end(), ext) != extensies.end()) uit.push_back(e.path());
    }
    // Directory iteration has no specified order; sorting makes the messages come out the same on
    // each run.
    std::sort(uit.begin(), uit.end());
    return uit;
}

std::vector<BronTekst> Regels(const std::filesystem::path& bestand)
{
    std::vector<BronTekst> uit;
    const std::string naam = Relatief(bestand);
    int nummer = 0;
    // Counts from 1. A file that ends in a newline gives one more, empty, line at the end.
    for (const std::string& r : Splits(Inhoud(bestand), '\n'))
        uit.push_back({naam + ":" + std::to_string(++nummer), r});
    return uit;
}

std::vector<BronTekst> TaalCellen(const std::filesystem::path& bestand, const std::string& taal)
{
    std::vector<BronTekst> uit;
    std::vector<std::size_t> kolommen;
    bool kop = true;
    for (const BronTekst& r : Regels(bestand)) {
        if (r.Tekst.empty() || r.Tekst.front() == '#') continue;
        const std::vector<std::string> cellen = Splits(r.Tekst, '\t');
        if (kop) {
            kop = false;
            // For "nl" this takes the columns "nl" and "nl-beeld"; the hyphen keeps out a longer
            // name that merely starts with the same letters.
            for (std::size_t i = 0; i < cellen.size(); ++i)
                if (cellen[i] == taal || cellen[i].starts_with(taal + "-")) kolommen.push_back(i);
            continue;
        }
        for (std::size_t k : kolommen)
            if (k < cellen.size() && !cellen[k].empty()) uit.push_back({r.Plaats, cellen[k]});
    }
    return uit;
}

} // namespace vdv::test
