#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/PrimaireDirectieMethode.h"
#include "core/enums/ZodiacSystem.h"
#include "core/models/chart/PuntPositie.h"
#include "core/time/DateTimeOffset.h"

namespace vdv {

// The request for one primary-direction table. Directions are always computed from
// tropical longitudes: for a sidereal request the service first turns every longitude
// of Posities into longitude - ZodiacOffset + the ayanamsa of Ayanamsa at
// GeboorteTijdUtc, brought into 0..360; for a tropical request Ayanamsa and
// ZodiacOffset play no part.
struct PrimaireDirectieTabelVerzoek {
    DateTimeOffset GeboorteTijdUtc; // obliquity and ayanamsa are taken at this moment
    Lijst<PuntPositie> Posities;    // promissors and significators
    double Armc = 0.0;              // right ascension of the Midheaven at birth, degrees
    double Breedtegraad = 0.0;      // geographic latitude, north positive
    PrimaireDirectieMethode Methode = PrimaireDirectieMethode::Ptolemaeisch;
    double MaxLeeftijd = 120.0; // years
    ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
    ::vdv::Ayanamsa Ayanamsa = ::vdv::Ayanamsa::Lahiri;
    double ZodiacOffset = 0.0; // degrees contained in the sidereal longitudes of Posities

    VDV_RECORD(PrimaireDirectieTabelVerzoek, GeboorteTijdUtc, Posities, Armc, Breedtegraad, Methode, MaxLeeftijd,
               Zodiac, Ayanamsa, ZodiacOffset)
};

} // namespace vdv
