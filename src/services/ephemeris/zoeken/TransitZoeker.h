#pragma once

// Transits: the moments in a period at which a transiting body makes an aspect to a
// natal point. One worker per transiting body (PerLichaamUitvoerder) scans in steps (15
// minutes for the Moon, 1 hour for the others), keeps three samples, and on a local
// minimum of the orb deviation that may lie within orb refines the moment with the
// golden-section minimiser. Each approach within orb is one event, with its smallest
// deviation as Orb, so a transit that turns back at a station just short of exactness
// is still reported.
//
// The natal table takes the first position of each point; points listed twice with
// different longitudes are logged once ("[Transits] ..."). An aspect type without an
// exact angle fails the whole search (ArgumentBuitenBereikFout) before any work.
//
// The samples come from one table of exact positions at close nodes (Steunpunten) of
// every body behind the transiting points, computed before the scans with the bodies of
// one moment together in time order, where the library computes a moment once for all
// of them. A scan samples only where a candidate can be: a natal point is looked at again
// after as many steps as the body's largest speed needs to bring it within orb of an
// aspect, or, where the table shows the body cannot turn, to the next exact angle ahead.
// Every test and comparison that the bounds of the estimates leave open is made on the
// library's values; the reported deviation and motion are the library's at the found
// moment. So the events and moments are exactly those of a library call for every sample.

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/TransitGebeurtenis.h"
#include "core/models/technieken/TransitVoortgang.h"
#include "core/time/DateTimeOffset.h"
#include "services/ephemeris/EphemerisSessionPool.h"

#include <functional>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

namespace vdv {

class TransitZoeker {
public:
    using AspectMetOrb = std::pair<AspectType, double>;
    using VoortgangOntvanger = std::function<void(const TransitVoortgang&)>;

    // `metSteunpunten` false: every sample from the library (the reference the tests
    // compare the interpolated search with).
    TransitZoeker(EphemerisSessionPool& pool, ISternwaldLogger& logger, bool metSteunpunten = true)
        : pool_(pool), logger_(logger), metSteunpunten_(metSteunpunten)
    {
    }

    // Sorted by Moment, then TransitPunt, RadixPunt and Aspect.
    std::vector<TransitGebeurtenis> Zoek(std::span<const PuntPositie> radixPosities,
                                         std::span<const AstroPoint> transitPlaneten, const DateTimeOffset& van,
                                         const DateTimeOffset& naar, std::span<const AspectMetOrb> aspecten,
                                         std::stop_token ct = {}, const VoortgangOntvanger& voortgang = nullptr,
                                         int maxParallelisme = -1, ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                         Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0);

private:
    EphemerisSessionPool& pool_;
    ISternwaldLogger& logger_;
    bool metSteunpunten_;
};

} // namespace vdv
