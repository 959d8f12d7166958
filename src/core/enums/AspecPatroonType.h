#pragma once

// Aspect patterns: figures of three to six points joined by aspects, and the stellium.
// The first six values were stored before the others existed and keep their names and
// numbers; the kinds added later take the free values 6 to 23.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_ASPECPATROONTYPE_LEDEN(X) \
    X(TVierkant, 0)                /* T-square: opposition, both ends square the apex */ \
    X(GrootTrigon, 1)              /* grand trine */ \
    X(Yod, 2)                      /* sextile base, apex in quincunx with both */ \
    X(Vliegerdelta, 3)             /* kite: grand trine with a point opposite one corner */ \
    X(MysticRectangle, 4)          /* two oppositions joined by trines and sextiles */ \
    X(GrootKruis, 5)               /* grand cross */ \
    X(KleineDriehoek, 6)           /* minor grand trine: trine, apex sextile both ends */ \
    X(HardeRechthoek, 7)           /* two oppositions joined by semi-squares and sesquiquadrates */ \
    X(Boomerang, 8)                /* yod with a point opposite the apex, semi-sextile the base */ \
    X(Stellium, 9)                 /* three or more points within 8 degrees */ \
    X(ThorsHamer, 10)              /* square, apex sesquiquadrate both ends */ \
    X(Irritatiedriehoek, 11)       /* opposition, apex semi-square one end, sesquiquadrate the other */ \
    X(PythagorischeDriehoek, 12)   /* square, trine and quincunx */ \
    X(KleineLeerdriehoek, 13)      /* square, semi-sextile and sextile */ \
    X(MiddelgroteLeerdriehoek, 14) /* square, semi-sextile and trine */ \
    X(GroteLeerdriehoek, 15)       /* square, quincunx and sextile */ \
    X(GoudenYod, 16)               /* quintile base, apex biquintile both */ \
    X(Wieg, 17)                    /* cradle: three sextiles in a row over an opposition */ \
    X(Vlinder, 18)                 /* butterfly: sextile base, two apexes in quincunx and square, trine each other */ \
    X(DubbeleYodSleutel, 19)       /* two yods on one sextile base */ \
    X(GrandSextile, 20)            /* six sextiles round the zodiac */ \
    X(Pentagram, 21)               /* five quintiles round the zodiac */ \
    X(Wig, 22)                     /* wedge: opposition split by a trine and a sextile */ \
    X(Trapezium, 23)               /* opposition and trine as parallel sides, semi-sextile legs, quincunx diagonals */
// clang-format on
VDV_ENUM(AspecPatroonType, VDV_ASPECPATROONTYPE_LEDEN)

} // namespace vdv
