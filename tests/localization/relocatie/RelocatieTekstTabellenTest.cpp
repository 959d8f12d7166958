// The explanation tables of the astrocartography lines and the local-space directions: which
// points and lines have a text in each language, the texts the program prescribes word for
// word, the composed names that stand in for a missing text, and the register and typography
// of each language.

#include "Catalogus.h"
#include "core/base/Enum.h"
#include "localization/LocalizationService.h"
#include "localization/relocatie/AstrocartografieLijnTeksten.h"
#include "localization/relocatie/LocalSpaceRichtingTeksten.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace vdv {
namespace {

// The four languages with tables of their own. The loops below run over this list, and the
// distinctness test expects four different texts per key, so a language added here changes that
// number as well.
constexpr const char* kTalen[] = {"nl", "en", "de", "fr"};

// Eleven points, each explained for the four line types: 11 x 4 gives the 44 rows the table test
// expects.
const std::vector<AstroPoint> kLijnPunten = {AstroPoint::Zon,      AstroPoint::Maan,   AstroPoint::Mercurius,
                                             AstroPoint::Venus,    AstroPoint::Mars,   AstroPoint::Jupiter,
                                             AstroPoint::Saturnus, AstroPoint::Uranus, AstroPoint::Neptunus,
                                             AstroPoint::Pluto,    AstroPoint::Chiron};
// The same eleven points plus Ceres, Pallas, Juno and Vesta, which makes 15. Those last four have
// a direction text but no line text, which is why Ceres can serve below as an example of a missing
// line.
const std::vector<AstroPoint> kRichtingPunten = {
    AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
    AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,    AstroPoint::Neptunus, AstroPoint::Pluto,
    AstroPoint::Chiron,  AstroPoint::Ceres,    AstroPoint::Pallas,    AstroPoint::Juno,     AstroPoint::Vesta};
constexpr LijnType kTypes[] = {LijnType::AC, LijnType::DC, LijnType::MC, LijnType::IC};

// LocalizationService is one instance shared by the whole test program, and LijnNaam, LijnTypeNaam
// and Omschrijving follow its current language. The fixture puts it on Dutch before and after each
// test, so a case that ends on another code, or stops early on an ASSERT, does not colour the next
// one.
class RelocatieTekstTabellen : public ::testing::Test {
protected:
    void SetUp() override { LocalizationService::Instance().SetLanguage("nl"); }
    void TearDown() override { LocalizationService::Instance().SetLanguage("nl"); }
};

// Sentences end in a full stop, question or exclamation mark followed by a space or the end.
int Zinnen(std::string_view tekst)
{
    int n = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        // Looking at the next character keeps a point inside a number such as 2.5 out of the
        // count, and "..." before a space counts once, for its last point. An abbreviation
        // followed by a space does count, so a text with "e.g. " in it comes out one sentence too
        // long.
        if ((c == '.' || c == '?' || c == '!') && (i + 1 == tekst.size() || tekst[i + 1] == ' ')) ++n;
    }
    return n;
}

// The reader is addressed as each language's screen does: "je" in Dutch, the polite "Sie" in
// German, "vous" in French; never the other form.
void ControleerAanspreekvorm(std::string_view taal, const std::string& tekst, const std::string& wat)
{
    struct Vorm {
        const char* taal;
        std::regex wel;
        std::regex niet;
    };
    // Static, so the patterns are compiled on the first call and not again for each text.
    // std::regex works byte by byte here, and in the default locale the bytes of an accented
    // letter are no word characters: a plain \b would find "tes" inside "êtes". The French pattern
    // therefore asks for the start of the text, a space or a bracket before the word. German asks
    // for capitals, because lower-case "sie" means she or they.
    static const Vorm vormen[] = {
        {"nl", std::regex(R"(\b([Jj]e|jij|jou|jouw|jezelf)\b)"), std::regex(R"(\b([Uu]|[Uu]w)\b)")},
        {"en", std::regex(R"(\b([Yy]ou|[Yy]our|yourself)\b)"), std::regex(R"(\b(thou|thee|thy)\b)")},
        {"de", std::regex(R"(\b(Sie|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihnen)\b)"),
         std::regex(R"(\b([Dd]u|[Dd]ich|[Dd]ir|[Dd]ein|[Dd]eine|[Dd]einen|[Dd]einem|[Dd]einer)\b)")},
        {"fr", std::regex(R"(\b([Vv]ous|[Vv]otre|[Vv]os)\b)"),
         std::regex(R"((^|[ (])([Tt]u|[Tt]oi|[Tt]on|[Tt]a|[Tt]es)\b|(^| )t')")},
    };
    for (const auto& v : vormen) {
        // Compares the characters, not the pointers, since taal is a string_view. A language
        // without a row in vormen passes unchecked, so a new language needs its own row here.
        if (taal != v.taal) continue;
        // A text has to pass both: at least one word of the right form somewhere, and not a single
        // one of the other form. A text that addresses nobody fails as well.
        EXPECT_TRUE(std::regex_search(tekst, v.wel)) << wat << " does not address the reader: " << tekst;
        EXPECT_FALSE(std::regex_search(tekst, v.niet)) << wat << " uses the other form of address: " << tekst;
    }
}

