#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/CircumambulatieLoslater.h"
#include "core/enums/Zodiac.h"
#include "core/models/technieken/PartnerContact.h"
#include "core/time/DateTime.h"

namespace vdv {

// One period of a releaser, between two consecutive term boundaries it reaches. The
// periods of one releaser are contiguous from age 0 (TotLeeftijd of one is VanLeeftijd
// of the next).
struct CircumambulatiePeriode {
    CircumambulatieLoslater Loslater = CircumambulatieLoslater::Ascendant;
    Zodiac Teken = Zodiac::Ram;                 // sign of the midpoint of the period's stretch
    AstroPoint Verdeler = AstroPoint::Saturnus; // lord of the term at that midpoint; Saturnus when none
    double VanGraad = 0.0;                      // position in its sign of the stretch's start, 0 up to 30
    double TotGraad = 0.0;                      // of the end boundary, 0 up to 30: a sign's end reads 0
    DateTime Start;                             // birth + VanLeeftijd
    DateTime Eind;                              // birth + TotLeeftijd
    double VanLeeftijd = 0.0;                   // years; 0 for the first period
    double TotLeeftijd = 0.0;
    bool IsActief = false; // the reference moment lies in [Start, Eind)
    // Contacts with VanLeeftijd <= Leeftijd < TotLeeftijd, by planet and then by ray.
    Lijst<PartnerContact> Partners;
    Lijst<CircumambulatiePeriode> SubPerioden; // nested rounds, when asked for

    VDV_RECORD(CircumambulatiePeriode, Loslater, Teken, Verdeler, VanGraad, TotGraad, Start, Eind, VanLeeftijd,
               TotLeeftijd, IsActief, Partners, SubPerioden)
};

} // namespace vdv
