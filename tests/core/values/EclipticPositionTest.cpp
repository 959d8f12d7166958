/*
 * Checks how ecliptic positions split into sign, degrees, minutes and seconds, how positions and
 * places turn into text, and when two of them are equal. The numeric members truncate while the
 * text rounds to whole seconds, so the same longitude can give Vissen in one test and Ram in
 * another. Tests that depend on the culture go through the fixture, which remembers the active
 * culture before the body runs and puts it back afterwards.
 */
#include "core/values/EclipticPosition.h"

#include "core/format/Cultuur.h"
#include "core/values/GeoLocation.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace vdv {
namespace {

// Restores the process-wide culture after each test.
class WaardeObjectTekst : public testing::Test {
protected:
    // GoogleTest calls this even after a fatal assertion in the body, so a failing test does not
    // pass its culture on to the next one.
    void TearDown() override { Cultuur::ZetHuidig(*vorige_); }

private:
    // Initialised while the fixture is constructed, thus before any ZetHuidig call in the test
    // body. Only the address is held, so the culture object has to outlive the test.
    const Cultuur* vorige_ = &Cultuur::Huidig();
};

constexpr const char* Culturen[] = {"nl-NL", "en-GB", "de-DE", "fr-FR"};

TEST(EclipticPosition, TekenGraadMinutenSeconden)
{
    struct Geval {
        double Lengte;
        Zodiac Teken;
        double Graad;
        int Minuten, Seconden;
    };
    // At 45.5 the second sign has started, 15.5 degrees remain and the half degree gives 30
    // minutes. At -10 the sign follows from the wrapped longitude 350, although the degree stays
    // -10.
    const Geval gevallen[] = {
        {0, Zodiac::Ram, 0, 0, 0},
        {359.9999, Zodiac::Vissen, 29.9999, 59, 59}, // truncated, never rounded up to 30°
        {29.99999, Zodiac::Ram, 29.99999, 59, 59},
        {390, Zodiac::Stier, 0, 0, 0},    // the longitude itself is kept as given
        {-10, Zodiac::Vissen, -10, 0, 0}, // the degree members are not normalised
        {45.5, Zodiac::Stier, 15.5, 30, 0},
        {200.015625, Zodiac::Weegschaal, 20.015625, 0, 56}, // 1/64° = 0.9375' = 56.25"
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Lengte);
        const EclipticPosition p{g.Lengte};
        EXPECT_EQ(p.Longitude, g.Lengte);
        EXPECT_EQ(p.Sign(), g.Teken);
        // Subtracting the start of the sign leaves a binary rounding error, as in 359.9999 - 330,
        // hence the tolerance.
        EXPECT_NEAR(p.DegreeInSign(), g.Graad, 1e-9);
        EXPECT_EQ(p.Minutes(), g.Minuten);
        EXPECT_EQ(p.Seconds(), g.Seconden);
    }
}

TEST(EclipticPosition, OngedefinieerdeLengteGeeftGeenTekenEnEenPlaatshouder)
{
    for (double lengte : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()}) {
        const EclipticPosition p{lengte};
        EXPECT_EQ(p.Sign(), std::nullopt);
        EXPECT_EQ(p.Minutes(), std::nullopt);
        EXPECT_EQ(p.Seconds(), std::nullopt);
        EXPECT_EQ(p.ToString(), "\u2014");
    }
}

TEST(EclipticPosition, GelijkheidOverDeDrieWaarden)
{
    // NaN compares unequal to itself under IEEE rules, so plain double comparison would fail here.
    // Equality has to treat NaN as equal to NaN, and the hash must agree with it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ((EclipticPosition{nan, 1, 2}), (EclipticPosition{nan, 1, 2}));
    EXPECT_EQ(HashWaarde(EclipticPosition{nan, 1, 2}), HashWaarde(EclipticPosition{nan, 1, 2}));
    EXPECT_NE((EclipticPosition{10, 1, 2}), (EclipticPosition{10, 1, 3}));
    EXPECT_NE((EclipticPosition{10, 1, 2}), (EclipticPosition{10, 0, 2}));
    // The binding names exactly three values, so a change in their number stops this line from
    // compiling.
    const auto [lengte, breedte, afstand] = EclipticPosition{10, 1, 2};
    EXPECT_EQ(lengte + breedte + afstand, 13);
}

