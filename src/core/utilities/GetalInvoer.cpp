/*
 * Reads a user's decimal number by trimming it, turning commas into points and parsing the copy
 * under the invariant culture.
 */
#include "core/utilities/GetalInvoer.h"

#include "core/format/Cultuur.h"
#include "core/format/Getal.h"
#include "core/text/Unicode.h"

#include <cmath>
#include <string>

namespace vdv {

bool GetalInvoer::ProbeerParse(std::string_view tekst, double& waarde)
{
    // Set before the first return, so a failure never leaves the caller's old value standing.
    waarde = 0.0;
    const std::string_view kern = Trim(tekst);
    if (kern.empty()) return false;
    std::string genormaliseerd(kern);
    for (char& c : genormaliseerd)
        if (c == ',') c = '.';
    const auto getal = ParseDouble(genormaliseerd, Cultuur::Invariant());
    if (!getal || !std::isfinite(*getal)) return false;
    waarde = *getal;
    return true;
}

} // namespace vdv
