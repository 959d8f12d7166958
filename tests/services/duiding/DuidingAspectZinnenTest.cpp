// The aspect sentences: the report templates filled with the names and themes of both points, the
// minor phrases in their frames, the harmonic lines, the narrative sentences of the themes alone,
// and the pair texts, in the four languages. The expected sentences are the templates of the
// program's text tables filled in by hand.

#include "services/duiding/DuidingService.h"

#include <array>
#include <cctype>
#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

using P = AstroPoint;
using A = AspectType;
using K = ChartType;
using D = DuidingService;

// Compares the sentence builders of DuidingService with literal text in Dutch, English, German and
// French. AspectZin names both points with their themes in brackets, VerhaalAspectZin uses the
// themes alone, HarmonischAspectTekst looks only at the kind of aspect, and AspectPaarTekst reads
// a table of ready texts per pair. A combination without wording gives an empty optional, which
// the tests check as carefully as the texts themselves. The builders that are called on the class
// need no service object; AspectTekst and AspectPaarTekst are called on one.
TEST(DuidingAspectZinnen, TheReportSentenceNamesTheSectionsPointFirstWithACapital)
{
    // Also the expected text for the true Black Moon and for the unknown language codes further
    // down.
    const std::string zonZwarteMaan =
        "De Zon (je vitale kern en wil om te schijnen) en de Zwarte Maan (de plek waar je je niet gezien of gehoord "
        "voelt) sluiten in je kaart moeiteloos op elkaar aan, een kans die er ligt zodra je hem pakt.";
    EXPECT_EQ(D::AspectZin(K::Geboortekaart, P::Zon, P::ZwarteMaanGemiddeld, A::Sextiel, "nl"), zonZwarteMaan);
    // The true Black Moon speaks as the mean one, the true node as the mean node.
    EXPECT_EQ(D::AspectZin(K::Geboortekaart, P::Zon, P::ZwarteMaanWaar, A::Sextiel, "nl"), zonZwarteMaan);
    // Compares two calls instead of a literal: it fixes that both nodes speak alike, not what they
    // say.
    EXPECT_EQ(D::AspectZin(K::ZonneReturn, P::NoordknoopWaar, P::Vesta, A::Trigon, "nl"),
              D::AspectZin(K::ZonneReturn, P::Knoop, P::Vesta, A::Trigon, "nl"));
    // The order of the arguments is the order in the sentence. With the points swapped, "De Zwarte
    // Maan" takes the capital and "de Zon" falls back to a small article.
    EXPECT_EQ(D::AspectZin(K::Geboortekaart, P::ZwarteMaanGemiddeld, P::Zon, A::Sextiel, "nl"),
              "De Zwarte Maan (de plek waar je je niet gezien of gehoord voelt) en de Zon (je vitale kern en wil om "
              "te schijnen) sluiten in je kaart moeiteloos op elkaar aan, een kans die er ligt zodra je hem pakt.");
    // A name without an article keeps its letters; "het" gets its capital.
    EXPECT_EQ(D::AspectZin(K::Geboortekaart, P::Mercurius, P::Ceres, A::Oppositie, "nl"),
              "Mercurius (de manier waarop je denkt en verbindt) en Ceres (hoe je zorgt en gevoed wilt worden) staan "
              "in je kaart tegenover elkaar en vragen om een blijvend evenwicht.");
    EXPECT_EQ(D::AspectZin(K::Geboortekaart, P::ParsFortunae, P::Vertex, A::Quincunx, "nl"),
              "Het Gelukspunt (waar het leven je vanzelf meezit) en de Vertex (de lotmatige ontmoetingen die je pad "
              "kruisen) passen in je kaart niet vanzelf bij elkaar, je stemt ze steeds opnieuw op elkaar af.");
    // The solar-return template opens with its own words, so here the first point does not start
    // the sentence.
    EXPECT_EQ(D::AspectZin(K::ZonneReturn, P::Mars, P::Vesta, A::Oppositie, "en"),
              "This solar-return year, Mars (your drive to act and the way you stand up for yourself) and Vesta (what "
              "you devote yourself to with sacred focus) pull in opposite directions, looking for balance.");
    // This German template puts its verb before the points, so the article of "die Sonne" stays
    // small even though the Sun is the first argument.
    EXPECT_EQ(D::AspectZin(K::Geboortekaart, P::Zon, P::Ceres, A::Trigon, "de"),
              "In Ihrem Horoskop fließen die Sonne (Ihr lebendiger Kern und Ihr Wille zu strahlen) und Ceres (die "
              "Art, wie Sie sorgen und genährt werden wollen) ganz natürlich ineinander.");
    EXPECT_EQ(D::AspectZin(K::Geboortekaart, P::Maan, P::Juno, A::Kwadrant, "fr"),
              "Dans votre thème, cela frotte entre la Lune (votre vie émotionnelle et votre besoin d'abri) et Junon "
              "(votre engagement envers un lien d'égal à égal)\u00A0; cette friction vous pousse à grandir.");
    // Another code, in any form, is Dutch.
    for (std::string_view code : {"NL", "nl-NL", "", "EN", "es"})
        EXPECT_EQ(D::AspectZin(K::Geboortekaart, P::Zon, P::ZwarteMaanGemiddeld, A::Sextiel, code), zonZwarteMaan)
            << code;
}

