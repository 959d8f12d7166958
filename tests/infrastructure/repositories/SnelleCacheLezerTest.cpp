// The fast reader of the cache columns gives what the JSON contract gives, and leaves
// every other form to the contract.
#include "infrastructure/repositories/SnelleCacheLezer.h"

#include "core/base/Fouten.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "infrastructure/repositories/RadixMapper.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vdv {
namespace {

// Writes two points with RadixMapper and reads the text back through both readers, which must
// agree with each other and with the values that went in. The numbers sit at the edges of a
// double: 359.99999999999994 is the last one below 360, 5e-324 the smallest above zero and
// 1.7976931348623157e308 the largest finite one, so a digit lost in writing or reading would show.
TEST(SnelleCacheLezerTest, TheContractsOwnOutputReadsTheSame)
{
    const std::vector<PuntPositie> posities{
        {.Punt = AstroPoint::Zon, .Longitude = 359.99999999999994, .Latitude = -0.0, .Distance = 1, .Speed = 0.9856},
        {.Punt = AstroPoint::Caduceuspunt,
         .Longitude = 1e-7,
         .Latitude = 5e-324,
         .Distance = 1.7976931348623157e308,
         .Speed = -13.25}};
    const auto tekst = *RadixMapper::SerializePosities(Lijst<PuntPositie>(posities));
    const auto snel = SnelleCacheLezer::Posities(tekst);
    ASSERT_TRUE(snel.has_value()) << tekst;
    EXPECT_EQ(*snel, *VededuveziJsonContext::ListPuntPositie().Lees(tekst));
    // Doubles compare -0.0 equal to 0.0, so this passes although the sign of the first latitude is
    // gone. Only a signbit check can show that difference.
    EXPECT_EQ(*snel, posities);
    // The contract writes -0.0 as -0 and reads that back as the integer 0: so does this.
    EXPECT_FALSE(std::signbit((*snel)[0].Latitude));

    const std::vector<HuisCusp> huizen{{.Huis = 1, .Longitude = 0}, {.Huis = 12, .Longitude = 329.5}};
    const auto h = *RadixMapper::SerializeHuizen(Lijst<HuisCusp>(huizen));
    EXPECT_EQ(SnelleCacheLezer::Huizen(h), std::optional(huizen));
    // A list without points is a result, not a refusal: the optional holds an empty vector, while
    // nullopt would send the text to the contract.
    EXPECT_EQ(SnelleCacheLezer::Posities("[]"), std::optional(std::vector<PuntPositie>{}));
}

TEST(SnelleCacheLezerTest, AnyOtherFormGoesToTheContract)
{
    // Texts that differ from the contract's own output in such things as a blank, the order of the
    // keys, a missing distance, a number for a name, an escape or something after the last
    // element. Some are valid JSON and some are not; the fast reader does not tell these apart and
    // gives nullopt for both.
    for (const char* tekst : {
             "",
             " []",
             "[{\"punt\": \"Zon\",\"longitude\":1,\"latitude\":0,\"distance\":1,\"speed\":0}]",
             "[{\"longitude\":1,\"punt\":\"Zon\",\"latitude\":0,\"distance\":1,\"speed\":0}]",
             "[{\"punt\":\"Zon\",\"longitude\":1,\"latitude\":0,\"speed\":0}]",
             "[{\"punt\":999,\"longitude\":1,\"latitude\":0,\"distance\":1,\"speed\":0}]",
             "[{\"punt\":\"Z\\u006fn\",\"longitude\":1,\"latitude\":0,\"distance\":1,\"speed\":0}]",
             "[{\"punt\":\"Zon\",\"longitude\":1,\"latitude\":0,\"distance\":1,\"speed\":0},]",
             "[{\"punt\":\"Zon\",\"longitude\":1,\"latitude\":0,\"distance\":1,\"speed\":0}]x",
         }) {
        SCOPED_TRACE(tekst);
        EXPECT_FALSE(SnelleCacheLezer::Posities(tekst).has_value());
    }
    // A house number must be plain digits that fit an int. 1e0 equals 1 but has an exponent, and
    // 99999999999 is above 2147483647.
    for (const char* tekst : {"[{\"huis\":1.5,\"longitude\":2}]", "[{\"huis\":1e0,\"longitude\":2}]",
                              "[{\"huis\":99999999999,\"longitude\":2}]"}) {
        SCOPED_TRACE(tekst);
        EXPECT_FALSE(SnelleCacheLezer::Huizen(tekst).has_value());
    }
    // Through the mapper, the contract decides: blanks and another key order are fine,
    // an undeclared point survives, a fraction in a house number is an error.
    const auto metSpaties = RadixMapper::DeserializePosities(
        std::string("[ {\"speed\":2, \"punt\":\"Maan\", \"longitude\":3, \"latitude\":4, \"distance\":5} ]"));
    ASSERT_TRUE(metSpaties.has_value());
    // Speed comes first in the text and still lands in its own field, so the values are matched by
    // key and not by place.
    EXPECT_EQ((*metSpaties)[0],
              (PuntPositie{.Punt = AstroPoint::Maan, .Longitude = 3, .Latitude = 4, .Distance = 5, .Speed = 2}));
    const auto onbekend = RadixMapper::DeserializePosities(
        std::string("[{\"punt\":999,\"longitude\":1,\"latitude\":0,\"distance\":1,\"speed\":0}]"));
    EXPECT_EQ(AlsGetal((*onbekend)[0].Punt), 999);
    EXPECT_ANY_THROW(RadixMapper::DeserializeHuizen(std::string("[{\"huis\":1.5,\"longitude\":2}]")));
}

// Every number text the fast reader takes, the contract takes with the same value; every
// text the contract refuses, the fast reader refuses too, so the cell goes to the
// contract and is recomputed instead of used.
TEST(SnelleCacheLezerTest, NumbersAreTakenExactlyAsTheContractTakesThem)
{
    // Good and bad spellings side by side. 1e400 is beyond the largest double, and
    // 9007199254740993 is 2^53 + 1, which no double holds, so both readers have to round it alike.
    const char* getallen[] = {"0",
                              "-0",
                              "1",
                              "-1",
                              "01",
                              "-01",
                              "00",
                              "30.",
                              ".5",
                              "-.5",
                              "1.e5",
                              "1e",
                              "1e+",
                              "+1",
                              "0x10",
                              "1.5",
                              "-0.0",
                              "1e5",
                              "1E+5",
                              "1e-5",
                              "0e0",
                              "-0e0",
                              "1.0e2",
                              "2.50",
                              "1e400",
                              "-",
                              "--1",
                              "1-",
                              "Inf",
                              "NaN",
                              "1_000",
                              "1 ",
                              "123456789012345678901234567890",
                              "4.9e-324",
                              "9007199254740993"};
    for (const char* g : getallen) {
        SCOPED_TRACE(g);
        // Only the latitude varies; the text around it has the exact form the fast reader takes,
        // so the number alone decides the outcome.
        const std::string positie =
            std::string("[{\"punt\":\"Zon\",\"longitude\":1,\"latitude\":") + g + ",\"distance\":1,\"speed\":0}]";
        // Stays empty when Lees throws FormaatFout, which marks the text as refused by the
        // contract. Another kind of exception is not caught and fails the test.
        std::optional<std::vector<PuntPositie>> contract;
        try {
            contract = VededuveziJsonContext::ListPuntPositie().Lees(positie);
        } catch (const FormaatFout&) {
        }
        const auto snel = SnelleCacheLezer::Posities(positie);
        // If the contract refuses, the fast reader must refuse; if both take the text, the values
        // must match. A text that only the fast reader refuses passes unchecked, since the
        // contract then reads it and nothing but time is lost.
        if (!contract) {
            EXPECT_FALSE(snel.has_value());
        } else if (snel) {
            EXPECT_EQ(*snel, *contract);
            // Needed beside the comparison above, which cannot tell -0.0 from 0.0. Spellings such
            // as -0, -0.0 and -0e0 could otherwise come out with different signs unnoticed.
            EXPECT_EQ(std::signbit((*snel)[0].Latitude), std::signbit((*contract)[0].Latitude));
        }

        // The same spellings again, now where an integer is expected: 1.5 is a fine latitude but
        // an error as a house number.
        const std::string huis = std::string("[{\"huis\":") + g + ",\"longitude\":2}]";
        std::optional<std::vector<HuisCusp>> huisContract;
        try {
            huisContract = VededuveziJsonContext::ListHuisCusp().Lees(huis);
        } catch (const FormaatFout&) {
        }
        const auto huisSnel = SnelleCacheLezer::Huizen(huis);
        if (!huisContract) {
            EXPECT_FALSE(huisSnel.has_value());
        } else if (huisSnel) {
            EXPECT_EQ(*huisSnel, *huisContract);
        }
    }
    // The forms the contract writes are all taken.
    for (const char* g : {"0", "1", "-1", "1.5", "1e-07", "1e+300", "-13.25", "359.99999999999994"}) {
        SCOPED_TRACE(g);
        // Guards against a reader that refuses everything, which would satisfy the loop above
        // without ever being compared.
        EXPECT_TRUE(SnelleCacheLezer::Posities(std::string("[{\"punt\":\"Zon\",\"longitude\":") + g +
                                               ",\"latitude\":0,\"distance\":1,\"speed\":0}]")
                        .has_value());
    }
}

} // namespace
} // namespace vdv
