// Composite charts: whether stored positions may be reused, the exception text, and the
// two midpoint rules (latitudes, composite speed).
#include "core/calculation/ComposietVertrouwen.h"

#include "core/calculation/ComposietNietBeschikbaarException.h"
#include "core/calculation/ComposietWiskunde.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vdv {
namespace {

// Builds a composite chart with just the four stored context fields filled in. Each is optional,
// so a case can pass nullopt to leave out exactly one of them.
Radix Kaart(std::optional<int> factor, std::optional<ZodiacSystem> zodiac, std::optional<Ayanamsa> ayanamsa,
            std::optional<double> offset)
{
    Radix r;
    r.Type = ChartType::Composiet;
    r.ComposietHarmonischeFactor = factor;
    r.ComposietZodiacSysteem = zodiac;
    r.ComposietAyanamsa = ayanamsa;
    r.ComposietZodiacOffset = offset;
    return r;
}

// The cases fix an order of tests: missing context first, then the factor, then the frame. Factor
// 2 without an offset gives GeenContext, and factor 2 with a sidereal frame against a tropical one
// gives FactorAfwijkend.
TEST(ComposietVertrouwen, BepaalReden)
{
    using R = ComposietVertrouwenReden;
    const auto trop = ZodiacSystem::Tropisch;
    const auto sid = ZodiacSystem::Siderisch;
    struct Geval {
        Radix Kaart;
        ZodiacSystem Zodiac;
        Ayanamsa Aya;
        double Offset;
        R Reden;
    };
    // For a tropical chart the ayanamsa and offset are not compared, yet they must be present:
    // Raman against Lahiri is still Vertrouwd, while a nullopt ayanamsa gives GeenContext. For a
    // sidereal chart a difference in either one is enough for KaderAfwijkend.
    const Geval gevallen[] = {
        // Tropical stored and current: ayanamsa and offset play no part.
        {Kaart(1, trop, Ayanamsa::Raman, 3.0), trop, Ayanamsa::Lahiri, 0.0, R::Vertrouwd},
        {Kaart(1, sid, Ayanamsa::Lahiri, 0.5), sid, Ayanamsa::Lahiri, 0.5, R::Vertrouwd},
        // The factor is tested before the frame.
        {Kaart(2, trop, Ayanamsa::Lahiri, 0.0), trop, Ayanamsa::Lahiri, 0.0, R::FactorAfwijkend},
        {Kaart(2, sid, Ayanamsa::Lahiri, 0.0), trop, Ayanamsa::Lahiri, 0.0, R::FactorAfwijkend},
        {Kaart(1, sid, Ayanamsa::Lahiri, 0.0), trop, Ayanamsa::Lahiri, 0.0, R::KaderAfwijkend},
        {Kaart(1, sid, Ayanamsa::Lahiri, 0.0), sid, Ayanamsa::Lahiri, 0.5, R::KaderAfwijkend},
        {Kaart(1, sid, Ayanamsa::Raman, 0.0), sid, Ayanamsa::Lahiri, 0.0, R::KaderAfwijkend},
        // Any missing piece of the frame.
        {Kaart(std::nullopt, trop, Ayanamsa::Lahiri, 0.0), trop, Ayanamsa::Lahiri, 0.0, R::GeenContext},
        {Kaart(1, std::nullopt, Ayanamsa::Lahiri, 0.0), trop, Ayanamsa::Lahiri, 0.0, R::GeenContext},
        {Kaart(1, trop, std::nullopt, 0.0), trop, Ayanamsa::Lahiri, 0.0, R::GeenContext},
        {Kaart(1, trop, Ayanamsa::Lahiri, std::nullopt), trop, Ayanamsa::Lahiri, 0.0, R::GeenContext},
        {Kaart(2, trop, Ayanamsa::Lahiri, std::nullopt), trop, Ayanamsa::Lahiri, 0.0, R::GeenContext},
    };
    int i = 0;
    for (const auto& g : gevallen)
        EXPECT_EQ(ComposietVertrouwen::BepaalReden(g.Kaart, g.Zodiac, g.Aya, g.Offset), g.Reden) << "geval " << i++;
}

// The message is a fixed prefix followed by the name of the enum value, so renaming a value
// changes the text. Code that has to react to the cause can use Reden() instead of reading the
// message.
TEST(ComposietVertrouwen, UitzonderingNoemtDeReden)
{
    const ComposietNietBeschikbaarException fout(ComposietVertrouwenReden::KaderAfwijkend);
    EXPECT_EQ(std::string(fout.what()), "Composietkaart niet beschikbaar: KaderAfwijkend");
    EXPECT_EQ(fout.Reden(), ComposietVertrouwenReden::KaderAfwijkend);
    // The exception is a temporary here. The std::string copies the text before the temporary is
    // destroyed at the end of the full expression.
    EXPECT_EQ(std::string(ComposietNietBeschikbaarException(ComposietVertrouwenReden::GeenContext).what()),
              "Composietkaart niet beschikbaar: GeenContext");
}

TEST(ComposietWiskunde, MiddelpuntBreedtegraadIsHetGemiddelde)
{
    // 10 N and 30 S meet at 10 S, not at 10 N.
    EXPECT_EQ(ComposietWiskunde::MiddelpuntBreedtegraad(10, -30), -10.0);
    // Two southern latitudes keep their sign: (-10 + -30) / 2 = -20.
    EXPECT_EQ(ComposietWiskunde::MiddelpuntBreedtegraad(-10, -30), -20.0);
    EXPECT_EQ(ComposietWiskunde::MiddelpuntBreedtegraad(52.37, 48.85), 50.61);
    EXPECT_EQ(ComposietWiskunde::MiddelpuntBreedtegraad(-4, 4), 0.0);
}

// The expected values are the plain mean with its sign dropped unless both speeds are negative.
// For 0.5 and -1.0 the mean is -0.25 and the result 0.25; for -0.5 and -0.25 the mean -0.375 is
// kept. A speed of 0 does not count as retrograde, so 0.0 and -0.2 give 0.1.
TEST(ComposietWiskunde, ComposietSnelheidRetrogradeAlleenAlsBeideRetrograde)
{
    struct Geval {
        double A, B, Uit;
    };
    const Geval gevallen[] = {
        {1.0, 0.5, 0.75},      // both direct
        {-0.5, -0.25, -0.375}, // both retrograde: the mean, still retrograde
        {1.0, -0.5, 0.25},     // one retrograde
        {0.5, -1.0, 0.25},     // one retrograde with the larger speed: still direct
        {0.0, -0.2, 0.1},
    };
    for (const auto& g : gevallen) EXPECT_DOUBLE_EQ(ComposietWiskunde::ComposietSnelheid(g.A, g.B), g.Uit);
    // NaN passes through instead of throwing. It has to be tested with isnan, since NaN is not
    // equal even to itself.
    EXPECT_TRUE(std::isnan(ComposietWiskunde::ComposietSnelheid(std::nan(""), 1.0)));
}

} // namespace
} // namespace vdv
