#pragma once

#include "core/base/Record.h"

#include <string>

namespace vdv {

// The Part of Fortune of a horary chart.
struct ParsFortunaeInfo {
    double Longitude = 0.0;
    std::string TekenNaam;
    int Huis = 0;
    bool IsDagFormule = false; // day chart, or the uniform formula
    bool VazudUniform = false; // the uniform formula (options' GebruikVazudParsFortunae)

    // Asc + Moon - Sun with the day formula, Asc + Sun - Moon otherwise, in [0, 360).
    static double BerekenLongitude(double ascendant, double zon, double maan, bool dagFormule);

    VDV_RECORD(ParsFortunaeInfo, Longitude, TekenNaam, Huis, IsDagFormule, VazudUniform)
};

} // namespace vdv
