#pragma once

// The numbers of the chart data screen that are not in the computed chart itself: the Julian
// day, Greenwich and local sidereal time, the RAMC, the obliquity, the declination of every
// point, the house that holds a longitude and the I-Ching hexagram of a degree, with the text
// forms of the screen's columns. Pure functions apart from the ephemeris calls of Bereken.
//
// The texts take their parts from GraadDelen (rounded to the precision shown, then split), so
// a longitude of 29°59'59.6" Virgo reads 00°00'00" with the Libra glyph, a declination of
// 23.99999° reads 24°00' and a sidereal time of 23:59:59.7 reads 00:00:00.

#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/Zodiac.h"
#include "core/enums/ZodiacSystem.h"
#include "core/kaarttijd/KaartTijd.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/time/DateTimeOffset.h"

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
    KaartTijd Tijd;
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

    // Any thread; the ephemeris' failures and a stop pass out.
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

    // The house whose cusp arc holds the longitude (a cusp belongs to the house it begins);
    // 0 when none does (no cusps, one cusp).
    static int BepaalHuis(std::span<const HuisCusp> huizen, double lengte);
    // "hexagram/line" of the even division of the zodiac into 64 sectors of 5.625° with six
    // lines of 0.9375° each, from 0° Aries.
    static std::string BerekITjing(double lengte);
    // The classical and the modern ruler of the sign of the cusp, by their localized names.
    static std::pair<std::string, std::string> HuisHeersers(double lengte);

    // "DD°MM'SS\"" within the sign, and the glyph of the sign of the rounded longitude.
    static std::string FormatLengte(double lengte);
    static std::string TekenSymbool(double lengte);
    // " DD°MM'" or "-DD°MM'", rounded to whole minutes; a value that rounds to zero has no minus.
    static std::string FormatDecl(double hoek);
    // "HH:MM:SS", rounded to whole seconds; 24:00:00 reads 00:00:00.
    static std::string FormatUren(double uren);
};

} // namespace vdv