// A minor kind fills one shared frame with a phrase of its own, so its sentence does not depend on
// the chart kind, unlike the templates of the major kinds.
TEST(DuidingAspectZinnen, MinorKindsTakeTheirPhraseInAFrameForEveryChartKind)
{
    const std::string nl = "Tussen de Zon (je vitale kern en wil om te schijnen) en de Maan (je gevoelsleven en "
                           "behoefte aan geborgenheid) speelt een wrijving die aanzet tot actie, ook al voelt het "
                           "ongemakkelijk.";
    // Transit is in this list on purpose: it has no wording for a major kind, yet gets the same
    // minor sentence as the other two.
    for (K kaart : {K::Geboortekaart, K::ZonneReturn, K::Transit})
        EXPECT_EQ(D::AspectZin(kaart, P::Zon, P::Maan, A::SemiKwadrant, "nl"), nl) << kaart;
    EXPECT_EQ(D::AspectZin(K::Geboortekaart, P::Zon, P::Maan, A::SemiKwadrant, "en"),
              "Between the Sun (your vital core and your will to shine) and the Moon (your emotional life and your "
              "need for shelter) there is a friction that spurs you to act, even if it feels uncomfortable.");
    // German keeps the names in the nominative of its name table, so they lead the sentence.
    EXPECT_EQ(D::AspectZin(K::Geboortekaart, P::Zon, P::Maan, A::SesquiKwadrant, "de"),
              "Die Sonne (Ihr lebendiger Kern und Ihr Wille zu strahlen) und der Mond (Ihr Gefühlsleben und Ihr "
              "Bedürfnis nach Geborgenheit) stehen in einem Nebenaspekt: Zwischen beiden wirkt eine anhaltende "
              "Spannung, die wiederholtes Nachjustieren verlangt.");
    // Also a solar return, but without the opening about the year that the major templates have.
    EXPECT_EQ(D::AspectZin(K::ZonneReturn, P::Mars, P::Vesta, A::SemiSextiel, "fr"),
              "Entre Mars (votre force d'action et votre manière de vous défendre) et Vesta (ce à quoi vous vous "
              "consacrez avec une attention sacrée) se joue un léger ajustement qui demande un petit pas conscient.");
    // A major kind needs one of the two wordings; a minor one does not.
    EXPECT_FALSE(D::AspectZin(K::Transit, P::Zon, P::Maan, A::Trigon, "nl").has_value());
    EXPECT_EQ(D::AspectZin(K::Transit, P::Zon, P::Maan, A::SemiSextiel, "nl"),
              "Tussen de Zon (je vitale kern en wil om te schijnen) en de Maan (je gevoelsleven en behoefte aan "
              "geborgenheid) speelt een zachte aanpassing die om een kleine, bewuste stap vraagt.");
    // Septiel is a harmonic kind. It has a line of its own in HarmonischAspectTekst, so AspectZin
    // leaves it empty.
    EXPECT_FALSE(D::AspectZin(K::Geboortekaart, P::Zon, P::Maan, A::Septiel, "nl").has_value());
    EXPECT_FALSE(D::AspectZin(K::Geboortekaart, P::Zon, P::Maan, A::Antiscion, "nl").has_value());
}

