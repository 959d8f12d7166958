/*
 * Turns points and longitudes into the Dutch names, signs, distances and houses that the horary
 * analysis works with. The angle arithmetic itself is left to HoekWiskunde,
 * AccidenteleWaardigheidService and HuisPlaatsing; the code here guards their input and shapes
 * their results. A non-finite longitude has two outcomes: Afstand and Normaliseer throw, while the
 * sign and house lookups return an empty result.
 */
#include "services/uurhoek/UurhoekHelpers.h"

#include "core/base/Fouten.h"
#include "core/calculation/HuisPlaatsing.h"
#include "core/models/uurhoek/MaanVolgendAspect.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/klassiek/AccidenteleWaardigheidService.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <algorithm>
#include <cmath>

namespace vdv {

// The cases match AllePlaneten by hand, so a planet added to one must be added to the other. The
// views point at string literals and stay valid for the whole run.
std::optional<std::string_view> UurhoekHelpers::PlaneetNamen(AstroPoint punt) noexcept
{
    switch (punt) {
    case AstroPoint::Zon:
        return "Zon";
    case AstroPoint::Maan:
        return "Maan";
    case AstroPoint::Mercurius:
        return "Mercurius";
    case AstroPoint::Venus:
        return "Venus";
    case AstroPoint::Mars:
        return "Mars";
    case AstroPoint::Jupiter:
        return "Jupiter";
    case AstroPoint::Saturnus:
        return "Saturnus";
    case AstroPoint::Uranus:
        return "Uranus";
    case AstroPoint::Neptunus:
        return "Neptunus";
    case AstroPoint::Pluto:
        return "Pluto";
    case AstroPoint::Chiron:
        return "Chiron";
    default:
        return std::nullopt;
    }
}

std::string UurhoekHelpers::PlaneetNaam(AstroPoint punt)
{
    if (const auto naam = PlaneetNamen(punt)) return std::string(*naam);
    return NaamOfGetal(punt);
}

bool UurhoekHelpers::IsTraditioneel(AstroPoint punt) noexcept
{
    return std::find(Traditioneel.begin(), Traditioneel.end(), punt) != Traditioneel.end();
}

bool UurhoekHelpers::IsHoofdaspect(AspectType type) noexcept
{
    return std::find(Hoofdaspecten.begin(), Hoofdaspecten.end(), type) != Hoofdaspecten.end();
}

double UurhoekHelpers::Afstand(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b)) throw ArgumentFout("Longitudes moeten eindige getallen zijn.");
    return AccidenteleWaardigheidService::HoekAfstand(a, b);
}

double UurhoekHelpers::Normaliseer(double lon)
{
    if (!std::isfinite(lon)) throw ArgumentFout("Longitude moet een eindig getal zijn.", "lon");
    // For example, -30 becomes 330 and 360 becomes 0.
    return HoekWiskunde::Normaliseer360(lon);
}

std::optional<Zodiac> UurhoekHelpers::TekenVan(double lon) noexcept
{
    const auto index = HoekWiskunde::TekenIndex(lon);
    if (!index) return std::nullopt;
    // The cast needs the Zodiac values to run from 0 in sign order. TekenNaam uses the same number
    // as its index into TekenNamen: 95° lies in the fourth sign, index 3, "Kreeft".
    return static_cast<Zodiac>(*index);
}

std::string UurhoekHelpers::TekenNaam(double lon)
{
    const auto teken = TekenVan(lon);
    return teken ? std::string(TekenNamen[static_cast<std::size_t>(AlsGetal(*teken))]) : std::string();
}

std::optional<int> UurhoekHelpers::HuisVan(std::span<const HuisCusp> cusps, double lon)
{
    if (!std::isfinite(lon) || cusps.size() < 12) return std::nullopt;
    // The twelve houses in their own order, whatever the order of the list: the first cusp
    // of each number counts.
    std::array<HuisCusp, 12> geordend{};
    for (int h = 1; h <= 12; ++h) {
        const auto it = std::find_if(cusps.begin(), cusps.end(), [h](const HuisCusp& c) { return c.Huis == h; });
        // The size check above does not prove that every house is there: twelve cusps with house 7
        // twice lack another number and end here. The end test must come first, since the iterator
        // may not be dereferenced otherwise. A non-finite first cusp gives no house, even if a
        // later duplicate is finite.
        if (it == cusps.end() || !std::isfinite(it->Longitude)) return std::nullopt;
        geordend[static_cast<std::size_t>(h - 1)] = HuisCusp{h, HoekWiskunde::Normaliseer360(it->Longitude)};
    }
    return HuisPlaatsing::HuisVan(geordend, lon);
}

bool UurhoekHelpers::IsGunstigAspect(AstroPoint planeet, AspectType aspect) noexcept
{
    return MaanVolgendAspect::IsGunstig(planeet, aspect);
}

} // namespace vdv
