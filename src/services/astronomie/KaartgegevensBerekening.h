#pragma once

// The numbers of the chart data screen that are not in the computed chart itself: the Julian
// day, Greenwich and local sidereal time, the RAMC, the obliquity, the declination of every
// point, the house that holds a longitude and the I-Ching hexagram of a degree. Pure
// functions apart from the ephemeris calls of Bereken; the texts of the screen's columns are
// the desktop's (KaartgegevensOpmaak).

#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"

#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace vdv {

class IEphemerisService;
class Radix;

// What the astronomy of one chart is worked from.
struct KaartgegevensInvoer {
    std::shared_ptr<const Radix> Kaart;
    std::vector<PuntPositie> Posities;
    double Asc = 0.0;
    double Mc = 0.0;
    // The settings' zodiac: a sidereal chart's longitudes are brought back to the tropical
    // frame (plus the ayanamsa, minus the offset) for their declinations.
    ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
    Ayanamsa AyanamsaKeuze = Ayanamsa::Lahiri;
    double ZodiacOffset = 0.0;
    // None: the mean obliquity, the sidereal time of the formula and no ayanamsa.
    std::shared_ptr<IEphemerisService> Ephemeris;
};

struct KaartgegevensAstronomie {
    double JulianDag = 0.0;
    double GstGraden = 0.0;
    double Obliquiteit = 0.0;
    double AyanamsaGraden = 0.0;
    // Per position, in the order of the positions.
    std::vector<std::pair<AstroPoint, double>> Declinaties;
    double DeclinatieAsc = 0.0;
    double DeclinatieMc = 0.0;

    std::optional<double> DeclinatieVan(AstroPoint punt) const;
};

class KaartgegevensBerekening {
public:
    KaartgegevensBerekening() = delete;

    // The mean obliquity used without an ephemeris.
    static constexpr double StandaardObliquiteit = 23.4393;

    // Any thread; a missing chart is an ArgumentNullFout "kaart"; the ephemeris' failures and
    // a stop pass out.
    static KaartgegevensAstronomie Bereken(const KaartgegevensInvoer& invoer, std::stop_token stop = {});

    // Greenwich mean sidereal time in degrees 0..360 of a Julian day in universal time.
    static double GreenwichSiderealGraden(double julianDag) noexcept;
    // Local sidereal time in hours 0..24 from the Greenwich time in degrees and the
    // geographic longitude (east positive); the RAMC in degrees 0..360.
    static double LokaleSterrentijdUren(double gstGraden, double lengtegraad) noexcept;
    static double Ramc(double gstGraden, double lengtegraad) noexcept;
    // The declination of an ecliptic position: the ephemeris' transformation, or the
    // spherical formula without one.
    static double Declinatie(IEphemerisService* ephemeris, double lengte, double breedte, double obliquiteit,
                             std::stop_token stop = {});
    // The longitude in the tropical frame for the declination.
    static double NaarTropischeLengte(double lengte, ZodiacSystem zodiac, double zodiacOffset,
                                      double ayanamsaGraden) noexcept;

    // The house whose cusp arc holds the longitude (HuisPlaatsing::HuisVan: a cusp belongs to
    // the house it begins); 0 when none does (no cusps, one cusp).
    static int BepaalHuis(std::span<const HuisCusp> huizen, double lengte);
    // "hexagram/line" of the even division of the zodiac into 64 sectors of 5.625° with six
    // lines of 0.9375° each, from 0° Aries.
    static std::string BerekITjing(double lengte);
};

} // namespace vdv
