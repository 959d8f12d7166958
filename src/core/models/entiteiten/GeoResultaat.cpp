#include "core/models/entiteiten/GeoResultaat.h"

#include "core/text/Unicode.h"
#include "core/text/Utf8.h"

#include <cstddef>

namespace vdv {

namespace {

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b)
{
    return NaarHoofdletters(a) == NaarHoofdletters(b);
}

} // namespace

std::string GeoResultaat::ZoekDisplay() const
{
    if (DisplayCity.has_value()) return *DisplayCity + " - " + Name;
    return Name;
}

std::string GeoResultaat::PlaatsMetRegio() const
{
    std::string tekst = ZoekDisplay();
    if (!Admin2.has_value() || Trim(*Admin2).empty() || !HeeftLetter(*Admin2)) return tekst;
    if (GelijkZonderHoofdletters(*Admin2, Name)) return tekst;
    if (DisplayCity.has_value() && GelijkZonderHoofdletters(*Admin2, *DisplayCity)) return tekst;
    return tekst + ", " + *Admin2;
}

bool GeoResultaat::HeeftLetter(std::string_view s) noexcept
{
    std::size_t positie = 0;
    while (positie < s.size()) {
        if (IsLetter(DecodeerVolgende(s, positie))) return true;
    }
    return false;
}

} // namespace vdv
