/*
 * Gives a place its display text, equality and hash. Equality and hash go over the same four
 * fields, so a field added to one belongs in the other too.
 */
#include "core/values/GeoLocation.h"

#include "core/base/Record.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"

namespace vdv {

std::string GeoLocation::ToString() const
{
    if (Name) return *Name;
    const Cultuur& cultuur = Cultuur::Huidig();
    return FormatteerGetal(Latitude, "F4", cultuur) + "N " + FormatteerGetal(Longitude, "F4", cultuur) + "E";
}

bool operator==(const GeoLocation& a, const GeoLocation& b)
{
    // The name counts as well: the same coordinates under two names are unequal, and an absent
    // name differs from an empty one.
    return record::VeldGelijk(a.Latitude, b.Latitude) && record::VeldGelijk(a.Longitude, b.Longitude) &&
           record::VeldGelijk(a.Altitude, b.Altitude) && a.Name == b.Name;
}

std::size_t HashWaarde(const GeoLocation& g)
{
    std::size_t seed = record::VeldHash(g.Latitude);
    seed = record::Combineer(seed, record::VeldHash(g.Longitude));
    seed = record::Combineer(seed, record::VeldHash(g.Altitude));
    return record::Combineer(seed, record::VeldHash(g.Name));
}

} // namespace vdv
