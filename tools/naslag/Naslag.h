#pragma once

// The glossary and the history of astrology as files (data/naslag): reading them, the rules
// they follow, and the C++ tables the program is built with. Used by the build (to compile the
// content into the program) and by the tests (to check it).

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vdv::naslag {

inline constexpr std::array<std::string_view, 4> kTalen = {"nl", "en", "de", "fr"};
inline constexpr int kTijdperken = 7;

struct Melding {
    std::string Plaats; // "begrippen/nl/1.txt:12" or a file name
    std::string Tekst;
};

struct Onderwerp {
    std::string Titel;
    std::string Inhoud;
    int Regel = 0;
};

struct Begrip {
    std::string Term;
    std::vector<std::string> Trefwoorden;
    std::vector<Onderwerp> Onderwerpen;
    std::string Bestand;
    int Regel = 0;
};

struct Sectie {
    std::string Titel;
    std::string Tekst;
    int Tijdperk = 0;
    std::string Bestand;
    int Regel = 0;
};

struct Afbeelding {
    std::string Sleutel;
    std::string Bestand;        // the SVG file beside the table
    std::string AstroloogTitel; // the Dutch title of the astrologer's section it illustrates
    std::string BeginnerTitel;  // the same of the beginner's section, or empty
    std::array<std::string, 4> Bijschrift;
    std::string Svg; // the file's contents
    int Regel = 0;
};

// A text kept per language: the four cells of one row of a table.
using Vier = std::array<std::string, 4>;

struct Naslag {
    std::array<std::vector<Begrip>, 4> Begrippen;
    std::array<std::vector<Sectie>, 4> Astroloog;
    std::array<std::vector<Sectie>, 4> Beginner;
    std::vector<Vier> Tijdperken; // the era names
    std::vector<Afbeelding> Afbeeldingen;
    std::vector<std::string> SvgBestanden; // the drawings in the folder
    Vier VerantwoordingTitel;              // the credits row: its title,
    Vier VerantwoordingKop;                // the heading of its list,
    Vier VerantwoordingInleiding;          // its introduction,
    Vier Tegoed;                           // and the credit every caption ends with
    std::vector<Melding> Fouten;           // what could not be read
};

// Reads the folder. What cannot be read is reported in Fouten, the rest is kept.
Naslag Lees(const std::filesystem::path& map);

// The texts of a file of titled sections ("=== Title" lines, each followed by its text), the
// form of the history files and of the education texts.
std::vector<Sectie> LeesSecties(std::string_view inhoud, const std::string& naam, std::vector<Melding>& fouten);

// The paragraphs of a text as the program shows them: blocks split at empty lines, trimmed,
// a block that begins with "#" a heading whose first line is the heading and whose further
// lines, when there are any, a paragraph of their own.
struct Alinea {
    std::string Tekst;
    bool IsKop = false;
};
std::vector<Alinea> Alineas(std::string_view tekst);

// The length of a text as the rules count it: in characters (code points).
std::size_t Lengte(std::string_view tekst);

// A C++ string literal of the text, cut into pieces of about a hundred bytes (never inside a
// character) so that a generated file reads in lines.
std::string CppLiteral(std::string_view tekst);

// The generated C++: file name -> contents.
std::vector<std::pair<std::string, std::string>> Genereer(const Naslag& naslag);

} // namespace vdv::naslag
