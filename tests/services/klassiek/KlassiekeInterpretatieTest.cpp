// The classical explanatory texts: the language choice, the word tables with their
// defaults, the Dutch and English sentences as written, and the French spacing.
#include "services/klassiek/KlassiekeInterpretatieService.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using K = KlassiekeInterpretatieService;
using P = AstroPoint;
using Z = Zodiac;

// The codes that have texts of their own. The loops below run over this list, so a language added
// here is checked for table rows at once, while the sentence comparison further down names its
// languages itself.
const char* const Talen[] = {"nl", "en", "de", "fr"};

// Walks the word lookups through three kinds of input: a known language, a language code that
// falls back to Dutch, and an enum value or house number outside its table.
TEST(KlassiekeInterpretatie, LanguageChoiceAndWords)
{
    EXPECT_EQ(K::PlaneetNaam(P::Saturnus, "en"), "Saturn");
    EXPECT_EQ(K::PlaneetNaam(P::Saturnus, "de"), "Saturn");
    EXPECT_EQ(K::PlaneetNaam(P::Saturnus, "fr"), "Saturne");
    EXPECT_EQ(K::PlaneetNaam(P::Venus, "fr"), "Vénus");
    EXPECT_EQ(K::PlaneetNaam(P::Pluto, "fr"), "Pluton");
    EXPECT_EQ(K::PlaneetNaam(P::Saturnus, "nl"), "Saturnus");
    // The code must match exactly. Another language, capitals, a region suffix or an empty string
    // all end at the Dutch name, so "en-GB" gives "Saturnus" and not "Saturn".
    EXPECT_EQ(K::PlaneetNaam(P::Saturnus, "es"), "Saturnus");
    EXPECT_EQ(K::PlaneetNaam(P::Saturnus, "EN"), "Saturnus");
    EXPECT_EQ(K::PlaneetNaam(P::Saturnus, "en-GB"), "Saturnus");
    EXPECT_EQ(K::PlaneetNaam(P::Saturnus, ""), "Saturnus");
    EXPECT_EQ(K::TekenNaam(Z::Tweelingen, "en"), "Gemini");
    EXPECT_EQ(K::TekenNaam(Z::Tweelingen, "it"), "Tweelingen");
    EXPECT_EQ(K::TekenNaam(Z::Steenbok, "de"), "Steinbock");
    EXPECT_EQ(K::TekenNaam(Z::Weegschaal, "fr"), "Balance");
    // The signs count from 0 to 11, so 12 is one past Pisces. An unknown sign comes back as its
    // number in digits, whatever the language.
    EXPECT_EQ(K::TekenNaam(static_cast<Z>(12), "fr"), "12");
    EXPECT_EQ(K::HuisBetekenis(7, "en"), "partnership");
    EXPECT_EQ(K::ReleasingThema(Z::Vissen, "nl"), "terugtrekking, verborgen zaken, spiritueel werk, afsluitingen");
    // Unlike a sign name, an unknown theme falls back to a general phrase that is itself
    // translated. The loop below uses that phrase to recognise a missing row.
    EXPECT_EQ(K::ReleasingThema(static_cast<Z>(-1), "en"), "general releasing themes");
    EXPECT_EQ(K::ReleasingThema(static_cast<Z>(-1), "nl"), "algemene releasing-thema's");
    for (const char* taal : Talen) {
        EXPECT_EQ(K::PlaneetNaam(P::Chiron, taal), "Chiron");
        EXPECT_EQ(K::TekenKwaliteit(static_cast<Z>(13), taal), "—");
        // A point can have a name and still lack a principle: Chiron keeps its name in the four
        // languages but gets the dash here.
        EXPECT_EQ(K::PlaneetPrincipe(P::Chiron, taal), "—");
        // Every row of every table has its own text.
        for (int i = 0; i < 12; ++i) {
            // Houses count from 1 and signs from 0, hence i + 1 here and plain i in the sign
            // lookups.
            EXPECT_FALSE(K::HuisBetekenis(i + 1, taal).empty());
            EXPECT_FALSE(K::TekenKwaliteit(static_cast<Z>(i), taal).empty());
            // A missing row would still return text, namely the general phrase, so the theme is
            // compared with the fallback of the same language instead of being tested for
            // emptiness.
            EXPECT_NE(K::ReleasingThema(static_cast<Z>(i), taal), K::ReleasingThema(static_cast<Z>(-1), taal));
            // The fallback for a sign name is its number, so getting "3" for sign 3 would mean
            // that the row is missing.
            EXPECT_NE(K::TekenNaam(static_cast<Z>(i), taal), std::to_string(i));
        }
        for (int p = 0; p <= 9; ++p) EXPECT_NE(K::PlaneetPrincipe(static_cast<P>(p), taal), "—");
    }
    // House numbers outside 1 to 12, on either side, keep their number behind the translated word
    // for house.
    EXPECT_EQ(K::HuisBetekenis(13, "nl"), "huis 13");
    EXPECT_EQ(K::HuisBetekenis(13, "en"), "house 13");
    EXPECT_EQ(K::HuisBetekenis(0, "de"), "Haus 0");
    EXPECT_EQ(K::HuisBetekenis(0, "fr"), "maison 0");
}

