/*
 * Replaces or empties a chart's cached positions, cusps and angles together.
 */
#include "core/models/entiteiten/Radix.h"

#include <utility>

namespace vdv {

void Radix::ZetBerekening(Lijst<PuntPositie> posities, Lijst<HuisCusp> huizen, std::optional<double> asc,
                          std::optional<double> mc, std::optional<DateTime> berekenMoment)
{
    Posities = std::move(posities);
    Huizen = std::move(huizen);
    // An absent angle also overwrites, so no old angle stays beside new positions.
    Asc = asc;
    Mc = mc;
    BerekendOp = berekenMoment.has_value() ? *berekenMoment : DateTime::UtcNow();
}

void Radix::WisCache()
{
    // Since BerekendOp survives this, a set BerekendOp does not prove the cache is filled.
    Posities.reset();
    Huizen.reset();
    Asc.reset();
    Mc.reset();
}

} // namespace vdv
