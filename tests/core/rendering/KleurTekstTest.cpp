// The colour texts of the settings: what the wheel reads and what an editor may store.
#include "core/rendering/KleurTekst.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vdv {
namespace {

TEST(KleurTekstTest, ReadsTheFourFormsAlphaFirst)
{
    struct Geval {
        const char* Tekst;
        std::optional<std::uint32_t> Argb;
    };
    // Expected values written out by hand: short forms double each digit, a missing alpha is FF.
    const Geval gevallen[] = {
        {"#FF8800", 0xFFFF8800u}, {"ff8800", 0xFFFF8800u},    {" #F80 ", 0xFFFF8800u},
        {"#8F00", 0x88FF0000u},   {"#80FF0000", 0x80FF0000u}, {"#12", std::nullopt},
        {"zz", std::nullopt},     {"", std::nullopt},         {"#FF88000", std::nullopt},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(KleurTekst::Parse(g.Tekst), g.Argb) << g.Tekst;
}

TEST(KleurTekstTest, StoresOnlyHashWithSixOrEightDigits)
{
    struct Geval {
        const char* Getypt;
        std::optional<std::string> Opgeslagen;
    };
    const Geval gevallen[] = {
        {"#12AB34", "#12AB34"},     {"#80ff0000", "#80ff0000"}, {"  #00AA00\t", "#00AA00"}, {"#12", std::nullopt},
        {"zz", std::nullopt},       {"#F80", std::nullopt}, // readable, but not a stored form
        {"FF8800", std::nullopt},                           // the '#' belongs to it
        {"#GG0000", std::nullopt},                          // not hexadecimal
        {"#FF88000", std::nullopt}, {"# FF8800", std::nullopt}, {"", std::nullopt},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(KleurTekst::Opslagvorm(g.Getypt), g.Opgeslagen) << g.Getypt;
}

} // namespace
} // namespace vdv
