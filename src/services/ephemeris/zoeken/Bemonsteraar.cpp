#include "services/ephemeris/zoeken/Bemonsteraar.h"

#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <limits>

namespace vdv {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

Bemonsteraar::~Bemonsteraar()
{
    ZoekPrimitieven::TelEvaluaties(evaluaties_);
}

double Bemonsteraar::Longitude(AstroPoint punt, const DateTimeOffset& moment)
{
    ++evaluaties_;
    const auto [gelukt, lengte] =
        EphemerisService::BerekenLongitudeMetFlagsIntern(entry_, punt, moment, vlaggen_, logger_, zodiacOffset_);
    return gelukt ? lengte : NaN;
}

double Bemonsteraar::Snelheid(AstroPoint punt, const DateTimeOffset& moment)
{
    ++evaluaties_;
    const auto [gelukt, snelheid] =
        EphemerisService::BerekenSnelheidMetFlagsIntern(entry_, punt, moment, vlaggen_, logger_);
    return gelukt ? snelheid : NaN;
}

std::pair<double, double> Bemonsteraar::LongitudeEnSnelheid(AstroPoint punt, const DateTimeOffset& moment)
{
    ++evaluaties_;
    const EphemerisService::LongitudeEnSnelheid r = EphemerisService::BerekenLongitudeEnSnelheidMetFlagsIntern(
        entry_, punt, moment, vlaggen_, logger_, zodiacOffset_);
    return {r.LongitudeGelukt ? r.Longitude : NaN, r.SnelheidGelukt ? r.Snelheid : NaN};
}

} // namespace vdv
