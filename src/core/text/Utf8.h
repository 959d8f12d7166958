#pragma once

// UTF-8 text as the engine keeps it, measured and cut the way the user-facing rules count:
// in UTF-16 code units. A character outside the Basic Multilingual Plane (an emoji, most
// astrological symbols above U+FFFF) counts as two units, a combining mark as one unit of
// its own.
//
// Ill-formed UTF-8 is read as U+FFFD, one replacement per maximal ill-formed subsequence,
// so measuring and cutting never fail on damaged input.

#include <cstddef>
#include <string>
#include <string_view>

namespace vdv {

inline constexpr char32_t VervangingsTeken = U'\uFFFD';

// Reads the code point at `positie` and moves `positie` past it (past the ill-formed bytes
// for U+FFFD). `positie` must be before the end.
char32_t DecodeerVolgende(std::string_view tekst, std::size_t& positie) noexcept;

// Appends the UTF-8 form of `codepunt`; surrogates and values above U+10FFFF become U+FFFD.
void VoegUtf8Toe(std::string& doel, char32_t codepunt);

std::u32string DecodeerUtf8(std::string_view tekst);
std::string EncodeerUtf8(std::u32string_view codepunten);

// UTF-16 conversions. A lone surrogate in UTF-16 input becomes U+FFFD.
std::u16string NaarUtf16(std::string_view tekst);
std::string UitUtf16(std::u16string_view tekst);

// The repaired form of the text: ill-formed sequences replaced by U+FFFD.
std::string HerstelUtf8(std::string_view tekst);
bool IsGeldigeUtf8(std::string_view tekst) noexcept;

// The number of UTF-16 code units of the text.
std::size_t Utf16Lengte(std::string_view tekst) noexcept;

// The part from UTF-16 unit `start`, `lengte` units long (to the end with npos).
// start > length, or start + lengte > length, throws ArgumentBuitenBereikFout.
// A cut through a surrogate pair leaves half a character, which has no UTF-8 form: that
// half becomes U+FFFD, so the result still counts the requested number of units.
std::string Utf16Deel(std::string_view tekst, std::size_t start, std::size_t lengte = std::string_view::npos);

// The first `maxEenheden` UTF-16 units (the whole text when it is shorter).
std::string Utf16Begin(std::string_view tekst, std::size_t maxEenheden);

} // namespace vdv
