#pragma once

// Which transits the transit computation looks for: the period, whether transits over
// house cusps and the vertex are shown, and optionally which natal points and which
// transiting planets take part (null: the transit screen's own choice).

#include "core/enums/AstroPoint.h"
#include "core/time/DateTimeOffset.h"

#include <memory>
#include <set>

namespace vdv {

class ITransitFilter {
public:
    using PuntenSet = std::shared_ptr<const std::set<AstroPoint>>;

    virtual ~ITransitFilter() = default;

    virtual DateTimeOffset Van() const = 0;
    virtual DateTimeOffset Tot() const = 0;
    virtual bool ToonCuspTransits() const = 0;
    virtual bool ToonVertexTransits() const = 0;
    virtual PuntenSet RadixPunten() const = 0;
    virtual PuntenSet TransitPlaneten() const = 0;
};

} // namespace vdv