// Where the whole text is fixed it is compared in full. Elsewhere rfind(prefix, 0) == 0 serves as
// a starts-with test: searching backwards from position 0 it can match only at the start, so the
// wording after the prefix stays free.
TEST(KlassiekeInterpretatie, SentencesInDutchAndEnglish)
{
    const K s;
    EXPECT_EQ(s.InterpreteerHuisHeerser(7, P::Venus, Z::Stier, 8, "nl"),
              "Huis 7 (partnerschap) wordt geregeerd door Venus, geplaatst in Stier (Huis 8).\n"
              "Principe van Venus: schoonheid, liefde, harmonie, genot\n"
              "In Stier: standvastigheid, zintuiglijk genot, uithoudingsvermogen\n"
              "Plaatsing in Huis 8: transformatie, erfenis wordt het uitingsgebied.");
    // House 13 has no meaning in the table, so the fallback of HuisBetekenis lands between the
    // brackets and the number appears twice.
    EXPECT_EQ(s.InterpreteerHuisHeerser(13, P::Mars, Z::Ram, 1, "en"),
              "House 13 (house 13) is ruled by Mars, placed in Aries (House 1).\n"
              "Mars principle: action, drive, conflict, physical energy\n"
              "In Aries: initiative, courage, pioneering energy\n"
              "Placement in House 1: identity, body becomes the domain of expression.");
    // Receptions take both names and the dignity as ready text and insert them as given, so the
    // caller supplies them in the right language: "Domicilie" here, "Domicile" in the English
    // call.
    EXPECT_EQ(s.InterpreteerReceptie("Mars", "Venus", "Domicilie", false, "nl"),
              "Partiële receptie: Mars is waardig in het domein van Venus (Domicilie), een eenzijdige "
              "hulpbron-uitwisseling.");
    EXPECT_EQ(
        s.InterpreteerReceptie("Mars", "Venus", "Domicile", true, "en")
            .rfind(
                "Mutual reception between Mars and Venus (Domicile): each planet is dignified in the other's domain, "
                "forming a powerful bond of support and exchange. (",
                0),
        0u);
    // Zero is written with a plus sign, as "+0"; the bonification text below does the same.
    EXPECT_EQ(s.InterpreteerHuisAlmuten(10, P::Zon, 0, "nl")
                  .rfind("De almuten van Huis 10 (carrière, reputatie) is Zon (score: +0).\nDe almuten is", 0),
              0u);
    EXPECT_EQ(s.InterpreteerAlmutenFiguris(P::Jupiter, 23, "en"),
              "Almuten Figuris: Jupiter (total score: +23).\n"
              "Jupiter holds the highest cumulative essential dignity across the major significators of this chart — "
              "the overall chart ruler per Ibn Ezra.");
    // With both flags on, the bond remark follows the theme on the same line and the active remark
    // takes a new line. With both off, as in the next check, the bond remark disappears and the
    // second line says inactive.
    EXPECT_EQ(
        s.InterpreteerReleasingPeriode(Z::Steenbok, P::Saturnus, true, true, "en"),
        "Capricorn period (ruler: Saturn): career peak, authority, reputation, public roles ⚠ Loosing of the Bond: "
        "activating — crisis, opportunity or major life transition.\n⚡ Currently active period.");
    EXPECT_EQ(s.InterpreteerReleasingPeriode(Z::Ram, P::Mars, false, false, "nl"),
              "Periode Ram (heerser: Mars): nieuwe beginnen, frisse impulsen, daadkrachtig handelen\n"
              "Inactief — onderdeel van de bredere releasingcyclus.");
    EXPECT_EQ(
        s.InterpreteerSect(P::Jupiter, false, true, false, "nl")
            .rfind("Jupiter is in sekte in deze nacht-kaart — werkt met meer gemak en gunstige uitdrukking. (", 0),
        0u);
    // Hayyiz wins over in or out of sect and the sect of the chart.
    EXPECT_EQ(s.InterpreteerSect(P::Saturnus, true, false, true, "en"),
              s.InterpreteerSect(P::Saturnus, false, true, true, "en"));
    EXPECT_EQ(s.InterpreteerSect(P::Saturnus, true, false, true, "en")
                  .rfind("Saturn is in Hayyiz — in full sect harmony, elevated in condition. (", 0),
              0u);
    // Zero falls on the benefic side: only a score below 0 gives the malefic sentence.
    EXPECT_EQ(s.InterpreteerBonificatie(P::Venus, 0, "nl"),
              "Venus is netto-benefisch (score: +0): meer planeten ondersteunen dan schaden — gunstig voor de "
              "betekenissen van Venus.");
    EXPECT_EQ(
        s.InterpreteerBonificatie(P::Mars, -3, "en")
            .rfind(
                "Mars is net-malefic (score: -3): more planets harm than support it — challenges likely in the domains "
                "of Mars. (",
                0),
        0u);
    // Combust and retrograde: only the first remark; no condition: the kind alone.
    EXPECT_EQ(s.InterpreteerHuisSoort(P::Mars, HuisType::Cadent, 12, false, true, true, false, false, false, -8, "en"),
              "Mars in House 12 (cadent — combust (−5)).\naction, drive, conflict, physical energy Score: -8.");
    EXPECT_EQ(s.InterpreteerHuisSoort(P::Zon, HuisType::Hoekig, 10, false, false, false, false, false, false, 5, "nl"),
              "Zon in Huis 10 (hoekig).\nvitaliteit, autoriteit, wil, identiteit Score: +5.");
}

