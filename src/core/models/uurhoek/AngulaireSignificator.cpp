#include "core/models/uurhoek/AngulaireSignificator.h"

#include <cmath>

namespace vdv {

bool AngulaireSignificator::BepaalNaderend(double longitude, double hoekLongitude, bool isRetrograde)
{
    // Fold the difference into [-180, 180) so that 359 deg against an angle at 1 deg
    // counts as 2 deg before it, not 358 deg after it.
    double verschil = std::fmod(longitude - hoekLongitude + 180.0, 360.0);
    if (verschil < 0.0) verschil += 360.0;
    verschil -= 180.0;
    return isRetrograde ? verschil > 0.0 : verschil < 0.0;
}

} // namespace vdv