// The size and the lookups work together: 44 rows of which all 44 expected keys are found leaves
// no room for an extra key. The same goes for the 15 directions.
TEST_F(RelocatieTekstTabellen, EachLanguageExplainsTheSameFortyFourLinesAndFifteenDirections)
{
    for (const char* taal : kTalen) {
        const auto* lijnen = AstrocartografieLijnTeksten::TekstenVoorTaal(taal);
        const auto* richtingen = LocalSpaceRichtingTeksten::TekstenVoorTaal(taal);
        // ASSERT and not EXPECT, because the lines below dereference both pointers; a missing
        // table ends the test here with the language in the message.
        ASSERT_NE(lijnen, nullptr) << taal;
        ASSERT_NE(richtingen, nullptr) << taal;
        EXPECT_EQ(lijnen->size(), 44u) << taal;
        EXPECT_EQ(richtingen->size(), 15u) << taal;
        for (AstroPoint p : kLijnPunten) {
            for (LijnType l : kTypes) {
                const auto rij = lijnen->find({p, l});
                ASSERT_NE(rij, lijnen->end()) << taal << " " << NaamOfGetal(p) << " " << NaamOfGetal(l);
                // Line texts may run to one or two sentences, while the direction texts further
                // down have exactly three. A text without its closing mark comes out one short.
                const int zinnen = Zinnen(rij->second);
                EXPECT_TRUE(zinnen == 1 || zinnen == 2) << taal << ": " << rij->second;
            }
        }
        for (AstroPoint p : kRichtingPunten) {
            const auto rij = richtingen->find(p);
            ASSERT_NE(rij, richtingen->end()) << taal << " " << NaamOfGetal(p);
            EXPECT_EQ(Zinnen(rij->second), 3) << taal << ": " << rij->second;
        }
    }
    // The same table is handed out every time; codes are compared exactly.
    EXPECT_EQ(AstrocartografieLijnTeksten::TekstenVoorTaal("de"), AstrocartografieLijnTeksten::TekstenVoorTaal("de"));
    // Near misses of valid codes: capitals, a region suffix and a trailing space are not trimmed
    // or folded to a known language but give no table at all.
    for (const char* code : {"NL", "en-GB", "", "xx", "fr "}) {
        EXPECT_EQ(AstrocartografieLijnTeksten::TekstenVoorTaal(code), nullptr) << code;
        EXPECT_EQ(LocalSpaceRichtingTeksten::TekstenVoorTaal(code), nullptr) << code;
    }
}

