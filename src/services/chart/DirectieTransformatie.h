#pragma once

// Turns a computed birth chart into a progressed, directed or harmonic one: moves the
// positions and, with them, the cusps and the four angle values, by chart kind and
// direction value (the age in years; for a harmonic chart the harmonic number). The
// astronomy is asked of the ephemeris service; this class only chooses the calls, the
// time keys and the arcs. Stateless; exceptions of the service pass through.

#include "core/enums/Ayanamsa.h"
#include "core/enums/ChartType.h"
#include "core/enums/GedirigeerdMcMethode.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/PrimaireDirectieMethode.h"
#include "core/enums/ZodiacSystem.h"
#include "core/enums/ZonneboogHuizenMethode.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/time/DateTimeOffset.h"
#include "services/chart/DirectieResultaat.h"

#include <optional>
#include <span>
#include <utility>

namespace vdv {

class DirectieTransformatie {
public:
    // Days of ephemeris time per year of age.
    static constexpr double DagenPerJaarSecundair = 1.0;
    static constexpr double DagenPerJaarTertiair = 12.368266262204719;
    static constexpr double DagenPerJaarMinor = 27.32166;
    // The mean daily motion of the Sun, degrees per year of age (classical directed MC).
    static constexpr double NaibodGradenPerJaar = 0.9856472222222221;

    DirectieTransformatie() = delete;

    // `armc` (degrees) is the birth chart's sidereal angle when known. Raises
    // OngeldigeBewerkingFout when a solar arc cannot be measured because the Sun has no
    // position at one of the two moments, and ArgumentBuitenBereikFout when the
    // progressed moment is not representable.
    static DirectieResultaat
    PasToeMetHoekpunten(IEphemerisService& ephemeris, ChartType type, std::span<const PuntPositie> posities,
                        std::span<const HuisCusp> huizen, double asc, double mc, const DateTimeOffset& moment,
                        double directieWaarde, std::span<const AstroPoint> punten, double breedte, double lengte,
                        HouseSystem huisSysteem, PrimaireDirectieMethode methode, ZodiacSystem zodiac,
                        Ayanamsa ayanamsa, double zodiacOffset, std::optional<double> armc, double vertex,
                        double eastPoint, ZonneboogHuizenMethode zonneboogHuizen, GedirigeerdMcMethode gedirigeerdMc);

    // (right ascension in [0, 360), declination) of the ecliptic point of latitude 0.
    static std::pair<double, double> LengteNaarEquatoriaal(double lengte, double obliquiteit);

    // The right ascension of the point of longitude `lengte` at the ecliptic latitude
    // β ≥ 0 for which its declination is `declinatie`. The root is only unambiguous
    // for |declinatie| < 90° − obliquity (a midheaven always meets it); beyond that it
    // raises ArgumentBuitenBereikFout for "declinatie".
    static double RektascensieOpDeclinatie(double lengte, double declinatie, double obliquiteit);
};

} // namespace vdv
