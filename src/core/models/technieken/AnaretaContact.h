#pragma once

#include "core/base/Record.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"

namespace vdv {

// The hyleg's releaser reaches an anaretic (killing) point.
struct AnaretaContact {
    AstroPoint Punt = AstroPoint::Descendant; // Descendant, Saturnus or Mars
    // Conjunctie for the Descendant and a malefic's body, Kwadrant, or Oppositie.
    AspectType ViaAspect = AspectType::Conjunctie;
    double Boog = 0.0;     // arc of direction, degrees
    double Leeftijd = 0.0; // years by the time key, above 0 and at most MaxLeeftijd

    VDV_RECORD(AnaretaContact, Punt, ViaAspect, Boog, Leeftijd)
};

} // namespace vdv
