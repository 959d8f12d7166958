#pragma once

// The text catalogue as files: reading the NN-topic.tsv files and the reference lists,
// the rules they must follow, and the C++ made from them. Used by the build (to generate
// the interface and the language classes) and by the tests (to check the catalogue).

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv::catalogus {

inline constexpr std::array<std::string_view, 4> kTalen = {"nl", "en", "de", "fr"};
// The number of groups: 00 (ordinals and coordinates) up to 16.
inline constexpr int kGroepen = 17;

// One place in the catalogue and what is wrong there.
struct Melding {
    std::string Plaats; // "01-algemeen.tsv:12" or a file name
    std::string Tekst;
};

struct Rij {
    std::string Lid;                  // the member name without its parameter list
    std::string Parameters;           // "(ChartType)" for a member written in C++, else empty
    std::array<std::string, 4> Rauw;  // the cells as written
    std::array<std::string, 4> Tekst; // the cells with their escapes resolved
    int Regel = 0;
    bool IsHand() const { return !Parameters.empty(); }
};

struct Bestand {
    std::string Naam; // "01-algemeen.tsv"
    int Groep = -1;
    std::vector<Rij> Rijen;
};

struct Catalogus {
    std::vector<Bestand> Bestanden; // in the order of their group number
    std::vector<Melding> Fouten;    // what could not be read
    const Bestand* Groep(int groep) const;
};

// Reads every NN-topic.tsv of the folder. What cannot be read is reported in Fouten,
// the rest is kept.
Catalogus LeesCatalogus(const std::filesystem::path& map);
Catalogus LeesCatalogusUitTekst(const std::vector<std::pair<std::string, std::string>>& bestanden);

struct ReferentieLid {
    int Groep = 0;
    std::string Lid;
    bool Hand = false;
};

// A name used elsewhere in the program and the catalogue member it stands for.
struct ElderLid {
    std::string Naam;
    std::string Lid;
};

struct Referentie {
    std::vector<ReferentieLid> Leden;
    // (member, language index) -> the text as fixed
    std::map<std::pair<std::string, int>, std::string> Teksten;
    std::vector<ElderLid> Elders;
    std::vector<Melding> Fouten;
};

Referentie LeesReferentie(const std::filesystem::path& map);
Referentie LeesReferentieUitTekst(std::string_view leden, std::string_view teksten, std::string_view elders);

// The escapes of a cell resolved (\n, \t, \\, \s); nullopt for an unknown escape.
std::optional<std::string> LosEscapesOp(std::string_view cel);

// The placeholders of a text in order of appearance ("0", "1:F1", "2,-8"); nullopt with
// a reason for a loose brace or a malformed placeholder.
std::optional<std::vector<std::string>> Plaatshouders(std::string_view tekst, std::string* reden = nullptr);

// The typographic faults of one text in one language.
std::vector<std::string> TypografieFouten(std::string_view tekst, std::string_view taal, bool drieStippenToegestaan);

struct Termenlijst;

struct ControleOpties {
    std::array<bool, 4> TaalKlaar = {true, true, true, true};
    // The term list the texts are held against (termen.tsv); none: no term check.
    const Termenlijst* Termen = nullptr;
};

struct ControleUitslag {
    std::vector<Melding> Fouten;
    int AanwezigeGroepen = 0;
    int Leden = 0;
    bool Volledig = false; // every group present and the total as listed
};

ControleUitslag Controleer(const Catalogus& catalogus, const Referentie& referentie, const ControleOpties& opties = {});

// The generated C++: file name -> contents.
std::map<std::string, std::string> GenereerEngine(const Catalogus& catalogus, const Referentie& referentie);
std::map<std::string, std::string> GenereerQml(const Catalogus& catalogus, const Referentie& referentie);

} // namespace vdv::catalogus
