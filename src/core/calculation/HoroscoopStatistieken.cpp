/*
 * Tallies the qualifying points of a chart in a single pass, once by sign and once by house, and
 * turns the tallies into fractions. Each position first has to pass IsStatistiekPunt; its sign
 * then follows from the longitude alone, while its house comes from HuisPlaatsing through
 * BepaalHuis. The tallies are local arrays, and their index order has to match the order in which
 * the fields are filled at the end.
 */
#include "core/calculation/HoroscoopStatistieken.h"

#include "core/calculation/HuisPlaatsing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vdv {

bool HoroscoopStatistieken::IsStatistiekPunt(const PuntPositie& positie) noexcept
{
    // Rests on the numbering of AstroPoint: renumbering the enum changes which points count.
    return static_cast<int>(positie.Punt) < 10;
}

int HoroscoopStatistieken::BepaalHuis(std::span<const HuisCusp> cusps, double lengte)
{
    return HuisPlaatsing::HuisVan(cusps, lengte).value_or(1);
}

HoroscoopStatistieken HoroscoopStatistieken::Bereken(std::span<const PuntPositie> posities,
                                                     std::span<const HuisCusp> cusps)
{
    double element[4] = {0, 0, 0, 0}, modaliteit[3] = {0, 0, 0}, polariteit[2] = {0, 0};
    double huisElement[4] = {0, 0, 0, 0}, huisModaliteit[3] = {0, 0, 0}, huisPolariteit[2] = {0, 0};
    int aantal = 0;
    for (const PuntPositie& p : posities) {
        if (!IsStatistiekPunt(p)) continue;
        ++aantal;
        // Aries 0 to Pisces 11; a longitude a hair below 0 still belongs to Pisces.
        int teken = static_cast<int>(std::floor(p.Longitude / 30.0)) % 12;
        if (teken < 0) teken += 12;
        // The remainders work because elements repeat every four signs, modalities every three and
        // polarities every two. Longitude 95 gives sign 3: Water, Hoofd and Negatief.
        element[teken % 4] += 1;
        modaliteit[teken % 3] += 1;
        polariteit[teken % 2] += 1;
        const int huis = BepaalHuis(cusps, p.Longitude);
        if (huis >= 1 && huis <= 12) {
            huisElement[(huis - 1) % 4] += 1;
            huisModaliteit[(huis - 1) % 3] += 1;
        }
        huisPolariteit[huis % 2 == 1 ? 0 : 1] += 1;
    }
    const double tekens = element[0] + element[1] + element[2] + element[3];
    // Dividing by 1 when nothing counted leaves every fraction 0 instead of dividing zero by zero.
    const double t = tekens > 0 ? tekens : 1.0;
    const double h = aantal > 0 ? aantal : 1.0;
    HoroscoopStatistieken s;
    s.Vuur = element[0] / t;
    s.Aarde = element[1] / t;
    s.Lucht = element[2] / t;
    s.Water = element[3] / t;
    s.Hoofd = modaliteit[0] / t;
    s.Vast = modaliteit[1] / t;
    s.Beweeglijk = modaliteit[2] / t;
    s.Positief = polariteit[0] / t;
    s.Negatief = polariteit[1] / t;
    s.VuurO = huisElement[0] / h;
    s.AardeO = huisElement[1] / h;
    s.LuchtO = huisElement[2] / h;
    s.WaterO = huisElement[3] / h;
    s.HoofdO = huisModaliteit[0] / h;
    s.VastO = huisModaliteit[1] / h;
    s.BeweeglijkO = huisModaliteit[2] / h;
    s.PositiefO = huisPolariteit[0] / h;
    s.NegatiefO = huisPolariteit[1] / h;
    return s;
}

} // namespace vdv
