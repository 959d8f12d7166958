#pragma once

// Declination from ecliptic coordinates, and the significators out of bounds.

#include "core/enums/ZodiacSystem.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/uurhoek/OobSignificator.h"
#include "core/models/uurhoek/SignificatorInfo.h"

#include <optional>
#include <span>
#include <vector>

namespace vdv {

class DeclinatieHelpers {
public:
    DeclinatieHelpers() = delete;

    // The declination in degrees of a point at ecliptic longitude and latitude (degrees)
    // for the obliquity (degrees); NaN when the longitude or latitude is not finite.
    static double Declinatie(double longitude, double latitude, double obliquiteit) noexcept;

    // A sidereal longitude taken back to the tropical zodiac: longitude - offset +
    // ayanamsa, normalised. A tropical longitude is returned as it is.
    static double TropischeLongitude(double longitude, ZodiacSystem zodiac, double ayanamsaGraden,
                                     double zodiacOffset) noexcept;

    // Every present significator whose |declination| exceeds the obliquity, in list
    // order; a point listed twice is reported twice.
    static std::vector<OobSignificator>
    ZoekBuitenGrenzen(std::span<const PuntPositie> posities,
                      std::span<const std::optional<SignificatorInfo>> significatoren, ZodiacSystem zodiac,
                      double obliquiteit, double ayanamsaGraden, double zodiacOffset);
};

} // namespace vdv
