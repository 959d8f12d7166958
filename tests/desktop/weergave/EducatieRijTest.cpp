// The paragraphs of an education panel, read from its text.

#include "desktop/weergave/EducatieRij.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(EducatieRij, AlineasUitDeTekst)
{
    using A = EducatieAlinea;
    struct Geval {
        const char* naam;
        std::string_view tekst;
        std::vector<A> alineas;
    };
    const Geval gevallen[] = {
        {"blocks between empty lines",
         "Eerste alinea.\n\nTweede\nregel.",
         {{"Eerste alinea.", false}, {"Tweede\nregel.", false}}},
        {"Windows line ends and a blank line of spaces",
         "Een.\r\n  \r\nTwee.\r\n",
         {{"Een.", false}, {"Twee.", false}}},
        {"old Mac line ends", "Een.\r\rTwee.", {{"Een.", false}, {"Twee.", false}}},
        {"heading alone", "# Huizen\n\nTekst.", {{"Huizen", true}, {"Tekst.", false}}},
        {"heading with text below it",
         "#  Huizen  \nDe twaalf velden.\nVan het leven.",
         {{"Huizen", true}, {"De twaalf velden.\nVan het leven.", false}}},
        {"empty blocks dropped, text trimmed", "\n\n\n  Alleen dit.  \n\n\n", {{"Alleen dit.", false}}},
        {"nothing", "", {}},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(EducatieRij::ParseAlineas(g.tekst), g.alineas) << g.naam;
}

TEST(EducatieRij, OpenenMeldtZichEenKeer)
{
    EducatieRij rij("Titel", "Tekst.");
    int meldingen = 0;
    QObject::connect(&rij, &EducatieRij::isGeopendChanged, [&] { ++meldingen; });
    EXPECT_FALSE(rij.IsGeopend());
    rij.SetIsGeopend(true);
    rij.SetIsGeopend(true);
    EXPECT_TRUE(rij.IsGeopend());
    EXPECT_EQ(meldingen, 1);
    EXPECT_EQ(rij.AlineasVoorQml().size(), 1);
}

} // namespace
} // namespace vdv
