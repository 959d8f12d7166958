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

// A region code of the database rather than a name ("MMR013D004", "0518", "GLA" for Greater
// London): capitals of the Latin alphabet and digits alone. A name has small letters, spaces or
// letters of its own script ("Quận 1", "Αττική").
bool IsCode(std::string_view s)
{
    if (s.empty()) return false;
    for (const char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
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
    if (!Admin2.has_value() || Trim(*Admin2).empty() || !HeeftLetter(*Admin2) || IsCode(*Admin2)) return tekst;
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