// The frame holds the phrase: one sentence that names both points with their themes and ends on
// what plays between them, never a phrase with the points told after it.
TEST(DuidingAspectZinnen, TheMinorFrameEndsOnItsPhraseInOneSentence)
{
    struct Taal {
        const char* code;
        // The position in this array is the link with soorten below: slot 1 belongs to
        // SemiKwadrant, so in Dutch that sentence has to end on "voelt het ongemakkelijk.".
        // Reordering one list without the other breaks the test.
        std::array<const char*, 3> slot; // the last words of the three phrases
    };
    const std::array<Taal, 4> talen = {{
        {"nl", {"bewuste stap vraagt.", "voelt het ongemakkelijk.", "herhaalde aanpassing vraagt."}},
        {"en", {"small, conscious step.", "feels uncomfortable.", "repeated adjustment."}},
        {"de", {"bewussten Schritt verlangt.", "unbequem anfühlt.", "Nachjustieren verlangt."}},
        {"fr", {"petit pas conscient.", "c'est inconfortable.", "ajustements répétés."}},
    }};
    const std::array<A, 3> soorten = {A::SemiSextiel, A::SemiKwadrant, A::SesquiKwadrant};
    // Points whose Dutch names have an article and points without one, and with the corrected
    // Black Moon a name that takes several words. Three pairs by three kinds by four languages
    // makes 36 sentences.
    const std::array<std::pair<P, P>, 3> paren = {
        {{P::Zon, P::Maan}, {P::Mercurius, P::ParsFortunae}, {P::Midhemel, P::ZwarteMaanGecorrigeerd}}};
    for (const Taal& t : talen)
        for (std::size_t k = 0; k < soorten.size(); ++k)
            for (const auto& [a, b] : paren) {
                const auto zin = D::AspectZin(K::Geboortekaart, a, b, soorten[k], t.code);
                // The optional is dereferenced from here on, so the test stops when it is empty.
                ASSERT_TRUE(zin.has_value());
                const std::string slot = t.slot[k];
                // Both sizes are unsigned. For a sentence shorter than its ending the subtraction
                // on the next line would wrap to a huge position, and substr would throw instead
                // of giving a readable failure.
                ASSERT_GE(zin->size(), slot.size());
                EXPECT_EQ(zin->substr(zin->size() - slot.size()), slot) << t.code << ": " << *zin;
                // A full stop followed by a space would mean that a second sentence begins. The
                // closing stop has nothing after it and is therefore not found.
                EXPECT_EQ(zin->find(". "), std::string::npos) << t.code << ": " << *zin;
                // The brackets belong to the search, so the theme has to stand in the sentence
                // whole and in the form the frame gives it.
                const auto themaA = zin->find("(" + D::PuntThema(a, t.code) + ")");
                const auto themaB = zin->find("(" + D::PuntThema(b, t.code) + ")");
                ASSERT_NE(themaA, std::string::npos) << *zin;
                ASSERT_NE(themaB, std::string::npos) << *zin;
                // The theme of the first argument comes first, also in German, where the names
                // lead and the phrase follows.
                EXPECT_LT(themaA, themaB) << *zin;
                // The cast is needed because isupper is undefined for negative values, and a char
                // from UTF-8 text can be negative. The expected first letter is a plain ASCII
                // capital.
                EXPECT_TRUE(std::isupper(static_cast<unsigned char>(zin->front()))) << *zin;
            }
}

