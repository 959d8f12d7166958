// The rules that keep the glossary and the history whole in every language: sentences counted
// as a reader counts them, no paragraph that stops on a colon or a semicolon, and no language
// that says a sentence or more less than the English.

#include "Controle.h"
#include "Termen.h"

#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

// The counts are by hand: read each text and count its sentences.
TEST(NaslagRegels, CountsSentencesAsAReaderDoes)
{
    struct Geval {
        const char* taal;
        const char* tekst;
        int zinnen;
    };
    const Geval gevallen[] = {
        {"en", "One ends here. Does the second? It does!", 3},
        {"en", "Valens wrote later, e.g. in Alexandria, as J. Carteret says. The 1690s. Then Ptolemy's. End", 4},
        // A heading is not a sentence, nor are the references under the sources heading.
        {"en", "#Use:\nOne. Two.\n\n#Sources\nA. Author, A Book (Press, 1990)\nB. Other, Title (Press, 2001)", 2},
        // German ordinals: "14. März", "im 2. Jahrhundert v. Chr." ends a sentence before a capital.
        {"de", "Er wurde am 14. März 1879 geboren. Er starb 1955.", 2},
        {"de", "Das war im 2. Jahrhundert v. Chr. Danach kam Ptolemäus, z. B. mit der Tetrabiblos.", 2},
        {"de", "Saturn 30 Monate, Mond 25. Das ergibt genau 129.", 2},
        // A roman numeral ends a French sentence; a quotation with its own question mark does not.
        {"fr", "La profession relève de la X. L'argent du partenaire est la VIII.", 2},
        {"fr", "Il demande «\u00A0Pourquoi\u00A0?\u00A0» sans attendre de réponse.", 1},
        {"nl", "Het staat in het Engels, bijv. bij Lilly. Daarna volgt de rest", 2},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(naslag::Zinnen(g.tekst, g.taal), g.zinnen) << g.taal << ": " << g.tekst;
}

naslag::Naslag EenBegrip(const std::array<std::string, 4>& teksten)
{
    naslag::Naslag n;
    for (std::size_t t = 0; t < 4; ++t) {
        naslag::Begrip b;
        b.Term = "Term";
        b.Trefwoorden = {"een", "twee"};
        b.Onderwerpen = {{"Titel", teksten[t], 3}};
        b.Bestand = "begrippen/" + std::string(naslag::kTalen[t]) + "/1.txt";
        b.Regel = 2;
        n.Begrippen[t] = {b};
    }
    return n;
}

std::string Fouten(const naslag::Naslag& n)
{
    const auto termen = catalogus::LeesTermenUitTekst("begrip\ttaal\tterm\tniet\tbehalve\n");
    naslag::Grenzen g;
    g.Begrippen = 1;
    g.BeginMetKop.clear();
    std::string uit;
    for (const auto& f : naslag::Controleer(n, termen, g).Fouten) uit += f.Plaats + ": " + f.Tekst + "\n";
    return uit;
}

TEST(NaslagRegels, RefusesATopicThatStopsShortOrDropsSentences)
{
    const std::string en =
        "The true point strays far from the mean one. Critics point out that the swings come from the "
        "method. They do not come from a visible motion. The wheel shows it.";
    // Whole in every language: no fault of these two rules.
    auto heel = Fouten(EenBegrip({"Het ware punt wijkt ver af. Critici wijzen op de methode. Het is geen zichtbare "
                                  "beweging. Het wiel toont het.",
                                  en,
                                  "Der wahre Punkt weicht weit ab. Kritiker verweisen auf die Methode. Es ist keine "
                                  "sichtbare Bewegung. Das Rad zeigt ihn.",
                                  "Le point vrai s'écarte loin. Les critiques invoquent la méthode. Ce n'est pas un "
                                  "mouvement visible. La roue le montre."}));
    EXPECT_EQ(heel.find("stops on"), std::string::npos) << heel;
    EXPECT_EQ(heel.find("sentences, English has"), std::string::npos) << heel;

    // One sentence joined into another passes; a paragraph broken off on a colon, or on a
    // semicolon, and a topic two sentences short do not.
    const auto fouten = Fouten(EenBegrip({"Het ware punt wijkt ver af. Critici wijzen op de methode, niet op een "
                                          "zichtbare beweging. Het wiel toont het.",
                                          en, "Der wahre Punkt weicht weit ab. Kritiker halten entgegen:",
                                          "Le point vrai s'écarte loin. Les critiques invoquent la méthode\u00A0; Ce "
                                          "n'est pas un mouvement visible. La roue le montre\u00A0;"}));
    EXPECT_EQ(fouten.find("begrippen/nl/1.txt:3: term 1 'Term' topic 1 (nl)"), std::string::npos) << fouten;
    EXPECT_NE(fouten.find("begrippen/de/1.txt:3: term 1 'Term' topic 1: a paragraph stops on ':'"), std::string::npos)
        << fouten;
    EXPECT_NE(fouten.find("begrippen/de/1.txt:3: term 1 'Term' topic 1 (de): 2 sentences, English has 4"),
              std::string::npos)
        << fouten;
    EXPECT_NE(fouten.find("begrippen/fr/1.txt:3: term 1 'Term' topic 1: a paragraph stops on ';'"), std::string::npos)
        << fouten;
}

} // namespace
} // namespace vdv
