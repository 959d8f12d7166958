/*
 * Holds the one table of pattern kinds, from which the filter list, the names and the Ptolemaic
 * test are all taken. The name and school lookups go through Zoek and have a fallback for a kind
 * that is not in the table.
 */
#include "desktop/aspectpatronen/PatroonSoorten.h"

#include "catalogus/AppTekstLeden.h"

#include <algorithm>

namespace vdv {

namespace {

using T = AspecPatroonType;
using L = AppTekstLeden;

// Each entry gives the kind, whether the Ptolemaic school shows it, and the text member that names
// it. The order here is the order of the check boxes. A kind left out gets no check box, shows its
// number as its name and appears only under the harmonic school.
constexpr PatroonSoort soorten[] = {
    {T::GrootTrigon, true, &L::PatroonNaamGroteDriehoek},
    {T::KleineDriehoek, true, &L::PatroonNaamKleineDriehoek},
    {T::TVierkant, true, &L::PatroonNaamTVierkant},
    {T::GrootKruis, true, &L::PatroonNaamGrootVierkant},
    {T::HardeRechthoek, false, &L::PatroonNaamHardeRechthoek},
    {T::Vliegerdelta, true, &L::PatroonNaamVlieger},
    {T::Yod, false, &L::PatroonNaamYod},
    {T::Boomerang, false, &L::PatroonNaamBoomerangYod},
    {T::MysticRectangle, true, &L::PatroonNaamMystiekeRechthoek},
    {T::Stellium, true, &L::PatroonNaamStellium},
    {T::ThorsHamer, false, &L::PatroonNaamThorsHamer},
    {T::Irritatiedriehoek, false, &L::PatroonNaamIrritatiedriehoek},
    {T::PythagorischeDriehoek, false, &L::PatroonNaamPythagorischeDriehoek},
    {T::KleineLeerdriehoek, false, &L::PatroonNaamKleineLeerdriehoek},
    {T::MiddelgroteLeerdriehoek, false, &L::PatroonNaamMiddelgroteLeerdriehoek},
    {T::GroteLeerdriehoek, false, &L::PatroonNaamGroteLeerdriehoek},
    {T::GoudenYod, false, &L::PatroonNaamGoudenYod},
    {T::Wieg, true, &L::PatroonNaamWieg},
    {T::Vlinder, false, &L::PatroonNaamVlinder},
    {T::DubbeleYodSleutel, false, &L::PatroonNaamDubbeleYodSleutel},
    {T::GrandSextile, true, &L::PatroonNaamGrandSextile},
    {T::Pentagram, false, &L::PatroonNaamPentagram},
    {T::Wig, true, &L::PatroonNaamWig},
    {T::Trapezium, false, &L::PatroonNaamTrapezium},
};

// The result points into the static table and stays valid; null means the kind has no entry.
const PatroonSoort* Zoek(AspecPatroonType type) noexcept
{
    const auto it =
        std::find_if(std::begin(soorten), std::end(soorten), [type](const PatroonSoort& s) { return s.Type == type; });
    return it == std::end(soorten) ? nullptr : &*it;
}

} // namespace

std::span<const PatroonSoort> PatroonSoorten() noexcept
{
    return soorten;
}

// The entry stores a pointer to a member function, so the name is read from the teksten passed in
// and follows its language.
std::string PatroonNaam(AspecPatroonType type, const AppTekstLeden& teksten)
{
    if (const PatroonSoort* s = Zoek(type)) return std::string((teksten.*(s->Naam))());
    return std::to_string(static_cast<int>(type));
}

bool IsPtolemaeischPatroon(AspecPatroonType type) noexcept
{
    const PatroonSoort* s = Zoek(type);
    return s != nullptr && s->Ptolemaeisch;
}

} // namespace vdv