// The corrected Black Moon's theme stands on its own inside a sentence: it says which pain it
// means rather than pointing back to one the sentence never named.
TEST(DuidingAspectZinnen, TheCorrectedBlackMoonNamesThePainItSpeaksOf)
{
    EXPECT_EQ(D::PuntThema(P::ZwarteMaanGecorrigeerd, "nl"),
              "een fijnere laag van de pijn om niet gezien of gehoord te worden");
    EXPECT_EQ(D::PuntThema(P::ZwarteMaanGecorrigeerd, "en"), "a finer layer of the pain of going unseen or unheard");
    EXPECT_EQ(D::PuntThema(P::ZwarteMaanGecorrigeerd, "de"),
              "eine feinere Schicht des Schmerzes, nicht gesehen oder gehört zu werden");
    struct Taal {
        const char* code;
        const char* pijn;
        // Words that point back to something said before, such as "the same". The number differs
        // per language, hence a vector and not an array as in the test above.
        std::vector<const char*> terugwijzend;
    };
    const std::vector<Taal> talen = {
        {"nl", "pijn", {"diezelfde", "dezelfde", "datzelfde"}},
        {"en", "pain", {"that same", "the same", "this same"}},
        {"de", "Schmerz", {"desselben", "derselben", "dieselbe", "demselben"}},
        {"fr", "douleur", {"même"}},
    };
    for (const Taal& t : talen) {
        const std::string thema = D::PuntThema(P::ZwarteMaanGecorrigeerd, t.code);
        // Keeps the loop below meaningful: a theme that fell back to "een deel van jezelf"
        // contains none of the forbidden words either, but it does not name the pain.
        EXPECT_NE(thema.find(t.pijn), std::string::npos) << t.code << ": " << thema;
        for (const char* woord : t.terugwijzend)
            EXPECT_EQ(thema.find(woord), std::string::npos) << t.code << ": " << thema;
    }
    EXPECT_EQ(D::AspectZin(K::Geboortekaart, P::Venus, P::ZwarteMaanGecorrigeerd, A::Conjunctie, "nl"),
              "In je kaart vloeien Venus (wat je aantrekt en hoe je liefhebt) en de Gecorrigeerde Zwarte Maan (een "
              "fijnere laag van de pijn om niet gezien of gehoord te worden) samen tot één kracht.");
    // The narrative sentence leaves out the name of the point, so here the theme is all the reader
    // gets and has to be clear by itself.
    EXPECT_EQ(D::VerhaalAspectZin(K::ZonneReturn, P::ZwarteMaanGecorrigeerd, P::Mars, A::Kwadrant, "en"),
              "There is friction this year, just enough to get you moving: a finer layer of the pain of going unseen "
              "or unheard against your drive to act and the way you stand up for yourself.");
}

// These kinds are told by the aspect alone; the points play no part in the text.
TEST(DuidingAspectZinnen, HarmonicKindsHaveOneLineForEveryPair)
{
    EXPECT_EQ(D::HarmonischAspectTekst(A::Septiel, "nl"), "Septiel: lotsbestemming en een vleugje mystiek.");
    EXPECT_EQ(D::HarmonischAspectTekst(A::Septiel, "de"), "Septil: Schicksal und ein Hauch von Geheimnis.");
    EXPECT_EQ(D::HarmonischAspectTekst(A::Septiel, "fr"), "Septile\u00A0: destinée et une touche de mystère.");
    EXPECT_EQ(D::HarmonischAspectTekst(A::BiQuintiel, "en"), "Biquintile: refined talent that asks for recognition.");
    // An unknown code gives the Dutch line here too.
    EXPECT_EQ(D::HarmonischAspectTekst(A::Vigintiel, "xx"), "Vigintiel: subtiel, bijna onmerkbaar accent.");
    // A major and a minor kind: both are worded by AspectZin, so neither has a harmonic line.
    EXPECT_FALSE(D::HarmonischAspectTekst(A::Kwadrant, "nl").has_value());
    EXPECT_FALSE(D::HarmonischAspectTekst(A::SemiSextiel, "nl").has_value());
    const DuidingService service;
    // Two pairs without a common point, one of them with Ceres, which has no cell in the pair
    // table, still give the same text.
    EXPECT_EQ(service.AspectTekst(K::Geboortekaart, P::Zon, P::Maan, A::Noviel, "nl"),
              service.AspectTekst(K::Geboortekaart, P::Ceres, P::Pluto, A::Noviel, "nl"));
}

