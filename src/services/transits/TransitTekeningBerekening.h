#pragma once

// What the transit drawing computes for one moment, on a worker thread: the transiting
// bodies, the angles and lots of the moment at the chosen place, the aspects from the
// transit ring to the natal chart, the fixed stars of the moment and the true obliquity
// and ayanamsa of the moment (for the position rows). Blocking; safe on any thread.
//
// Which transit points: those of TransitPlaneten that the wheel shows, in the node and
// Black Moon variants the settings use, with the Sun and the Moon always (the lots need
// them). A point that the wheel shows and the natal chart has but that the ephemeris did not
// give for this moment fails the computation (OntbrekendePuntenFout): it is never drawn at
// some stand-in place. A point the natal chart lacks too (no ephemeris file for it) is left
// out of the ring, as the chart screen leaves it out.

#include "core/base/Lijst.h"
#include "core/enums/AstroPoint.h"
#include "core/interfaces/AspectConfiguration.h"
#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/chart/VasteSterPositie.h"
#include "core/settings/AppSettings.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "core/time/DateTimeOffset.h"
#include "core/values/GeoLocation.h"

#include <memory>
#include <span>
#include <stop_token>

namespace vdv {

class TransitTekeningBerekening {
public:
    TransitTekeningBerekening() = delete;

    // What the position rows of a chart need of its moment.
    struct Context {
        double WareObliquiteit = IEphemerisService::GemiddeldeObliquiteitGraden;
        double AyanamsaGraden = 0.0; // 0 in the tropical zodiac
    };

    struct Invoer {
        DateTimeOffset Moment; // read as universal time
        GeoLocation Plaats;    // where the angles and lots of the moment are cast
        Lijst<PuntPositie> NataalPosities;
        std::shared_ptr<const AppSettings> Instellingen;
        // What the wheel shows; its star layer asks for the fixed stars.
        std::shared_ptr<const ChartDisplaySettings> Weergave;
    };

    struct Uitslag {
        // The transit ring, in the order of TransitPlaneten.
        Lijst<PuntPositie> Posities;
        // Transit point (PuntA) to natal point (PuntB), heaviest first, then the smaller orb.
        Lijst<Aspect> Aspecten;
        Lijst<VasteSterPositie> Sterren;
        Context Moment;
    };

    // The 36 points of the transit ring, in their order: the planets, the nodes, the
    // centaurs, the Black and White Moons, vertex and antivertex, five asteroids, the four
    // angles and the two lots of Fortune.
    static std::span<const AstroPoint> TransitPlaneten();
    // The node or Black Moon variant that the settings do not use.
    static bool IsInactieveNode(AstroPoint punt, bool gebruikWareNode, bool gebruikWareZwarteMaan) noexcept;

    // The obliquity and ayanamsa of a moment in the zodiac of the settings.
    static Context BerekenContext(IEphemerisService& ephemeris, const DateTimeOffset& moment, const AppSettings& s,
                                  std::stop_token ct = {});
    static Uitslag Bereken(IEphemerisService& ephemeris, IAspectEngine& aspecten, const Invoer& invoer,
                           std::stop_token ct = {});
};

} // namespace vdv
