/*
 * Builds the transit filter, taking over the point sets and checking the period.
 */
#include "core/interfaces/TransitFilter.h"

#include "core/base/Fouten.h"

#include <utility>

namespace vdv {

TransitFilter::TransitFilter(DateTimeOffset van, DateTimeOffset tot, bool toonCuspTransits, bool toonVertexTransits,
                             PuntenSet radixPunten, PuntenSet transitPlaneten)
    : van_(van), tot_(tot), toonCuspTransits_(toonCuspTransits), toonVertexTransits_(toonVertexTransits),
      radixPunten_(std::move(radixPunten)), transitPlaneten_(std::move(transitPlaneten))
{
    // The check reads the stored members; when it throws, no filter comes into existence.
    if (tot_ < van_) throw ArgumentBuitenBereikFout("Tot mag niet vóór Van liggen.", "Tot");
}

} // namespace vdv
