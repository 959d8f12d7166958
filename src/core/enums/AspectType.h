#pragma once

// Aspect kinds. The value of a true aspect is its angle in whole degrees (the septile, 51, is really
// 360/7); 151 and 152 are the two mirror-point contacts and no angles.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_ASPECTTYPE_LEDEN(X) \
    X(Conjunctie, 0)             /* conjunction */ \
    X(Vigintiel, 18)             /* vigintile */ \
    X(SemiSextiel, 30)           /* semi-sextile */ \
    X(Deciel, 36)                /* decile */ \
    X(Noviel, 40)                /* novile */ \
    X(SemiKwadrant, 45)          /* semi-square */ \
    X(Septiel, 51)               /* septile */ \
    X(Sextiel, 60)               /* sextile */ \
    X(Quintiel, 72)              /* quintile */ \
    X(Kwadrant, 90)              /* square */ \
    X(Tredeciel, 108)            /* tredecile */ \
    X(Trigon, 120)               /* trine */ \
    X(SesquiKwadrant, 135)       /* sesquiquadrate */ \
    X(BiQuintiel, 144)           /* biquintile */ \
    X(Quincunx, 150)             /* quincunx */ \
    X(Antiscion, 151)            /* contact through an antiscion (mirror over the Cancer-Capricorn axis) */ \
    X(ContraAntiscion, 152)      /* contact through a contra-antiscion (mirror over the Aries-Libra axis) */ \
    X(Oppositie, 180)            /* opposition */
// clang-format on
VDV_ENUM(AspectType, VDV_ASPECTTYPE_LEDEN)

} // namespace vdv
