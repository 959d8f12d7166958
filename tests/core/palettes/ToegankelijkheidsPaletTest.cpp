// Accessibility colours: the palette tables, high contrast over colour-blind modes, and the
// fraction scale with its half-to-even rounding.
#include "core/palettes/ToegankelijkheidsPalet.h"

#include "core/base/Fouten.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using P = ToegankelijkheidsPalet;
using K = KleurenblindModus;

// Tests of the colour choice for receptions, planets and a fraction scale, each depending on a
// colour-blind mode and a high-contrast flag. The expected values are literal hex strings, so
// changing a palette entry means changing its row here. High contrast replaces the mode's palette,
// and unknown input gets a fallback colour instead of an error. Overloads that take the settings
// object must give the same answers as passing mode and flag separately. At the bottom sit the hex
// reader and the channel-wise interpolation, where malformed text does throw.
TEST(ToegankelijkheidsPalet, ReceptionColours)
{
    EXPECT_EQ(P::ReceptieKleur(ReceptieType::Domicilie, K::Geen, false), "#D4AF37");
    EXPECT_EQ(P::ReceptieKleur(ReceptieType::Domicilie, K::Deuteranopia, false), "#E0AC00");
    EXPECT_EQ(P::ReceptieKleur(ReceptieType::Term, K::Protanopia, false), "#9C7A00");
    EXPECT_EQ(P::ReceptieKleur(ReceptieType::Term, K::Deuteranopia, false), "#D55E00");
    EXPECT_EQ(P::ReceptieKleur(ReceptieType::Tripliciteit, K::Tritanopia, false), "#009E73");
    EXPECT_EQ(P::ReceptieKleur(ReceptieType::Gezicht, K::Tritanopia, false), "#CC79A7");
    EXPECT_EQ(P::ReceptieKleur(ReceptieType::Gemengd, K::Geen, false), "#A8A8A8");
    // High contrast wins in every mode.
    for (auto modus : {K::Geen, K::Deuteranopia, K::Protanopia, K::Tritanopia}) {
        EXPECT_EQ(P::ReceptieKleur(ReceptieType::Domicilie, modus, true), "#000000");
        EXPECT_EQ(P::ReceptieKleur(ReceptieType::Gezicht, modus, true), "#C0C0C0");
        // The values 6 and -1 match no declared reception type. They get grey with and without
        // high contrast, so the fallback for the type holds under either setting.
        EXPECT_EQ(P::ReceptieKleur(static_cast<ReceptieType>(6), modus, false), "#808080");
        EXPECT_EQ(P::ReceptieKleur(static_cast<ReceptieType>(-1), modus, true), "#808080");
    }
    // An undeclared colour-blind mode falls back to the standard palette.
    EXPECT_EQ(P::ReceptieKleur(ReceptieType::Term, static_cast<K>(9), false), "#FF8C00");
}

TEST(ToegankelijkheidsPalet, PlanetColours)
{
    EXPECT_EQ(P::PlaneetKleur(AstroPoint::Zon, K::Geen, false), "#FFB300");
    EXPECT_EQ(P::PlaneetKleur(AstroPoint::Zon, K::Tritanopia, false), "#A0522D");
    EXPECT_EQ(P::PlaneetKleur(AstroPoint::Mars, K::Deuteranopia, false), "#0072B2");
    // Mars shares its replacement colour between the two red-green modes but keeps another under
    // Tritanopia, so the modes cannot be folded into one palette.
    EXPECT_EQ(P::PlaneetKleur(AstroPoint::Mars, K::Protanopia, false), "#0072B2");
    EXPECT_EQ(P::PlaneetKleur(AstroPoint::Mars, K::Tritanopia, false), "#DC143C");
    EXPECT_EQ(P::PlaneetKleur(AstroPoint::Pluto, K::Protanopia, false), "#332288");
    EXPECT_EQ(P::PlaneetKleur(AstroPoint::Neptunus, K::Tritanopia, false), "#882255");
    EXPECT_EQ(P::PlaneetKleur(AstroPoint::Chiron, K::Geen, false), "#FF69B4");
    EXPECT_EQ(P::PlaneetKleur(AstroPoint::Saturnus, K::Tritanopia, true), "#202020");
    for (auto modus : {K::Geen, K::Deuteranopia, K::Protanopia, K::Tritanopia}) {
        // This grey is also the fallback for a point without a colour, so the value alone does not
        // show that a point is unknown.
        EXPECT_EQ(P::PlaneetKleur(AstroPoint::Venus, modus, true), "#808080");
        EXPECT_EQ(P::PlaneetKleur(AstroPoint::Pluto, modus, true), "#101010");
        // The Ascendant is not a planet and gets the fallback in each mode, with or without high
        // contrast.
        for (bool hc : {false, true}) EXPECT_EQ(P::PlaneetKleur(AstroPoint::Ascendant, modus, hc), "#808080");
    }
}

