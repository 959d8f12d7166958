#pragma once

#include "core/base/Enum.h"

namespace vdv {

// The kind of an applied relocation rule of the return-location finders (SR: the
// solar-return chart).
// clang-format off
#define VDV_DISCEPOLOREGELSOORT_LEDEN(X) \
    X(NataleAscInSrHuis, 0)     /* natal ascendant in a given SR house */ \
    X(StelliumInSrHuis, 1)      /* a stellium in a given SR house */ \
    X(SrPlaneetInSrHuis, 2)     /* an SR planet in a given SR house */ \
    X(JupiterBistabiel, 3)      /* SR Jupiter in SR house 2, 7 or 8 */ \
    X(JupiterGeldThema, 4)      /* SR Jupiter in a given house under the money theme */ \
    X(PlanetenInHuis11, 5)      /* a number of planets in SR house 11 */ \
    X(SplitStellium, 6)         /* a stellium split over SR houses 12 and 1 */ \
    X(MarsSaturnusSamen, 7)     /* SR Mars and Saturn in one SR house */ \
    X(BeschermdHuis, 8)         /* an SR planet in a house the theme protects */ \
    X(ThemaHuis, 9)             /* an SR planet in a house of the theme */ \
    X(R13HardAspect, 10)        /* an R13 location weakened by a hard aspect of an outer planet */ \
    X(SlechteSrVerdubbeld, 11)  /* a bad return doubled by a hard aspect to a natal receiver */ \
    X(JupiterConjunctMc, 12)    /* Jupiter strictly conjunct the SR midheaven */ \
    X(JupiterGunstigHuis, 13)   /* Jupiter in a favourable SR house */ \
    X(BenefiekConjunctMc, 14)   /* Venus or the Sun conjunct the SR midheaven */ \
    X(SaturnusDududeridZone, 15) /* Saturn with another point within a Dududerid zone of an angle */ \
    X(SaturnusZelfdeHuis, 16)   /* Saturn with another point in one SR house */
// clang-format on
VDV_ENUM(DiscepoloRegelSoort, VDV_DISCEPOLOREGELSOORT_LEDEN)

} // namespace vdv
