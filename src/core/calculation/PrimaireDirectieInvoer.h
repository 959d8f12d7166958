#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/calculation/PrimaireDirectiePunt.h"
#include "core/enums/PrimaireDirectieMethode.h"

namespace vdv {

// Everything the primary-direction table needs, angles in degrees.
struct PrimaireDirectieInvoer {
    double Obliquiteit = 0.0;  // obliquity of the ecliptic
    double Breedtegraad = 0.0; // geographic latitude, north positive
    double Armc = 0.0;         // right ascension of the midheaven
    PrimaireDirectieMethode Methode = PrimaireDirectieMethode::Ptolemaeisch;
    Lijst<PrimaireDirectiePunt> Punten;
    double MaxLeeftijd = 120.0; // years
    VDV_RECORD(PrimaireDirectieInvoer, Obliquiteit, Breedtegraad, Armc, Methode, Punten, MaxLeeftijd)
};

} // namespace vdv
