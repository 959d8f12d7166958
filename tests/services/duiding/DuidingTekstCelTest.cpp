// The compiled text tables: the index of a key as the service computes it is the row of that
// key in the file, and a cell comes back as written.

#include "services/duiding/DuidingTekstCel.h"

#include "Tabellen.h"
#include "core/enums/Zodiac.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using S = DuidingTabelSleutels;

// Turns the text columns of one key into enum values and passes them to the index function the
// service itself uses, so the test compares the service's arithmetic with the file's order. The
// columns differ per table: a pair has two points and an aspect, a house or sign row has a point
// and its house or sign.
int IndexVanSleutel(DuidingTabel tabel, const std::vector<std::string>& s)
{
    auto punt = [](const std::string& n) { return EnumUitNaam<AstroPoint>(n).value(); };
    switch (tabel) {
    case DuidingTabel::NatalAspectPairs:
    case DuidingTabel::ReturnAspectPairs:
        return S::PaarIndex(punt(s[0]), punt(s[1]), EnumUitNaam<AspectType>(s[2]).value());
    case DuidingTabel::NatalHouseReport:
    case DuidingTabel::NatalHouseNarrative:
    case DuidingTabel::ReturnHouseReport:
    case DuidingTabel::ReturnHouseNarrative:
        return S::HuisIndex(punt(s[0]), std::stoi(s[1]));
    case DuidingTabel::NatalSignReport:
    case DuidingTabel::NatalSignNarrative:
    case DuidingTabel::ReturnSignReport:
    case DuidingTabel::ReturnSignNarrative:
        return S::TekenIndex(punt(s[0]), static_cast<int>(EnumUitNaam<Zodiac>(s[1]).value()));
    case DuidingTabel::SabianSymbols:
        // The degree in the key runs from 1 to 30, the index from 0: degree 1 of Ram is 0 * 30 + 1
        // - 1 = 0, and degree 30 of Vissen is 11 * 30 + 30 - 1 = 359.
        return static_cast<int>(EnumUitNaam<Zodiac>(s[0]).value()) * 30 + std::stoi(s[1]) - 1;
    case DuidingTabel::NarrativeIntroductions:
    case DuidingTabel::NarrativeNoPoints:
        // Only the exact text "ZonneReturn" selects the solar return row; any other text in this
        // column counts as the birth chart wording.
        return S::ThemaIndex(EnumUitNaam<DuidingThema>(s[0]).value(), s[1] == "ZonneReturn");
    case DuidingTabel::NarrativeTransitions:
        return S::OvergangIndex(std::stoi(s[0]), s[1] == "ZonneReturn");
    }
    // Reached only for a table without a case above. No row has number -1, so the comparison in
    // the test then fails.
    return -1;
}

TEST(DuidingTekstCel, TheIndexOfEveryKeyIsItsRow)
{
    for (const auto& d : duidingtabellen::Definities()) {
        // With the count equal and each row giving its own number, the indices run from 0 to the
        // count minus one without a gap or a double.
        ASSERT_EQ(static_cast<int>(d.Sleutels.size()), S::Aantal(d.Tabel)) << d.Bestand;
        for (std::size_t i = 0; i < d.Sleutels.size(); ++i)
            ASSERT_EQ(IndexVanSleutel(d.Tabel, d.Sleutels[i]), static_cast<int>(i)) << d.Bestand << " row " << i;
    }
}

TEST(DuidingTekstCel, KeysOutsideATableHaveNoIndex)
{
    EXPECT_EQ(S::PaarIndex(AstroPoint::Zon, AstroPoint::Ceres, AspectType::Trigon), -1);
    EXPECT_EQ(S::PaarIndex(AstroPoint::Knoop, AstroPoint::Knoop, AspectType::Trigon), -1);
    EXPECT_EQ(S::PaarIndex(AstroPoint::Zon, AstroPoint::Maan, AspectType::SemiSextiel), -1);
    // A pair has no direction: both orders of the two points must lead to the same row.
    EXPECT_EQ(S::PaarIndex(AstroPoint::Maan, AstroPoint::Zon, AspectType::Conjunctie),
              S::PaarIndex(AstroPoint::Zon, AstroPoint::Maan, AspectType::Conjunctie));
    EXPECT_EQ(S::HuisIndex(AstroPoint::Zon, 0), -1);
    EXPECT_EQ(S::HuisIndex(AstroPoint::Zon, 13), -1);
    // House 1 is valid in itself; it is the Ascendant that has no house rows.
    EXPECT_EQ(S::HuisIndex(AstroPoint::Ascendant, 1), -1);
    EXPECT_EQ(S::TekenIndex(AstroPoint::Zon, 12), -1);
    EXPECT_EQ(S::TekenIndex(AstroPoint::Zon, -1), -1);
    EXPECT_EQ(S::TekenIndex(AstroPoint::Zuidknoop, 0), -1);
    // Transitions run from 0 to 5.
    EXPECT_EQ(S::OvergangIndex(6, false), -1);
    EXPECT_EQ(DuidingTekstCel(DuidingTabel::SabianSymbols, 0, 360), "");
    EXPECT_EQ(DuidingTekstCel(DuidingTabel::SabianSymbols, 0, -1), "");
    // Index 0 exists, so here it is the language number that leads to the empty text.
    EXPECT_EQ(DuidingTekstCel(DuidingTabel::SabianSymbols, 4, 0), "");
}

// Cells the program's own texts fix word for word.
TEST(DuidingTekstCel, CellsComeBackAsWritten)
{
    EXPECT_EQ(DuidingTekstCel(DuidingTabel::NatalAspectPairs, 0,
                              S::PaarIndex(AstroPoint::Maan, AstroPoint::Zon, AspectType::Conjunctie)),
              "Zon en Maan vallen hier samen: wil en gevoel spreken met één stem, en wat je wilt en wat je voelt "
              "trekken zelden tegen elkaar in.");
    // Index 29 is degree 30 of Ram. Part 0 holds the symbol and part 1 its explanation.
    EXPECT_EQ(DuidingTekstCel(DuidingTabel::SabianSymbols, 0, 29, 0),
              "Op een rustige vijver zwemt een eend met haar kroost achter zich aan.");
    EXPECT_EQ(DuidingTekstCel(DuidingTabel::SabianSymbols, 0, 29, 1),
              "De laatste graad van Ram sluit af met eenvoudige, vanzelfsprekende zorg. De omgeving is klein en "
              "overzichtelijk, maar precies groot genoeg om nieuw leven veilig te laten opgroeien voordat de "
              "volgende stap wordt gezet.");
    EXPECT_EQ(DuidingTekstCel(DuidingTabel::NarrativeNoPoints, 0, S::ThemaIndex(DuidingThema::Volledig, true)),
              "Dit jaar heeft geen uitgesproken piek in een van de levensgebieden. Soms is een rustig jaar precies "
              "wat er nodig is.");
}

} // namespace
} // namespace vdv
