#pragma once

#include "core/enums/AspectKant.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/DirectieRichting.h"

#include <ostream>

namespace vdv {

// One direction of a primary-direction table. Not a value record: a row is an object
// with identity (the progressions screen's display row holds the row itself), so two
// rows are equal only when they are the same object. The members are set once, when
// the row is made, and then only read; rows travel as shared_ptr<const PrimaireDirectieRij>.
struct PrimaireDirectieRij {
    // Degrees of right ascension per year of life (0°59'08.33"): Leeftijd = Boog / this.
    static constexpr double NaibodGradenPerJaar = 0.9856472222222221;

    AstroPoint PromissorPunt = AstroPoint::Zon;    // the point directed
    AstroPoint SignificatorPunt = AstroPoint::Zon; // the point or angle reached (Ascendant, Midhemel too)
    ::vdv::AspectType AspectType = ::vdv::AspectType::Conjunctie; // Conjunctie for the body itself
    AspectKant Kant = AspectKant::Geen;                           // Geen for the conjunction and the opposition
    DirectieRichting Richting = DirectieRichting::Direct;
    double Boog = 0.0;     // arc of direction, degrees; 0 < Boog < MaxLeeftijd * NaibodGradenPerJaar
    double Leeftijd = 0.0; // years: Boog / NaibodGradenPerJaar

    friend bool operator==(const PrimaireDirectieRij& a, const PrimaireDirectieRij& b) noexcept { return &a == &b; }
    // No printed form of its own: in diagnostics a row shows as its type name.
    friend std::ostream& operator<<(std::ostream& os, const PrimaireDirectieRij&)
    {
        return os << "PrimaireDirectieRij";
    }
};

} // namespace vdv
