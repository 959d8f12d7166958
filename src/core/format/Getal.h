#pragma once

// Reading numbers from text in a culture's notation.
//
// ParseDouble accepts the "float" style: white space around the number, one leading sign
// (the culture's plus or minus sign), digits with at most one decimal separator (the
// culture's, so "52,37" under nl-NL and "52.37" under the invariant culture), and an
// exponent ("1e3", "2.5E-4"). Group separators are not accepted. Beyond the double range
// the result is an infinity, below it zero. The culture's NaN and infinity symbols are
// read too (case-insensitive).
//
// ParseInteger and ParseInt64 accept the "integer" style: white space, one leading sign
// and decimal digits; a value outside the type's range is no number.
//
// White space here is the space and U+0009..U+000D. Failure is std::nullopt.

#include "core/format/Cultuur.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vdv {

std::optional<double> ParseDouble(std::string_view tekst, const Cultuur& cultuur = Cultuur::Huidig());
std::optional<std::int32_t> ParseInteger(std::string_view tekst, const Cultuur& cultuur = Cultuur::Huidig());
std::optional<std::int64_t> ParseInt64(std::string_view tekst, const Cultuur& cultuur = Cultuur::Huidig());

} // namespace vdv
