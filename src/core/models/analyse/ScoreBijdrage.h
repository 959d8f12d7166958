#pragma once

#include "core/base/Record.h"
#include "core/enums/DigniteitType.h"
#include "core/enums/Zodiac.h"

#include <string>

namespace vdv {

// What one almuten candidate earns at one significator degree.
struct ScoreBijdrage {
    std::string SignificatorNaam;
    double SignificatorLongitude = 0.0; // degrees, 0..360
    Zodiac SignificatorTeken = Zodiac::Ram;
    // The first dignity held in the order domicile, exaltation, triplicity, term; face
    // when none of these four.
    vdv::DigniteitType DigniteitType = vdv::DigniteitType::Domicilie;
    int Punten = 0;
    // False only when the sign-boundary margin is on and the degree lies within it.
    bool BinnenOrb = false;

    VDV_RECORD(ScoreBijdrage, SignificatorNaam, SignificatorLongitude, SignificatorTeken, DigniteitType, Punten,
               BinnenOrb)
};

} // namespace vdv
