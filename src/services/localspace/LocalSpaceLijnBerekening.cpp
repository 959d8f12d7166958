/*
 * Turns each azimuth into a line on the globe by stepping along the great circle from the
 * birthplace. Grootcirkel works in radians and yields pieces in degrees, broken at the polar caps;
 * Bereken has each piece cut further and collects all the segments in one line per azimuth, in the
 * order given.
 */
#include "services/localspace/LocalSpaceLijnBerekening.h"

#include "core/astrocartography/LijnBerekenaar.h"

#include <cmath>
#include <vector>

namespace vdv {

namespace {

constexpr double kGraadNaarRad = 0.017453292519943295;
constexpr double kRadNaarGraad = 57.29577951308232;
constexpr double kStap = 0.008726646259971648;      // half a degree of arc
constexpr double kTotAntipode = 3.141592654589793;  // pi and a little, so the antipode is the last sample
constexpr double kPoolkapGrens = 1.562069680534925; // 89.5 degrees
// The start plus 360 steps of half a degree make 361 points, so the first piece never reallocates.
constexpr std::size_t kCapaciteit = 362;

// The pieces of one great circle between the polar caps, before the cut at the date line.
std::vector<std::vector<GeoPunt>> Grootcirkel(double phi1, double lambda1, double theta)
{
    std::vector<std::vector<GeoPunt>> stukken;
    std::vector<GeoPunt> huidig;
    huidig.reserve(kCapaciteit);
    huidig.push_back(GeoPunt{phi1 * kRadNaarGraad, lambda1 * kRadNaarGraad});

    const double sinPhi1 = std::sin(phi1);
    const double cosPhi1 = std::cos(phi1);
    const double cosTheta = std::cos(theta);
    const double sinTheta = std::sin(theta);
    for (double delta = kStap; delta < kTotAntipode; delta += kStap) {
        const double sinDelta = std::sin(delta);
        const double cosDelta = std::cos(delta);
        double sinPhi2 = cosDelta * sinPhi1 + sinDelta * cosPhi1 * cosTheta;
        // Rounding can push the sine just past 1, for which asin gives NaN; NaN would pass the cap
        // test below and end up in the line.
        if (sinPhi2 > 1.0) sinPhi2 = 1.0;
        if (sinPhi2 < -1.0) sinPhi2 = -1.0;
        const double phi2 = std::asin(sinPhi2);
        if (std::fabs(phi2) > kPoolkapGrens) {
            // A lone point draws no line and is dropped.
            if (huidig.size() > 1) stukken.push_back(std::move(huidig));
            huidig = {};
            continue;
        }
        // atan2 keeps the correct quadrant all the way round. The sum can pass 180 degrees, as 170
        // + 30 = 200, hence the normalising below.
        const double lambda2 =
            lambda1 + std::atan2(sinTheta * sinDelta, cosPhi1 * cosDelta - sinPhi1 * sinDelta * cosTheta);
        huidig.push_back(
            GeoPunt{phi2 * kRadNaarGraad, LijnBerekenaar::NormaliseerLengtegraad(lambda2 * kRadNaarGraad)});
    }
    if (huidig.size() > 1) stukken.push_back(std::move(huidig));
    return stukken;
}

} // namespace

Lijst<LocalSpaceLijn> LocalSpaceLijnBerekening::Bereken(const Lijst<PuntAzimut>& azimutten,
                                                        const GeoLocation& geboorteplaats)
{
    std::vector<LocalSpaceLijn> lijnen;
    lijnen.reserve(azimutten.size());
    for (const PuntAzimut& a : azimutten) {
        std::vector<Lijst<GeoPunt>> segmenten;
        for (const auto& stuk : Grootcirkel(geboorteplaats.Latitude * kGraadNaarRad,
                                            geboorteplaats.Longitude * kGraadNaarRad, a.Azimut * kGraadNaarRad))
            for (auto& s : LijnBerekenaar::SplitsInSegmenten(stuk)) segmenten.push_back(std::move(s));
        lijnen.push_back(LocalSpaceLijn{a.Punt, a.Azimut, a.Hoogte, Lijst<Lijst<GeoPunt>>(std::move(segmenten))});
    }
    return Lijst<LocalSpaceLijn>(std::move(lijnen));
}

} // namespace vdv
