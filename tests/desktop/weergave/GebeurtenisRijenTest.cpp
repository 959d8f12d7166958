// The rows of the transit, ingress and directions tables: direction and retrograde marks,
// the signed transit orb in the culture given and the texts of a primary direction in the current language.
#include "desktop/weergave/GebeurtenisRijen.h"

#include "desktop/support/QtAfdruk.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/PrimaireDirectieWeergaveRij.h"
#include "localization/LocalizationService.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

// Builds the display rows for transits, sign and house ingresses and primary directions, and
// compares their ready-made texts with literal strings. Transit fills in one fixed Saturn square
// Sun, so a case states just the orb, the flag and, where it matters, the culture. Transit rows
// get their culture as an argument, while direction rows get the string table of the language set
// at the start of their test.
TransitRij Transit(double orb, bool ingaand, const Cultuur& cultuur = Cultuur::Voor("nl-NL"))
{
    return TransitRij(QStringLiteral("1-1-2027 12:00"), QStringLiteral("Saturnus"), QStringLiteral("♄"),
                      QStringLiteral("Vierkant"), QStringLiteral("□"), QStringLiteral("Zon"), QStringLiteral("☉"), orb,
                      ingaand, AstroPoint::Saturnus, AstroPoint::Zon, DateTimeOffset(), AspectType::Kwadrant, cultuur);
}

TEST(GebeurtenisRijenTest, TheTransitOrbKeepsItsSignAndTheMarksFollowTheFlags)
{
    // The culture given, whatever the current one.
    test::Taal de("de");
    // The current language is German, so a row that used it would write a comma; the point shows
    // that the argument decides.
    EXPECT_EQ(Transit(-0.5, true, Cultuur::Voor("en-GB")).Orb, QStringLiteral("-0.50\u00B0"));
    const TransitRij ingaand = Transit(1.234, true);
    // Two decimals, so 1.234 becomes 1,23, and a positive orb gets no plus sign.
    EXPECT_EQ(ingaand.Orb, QStringLiteral("1,23\u00B0"));
    EXPECT_EQ(ingaand.Richting, QStringLiteral("\u2197"));
    EXPECT_EQ(Transit(-1.234, false).Richting, QStringLiteral("\u2198"));
    EXPECT_EQ(ingaand.TransietLabel, QStringLiteral("Saturnus"));

    const auto ingres = [](bool retro) {
        // The fifth and seventh arguments are both sign names; giving them different values lets
        // the NaarTekenNaam check catch a swap.
        return IngresRij({}, {}, {}, {}, QStringLiteral("Stier"), {}, QStringLiteral("Ram"), retro);
    };
    // Direct motion has no mark. QString compares null and empty as equal, so either passes.
    EXPECT_EQ(ingres(false).Richting, QString());
    EXPECT_EQ(ingres(true).Richting, QStringLiteral("\u211E"));
    EXPECT_EQ(ingres(true).NaarTekenNaam, QStringLiteral("Ram"));
    EXPECT_EQ(HuisIngresRij({}, {}, {}, QStringLiteral("11"), QStringLiteral("12"), {}, false).Richting, QString());
    EXPECT_EQ(HuisIngresRij({}, {}, {}, QStringLiteral("12"), QStringLiteral("11"), {}, true).Richting,
              QStringLiteral("\u211E"));
}

TEST(PrimaireDirectieWeergaveRijTest, TextsOfADirection)
{
    test::Taal en("en");
    const IAppStrings& t = LocalizationService::Instance().Strings();
    PrimaireDirectieRij r;
    r.PromissorPunt = AstroPoint::Mars;
    r.SignificatorPunt = AstroPoint::Ascendant;
    r.AspectType = AspectType::Kwadrant;
    r.Kant = AspectKant::Dexter;
    r.Richting = DirectieRichting::Convers;
    r.Boog = 30.456;
    // The divisor is a little under one degree a year (about 0.9856), which makes the age larger
    // than the arc: 30.456° gives 30.90.
    r.Leeftijd = 30.456 / PrimaireDirectieRij::NaibodGradenPerJaar; // 30.90 years
    const PrimaireDirectieWeergaveRij rij(r, QStringLiteral("3 May 2016"), t);
    EXPECT_EQ(rij.SignificatorTekst, QStringLiteral("Asc"));
    EXPECT_EQ(rij.AspectTekst, QStringLiteral("□ Square dexter"));
    EXPECT_EQ(rij.RichtingTekst, QStringLiteral("Converse"));
    // 30.456 rounds up to 30.46. This text is the bare number; BoogTekst adds the degree sign.
    EXPECT_EQ(rij.BoogGetalTekst, QStringLiteral("30.46"));
    EXPECT_EQ(rij.BoogTekst, QStringLiteral("30.46\u00B0"));
    EXPECT_EQ(rij.LeeftijdTekst, QStringLiteral("30.90"));
    EXPECT_EQ(rij.DatumTekst, QStringLiteral("3 May 2016"));
    // Checks the ending alone, leaving open what precedes the name.
    EXPECT_TRUE(rij.PromissorTekst.endsWith(QStringLiteral(" Mars")));

    EXPECT_EQ(PrimaireDirectieWeergaveRij::SignificatorNaam(AstroPoint::Midhemel), QStringLiteral("MC"));
    EXPECT_TRUE(PrimaireDirectieWeergaveRij::SignificatorNaam(AstroPoint::Zon).endsWith(QStringLiteral(" Sun")));

    r.Kant = AspectKant::Sinister;
    r.Richting = DirectieRichting::Direct;
    r.AspectType = AspectType::Conjunctie;
    r.Kant = AspectKant::Geen;
    // With Geen as the side, neither side word may appear in the aspect text.
    const PrimaireDirectieWeergaveRij direct(r, {}, t);
    EXPECT_EQ(direct.RichtingTekst, QStringLiteral("Direct"));
    EXPECT_FALSE(direct.AspectTekst.contains(QStringLiteral("dexter")));
    EXPECT_FALSE(direct.AspectTekst.contains(QStringLiteral("sinister")));
    r.AspectType = AspectType::Sextiel;
    r.Kant = AspectKant::Sinister;
    EXPECT_TRUE(PrimaireDirectieWeergaveRij(r, {}, t).AspectTekst.endsWith(QStringLiteral(" sinister")));
}

} // namespace
} // namespace vdv
