#pragma once

// Unicode services over UTF-8 text: canonical decomposition (form D), general categories,
// and casing that does not depend on any culture. Character data comes from utf8proc,
// never from the machine's locale.
//
// Casing uses the simple one-to-one mappings, code point by code point, as the invariant
// culture does: "ß" stays "ß" in upper case, and the Turkish dotted capital I (U+0130) and
// dotless small i (U+0131) are left alone, so the invariant rules never turn them into
// plain i or I.

#include "core/text/UnicodeCategory.h"

#include <string>
#include <string_view>

namespace vdv {

// Normalisation form D (canonical decomposition with canonical ordering of marks):
// "Zürich" becomes "Zu" U+0308 "rich". Ill-formed UTF-8 is repaired to U+FFFD first.
std::string NormaliseerNfd(std::string_view tekst);

// Surrogate code points report Surrogate; values above U+10FFFF OtherNotAssigned.
UnicodeCategory AlgemeneCategorie(char32_t c) noexcept;

// The five letter categories (Lu, Ll, Lt, Lm, Lo).
bool IsLetter(char32_t c) noexcept;
// Decimal digits of any script (category Nd).
bool IsDigit(char32_t c) noexcept;
bool IsLetterOrDigit(char32_t c) noexcept;
bool IsUpper(char32_t c) noexcept;
bool IsLower(char32_t c) noexcept;
// Separators (Zs, Zl, Zp), U+0009..U+000D and U+0085.
bool IsWhiteSpace(char32_t c) noexcept;
// Category Cc.
bool IsControl(char32_t c) noexcept;
// The seven punctuation categories.
bool IsPunctuation(char32_t c) noexcept;

char32_t NaarKleineLetter(char32_t c) noexcept;
char32_t NaarHoofdletter(char32_t c) noexcept;
std::string NaarKleineLetters(std::string_view tekst);
std::string NaarHoofdletters(std::string_view tekst);

// Leading and trailing white space (IsWhiteSpace) removed.
std::string_view Trim(std::string_view tekst) noexcept;
std::string_view TrimStart(std::string_view tekst) noexcept;
std::string_view TrimEnd(std::string_view tekst) noexcept;

} // namespace vdv
