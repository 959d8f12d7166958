#pragma once

// The one text form of a real number in PDF output: at most five fraction digits, trailing
// zeros and a bare point dropped, never an exponent, "." as separator (1.5, 2, 0.12346, 0).
// A tie in the sixth digit rounds away from zero.

#include <string>
#include <string_view>

namespace vdv::pdf {

// Writes the form into `buffer` (at least 32 characters) and returns its length. The value
// must be finite.
std::size_t FormatReal(double value, char* buffer) noexcept;

std::string FormatReal(double value);

// The text a caller sees for a refused number: "NaN", "Infinity" or "-Infinity", else the
// shortest round-trip form.
std::string DescribeDouble(double value);

} // namespace vdv::pdf
