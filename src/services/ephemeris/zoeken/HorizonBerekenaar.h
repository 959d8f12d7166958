#pragma once

// Questions about one moment and one place, each a short layer over one library
// function: the next rise and set of a body (upper limb, with refraction), the azimuth
// and true altitude of chart points, the apparent Greenwich sidereal time, ecliptic to
// equatorial coordinates and back, the equatorial data of the astrocartography lines,
// and the phase data of a body. Every call borrows its own entry; library failures and
// points without a body number are logged ("[SE] ...") and give an empty result.

#include "core/astrocartography/AstrocartografieLijn.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/FaseResultaat.h"
#include "core/models/chart/OpkomstOndergangResultaat.h"
#include "core/models/chart/PuntAzimut.h"
#include "core/models/chart/PuntPositie.h"
#include "core/time/DateTimeOffset.h"
#include "core/values/GeoLocation.h"
#include "services/ephemeris/EphemerisSessionPool.h"

#include <optional>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

namespace vdv {

class HorizonBerekenaar {
public:
    HorizonBerekenaar(EphemerisSessionPool& pool, ISternwaldLogger& logger) : pool_(pool), logger_(logger) {}

    // Both searched from `vanafUtc` on; each absent when the body does not rise or set
    // there that day (midnight sun, polar night).
    std::optional<OpkomstOndergangResultaat> OpkomstOndergang(AstroPoint punt, const DateTimeOffset& vanafUtc,
                                                              const GeoLocation& locatie, std::stop_token ct = {});

    // In the order of `posities`; sidereal longitudes are turned back into tropical
    // ones first. Azimuth from north through east.
    std::vector<PuntAzimut> Azimutten(const DateTimeOffset& tijdUtc, const GeoLocation& locatie,
                                      std::span<const PuntPositie> posities,
                                      ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                      Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                      std::stop_token ct = {});

    // Apparent Greenwich sidereal time in degrees, [0, 360).
    double GstGraden(const DateTimeOffset& tijdUtc);

    // (right ascension in [0, 360), declination).
    std::pair<double, double> EclipticaNaarEquatoriaal(double lengte, double breedte, double obliquiteitGraden,
                                                       std::stop_token ct = {});
    // (longitude in [0, 360), latitude).
    std::pair<double, double> EquatoriaalNaarEcliptica(double ra, double dec, double obliquiteitGraden,
                                                       std::stop_token ct = {});

    // MC, IC, AC and DC lines of every point with a body number (others are skipped
    // silently), the points computed in parallel; the order of the lines is not fixed.
    std::vector<AstrocartografieLijn> Astrocartografie(const DateTimeOffset& tijdUtc,
                                                       std::span<const AstroPoint> punten, std::stop_token ct = {});

    std::optional<FaseResultaat> Fase(AstroPoint punt, const DateTimeOffset& momentUtc, std::stop_token ct = {});

private:
    std::optional<DateTimeOffset> RiseOfSet(EphemerisSessionPool::Entry& entry, AstroPoint punt, int lichaam, double jd,
                                            const GeoLocation& locatie, bool opkomst);
    std::pair<double, double> Cotrans(double a, double b, double eps, std::stop_token ct);

    EphemerisSessionPool& pool_;
    ISternwaldLogger& logger_;
};

} // namespace vdv
