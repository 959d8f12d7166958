#pragma once

// What one life-line computation asks for: the span in years from birth, which blocks of
// milestones (the core cycles of Jupiter to Pluto and Chiron, the nodal cycle, the
// progressed lunation with or without its quarters, solar returns, lunar returns and the
// firdaria periods), which node the nodal cycle follows, the zodiac every ephemeris request
// is made in, and how many searches may run at once.

#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"

namespace vdv {

struct LevenslijnVerzoek {
    int AantalJaren = 90;
    bool BerekenKern = true;
    bool BerekenNodaal = true;
    bool InclNieuweEMaan = true;
    bool InclVierkanten = false; // only together with InclNieuweEMaan
    bool InclZonneReturns = false;
    bool InclMaanReturns = false;
    bool ToonFirdaria = false;
    bool GebruikWareKnoop = false; // the true node instead of the mean one
    ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
    vdv::Ayanamsa Ayanamsa = vdv::Ayanamsa::Lahiri;
    double ZodiacOffset = 0.0;
    // The searches that run at the same time: 1 computes everything on the calling thread,
    // one after the other; -1 (or above the hardware threads) one per hardware thread.
    int MaxParallelisme = -1;
    // Every sample of the orb scans asked of the ephemeris, also where the motion bound
    // already gives its answer: the reference the tests hold the quicker scans to.
    bool ElkeSampleVragen = false;
};

} // namespace vdv
