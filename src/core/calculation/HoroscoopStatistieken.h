#pragma once

// How the ten planets of a chart are spread over the elements, the modalities and the
// polarities: once by the signs they stand in (the predisposition) and once by the houses
// (the development, fields ending in O). Fractions between 0 and 1; the sign fractions of one
// group add up to 1 when any planet counts, the house fractions are taken of the number of
// planets. Only the Sun to Pluto count: nodes, asteroids, angles and lots never do.

#include "core/base/Record.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"

#include <span>

namespace vdv {

struct HoroscoopStatistieken {
    double Vuur = 0, Aarde = 0, Lucht = 0, Water = 0;
    double Hoofd = 0, Vast = 0, Beweeglijk = 0;
    double Positief = 0, Negatief = 0;
    double VuurO = 0, AardeO = 0, LuchtO = 0, WaterO = 0;
    double HoofdO = 0, VastO = 0, BeweeglijkO = 0;
    double PositiefO = 0, NegatiefO = 0;

    static HoroscoopStatistieken Bereken(std::span<const PuntPositie> posities, std::span<const HuisCusp> cusps);
    // The Sun to Pluto.
    static bool IsStatistiekPunt(const PuntPositie& positie) noexcept;
    // The house of HuisPlaatsing::HuisVan; house 1 when no range holds it (also without cusps).
    static int BepaalHuis(std::span<const HuisCusp> cusps, double lengte);

    VDV_RECORD(HoroscoopStatistieken, Vuur, Aarde, Lucht, Water, Hoofd, Vast, Beweeglijk, Positief, Negatief, VuurO,
               AardeO, LuchtO, WaterO, HoofdO, VastO, BeweeglijkO, PositiefO, NegatiefO)
};

} // namespace vdv
