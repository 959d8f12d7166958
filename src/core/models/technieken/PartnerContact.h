#pragma once

#include "core/base/Record.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTime.h"

namespace vdv {

// The releaser meets a planet's body or one of its rays.
struct PartnerContact {
    AstroPoint Planeet = AstroPoint::Zon; // one of the seven planets
    // Conjunctie for the body; else the ray: Sextiel, Kwadrant, Trigon or Oppositie.
    AspectType ViaAspect = AspectType::Conjunctie;
    bool IsLichaam = false; // exactly when ViaAspect is Conjunctie
    // The ray at the planet's longitude minus the angle; also true for the body and the
    // opposition.
    bool IsDexter = false;
    double Leeftijd = 0.0; // years, above 0 and at most MaxLeeftijd
    DateTime Datum;        // birth + Leeftijd * 365.2425 days, universal time

    VDV_RECORD(PartnerContact, Planeet, ViaAspect, IsLichaam, IsDexter, Leeftijd, Datum)
};

} // namespace vdv