TEST(ToegankelijkheidsPalet, FractionScale)
{
    // Fractions outside 0..1 are held at the nearest end, and NaN gives the start colour; NaN
    // needs care because it passes through an ordinary clamp unchanged. The high-contrast rows run
    // from white at 0 to black at 1 whatever the mode. The 144.5 channels are the ones that tell
    // half-to-even from half-up, which would give 145; 119.5 becomes 120 under both rules.
    struct Case {
        K modus;
        bool hoogContrast;
        double fractie;
        const char* verwacht;
    };
    // Hand calculation per channel: van + (naar - van) * f, rounded half to even.
    const Case cases[] = {
        {K::Geen, false, 0.0, "#3B4CC0"},
        {K::Geen, false, 1.0, "#B40426"},
        // (59,76,192) -> (180,4,38): 119.5 -> 120, 40, 115
        {K::Geen, false, 0.5, "#782873"},
        {K::Geen, false, -0.2, "#3B4CC0"},
        {K::Geen, false, 1.7, "#B40426"},
        // (255,255,204) -> (136,34,85): 195.5 -> 196, 144.5 -> 144, 144.5 -> 144
        {K::Tritanopia, false, 0.5, "#C49090"},
        // (255,255,204) -> (51,34,136) at 0.25: 204, 199.75 -> 200, 187
        {K::Deuteranopia, false, 0.25, "#CCC8BB"},
        {K::Protanopia, false, 1.0, "#332288"},
        {K::Protanopia, false, 0.0, "#FFFFCC"},
        // Grey of round((1 - f) * 255): 127.5 -> 128
        {K::Geen, true, 0.5, "#808080"},
        {K::Tritanopia, true, 0.0, "#FFFFFF"},
        {K::Deuteranopia, true, 1.0, "#000000"},
        {K::Geen, true, -3.0, "#FFFFFF"},
        {K::Geen, false, std::nan(""), "#3B4CC0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(P::KleurVoorFractie(c.modus, c.hoogContrast, c.fractie), c.verwacht)
            << static_cast<int>(c.modus) << " " << c.hoogContrast << " " << c.fractie;
}

TEST(ToegankelijkheidsPalet, ChoicesFromTheSettings)
{
    // Untouched settings mean no colour-blind mode and no high contrast, so the standard palette
    // applies.
    ToegankelijkheidsInstellingen instellingen;
    EXPECT_EQ(P::ReceptieKleur(ReceptieType::Term, instellingen), "#FF8C00");
    instellingen.KleurenblindModus = K::Protanopia;
    EXPECT_EQ(P::ReceptieKleur(ReceptieType::Term, instellingen), "#9C7A00");
    EXPECT_EQ(P::PlaneetKleur(AstroPoint::Mars, instellingen), "#0072B2");
    EXPECT_EQ(P::KleurVoorFractie(instellingen, 1.0), "#332288");
    // The mode is still Protanopia from the step above, so these three results also show that high
    // contrast overrides it. The end of the scale changes from #332288 to black.
    instellingen.HoogContrast = true;
    EXPECT_EQ(P::ReceptieKleur(ReceptieType::Term, instellingen), "#A0A0A0");
    EXPECT_EQ(P::PlaneetKleur(AstroPoint::Mars, instellingen), "#A0A0A0");
    EXPECT_EQ(P::KleurVoorFractie(instellingen, 1.0), "#000000");
}

TEST(ToegankelijkheidsPalet, HexReadingAndInterpolation)
{
    EXPECT_EQ(P::LeesHex("#3B4CC0"), (P::Rgb{59, 76, 192}));
    // Leading hash signs are stripped however many there are, and the next line shows that none is
    // needed. Letter case does not matter.
    EXPECT_EQ(P::LeesHex("##ff0001"), (P::Rgb{255, 0, 1}));
    EXPECT_EQ(P::LeesHex("000000"), (P::Rgb{0, 0, 0}));
    EXPECT_THROW(P::LeesHex("#12345"), FormaatFout);
    // The length is right here, but the last character is no hex digit. A parser that stops at the
    // first bad character would accept the text and return a wrong colour.
    EXPECT_THROW(P::LeesHex("#12345G"), FormaatFout);
    // Empty text is an error too, not black.
    EXPECT_THROW(P::LeesHex(""), FormaatFout);
    // 0 -> 255 at 0.5 is 127.5, which rounds to the even 128; 1 -> 254 gives 127.5 too.
    EXPECT_EQ(P::Interpoleer("#000001", "#FFFFFE", 0.5), "#808080");
    // 253 * 0.5 = 126.5 rounds to 126.
    EXPECT_EQ(P::Interpoleer("#000000", "#FDFDFD", 0.5), "#7E7E7E");
}

} // namespace
} // namespace vdv
