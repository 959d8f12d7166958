#pragma once

// Numbers typed by a user, with either a decimal comma or a decimal point.

#include <string_view>

namespace vdv {

struct GetalInvoer {
    // True with the number when the text is one: white space around it is allowed, every ","
    // is read as ".", then the float style of the invariant culture applies (sign, decimal
    // point, exponent; no thousands separators, so "1.234,5" fails). `waarde` is 0 on failure.
    static bool ProbeerParse(std::string_view tekst, double& waarde);
};

} // namespace vdv
