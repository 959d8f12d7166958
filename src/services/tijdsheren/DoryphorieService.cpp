/*
 * Measures how far each classical planet stands from the Sun and from the Moon and keeps those
 * that pass the limits for that light. The two passes are independent, except that the Moon's also
 * drops planets too near the Sun when the Sun is known.
 */
#include "services/tijdsheren/DoryphorieService.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "services/klassiek/AccidenteleWaardigheidService.h"

#include <cmath>

namespace vdv {

namespace {

constexpr double StralenGrens = 8.5;

double Afstand(double a, double b)
{
    return AccidenteleWaardigheidService::HoekAfstand(a, b);
}

double Voorsprong(double l, double van)
{
    // The second fmod folds a negative remainder into 0 up to 360: 10 seen from 350 gives -340,
    // then 20.
    return std::fmod(std::fmod(l - van, 360.0) + 360.0, 360.0);
}

bool IsKlassiek(AstroPoint p)
{
    // Relies on the enum giving the seven classical planets the values 0 to 6.
    return AlsGetal(p) >= 0 && AlsGetal(p) <= 6;
}

} // namespace

DoryphorieService::DoryphorieService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::vector<DoryphorieResultaat> DoryphorieService::Bereken(std::span<const PuntPositie> posities, bool) const
{
    const auto zon = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Zon);
    const auto maan = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Maan);
    std::vector<DoryphorieResultaat> uit;
    if (!zon && !maan) return uit;

    std::vector<DoryphoreSatelliet> zonDragers;
    if (zon) {
        for (const auto& p : posities) {
            if (!IsKlassiek(p.Punt) || p.Punt == AstroPoint::Zon) continue;
            if (Afstand(p.Longitude, zon->Longitude) < StralenGrens) continue;
            const double e = Voorsprong(p.Longitude, zon->Longitude);
            // With the Sun at 100, Jupiter at 70 has e = 330 and is kept at 30 degrees; at 130 it
            // has e = 30 and is left out.
            if (e > 180.0 && 360.0 - e <= 45.0) {
                zonDragers.push_back(
                    {p.Punt, true, 360.0 - e, p.Punt == AstroPoint::Jupiter || p.Punt == AstroPoint::Saturnus});
            }
        }
    }
    uit.push_back({AstroPoint::Zon, std::move(zonDragers)});

    std::vector<DoryphoreSatelliet> maanDragers;
    if (maan) {
        for (const auto& p : posities) {
            if (!IsKlassiek(p.Punt) || p.Punt == AstroPoint::Maan) continue;
            // This also keeps the Sun itself out of the Moon's list, its distance to itself being
            // 0.
            if (zon && Afstand(p.Longitude, zon->Longitude) < StralenGrens) continue;
            const double e = Voorsprong(p.Longitude, maan->Longitude);
            const double g = e < 180.0 ? e : 360.0 - e;
            if (g > 7.0) continue;
            // A planet behind the Moon must share its sign, one ahead need not: Venus at 28 with
            // the Moon at 32 is dropped, Venus at 32 with the Moon at 28 is kept.
            if (e >= 180.0 && std::floor(p.Longitude / 30.0) != std::floor(maan->Longitude / 30.0)) continue;
            maanDragers.push_back({p.Punt, false, g, p.Punt == AstroPoint::Venus || p.Punt == AstroPoint::Mars});
        }
    }
    uit.push_back({AstroPoint::Maan, std::move(maanDragers)});
    return uit;
}

} // namespace vdv
