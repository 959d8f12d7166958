#pragma once

// The text form of a date-time in the JSON contract: ISO 8601 extended,
// "2024-03-01T12:00:00", a fraction of the second only when it is not zero (at most
// seven digits, trailing zeros dropped), then "Z" for universal time, the local offset
// ("+01:00") for local time and nothing for a time of unspecified kind.

#include "core/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace vdv::json {

std::string DatumTijdNaarTekst(DateTime waarde);

// Reads "yyyy-MM-dd", optionally followed by "THH:mm", ":ss" and a fraction of any
// length (cut to ticks), and by "Z" or an offset "+HH:mm" / "+HH". No suffix gives kind
// Unspecified, "Z" kind Utc, an offset the moment converted to local time (kind Local).
// Nothing for text of any other form or a date outside years 1..9999.
std::optional<DateTime> TekstNaarDatumTijd(std::string_view tekst);

} // namespace vdv::json
