// The tradition histories of the rulership screens: the shape each topic has in every
// language, the option names the program prescribes, the empty entry for any other topic or
// language code, the typography of German and French, and the names of the astrologers as
// this program writes them.

#include "localization/geschiedenis/StromingsgeschiedenisTeksten.h"

#include "Catalogus.h"
#include "Termen.h"
#include "localization/LocalizationService.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace vdv {
namespace {

constexpr const char* kTalen[] = {"nl", "en", "de", "fr"};

struct Vorm {
    const char* onderwerp;
    std::size_t bronnen;
    std::size_t metAdres;
    std::vector<std::string> doelen;
    std::vector<std::string> optiesNl;
    std::vector<std::string> optiesEn;
};

const std::vector<Vorm>& Vormen()
{
    static const std::vector<Vorm> vormen = {
        {"Heerschap",
         6,
         2,
         {"Digniteiten", "Tijdsheren", "Archetypen"},
         {"Antiscion-recepties", "Receptie-sterkte-score"},
         {"Antiscion receptions", "Reception strength score"}},
        {"Digniteiten",
         6,
         0,
         {"Heerschap", "Tijdsheren"},
         {"Ibn Ezra bonus-modifiers", "Modern 7-punts Almuten (experimenteel)", "Indische decanaten (Drekkana)"},
         {"Ibn Ezra bonus modifiers", "Modern 7-point Almuten (experimental)", "Indian decanates (Drekkana)"}},
        {"Tijdsheren",
         7,
         2,
         {"Heerschap", "Digniteiten", "Archetypen"},
         {"Quadrant profecties (experimenteel)", "ZR Loosing of the Bond op L3/L4",
          "Decennials startingplanet sektelicht", "Hellenistische lots-set voor ZR (nog niet beschikbaar)"},
         {"Quadrant profections (experimental)", "ZR Loosing of the Bond at L3/L4",
          "Decennials starting planet sect light", "Hellenistic lot set for ZR (not yet available)"}},
        {"Archetypen",
         6,
         0,
         {"Heerschap", "Tijdsheren", "Digniteiten"},
         {"Buitenplaneten als heersers", "Pluto-polariteit (Jeffrey Wolf Green)", "Skipped Steps (Forrest)",
          "Planeten-knopen (Forrest)"},
         {"Outer planets as rulers", "Pluto polarity (Jeffrey Wolf Green)", "Skipped Steps (Forrest)",
          "Planetary nodes (Forrest)"}},
    };
    return vormen;
}

// Every text of an entry, with what it is, for the checks that read them all.
std::vector<std::pair<std::string, std::string>> Teksten(const StromingsgeschiedenisData& d)
{
    std::vector<std::pair<std::string, std::string>> t = {
        {"introduction", d.KorteIntroductie}, {"origin", d.OorsprongTekst}, {"evolution", d.EvolutieTekst}};
    for (std::size_t i = 0; i < d.Bronnen.size(); ++i) {
        const auto& b = d.Bronnen[i];
        const std::string w = "source " + std::to_string(i + 1);
        t.insert(t.end(), {{w + " title", b.Titel},
                           {w + " author", b.Auteur},
                           {w + " date", b.Jaartal},
                           {w + " description", b.KorteOmschrijving}});
    }
    for (std::size_t i = 0; i < d.Onderbouwingen.size(); ++i) {
        const auto& o = d.Onderbouwingen[i];
        const std::string w = "option " + std::to_string(i + 1);
        t.insert(t.end(), {{w + " name", o.ToggleNaam},
                           {w + " when", o.WanneerToegevoegd},
                           {w + " by", o.DoorWie},
                           {w + " rationale", o.Rationale},
                           {w + " objection", o.Tegenargument}});
    }
    for (std::size_t i = 0; i < d.CrossReferences.size(); ++i) {
        t.push_back({"cross-reference " + std::to_string(i + 1), d.CrossReferences[i].Tekst});
    }
    return t;
}

TEST(StromingsgeschiedenisTeksten, EachTopicHasItsShapeInEveryLanguage)
{
    for (const auto& v : Vormen()) {
        for (const char* taal : kTalen) {
            const std::string wat = std::string(v.onderwerp) + " " + taal;
            const auto d = StromingsgeschiedenisTeksten::VoorOnderwerp(v.onderwerp, taal);
            EXPECT_EQ(d.StreamSleutel, v.onderwerp) << wat;
            ASSERT_EQ(d.Bronnen.size(), v.bronnen) << wat;
            std::size_t metAdres = 0;
            for (const auto& b : d.Bronnen) {
                if (b.UrlIndienBeschikbaar.empty()) continue;
                ++metAdres;
                EXPECT_EQ(b.UrlIndienBeschikbaar.rfind("https://", 0), 0u) << wat << ": " << b.UrlIndienBeschikbaar;
            }
            EXPECT_EQ(metAdres, v.metAdres) << wat;
            ASSERT_EQ(d.Onderbouwingen.size(), v.optiesNl.size()) << wat;
            std::vector<std::string> doelen;
            for (const auto& c : d.CrossReferences) doelen.push_back(c.DoelScherm);
            EXPECT_EQ(doelen, v.doelen) << wat;
            for (const auto& [veld, tekst] : Teksten(d)) EXPECT_FALSE(tekst.empty()) << wat << ": " << veld;
        }
        const auto nl = StromingsgeschiedenisTeksten::VoorOnderwerp(v.onderwerp, "nl");
        const auto en = StromingsgeschiedenisTeksten::VoorOnderwerp(v.onderwerp, "en");
        for (std::size_t i = 0; i < v.optiesNl.size(); ++i) {
            EXPECT_EQ(nl.Onderbouwingen[i].ToggleNaam, v.optiesNl[i]) << v.onderwerp;
            EXPECT_EQ(en.Onderbouwingen[i].ToggleNaam, v.optiesEn[i]) << v.onderwerp;
        }
    }
}

// A cross-reference says what the other screen adds and ends with an arrow and that screen's
// title as the menu of the same language names it.
TEST(StromingsgeschiedenisTeksten, CrossReferencesEndWithTheTargetScreensTitle)
{
    const auto titel = [](const IAppStrings& s, const std::string& doel) -> std::string {
        if (doel == "Heerschap") return std::string(s.MenuHeerschap());
        if (doel == "Digniteiten") return std::string(s.MenuDigniteiten());
        if (doel == "Tijdsheren") return std::string(s.MenuTijdsheren());
        if (doel == "Archetypen") return std::string(s.MenuArchetypen());
        return "?";
    };
    for (const auto& v : Vormen()) {
        for (const char* taal : kTalen) {
            const IAppStrings& s = LocalizationService::StringsFor(taal);
            for (const auto& c : StromingsgeschiedenisTeksten::VoorOnderwerp(v.onderwerp, taal).CrossReferences) {
                const std::string slot = " \u2192 " + titel(s, c.DoelScherm);
                ASSERT_GT(c.Tekst.size(), slot.size()) << c.Tekst;
                EXPECT_EQ(c.Tekst.substr(c.Tekst.size() - slot.size()), slot) << taal << ": " << c.Tekst;
            }
        }
    }
}

// The four languages are written each on its own: no prose is left in another language, and
// German and French follow their typography.
TEST(StromingsgeschiedenisTeksten, EveryLanguageHasItsOwnProseAndTypography)
{
    for (const auto& v : Vormen()) {
        std::vector<std::vector<std::pair<std::string, std::string>>> perTaal;
        for (const char* taal : kTalen) {
            perTaal.push_back(Teksten(StromingsgeschiedenisTeksten::VoorOnderwerp(v.onderwerp, taal)));
            for (const auto& [veld, tekst] : perTaal.back()) {
                // A title cited in its own language keeps that language's punctuation.
                const bool vreemdeTitel =
                    veld.find("title") != std::string::npos && tekst.find(": ") != std::string::npos;
                if (vreemdeTitel) continue;
                for (const auto& f : catalogus::TypografieFouten(tekst, taal, false)) {
                    ADD_FAILURE() << v.onderwerp << " " << taal << " " << veld << ": " << f << "\n" << tekst;
                }
            }
        }
        for (std::size_t i = 0; i < perTaal[0].size(); ++i) {
            const std::string& veld = perTaal[0][i].first;
            // Titles, authors, plain years, option names and who added an option may be names
            // or numbers, the same in every language; the prose may not.
            const bool prosa =
                veld == "introduction" || veld == "origin" || veld == "evolution" ||
                veld.find("description") != std::string::npos || veld.find("rationale") != std::string::npos ||
                veld.find("objection") != std::string::npos || veld.find("cross-reference") != std::string::npos;
            if (!prosa) continue;
            std::set<std::string> teksten;
            for (const auto& t : perTaal) teksten.insert(t[i].second);
            EXPECT_EQ(teksten.size(), 4u) << v.onderwerp << " " << veld << ": " << perTaal[0][i].second;
        }
    }
}

// The histories use the terms of the term list of the catalogue, as every other text the
// program shows: one spelling per concept and language.
TEST(StromingsgeschiedenisTeksten, FollowTheTermList)
{
    const catalogus::Termenlijst termen =
        catalogus::LeesTermen(VDV_SOURCE_DIR "/src/localization/catalogue/referentie/termen.tsv");
    ASSERT_TRUE(termen.Fouten.empty());
    ASSERT_FALSE(termen.Regels.empty());
    for (const auto& v : Vormen())
        for (const char* taal : kTalen)
            for (const auto& [veld, tekst] : Teksten(StromingsgeschiedenisTeksten::VoorOnderwerp(v.onderwerp, taal)))
                for (const auto& f : catalogus::TermFouten(termen, tekst, taal))
                    ADD_FAILURE() << v.onderwerp << " " << taal << " " << veld << ": " << f << "\n" << tekst;
    // The check reads these texts: a forbidden spelling in one of them is found.
    EXPECT_FALSE(catalogus::TermFouten(termen, "Het Deel van Fortuin", "nl").empty());
}

// The astrologers carry their historical names, as the glossary and the history call them:
// Ptolemy as each language writes him, Dorotheus, Valens and Lilly; no made-up name stands in
// for any of them.
TEST(StromingsgeschiedenisTeksten, AstrologersCarryTheirHistoricalNames)
{
    const std::regex verzonnen(R"(Vezodovare|Doradedoz|Davuvi|Vazud|Rure Diziz|Zudozi)");
    for (const auto& v : Vormen()) {
        for (const char* taal : kTalen) {
            for (const auto& [veld, tekst] : Teksten(StromingsgeschiedenisTeksten::VoorOnderwerp(v.onderwerp, taal))) {
                const std::string wat = std::string(v.onderwerp) + " " + taal + " " + veld + ": " + tekst;
                EXPECT_FALSE(std::regex_search(tekst, verzonnen)) << wat;
            }
        }
    }
    struct Auteur {
        const char* onderwerp;
        const char* taal;
        std::size_t bron;
        const char* naam;
    };
    const Auteur auteurs[] = {
        {"Heerschap", "nl", 0, "Ptolemaeus"}, {"Heerschap", "en", 0, "Ptolemy"}, {"Heerschap", "de", 0, "Ptolemäus"},
        {"Heerschap", "fr", 0, "Ptolémée"},   {"Tijdsheren", "nl", 0, "Valens"}, {"Tijdsheren", "de", 2, "Dorotheos"},
        {"Tijdsheren", "fr", 2, "Dorothée"},
    };
    for (const auto& a : auteurs) {
        const auto d = StromingsgeschiedenisTeksten::VoorOnderwerp(a.onderwerp, a.taal);
        ASSERT_GT(d.Bronnen.size(), a.bron) << a.onderwerp << " " << a.taal;
        EXPECT_EQ(d.Bronnen[a.bron].Auteur, a.naam) << a.onderwerp << " " << a.taal;
    }
}

TEST(StromingsgeschiedenisTeksten, AnyOtherTopicOrCodeGivesTheEmptyEntry)
{
    struct Geval {
        const char* onderwerp;
        const char* code;
    };
    const Geval gevallen[] = {{"Uurhoek", "nl"},   {"Heerschap", "NL"}, {"Heerschap", ""},    {"Heerschap", "en-GB"},
                              {"heerschap", "nl"}, {"", "fr"},          {"Heerschap ", "de"}, {"Heerschap", "es"}};
    for (const auto& g : gevallen) {
        const auto d = StromingsgeschiedenisTeksten::VoorOnderwerp(g.onderwerp, g.code);
        const std::string wat = std::string("(") + g.onderwerp + ", " + g.code + ")";
        EXPECT_EQ(d.StreamSleutel, g.onderwerp) << wat;
        EXPECT_EQ(d.KorteIntroductie, "\u2014") << wat;
        EXPECT_EQ(d.OorsprongTekst, "\u2014") << wat;
        EXPECT_EQ(d.EvolutieTekst, "\u2014") << wat;
        EXPECT_TRUE(d.Bronnen.empty()) << wat;
        EXPECT_TRUE(d.Onderbouwingen.empty()) << wat;
        EXPECT_TRUE(d.CrossReferences.empty()) << wat;
    }
}

TEST(StromingsgeschiedenisTeksten, EveryCallBuildsANewEntry)
{
    const auto a = StromingsgeschiedenisTeksten::VoorOnderwerp("Heerschap", "en");
    const auto b = StromingsgeschiedenisTeksten::VoorOnderwerp("Heerschap", "en");
    EXPECT_NE(a.Bronnen, b.Bronnen); // lists compare by instance
    EXPECT_TRUE(a.Bronnen.ZelfdeInhoud(b.Bronnen));
    EXPECT_TRUE(a.CrossReferences.ZelfdeInhoud(b.CrossReferences));
    EXPECT_EQ(a.CrossReferences[0].DoelScherm, "Digniteiten");
}

} // namespace
} // namespace vdv
