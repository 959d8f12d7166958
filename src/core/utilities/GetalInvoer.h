#pragma once

// Numbers typed by a user, with either a decimal comma or a decimal point.

#include <string_view>

namespace vdv {

struct GetalInvoer {
    // True with the number when the text is one: white space around it is allowed, every ","
    // is read as ".", then the float style of the invariant culture applies (sign, decimal
    // point, exponent; no thousands separators, so "1.234,5" fails). A value that is not finite
    // ("NaN", "Infinity", "1e999") is no number: a coordinate or offset must be one the
    // calculations can use. `waarde` is 0 on failure.
    static bool ProbeerParse(std::string_view tekst, double& waarde);
};

} // namespace vdv
