#pragma once

// What the live chart computes for one moment at one place, on a worker thread: the 40
// points of the chart (planets, nodes, centaurs, the Black and White Moons, the vertex,
// asteroids, dwarf planets, angles and lots) in the node and Black Moon variants the settings
// use, the houses, the aspects between the points, the fixed stars the wheel shows, and the
// true obliquity and ayanamsa of the moment for the position rows. Blocking; safe on any
// thread.
//
// A point the chart needs that the ephemeris did not give for the moment fails the
// computation (OntbrekendePuntenFout): the Sun, the Moon and every point the wheel shows
// for which an ephemeris file is at hand. A point without a file (see
// OntbrekendeAsteroiden) is left out, as the chart screen leaves it out; it is never put at
// 0 degrees, and the result's origin names it with the files looked for.
//
// Stopped through its token at every ephemeris call; a stop fails with GeannuleerdFout.

#include "core/base/Lijst.h"
#include "core/enums/AstroPoint.h"
#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PositieHerkomst.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/chart/VasteSterPositie.h"
#include "core/settings/AppSettings.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "core/time/DateTimeOffset.h"
#include "core/values/GeoLocation.h"

#include <memory>
#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

class LiveHoroscoopBerekening {
public:
    LiveHoroscoopBerekening() = delete;

    struct Invoer {
        DateTimeOffset Moment; // read as universal time
        GeoLocation Plaats;
        std::shared_ptr<const AppSettings> Instellingen;
        // What the wheel shows: its points must be there, its star layer asks for the stars.
        std::shared_ptr<const ChartDisplaySettings> Weergave;
    };

    struct Uitslag {
        DateTimeOffset Moment;
        // The points in the order of Punten(), the angles and lots after the bodies.
        Lijst<PuntPositie> Posities;
        Lijst<HuisCusp> Huizen; // by house number
        double Asc = 0.0;
        double Mc = 0.0;
        // Heaviest first (AspectConfiguratieBouwer::AspectGewicht), then the smaller orb.
        Lijst<Aspect> Aspecten;
        Lijst<VasteSterPositie> Sterren;
        double WareObliquiteit = IEphemerisService::GemiddeldeObliquiteitGraden;
        double AyanamsaGraden = 0.0; // 0 in the tropical zodiac
        // The declination of each position, in their order, from its tropical longitude and
        // its latitude with the true obliquity.
        std::vector<double> Declinaties;
        // Where the bodies the settings use came from: those left out and the files looked for.
        PositieHerkomst Herkomst;
    };

    // The 40 points asked of the ephemeris, in their order.
    static std::span<const AstroPoint> Punten();

    static Uitslag Bereken(IEphemerisService& ephemeris, IAspectEngine& aspecten, const Invoer& invoer,
                           std::stop_token ct = {});
};

} // namespace vdv
