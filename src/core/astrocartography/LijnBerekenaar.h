#pragma once

#include "core/astrocartography/AstrocartografieLijn.h"
#include "core/astrocartography/GeoPunt.h"
#include "core/base/Lijst.h"
#include "core/enums/AstroPoint.h"

#include <optional>
#include <vector>

namespace vdv {

// Builds the four astrocartography lines of a point from its right ascension and
// declination and the Greenwich sidereal time of the chart moment, all in degrees.
// Stateless; any thread.
class LijnBerekenaar {
public:
    LijnBerekenaar() = delete;

    // Geographic longitude into [-180, 180); 180 maps to -180.
    static double NormaliseerLengtegraad(double x);

    // Altitude in degrees at which the point counts as rising or setting.
    static double StandaardHoogte(std::optional<AstroPoint> punt);

    // Hour angle (degrees) at which the point crosses its standard altitude at
    // latitude `breedtegraad`; absent when it never does there, or when the arc is
    // under 2 or over 178 degrees (too close to the horizon to draw).
    static std::optional<double> HalveBoog(std::optional<AstroPoint> punt, double declinatie, double breedtegraad);

    // Culmination and anti-culmination lines, latitudes -85 to 85 every `stap` degrees.
    // Note the argument order differs from the horizon builders below.
    static AstrocartografieLijn BouwMcLijn(AstroPoint punt, double ra, double sterrentijd, double declinatie,
                                           double stap);
    static AstrocartografieLijn BouwIcLijn(AstroPoint punt, double ra, double sterrentijd, double declinatie,
                                           double stap);

    // Rising and setting lines, latitudes -89.9 to 89.9 every `stap` degrees; latitudes
    // where the point does not cross the horizon are left out.
    static AstrocartografieLijn BouwAcLijn(AstroPoint punt, double ra, double declinatie, double sterrentijd,
                                           double stap);
    static AstrocartografieLijn BouwDcLijn(AstroPoint punt, double ra, double declinatie, double sterrentijd,
                                           double stap);

    // Cuts an ordered run of map points wherever consecutive points lie more than 180
    // degrees of longitude apart, closing the piece at the map edge and opening the
    // next one at the opposite edge at the interpolated latitude.
    static std::vector<Lijst<GeoPunt>> SplitsInSegmenten(const std::vector<GeoPunt>& punten);
};

} // namespace vdv
