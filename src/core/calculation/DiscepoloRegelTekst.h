#pragma once

#include "core/base/Record.h"
#include "core/calculation/DiscepoloRegelSoort.h"
#include "core/calculation/SolaarThema.h"
#include "core/enums/AstroPoint.h"

namespace vdv {

// The language-neutral content of one applied relocation rule, from which the
// localized text is built. Members a kind does not use stay 0, Zon, Geen or false.
struct DiscepoloRegelTekst {
    DiscepoloRegelSoort Soort = DiscepoloRegelSoort::NataleAscInSrHuis;
    int Huis = 0;
    int Aantal = 0;  // planets in the stellium / in house 11 / of a split stellium in 12
    int Aantal2 = 0; // planets of a split stellium in house 1
    AstroPoint Punt = AstroPoint::Zon;
    AstroPoint Punt2 = AstroPoint::Zon; // the angle, receiver or companion
    double Graden = 0.0;                // a distance in degrees, such as a conjunction's orb
    double Graden2 = 0.0;
    SolaarThema Thema = SolaarThema::Geen;
    bool OnderdruktDoorR33 = false; // rule R33 cancels this rule's effect
    VDV_RECORD(DiscepoloRegelTekst, Soort, Huis, Aantal, Aantal2, Punt, Punt2, Graden, Graden2, Thema,
               OnderdruktDoorR33)
};

} // namespace vdv
