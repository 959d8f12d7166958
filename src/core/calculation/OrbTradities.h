#pragma once

#include "core/enums/AspectOrbStrategie.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/VazudOrbKolom.h"

#include <map>

namespace vdv {

// The two classical orb tables after Vazud (his own values and those he reports from
// others) and the moieties derived from them, for the horary analysis.
class OrbTradities {
public:
    OrbTradities() = delete;

    // The whole orbs of the chosen column, by point (read-only).
    static const std::map<AstroPoint, double>& Tabel(VazudOrbKolom kolom);

    // Half the orb for the seven classical planets, 4 for every other point.
    static double Moiety(AstroPoint punt, VazudOrbKolom kolom);

    // (orb(a) + orb(b)) / 2, with 5 for a point without a row.
    static double GecombineerdeOrb(AstroPoint a, AstroPoint b, VazudOrbKolom kolom);

    // The combined orb under MoietyVazud, else the fixed 7.
    static double OrbVolgensStrategie(AstroPoint a, AstroPoint b, AspectOrbStrategie strategie, VazudOrbKolom kolom);
};

} // namespace vdv