TEST(KlassiekeInterpretatie, GermanAndFrench)
{
    const K s;
    const std::string haus = s.InterpreteerHuisHeerser(7, P::Venus, Z::Stier, 8, "de");
    EXPECT_EQ(haus.rfind("Haus 7 (Partnerschaft) wird von Venus regiert, im Stier stehend (Haus 8).", 0), 0u) << haus;
    // The sign takes its article and case: Mars in den Fischen, not in Fische.
    const std::string fische = s.InterpreteerHuisHeerser(1, P::Mars, Z::Vissen, 12, "de");
    EXPECT_NE(fische.find("regiert, in den Fischen stehend (Haus 12)"), std::string::npos) << fische;
    EXPECT_NE(fische.find("\nIn den Fischen: "), std::string::npos) << fische;
    // German has three forms to cover: "im" for Stier, "in der" for the feminine Waage and "in
    // den" for the plural Fische. At the start of a line the preposition takes a capital.
    EXPECT_NE(s.InterpreteerHuisHeerser(7, P::Venus, Z::Weegschaal, 7, "de").find("\nIn der Waage: "),
              std::string::npos);
    EXPECT_EQ(s.InterpreteerReleasingPeriode(Z::Ram, P::Mars, false, false, "fr").rfind("Période Bélier", 0), 0u);
    EXPECT_EQ(s.InterpreteerReleasingPeriode(Z::Ram, P::Mars, false, false, "de").rfind("Periode Widder", 0), 0u);
    EXPECT_NE(s.InterpreteerHuisAlmuten(1, P::Mars, 4, "fr").find("score\u00A0: +4"), std::string::npos);

    // Every sentence in every language, with all their variants: the same number of
    // line breaks as the Dutch one, and in French a no-break space before every ":" and
    // ";", never a plain one.
    const auto zinnen = [&](const char* taal) {
        // The order of these 21 sentences is the same for each language, so an index points to the
        // same sentence and variant in two lists. The comparison with Dutch below depends on that.
        std::vector<std::string> z;
        z.push_back(s.InterpreteerHuisHeerser(4, P::Maan, Z::Kreeft, 4, taal));
        z.push_back(s.InterpreteerReceptie("A", "B", "x", true, taal));
        z.push_back(s.InterpreteerReceptie("A", "B", "x", false, taal));
        z.push_back(s.InterpreteerHuisAlmuten(3, P::Mercurius, 2, taal));
        z.push_back(s.InterpreteerAlmutenFiguris(P::Zon, 30, taal));
        z.push_back(s.InterpreteerReleasingPeriode(Z::Leeuw, P::Zon, true, true, taal));
        z.push_back(s.InterpreteerReleasingPeriode(Z::Leeuw, P::Zon, false, false, taal));
        for (bool dag : {true, false}) {
            z.push_back(s.InterpreteerSect(P::Mars, dag, true, false, taal));
            z.push_back(s.InterpreteerSect(P::Mars, dag, false, false, taal));
        }
        // One Hayyiz sentence is enough, because the day and sect flags do not change it.
        z.push_back(s.InterpreteerSect(P::Mars, true, true, true, taal));
        z.push_back(s.InterpreteerBonificatie(P::Venus, 2, taal));
        z.push_back(s.InterpreteerBonificatie(P::Venus, -2, taal));
        // Rounds 0 to 5 switch on one condition each. Round 6 leaves them all off, for the
        // sentence with the house kind alone, and the guard keeps it from writing past the six
        // flags.
        for (int i = 0; i < 7; ++i) {
            bool c[6] = {};
            if (i < 6) c[i] = true;
            z.push_back(
                s.InterpreteerHuisSoort(P::Venus, HuisType::Cadent, 6, c[0], c[1], c[2], c[3], c[4], c[5], 1, taal));
        }
        return z;
    };
    const auto nl = zinnen("nl");
    for (const char* taal : {"en", "de", "fr"}) {
        const auto z = zinnen(taal);
        // This must stop the test on a mismatch, since the loop below indexes nl with positions
        // from z.
        ASSERT_EQ(z.size(), nl.size());
        for (std::size_t i = 0; i < z.size(); ++i) {
            EXPECT_EQ(std::count(z[i].begin(), z[i].end(), '\n'), std::count(nl[i].begin(), nl[i].end(), '\n'))
                << taal << ": " << z[i];
            // A language without its own sentence could fall back to Dutch, as the word lookups
            // do. The line breaks would then match perfectly, and only this check would notice.
            EXPECT_NE(z[i], nl[i]) << taal;
        }
    }
    for (const auto& zin : zinnen("fr")) {
        for (std::size_t i = 0; i < zin.size(); ++i) {
            // Comparing single bytes is enough: in UTF-8 the bytes of an accented letter or a dash
            // are never equal to an ASCII colon or semicolon.
            if (zin[i] != ':' && zin[i] != ';') continue;
            // With i below 2 the unsigned subtraction on the next line would wrap around and
            // substr would throw.
            ASSERT_GE(i, 2u);
            EXPECT_EQ(zin.substr(i - 2, 2), "\u00A0") << zin;
        }
    }
}

} // namespace
} // namespace vdv