// Each language holds a text of its own for every key: no row was left in another language.
TEST_F(RelocatieTekstTabellen, EveryTextIsWrittenInItsOwnLanguageAndRegister)
{
    for (const char* taal : kTalen) {
        for (const auto& [sleutel, tekst] : *AstrocartografieLijnTeksten::TekstenVoorTaal(taal)) {
            // The key is a pair of point and line type; naming both with the language lets a
            // failure be traced to one row of one table.
            const std::string wat =
                std::string(taal) + " line " + NaamOfGetal(sleutel.first) + " " + NaamOfGetal(sleutel.second);
            ControleerAanspreekvorm(taal, std::string(tekst), wat);
            // Each typographical fault becomes a failure of its own without stopping the loop, so
            // one run lists the faults of all rows.
            for (const auto& f : catalogus::TypografieFouten(tekst, taal, false)) ADD_FAILURE() << wat << ": " << f;
        }
        for (const auto& [punt, tekst] : *LocalSpaceRichtingTeksten::TekstenVoorTaal(taal)) {
            const std::string wat = std::string(taal) + " direction " + NaamOfGetal(punt);
            ControleerAanspreekvorm(taal, std::string(tekst), wat);
            for (const auto& f : catalogus::TypografieFouten(tekst, taal, false)) ADD_FAILURE() << wat << ": " << f;
        }
    }
    for (AstroPoint p : kLijnPunten) {
        for (LijnType l : kTypes) {
            // The set compares the views by content. If the German row were still a copy of the
            // English one, the set would hold 3 texts instead of 4. It catches identical texts
            // only; a row that differs by one letter counts as its own.
            std::set<std::string_view> teksten;
            for (const char* taal : kTalen)
                teksten.insert(AstrocartografieLijnTeksten::TekstenVoorTaal(taal)->at({p, l}));
            EXPECT_EQ(teksten.size(), 4u) << NaamOfGetal(p) << " " << NaamOfGetal(l);
        }
    }
    for (AstroPoint p : kRichtingPunten) {
        std::set<std::string_view> teksten;
        for (const char* taal : kTalen) teksten.insert(LocalSpaceRichtingTeksten::TekstenVoorTaal(taal)->at(p));
        EXPECT_EQ(teksten.size(), 4u) << NaamOfGetal(p);
    }
    // The checks above do catch a French text with a plain space before its semicolon.
    EXPECT_FALSE(catalogus::TypografieFouten("Un lieu puissant ; la reconnaissance.", "fr", false).empty());
}

// Compared character for character, so a changed comma in one of these rows fails. Only Dutch and
// English are held to a fixed wording here; the German and French texts are covered by the general
// checks above.
TEST_F(RelocatieTekstTabellen, TheSunsTextsReadAsThePrescribedOnes)
{
    struct Geval {
        const char* taal;
        LijnType type;
        const char* tekst;
    };
    const Geval lijnen[] = {
        {"nl", LijnType::AC,
         "Je persoonlijkheid straalt hier extra sterk. Je wordt opgemerkt, voelt je vitaal en kunt je ware zelf "
         "laten zien."},
        {"nl", LijnType::DC,
         "Relaties staan hier centraal. Je trekt sterke, zelfbewuste mensen aan die je spiegel zijn."},
        {"nl", LijnType::MC,
         "Een krachtige locatie voor carrière en reputatie. Je wordt gezien als autoriteit; erkenning ligt binnen "
         "bereik."},
        {"nl", LijnType::IC,
         "Hier voel je je thuis in de diepste zin. Gezin, wortels en innerlijke trots krijgen een warm fundament."},
        {"en", LijnType::AC,
         "Your personality shines especially brightly here. People notice you, you feel full of life, and you can "
         "show who you really are."},
        {"en", LijnType::DC,
         "Relationships take centre stage here. You attract strong, self-assured people who act as your mirror."},
        {"en", LijnType::MC,
         "A powerful place for career and reputation. People see you as an authority, and recognition is within "
         "reach."},
        {"en", LijnType::IC,
         "Here you feel at home in the deepest sense. Family, roots and inner pride rest on a warm foundation."},
    };
    for (const auto& g : lijnen) {
        // LijnNaam takes no language argument, so the service has to be switched before each call.
        LocalizationService::Instance().SetLanguage(g.taal);
        EXPECT_EQ(AstrocartografieLijnTeksten::LijnNaam(AstroPoint::Zon, g.type), g.tekst) << g.taal;
    }
    // The loop ends on an English row; without this switch the Dutch direction text would be
    // compared with the English one.
    LocalizationService::Instance().SetLanguage("nl");
    EXPECT_EQ(LocalSpaceRichtingTeksten::Omschrijving(AstroPoint::Zon),
              "De richting van de Zon activeert vitaliteit, zelfexpressie en zichtbaarheid. Bewegen of werken in deze "
              "richting versterkt je identiteit en trekt erkenning aan. Ideaal voor je werkplek of een vaste route die "
              "je dagelijks volgt.");
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(LocalSpaceRichtingTeksten::Omschrijving(AstroPoint::Zon),
              "The Sun's direction activates vitality, self-expression and visibility. Moving or working in this "
              "direction strengthens your sense of identity and draws recognition. Ideal for your workplace or a fixed "
              "route you follow every day.");
}

