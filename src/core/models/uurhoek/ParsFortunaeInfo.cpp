#include "core/models/uurhoek/ParsFortunaeInfo.h"

#include "core/utilities/HoekWiskunde.h"

namespace vdv {

double ParsFortunaeInfo::BerekenLongitude(double ascendant, double zon, double maan, bool dagFormule)
{
    return HoekWiskunde::Normaliseer360(dagFormule ? ascendant + maan - zon : ascendant + zon - maan);
}

} // namespace vdv