TEST_F(WaardeObjectTekst, EclipticPositionTekstInVierCulturen)
{
    struct Geval {
        double Lengte;
        const char* Tekst;
    };
    const Geval gevallen[] = {
        {0, "0\u00B0 Ram 00' 00\""},
        {45.5, "15\u00B0 Stier 30' 00\""},
        {200.015625, "20\u00B0 Weegschaal 00' 56\""},
        // 359.9999° = 359°59'59.64": the text rounds to 0° Aries, as every longitude text does.
        {359.9999, "0\u00B0 Ram 00' 00\""},
        // 179°59'59.6" = 29°59'59.6" of Virgo: 0° Libra.
        {150.0 + 29.0 + 59.0 / 60.0 + 59.6 / 3600.0, "0\u00B0 Weegschaal 00' 00\""},
        {100.25, "10\u00B0 Kreeft 15' 00\""},
    };
    // One expected text serves all four cultures: the parts are whole numbers, so no decimal sign
    // may appear.
    for (const char* naam : Culturen) {
        Cultuur::ZetHuidig(Cultuur::Voor(naam));
        for (const auto& g : gevallen) {
            SCOPED_TRACE(testing::Message() << naam << " " << g.Lengte);
            EXPECT_EQ(EclipticPosition{g.Lengte}.ToString(), g.Tekst);
        }
    }
}

TEST_F(WaardeObjectTekst, GeoLocationTekst)
{
    struct Geval {
        const char* Cultuur;
        GeoLocation Plaats;
        const char* Tekst;
    };
    // Coordinates are rounded and padded to four decimals: -151.20929 gives -151.2093 and 0 gives
    // 0.0000. The culture changes only the decimal sign, and a name replaces the coordinates
    // entirely.
    const Geval gevallen[] = {
        {"en-GB", {52.3676, 4.9041}, "52.3676N 4.9041E"},
        {"nl-NL", {52.3676, 4.9041}, "52,3676N 4,9041E"},
        {"de-DE", {52.3676, 4.9041}, "52,3676N 4,9041E"},
        {"fr-FR", {52.3676, 4.9041}, "52,3676N 4,9041E"},
        // The sign is kept; no S or W.
        {"en-GB", {-33.86882, -151.20929}, "-33.8688N -151.2093E"},
        {"nl-NL", {0, 0}, "0,0000N 0,0000E"},
        {"nl-NL", {52.3676, 4.9041, 0, "Amsterdam"}, "Amsterdam"},
        {"en-GB", {52.3676, 4.9041, 0, ""}, ""}, // an empty name is still a name
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.Cultuur << " " << g.Tekst);
        Cultuur::ZetHuidig(Cultuur::Voor(g.Cultuur));
        EXPECT_EQ(g.Plaats.ToString(), g.Tekst);
    }
}

TEST(GeoLocation, Gelijkheid)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ((GeoLocation{nan, 4, 0, "A"}), (GeoLocation{nan, 4, 0, "A"}));
    EXPECT_EQ(HashWaarde(GeoLocation{nan, 4, 0, "A"}), HashWaarde(GeoLocation{nan, 4, 0, "A"}));
    EXPECT_NE((GeoLocation{1, 4, 0, "A"}), (GeoLocation{1, 4, 0, "a"})); // ordinal
    // An empty name and an absent one differ, in line with the text, where only the absent one
    // falls back to coordinates.
    EXPECT_NE((GeoLocation{1, 4, 0, ""}), (GeoLocation{1, 4, 0, std::nullopt}));
    EXPECT_NE((GeoLocation{1, 4, 0}), (GeoLocation{1, 4, 5}));
}

} // namespace
} // namespace vdv