// The opening carries the aspect and the two themes follow after a colon. The word between the
// themes depends on the kind: "tegenover" for the square, "samen met" for the trine.
TEST(DuidingAspectZinnen, TheNarrativeSentenceSpeaksOfTheThemesOnly)
{
    EXPECT_EQ(D::VerhaalAspectZin(K::ZonneReturn, P::Mars, P::Saturnus, A::Kwadrant, "nl"),
              "Er zit dit jaar wrijving, precies genoeg om je in beweging te krijgen: je actiekracht en de manier "
              "waarop je opkomt voor jezelf tegenover je verantwoordelijkheidsgevoel en de grenzen die je stelt.");
    // The true node is told with the theme of the node, the direction in which you grow.
    EXPECT_EQ(D::VerhaalAspectZin(K::Geboortekaart, P::Venus, P::NoordknoopWaar, A::Trigon, "nl"),
              "Moeiteloos voel je het meestromen, alsof het nooit anders is geweest: wat je aantrekt en hoe je "
              "liefhebt samen met de richting waarin je groeit, voorbij het vertrouwde.");
    // For a minor kind the phrase itself becomes the opening, with a capital and without the
    // "Entre ... et ..." frame that AspectZin puts around it.
    EXPECT_EQ(D::VerhaalAspectZin(K::Geboortekaart, P::Mars, P::Vesta, A::SesquiKwadrant, "fr"),
              "Une tension persistante qui demande des ajustements répétés\u00A0: votre force d'action et votre "
              "manière de vous défendre, face à ce à quoi vous vous consacrez avec une attention sacrée.");
    EXPECT_EQ(D::VerhaalAspectZin(K::Transit, P::Maan, P::Zon, A::SemiSextiel, "nl"),
              "Er speelt een zachte aanpassing die om een kleine, bewuste stap vraagt: je gevoelsleven en behoefte "
              "aan geborgenheid tegenover je vitale kern en wil om te schijnen.");
    EXPECT_EQ(D::VerhaalAspectZin(K::Geboortekaart, P::Zon, P::Maan, A::SemiKwadrant, "en"),
              "A friction that spurs you to act, even if it feels uncomfortable: your vital core and your will to "
              "shine, set against your emotional life and your need for shelter.");
    // The same limits as in AspectZin: no major kind for a transit, and no harmonic kind for any
    // of the charts tried.
    EXPECT_FALSE(D::VerhaalAspectZin(K::Transit, P::Maan, P::Zon, A::Trigon, "nl").has_value());
    EXPECT_FALSE(D::VerhaalAspectZin(K::Geboortekaart, P::Maan, P::Zon, A::Quintiel, "nl").has_value());
}

// The fallback keeps a sentence complete for a point that has no entry, instead of leaving a gap
// where its name or theme belongs.
TEST(DuidingAspectZinnen, PointsOutsideTheTablesGetTheirMemberNameAndAPartOfYourself)
{
    EXPECT_EQ(D::PuntNaam(P::Zuidknoop, "nl"), "Zuidknoop");
    // The member name is not translated: English gets the same "Zuidknoop" as Dutch.
    EXPECT_EQ(D::PuntNaam(P::Zuidknoop, "en"), "Zuidknoop");
    EXPECT_EQ(D::PuntThema(P::Zuidknoop, "nl"), "een deel van jezelf");
    // The fallback theme also stays Dutch, even when French is asked for.
    EXPECT_EQ(D::PuntThema(P::Zuidknoop, "fr"), "een deel van jezelf");
    // Names from the table carry their article in small letters; a sentence that opens with such a
    // name raises the first letter itself.
    EXPECT_EQ(D::PuntNaam(P::Midhemel, "de"), "das Medium Coeli");
    EXPECT_EQ(D::PuntNaam(P::NachtPars, "fr"), "la Part d'Esprit");
}

