// The education panels: the paragraphs read from a raw text, the language a code picks,
// and the rows a view model holds (filled closed, the level choice kept apart from them).

#include "desktop/weergave/EducatieRij.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using A = EducatieAlinea;

A Kop(std::string t)
{
    // The flag is what tells a heading from a paragraph; the text is given without its hash.
    return {std::move(t), true};
}
A Alinea(std::string t)
{
    return {std::move(t), false};
}

TEST(EducatieRij, ParagraphsHeadingsAndLineEndsOfARawText)
{
    struct Geval {
        const char* naam;
        // A view is enough, as the literals it points to live for the whole program.
        std::string_view tekst;
        std::vector<A> alineas;
    };
    // Read together, the cases fix the rules. CR LF and a lone CR count as one line end, empty
    // lines split the text into blocks, and a hash counts only at the start of a block. In the
    // last case the first block gives the heading "Huizen" up to its line end; the rest is trimmed
    // outside and keeps its inner line end, and "Slot." is a block of its own.
    const Geval gevallen[] = {
        {"nothing", "", {}},
        {"only white space", " \t\n\r\n  \n", {}},
        {"an empty line separates", "Eerste\n\nTweede", {Alinea("Eerste"), Alinea("Tweede")}},
        {"several empty lines separate once", "Eerste\n\n\n\nTweede", {Alinea("Eerste"), Alinea("Tweede")}},
        {"an odd number of line ends too", "Eerste\n\n\nTweede", {Alinea("Eerste"), Alinea("Tweede")}},
        {"a single line end stays in the paragraph", "Regel een\nRegel twee", {Alinea("Regel een\nRegel twee")}},
        // A line of spaces is no empty line: the three lines are one paragraph.
        {"a line of spaces separates nothing", "A\n \nB", {Alinea("A\n \nB")}},
        {"lone carriage returns are line ends", "A\r\rB", {Alinea("A"), Alinea("B")}},
        {"CR LF pairs are one line end each", "A\r\n\r\nB", {Alinea("A"), Alinea("B")}},
        {"blocks are trimmed", "\n\n  Alleen dit.  \n\n\n", {Alinea("Alleen dit.")}},
        {"a heading and its text", "#Titel\nTekst", {Kop("Titel"), Alinea("Tekst")}},
        {"a heading trimmed at the front", "# Titel", {Kop("Titel")}},
        {"space before the line end stays in the heading", "#Titel \nTekst", {Kop("Titel "), Alinea("Tekst")}},
        {"a heading whose text is blank", "#Titel\n   ", {Kop("Titel")}},
        {"a lone hash is an empty heading", "#", {Kop("")}},
        {"only the first hash goes", "##Titel", {Kop("#Titel")}},
        {"a hash inside a block is text", "Tekst\n#Geen kop", {Alinea("Tekst\n#Geen kop")}},
        {"the text under a heading keeps its lines and is trimmed",
         "#  Huizen\n De twaalf velden.\nVan het leven. \n\nSlot.",
         {Kop("Huizen"), Alinea("De twaalf velden.\nVan het leven."), Alinea("Slot.")}},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(EducatieRij::ParseAlineas(g.tekst), g.alineas) << g.naam;
}

EducatieSecties Nl()
{
    // The title is the language's own code, so the result tells which of the four functions was
    // called.
    return {{"nl", "x"}};
}
EducatieSecties En()
{
    return {{"en", "x"}};
}
EducatieSecties De()
{
    return {{"de", "x"}};
}
EducatieSecties Fr()
{
    return {{"fr", "x"}};
}

TEST(EducatieRij, OnlyTheExactCodesEnDeFrLeaveDutch)
{
    const std::pair<const char*, const char*> gevallen[] = {
        {"en", "en"},    {"de", "de"}, {"fr", "fr"}, {"nl", "nl"}, {"EN", "nl"},
        {"en-GB", "nl"}, {"Fr", "nl"}, {"", "nl"},   {"es", "nl"},
    };
    // The functions go in as Dutch, English, German, French; two of them exchanged would show as
    // the wrong code. Case and region count, so "EN" and "en-GB" both end at Dutch.
    for (const auto& [code, taal] : gevallen)
        EXPECT_EQ(EducatieVoorTaal(code, &Nl, &En, &De, &Fr).front().Titel, taal) << code;
}

TEST(EducatieRij, OpeningIsAnnouncedOnlyWhenItChanges)
{
    EducatieRij rij("Titel", "Tekst.");
    // The spy counts from here on, so it has to be in place before the first change.
    QSignalSpy meldingen(&rij, &EducatieRij::isGeopendChanged);
    EXPECT_FALSE(rij.IsGeopend());
    rij.SetIsGeopend(true);
    // Setting the value it already has must stay silent, which keeps the count below at 1.
    rij.SetIsGeopend(true);
    EXPECT_TRUE(rij.IsGeopend());
    EXPECT_EQ(meldingen.count(), 1);
    const QVariantList alineas = rij.AlineasVoorQml();
    // ASSERT, because the next line reads element 0.
    ASSERT_EQ(alineas.size(), 1);
    EXPECT_EQ(alineas[0].toMap().value("tekst").toString(), QStringLiteral("Tekst."));
}

TEST(EducatieRij, RefillingGivesNewClosedRowsInOrderAndKeepsTheLevelChoice)
{
    EducatieNiveaus niveaus;
    QSignalSpy keuze(&niveaus, &EducatieNiveaus::toonBeginnerChanged);
    // The astrologer's rows come first, the beginner's second.
    niveaus.Vul({{"Eerste", "#Kop\nTekst"}, {"Tweede", ""}}, {{"Begin", "Een."}});
    // This reference is used again after the second fill: the list object stays and only its rows
    // change.
    ObjectLijst& astroloog = *niveaus.AstroloogItems();
    ASSERT_EQ(astroloog.count(), 2);
    EXPECT_EQ(astroloog.Op<EducatieRij>(0)->Titel(), QStringLiteral("Eerste"));
    EXPECT_EQ(astroloog.Op<EducatieRij>(0)->Alineas(), (std::vector<A>{Kop("Kop"), Alinea("Tekst")}));
    // An empty text still gives a row, one without paragraphs.
    EXPECT_TRUE(astroloog.Op<EducatieRij>(1)->Alineas().empty());
    EXPECT_EQ(niveaus.BeginnerItems()->count(), 1);

    // Opened so that the closed first row after refilling shows it is a new one.
    astroloog.Op<EducatieRij>(0)->SetIsGeopend(true);
    niveaus.SetToonBeginner(true);
    niveaus.SetToonBeginner(true);
    EXPECT_EQ(keuze.count(), 1);
    // The two levels exclude each other: choosing the beginner turns the astrologer off.
    EXPECT_FALSE(niveaus.ToonAstroloog());

    // Other sizes than before, 1 and 2 instead of 2 and 1, so rows left over from the first fill
    // would show in the counts.
    niveaus.Vul({{"Premier", "Un."}}, {{"Début", "Un."}, {"Suite", "Deux."}});
    ASSERT_EQ(astroloog.count(), 1);
    EXPECT_EQ(astroloog.Op<EducatieRij>(0)->Titel(), QStringLiteral("Premier"));
    EXPECT_FALSE(astroloog.Op<EducatieRij>(0)->IsGeopend());
    EXPECT_EQ(niveaus.BeginnerItems()->count(), 2);
    // The choice made before the refill still stands.
    EXPECT_TRUE(niveaus.ToonBeginner());
}

} // namespace
} // namespace vdv
