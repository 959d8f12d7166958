// The tables: file names, columns and keys, walked in the order of DuidingTabelSleutels.

#include "Tabellen.h"
#include "core/enums/Zodiac.h"

namespace vdv::duidingtabellen {
namespace {

// Both the pair and the per-point builders spell points through here, so a point reads the same in
// the keys of each table that names it.
std::string Naam(AstroPoint p)
{
    return NaamOfGetal(p);
}

// The inner loop starts at i + 1, so a pair occurs once, with the point that comes first in
// PaarPunten in front; a row with the two swapped matches no key. Three points and two aspects
// give 3 pairs and 6 keys.
std::vector<std::vector<std::string>> PaarSleutels()
{
    std::vector<std::vector<std::string>> uit;
    const auto& punten = DuidingTabelSleutels::PaarPunten;
    for (std::size_t i = 0; i < punten.size(); ++i)
        for (std::size_t j = i + 1; j < punten.size(); ++j)
            for (AspectType s : DuidingTabelSleutels::PaarAspecten)
                uit.push_back({Naam(punten[i]), Naam(punten[j]), NaamOfGetal(s)});
    return uit;
}

// Houses count from 1 and vary fastest, so a key sits at point position * 12 + house - 1: house 5
// of the third point is 2 * 12 + 4 = 28.
std::vector<std::vector<std::string>> HuisSleutels()
{
    std::vector<std::vector<std::string>> uit;
    for (AstroPoint p : DuidingTabelSleutels::HuisPunten)
        for (int h = 1; h <= 12; ++h) uit.push_back({Naam(p), std::to_string(h)});
    return uit;
}

// Same layout as the house keys, but the sign counts from 0 and is written by name instead of by
// number.
std::vector<std::vector<std::string>> TekenSleutels()
{
    std::vector<std::vector<std::string>> uit;
    for (AstroPoint p : DuidingTabelSleutels::TekenPunten)
        for (int t = 0; t < 12; ++t) uit.push_back({Naam(p), NaamOfGetal(static_cast<Zodiac>(t))});
    return uit;
}

std::vector<std::vector<std::string>> SabianSleutels()
{
    std::vector<std::vector<std::string>> uit;
    // The sign is i / 30 and the degree runs from 1 to 30, not from 0: i = 59 gives sign 1, degree
    // 30, and i = 60 gives sign 2, degree 1.
    for (int i = 0; i < 360; ++i) uit.push_back({NaamOfGetal(static_cast<Zodiac>(i / 30)), std::to_string(i % 30 + 1)});
    return uit;
}

std::vector<std::vector<std::string>> ThemaSleutels()
{
    std::vector<std::vector<std::string>> uit;
    // The name is copied into a string because the keys own their text.
    for (const auto& lid : LedenVan<DuidingThema>())
        for (ChartType k : DuidingTabelSleutels::Kaarten) uit.push_back({std::string(lid.Naam), NaamOfGetal(k)});
    return uit;
}

// The first key column is a plain number from 0 to Overgangen - 1; the chart kind varies fastest.
std::vector<std::vector<std::string>> OvergangSleutels()
{
    std::vector<std::vector<std::string>> uit;
    for (int h = 0; h < DuidingTabelSleutels::Overgangen; ++h)
        for (ChartType k : DuidingTabelSleutels::Kaarten) uit.push_back({std::to_string(h), NaamOfGetal(k)});
    return uit;
}

// The entries are filled by position, so a new member in TabelDefinitie shifts the values here.
// The names in the key columns must be as many as the parts of each key, since LeesTabel joins
// that many fields to look a row up. The place of a key in its list becomes the index in the
// generated arrays, so reordering keys moves texts to other indexes.
std::vector<TabelDefinitie> Bouw()
{
    using T = DuidingTabel;
    using S = Soort;
    // One part, hence one text column per language.
    const std::vector<std::string> tekst = {""};
    std::vector<TabelDefinitie> d;
    d.push_back({T::NatalAspectPairs,
                 "natal-aspect-pairs.tsv",
                 S::AspectPaar,
                 false,
                 {"punt", "ander", "aspect"},
                 {"zinnen"},
                 tekst,
                 PaarSleutels()});
    // Same keys as the natal pairs, with a second form column that must follow the first in the
    // file's header.
    d.push_back({T::ReturnAspectPairs,
                 "return-aspect-pairs.tsv",
                 S::AspectPaar,
                 true,
                 {"punt", "ander", "aspect"},
                 {"zinnen", "dubbelepunt"},
                 tekst,
                 PaarSleutels()});
    d.push_back({T::NatalHouseReport,
                 "natal-house-report.tsv",
                 S::HuisRapport,
                 false,
                 {"punt", "huis"},
                 {"zinnen"},
                 tekst,
                 HuisSleutels()});
    d.push_back({T::NatalHouseNarrative,
                 "natal-house-narrative.tsv",
                 S::HuisVerhaal,
                 false,
                 {"punt", "huis"},
                 {"zinnen", "opmaak"},
                 tekst,
                 HuisSleutels()});
    d.push_back({T::ReturnHouseReport,
                 "return-house-report.tsv",
                 S::HuisRapport,
                 true,
                 {"punt", "huis"},
                 {"zinnen"},
                 tekst,
                 HuisSleutels()});
    d.push_back({T::ReturnHouseNarrative,
                 "return-house-narrative.tsv",
                 S::HuisVerhaal,
                 true,
                 {"punt", "huis"},
                 {"zinnen", "opmaak"},
                 tekst,
                 HuisSleutels()});
    d.push_back({T::NatalSignReport,
                 "natal-sign-report.tsv",
                 S::TekenRapport,
                 false,
                 {"punt", "teken"},
                 {"zinnen"},
                 tekst,
                 TekenSleutels()});
    d.push_back({T::NatalSignNarrative,
                 "natal-sign-narrative.tsv",
                 S::TekenVerhaal,
                 false,
                 {"punt", "teken"},
                 {"zinnen", "opmaak"},
                 tekst,
                 TekenSleutels()});
    d.push_back({T::ReturnSignReport,
                 "return-sign-report.tsv",
                 S::TekenRapport,
                 true,
                 {"punt", "teken"},
                 {"zinnen"},
                 tekst,
                 TekenSleutels()});
    d.push_back({T::ReturnSignNarrative,
                 "return-sign-narrative.tsv",
                 S::TekenVerhaal,
                 true,
                 {"punt", "teken"},
                 {"zinnen", "opmaak"},
                 tekst,
                 TekenSleutels()});
    // Two parts give each language two adjacent columns. The generated switch numbers its cases
    // taal * 2 + deel, so language 1 takes 2 and 3; a third part would collide with the next
    // language.
    d.push_back({T::SabianSymbols,
                 "sabian-symbols.tsv",
                 S::Sabian,
                 false,
                 {"teken", "graad"},
                 {"zinnen"},
                 {"beeld", "duiding"},
                 SabianSleutels()});
    d.push_back({T::NarrativeIntroductions,
                 "narrative-introductions.tsv",
                 S::Kader,
                 false,
                 {"thema", "kaart"},
                 {"zinnen"},
                 tekst,
                 ThemaSleutels()});
    d.push_back({T::NarrativeNoPoints,
                 "narrative-no-points.tsv",
                 S::Kader,
                 false,
                 {"thema", "kaart"},
                 {"zinnen"},
                 tekst,
                 ThemaSleutels()});
    d.push_back({T::NarrativeTransitions,
                 "narrative-transitions.tsv",
                 S::Kader,
                 false,
                 {"hoofdstuk", "kaart"},
                 {"zinnen"},
                 tekst,
                 OvergangSleutels()});
    return d;
}

} // namespace

const std::vector<TabelDefinitie>& Definities()
{
    // Built once, at the first call. Each Tabel that LeesTabellen returns points into this vector,
    // so it must stay in place and unchanged.
    static const std::vector<TabelDefinitie> d = Bouw();
    return d;
}

// Neither index is checked: taal must lie within kDuidingTalen and deel within d.Delen. The result
// serves both as the header name LeesTabel expects and as the base of the array name in the
// generated source.
std::string TekstKolom(const TabelDefinitie& d, int taal, int deel)
{
    std::string kolom(kDuidingTalen[static_cast<std::size_t>(taal)]);
    const std::string& naam = d.Delen[static_cast<std::size_t>(deel)];
    // A named part such as "beeld" is appended after a hyphen; without a name the language code
    // stands alone.
    if (!naam.empty()) kolom += "-" + naam;
    return kolom;
}

} // namespace vdv::duidingtabellen
