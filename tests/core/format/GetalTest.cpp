/*
 * Checks which texts ParseDouble, ParseInteger and ParseInt64 accept under a given culture, and
 * what they return at the limits of their types. Malformed text yields an empty optional instead
 * of an exception. Doubles out of range become infinity or a signed zero, while integers out of
 * range are refused.
 */
#include "core/format/Getal.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace vdv {
namespace {

TEST(ParseDouble, DecimalSeparatorOfTheCulture)
{
    const auto& nl = Cultuur::Voor("nl-NL");
    const auto& iv = Cultuur::Invariant();
    struct Geval {
        const char* tekst;
        const Cultuur* cultuur;
        std::optional<double> verwacht;
    };
    // Surrounding white space is allowed, but not between the sign and the digits. One side of the
    // decimal separator may be empty, not both, and an exponent mark needs at least one digit
    // after it.
    const Geval gevallen[] = {
        {"52,37", &nl, 52.37},
        {"52.37", &nl, std::nullopt}, // "." is the group separator there, and groups are not allowed
        {"52.37", &iv, 52.37},
        {"52,37", &iv, std::nullopt},
        {" -4,9 ", &nl, -4.9},
        {"\t+4.9\n", &iv, 4.9},
        {"1e3", &iv, 1000.0},
        {"2,5E-4", &nl, 0.00025},
        {"1.234,5", &nl, std::nullopt},
        {"1,234.5", &iv, std::nullopt},
        {".5", &iv, 0.5},
        {"5.", &iv, 5.0},
        {".", &iv, std::nullopt},
        {"", &iv, std::nullopt},
        {"   ", &iv, std::nullopt},
        {"1e", &iv, std::nullopt},
        {"1e+", &iv, std::nullopt},
        {"- 1", &iv, std::nullopt},
        {"+-1", &iv, std::nullopt},
        {"1 2", &iv, std::nullopt},
        {"0x10", &iv, std::nullopt},
        {"12abc", &iv, std::nullopt},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(ParseDouble(g.tekst, *g.cultuur), g.verwacht) << '"' << g.tekst << "\" " << g.cultuur->Naam();
    }
}

TEST(ParseDouble, RangeAndSymbols)
{
    const auto& iv = Cultuur::Invariant();
    const auto& nl = Cultuur::Voor("nl-NL");
    EXPECT_EQ(ParseDouble("1e400", iv), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDouble("-1e400", iv), -std::numeric_limits<double>::infinity());
    const auto klein = ParseDouble("-1e-400", iv);
    // An ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(klein.has_value());
    EXPECT_EQ(*klein, 0.0);
    // Negative zero compares equal to 0.0, so only the sign bit shows that the minus survived the
    // underflow.
    EXPECT_TRUE(std::signbit(*klein));
    EXPECT_EQ(ParseDouble("4.9406564584124654e-324", iv), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(ParseDouble("1.7976931348623157e308", iv), std::numeric_limits<double>::max());
    EXPECT_TRUE(std::isnan(*ParseDouble("nan", iv)));
    EXPECT_EQ(ParseDouble("Infinity", iv), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDouble("-infinity", iv), -std::numeric_limits<double>::infinity());
    // The symbol is read from the culture, whereas the spelled-out word above is tried with the
    // invariant one.
    EXPECT_EQ(ParseDouble("\xE2\x88\x9E", nl), std::numeric_limits<double>::infinity()); // ∞
}

TEST(ParseInteger, IntegerStyle)
{
    const auto& iv = Cultuur::Invariant();
    EXPECT_EQ(ParseInteger(" 42 ", iv), 42);
    EXPECT_EQ(ParseInteger("+7", iv), 7);
    EXPECT_EQ(ParseInteger("-0", iv), 0);
    EXPECT_EQ(ParseInteger("2147483647", iv), 2147483647);
    // The negative range reaches one further than the positive, so parsing the digits as a
    // positive int before applying the sign would reject this value.
    EXPECT_EQ(ParseInteger("-2147483648", iv), INT32_MIN);
    EXPECT_EQ(ParseInteger("2147483648", iv), std::nullopt);
    EXPECT_EQ(ParseInteger("-2147483649", iv), std::nullopt);
    // A fraction is refused even when it is zero.
    EXPECT_EQ(ParseInteger("4.0", iv), std::nullopt);
    EXPECT_EQ(ParseInteger("1 000", iv), std::nullopt);
    EXPECT_EQ(ParseInteger("", iv), std::nullopt);
    EXPECT_EQ(ParseInteger("-", iv), std::nullopt);
    EXPECT_EQ(ParseInt64("9223372036854775807", iv), INT64_MAX);
    EXPECT_EQ(ParseInt64("-9223372036854775808", iv), INT64_MIN);
    EXPECT_EQ(ParseInt64("9223372036854775808", iv), std::nullopt);
}

} // namespace
} // namespace vdv