// A line without a text of its own gets the point's and the line type's names in the pattern
// of the language code; any code but the four takes the Dutch pattern and Dutch names, even
// for a point the Dutch table explains.
TEST_F(RelocatieTekstTabellen, AMissingLineTextBecomesTheLinesNameInTheLanguagesPattern)
{
    struct Geval {
        const char* code;
        AstroPoint punt;
        LijnType type;
        const char* verwacht;
    };
    // The names follow the language as well as the pattern: IC becomes FC in French, and the
    // French colon has a no-break space before it. "xx" with the Sun shows that an unknown code is
    // not simply read as "nl", for then the full Dutch text of the Sun's AC line would come back
    // instead of its name. "EN" shows that capitals make a code unknown.
    const Geval gevallen[] = {
        {"en", AstroPoint::Ceres, LijnType::MC, "Ceres MC (Midheaven) line"},
        {"de", AstroPoint::Ceres, LijnType::MC, "Ceres-MC (Medium Coeli)-Linie"},
        {"fr", AstroPoint::Ceres, LijnType::MC, "Cérès\u00A0: ligne MC (Milieu du Ciel)"},
        {"nl", AstroPoint::Ceres, LijnType::MC, "Ceres MC (Midhemel)-lijn"},
        {"nl", AstroPoint::Ceres, LijnType::AC, "Ceres AC (Ascendant)-lijn"},
        {"fr", AstroPoint::Vertex, LijnType::IC, "Vertex\u00A0: ligne FC (Fond du Ciel)"},
        {"de", AstroPoint::ParsFortunae, LijnType::DC, "Glückspunkt-DC (Deszendent)-Linie"},
        {"xx", AstroPoint::Zon, LijnType::AC, "Zon AC (Ascendant)-lijn"},
        {"EN", AstroPoint::Maan, LijnType::IC, "Maan IC (Imum Coeli)-lijn"},
    };
    for (const auto& g : gevallen) {
        LocalizationService::Instance().SetLanguage(g.code);
        EXPECT_EQ(AstrocartografieLijnTeksten::LijnNaam(g.punt, g.type), g.verwacht) << g.code;
    }
    // Needed because the loop leaves the service on "EN", which would give Dutch names.
    LocalizationService::Instance().SetLanguage("de");
    EXPECT_EQ(AstrocartografieLijnTeksten::LijnTypeNaam(LijnType::AC), "AC (Aszendent)");
    // A value outside the four line types is written as its number. Mars has a German text for
    // each real type but none for 7, so LijnNaam falls back to the pattern and puts that number in
    // it: "Mars-7-Linie".
    EXPECT_EQ(AstrocartografieLijnTeksten::LijnTypeNaam(static_cast<LijnType>(7)), "7");
    EXPECT_EQ(AstrocartografieLijnTeksten::LijnNaam(AstroPoint::Mars, static_cast<LijnType>(7)), "Mars-7-Linie");
}

// Unlike a line, a direction has no pattern around the name, so the result is the bare name in the
// current language.
TEST_F(RelocatieTekstTabellen, AMissingDirectionTextIsJustThePointsName)
{
    struct Geval {
        const char* code;
        AstroPoint punt;
        const char* verwacht;
    };
    // Priapus and the Part of Fortune are in none of the direction tables. The Sun is in all four,
    // yet under "xx" only its Dutch name comes back: the Dutch text does not stand in for an
    // unknown language.
    const Geval gevallen[] = {
        {"nl", AstroPoint::Priapus, "Priapus"},
        {"fr", AstroPoint::Priapus, "Priape"},
        {"en", AstroPoint::ParsFortunae, "Part of Fortune"},
        {"xx", AstroPoint::Zon, "Zon"},
        {"", AstroPoint::Vesta, "Vesta"},
    };
    for (const auto& g : gevallen) {
        LocalizationService::Instance().SetLanguage(g.code);
        EXPECT_EQ(LocalSpaceRichtingTeksten::Omschrijving(g.punt), g.verwacht) << g.code;
    }
}

} // namespace
} // namespace vdv
