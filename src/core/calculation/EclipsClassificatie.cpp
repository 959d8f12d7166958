/*
 * Offers two independent routes to an eclipse class: a mapping of the kind the ephemeris reported,
 * and an estimate from the Moon's latitude and distance. Both split first on new or full moon,
 * since the solar and lunar classes differ, and neither calls the other.
 */
#include "core/calculation/EclipsClassificatie.h"

namespace vdv {

PrenataalEclipsKlasse EclipsClassificatie::Bepaal(bool nieuweMaan,
                                                  const std::optional<EclipsSoort>& gerapporteerd) noexcept
{
    if (!gerapporteerd) return PrenataalEclipsKlasse::Geen;
    if (nieuweMaan) {
        switch (*gerapporteerd) {
        case EclipsSoort::Totaal:
        case EclipsSoort::RingTotaal:
            return PrenataalEclipsKlasse::ZonsTotaal;
        case EclipsSoort::Ringvormig:
            return PrenataalEclipsKlasse::ZonsRingvormig;
        case EclipsSoort::Partieel:
            return PrenataalEclipsKlasse::ZonsGedeeltelijk;
        default:
            return PrenataalEclipsKlasse::Geen;
        }
    }
    switch (*gerapporteerd) {
    case EclipsSoort::Totaal:
        return PrenataalEclipsKlasse::MaansTotaal;
    case EclipsSoort::Partieel:
        return PrenataalEclipsKlasse::MaansGedeeltelijk;
    // Annular and hybrid kinds end here as well, since they cannot occur at a full moon.
    default:
        return PrenataalEclipsKlasse::Geen;
    }
}

PrenataalEclipsKlasse EclipsClassificatie::SchatUitBreedte(bool nieuweMaan, double latitude, double afstandAe) noexcept
{
    // 0.00257 AU (about 384,500 km): nearer, the Moon's disc covers the Sun's.
    constexpr double AfstandVoorTotaal = 0.00257;
    if (nieuweMaan) {
        // The limits are tested from wide to narrow and a value exactly on one falls to the inner
        // class. The sign is not removed here, so a negative latitude would pass every limit and
        // count as central. A new moon at 0.3 degrees and 0.0026 AU comes out annular.
        if (latitude > 1.57) return PrenataalEclipsKlasse::Geen;
        if (latitude > 0.56) return PrenataalEclipsKlasse::ZonsGedeeltelijk;
        return afstandAe < AfstandVoorTotaal ? PrenataalEclipsKlasse::ZonsTotaal
                                             : PrenataalEclipsKlasse::ZonsRingvormig;
    }
    if (latitude > 1.02) return PrenataalEclipsKlasse::Geen;
    if (latitude > 0.89) return PrenataalEclipsKlasse::MaansGedeeltelijk;
    return PrenataalEclipsKlasse::MaansTotaal;
}

} // namespace vdv