// The pair table behind the report: one cell per unordered pair, nothing for a point outside it.
TEST(DuidingAspectZinnen, ThePairTextIsTheSameCellForBothOrders)
{
    const DuidingService service;
    const std::string zonMaan = "Zon en Maan vallen hier samen: wil en gevoel spreken met één stem, en wat je wilt en "
                                "wat je voelt trekken zelden tegen elkaar in.";
    // The text names the Sun first in both calls, because it is one stored cell and not a sentence
    // built from the arguments.
    EXPECT_EQ(service.AspectPaarTekst(K::Geboortekaart, P::Maan, P::Zon, A::Conjunctie, "nl"), zonMaan);
    EXPECT_EQ(service.AspectPaarTekst(K::Geboortekaart, P::Zon, P::Maan, A::Conjunctie, "nl"), zonMaan);
    // The English cell where the report is English; a code that is no report language gives the Dutch text.
    EXPECT_EQ(service.AspectPaarTekst(K::Geboortekaart, P::Maan, P::Zon, A::Conjunctie, "en"),
              "The Sun and Moon coincide in your chart: will and feeling speak with one voice, and what you want and "
              "what you feel rarely pull against each other.");
    // Codes have to match exactly: "en" above gives English, while "EN" and "en-GB" give Dutch.
    EXPECT_EQ(service.AspectPaarTekst(K::Geboortekaart, P::Zon, P::Maan, A::Conjunctie, "EN"), zonMaan);
    EXPECT_EQ(service.AspectPaarTekst(K::Geboortekaart, P::Zon, P::Maan, A::Conjunctie, "en-GB"), zonMaan);
    EXPECT_EQ(service.AspectPaarTekst(K::ZonneReturn, P::Jupiter, P::Ascendant, A::Trigon, "en"),
              "This year Jupiter gives your Ascendant a natural glow: your manner takes on something jovial and "
              "attractive that wins others over almost effortlessly.");
    // The solar return has its own cell for this pair, worded for the year, next to the birth
    // chart's text above.
    EXPECT_EQ(service.AspectPaarTekst(K::ZonneReturn, P::Maan, P::Zon, A::Conjunctie, "nl"),
              "Dit solaarjaar vallen Zon en Maan samen: wat je wilt en wat je voelt trekken dit jaar aan hetzelfde "
              "touw.");
    EXPECT_FALSE(service.AspectPaarTekst(K::Transit, P::Zon, P::Maan, A::Conjunctie, "nl").has_value());
    // For this table the true node is the mean node, so this would be a pair of a point with
    // itself, and that has no cell.
    EXPECT_FALSE(service.AspectPaarTekst(K::Geboortekaart, P::Knoop, P::NoordknoopWaar, A::Conjunctie, "nl"));
    // Ceres lies outside the pair table, although AspectZin does have a sentence for the Sun and
    // Ceres in a trine.
    EXPECT_FALSE(service.AspectPaarTekst(K::Geboortekaart, P::Zon, P::Ceres, A::Trigon, "nl").has_value());
    // Only the pair table is silent here: the minor kind between the Sun and Moon is worded by
    // AspectZin.
    EXPECT_FALSE(service.AspectPaarTekst(K::Geboortekaart, P::Zon, P::Maan, A::SemiSextiel, "nl").has_value());
    // The true node reads the mean node's cells.
    EXPECT_EQ(service.AspectPaarTekst(K::ZonneReturn, P::NoordknoopWaar, P::Zon, A::Trigon, "nl"),
              service.AspectPaarTekst(K::ZonneReturn, P::Zon, P::Knoop, A::Trigon, "nl"));
}

} // namespace
} // namespace vdv
