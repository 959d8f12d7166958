/*
 * Maps one UTF-16 unit to its single-byte code, directly below U+0100 and through a sorted
 * constant table above it.
 */
#include "pdf/fonts/WinAnsiEncoding.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vdv::pdf {

namespace {

// Sorted by code unit, for a binary search.
constexpr std::array<std::pair<char16_t, std::uint8_t>, 27> kHighCodes = {{
    {0x0152, 0x8C}, {0x0153, 0x9C}, {0x0160, 0x8A}, {0x0161, 0x9A}, {0x0178, 0x9F}, {0x017D, 0x8E}, {0x017E, 0x9E},
    {0x0192, 0x83}, {0x02C6, 0x88}, {0x02DC, 0x98}, {0x2013, 0x96}, {0x2014, 0x97}, {0x2018, 0x91}, {0x2019, 0x92},
    {0x201A, 0x82}, {0x201C, 0x93}, {0x201D, 0x94}, {0x201E, 0x84}, {0x2020, 0x86}, {0x2021, 0x87}, {0x2022, 0x95},
    {0x2026, 0x85}, {0x2030, 0x89}, {0x2039, 0x8B}, {0x203A, 0x9B}, {0x20AC, 0x80}, {0x2122, 0x99},
}};

// The binary search needs ascending units; a misplaced entry stops the build here.
static_assert(std::is_sorted(kHighCodes.begin(), kHighCodes.end()));

} // namespace

bool WinAnsiEncoding::TryEncode(char16_t unit, std::uint8_t& code) noexcept
{
    if (unit < 0x100) {
        code = static_cast<std::uint8_t>(unit);
        return true;
    }
    // The search yields the first entry not below the unit, possibly the end or a larger one:
    // U+2015 lands on U+2018, fails the equality test and gets code 0.
    const auto found = std::lower_bound(kHighCodes.begin(), kHighCodes.end(), unit,
                                        [](const auto& entry, char16_t u) { return entry.first < u; });
    if (found != kHighCodes.end() && found->first == unit) {
        code = found->second;
        return true;
    }
    code = 0;
    return false;
}

} // namespace vdv::pdf
