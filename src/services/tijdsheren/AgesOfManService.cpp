/*
 * Lists seven fixed planetary ages of life in order and marks the one that holds the age in whole
 * years at the reference moment.
 */
#include "services/tijdsheren/AgesOfManService.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "services/tijdsheren/TijdsheerTijd.h"

#include <cmath>

namespace vdv {

namespace {

struct Leeftijd {
    const char* Naam;
    AstroPoint Planeet;
    int Van, Tot;
};

// Each row ends where the next begins, so at most one is marked; from 120 on none is.
constexpr Leeftijd Tabel[] = {
    {"Kindertijd", AstroPoint::Maan, 0, 4},           {"Jeugd", AstroPoint::Mercurius, 4, 14},
    {"Adolescentie", AstroPoint::Venus, 14, 22},      {"Volwassenheid", AstroPoint::Zon, 22, 41},
    {"Rijpheid", AstroPoint::Mars, 41, 56},           {"Ouderdom", AstroPoint::Jupiter, 56, 68},
    {"Hoge ouderdom", AstroPoint::Saturnus, 68, 120},
};

} // namespace

AgesOfManService::AgesOfManService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::vector<AgeOfMan> AgesOfManService::Bereken(DateTime geboorteUtc, DateTime referentieUtc) const
{
    // Only completed years count: 14.9 becomes 14, which falls in the Venus row (14 <= 14 < 22).
    const double leeftijd = std::trunc(TijdsheerTijd::InDagen(referentieUtc - geboorteUtc) / TijdsheerTijd::JaarDagen);
    std::vector<AgeOfMan> uit;
    for (const auto& t : Tabel) uit.push_back({t.Naam, t.Planeet, t.Van, t.Tot, t.Van <= leeftijd && leeftijd < t.Tot});
    return uit;
}

} // namespace vdv
