#pragma once

// One run of the transits screen's searches for a period: the aspects of the transiting
// bodies to the natal points, the stations of the slow bodies, the sign ingresses and the
// house ingresses, all in the zodiac of the settings. Blocking; safe on any thread.
//
// The natal points the aspects go to are the chart's points active in the settings, with the
// four angles only when the angles are asked for and vertex, antivertex and east point only
// when those are. Stations are searched only for Mercury to Pluto and Chiron. The house
// ingresses cross the chart's cusps in the chosen house system as the chart shows them in the
// settings' zodiac (HuisIngresZoektocht); when that search fails the other three lists stand
// and the failure is handed back beside them, while a cancellation stops the whole run.

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/HouseSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "core/models/technieken/HuisIngresGebeurtenis.h"
#include "core/models/technieken/IngresGebeurtenis.h"
#include "core/models/technieken/StatieGebeurtenis.h"
#include "core/models/technieken/TransitGebeurtenis.h"
#include "core/settings/AppSettings.h"
#include "core/time/DateTimeOffset.h"
#include "services/chart/HuisIngresZoektocht.h"

#include <exception>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

namespace vdv {

class TransitZoektocht {
public:
    // Which natal points the aspects are searched to.
    struct Doelen {
        bool Hoeken = true;  // Ascendant, Descendant, Midheaven, Imum Coeli
        bool Vertex = false; // Vertex, antivertex, east point
    };

    // What one run searches, taken on the thread that starts it.
    struct Vraag {
        std::vector<PuntPositie> NataleDoelen;
        std::vector<AstroPoint> Lichamen;
        std::vector<AstroPoint> StatieLichamen;
        DateTimeOffset Van, Tot;
        std::vector<std::pair<AspectType, double>> Aspecten; // with their orbs
        ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
        Ayanamsa Soort = Ayanamsa::Lahiri;
        double Offset = 0.0;
        HuisIngresZoektocht Huizen;
    };

    struct Uitslag {
        std::vector<TransitGebeurtenis> Transits;
        std::vector<StatieGebeurtenis> Staties;
        std::vector<IngresGebeurtenis> Ingressen;
        std::vector<HuisIngresGebeurtenis> HuisIngressen;
        std::exception_ptr HuisFout; // the house ingresses failed with this error
    };

    TransitZoektocht() = delete;

    // The bodies that can station: Mercury to Pluto and Chiron.
    static bool IsStatieLichaam(AstroPoint punt) noexcept;
    // The natal points of a chart that the aspects go to, in the chart's order.
    static std::vector<PuntPositie> NataleDoelen(std::span<const PuntPositie> radix, const AppSettings& instellingen,
                                                 Doelen doelen);
    // The house ingress search of a house system, its cusps in the zodiac of the settings.
    static HuisIngresZoektocht HuisZoektocht(HouseSystem systeem, const AppSettings& instellingen);
    // The question of one run for the chosen bodies and period.
    static Vraag Maak(std::span<const PuntPositie> radix, const AppSettings& instellingen, Doelen doelen,
                      HouseSystem huisSysteem, std::vector<AstroPoint> lichamen, const DateTimeOffset& van,
                      const DateTimeOffset& tot);
    static Uitslag Zoek(IEphemerisService& ephemeris, const Radix& radix, const Vraag& vraag, std::stop_token ct,
                        const IEphemerisService::VoortgangOntvanger& voortgang = nullptr);
};

} // namespace vdv
