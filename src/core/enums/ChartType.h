#pragma once

// Kinds of chart. Stored by member name in the chart table, so the names must not change.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_CHARTTYPE_LEDEN(X) \
    X(Geboortekaart, 0)          /* natal chart */ \
    X(Transit, 1)                /* transit chart */ \
    X(SecundaireProgressie, 2)   /* secondary progression */ \
    X(SolaireArc, 3)             /* solar arc direction */ \
    X(ZonneReturn, 4)            /* solar return */ \
    X(MaanReturn, 5)             /* lunar return */ \
    X(Synastrie, 6)              /* synastry */ \
    X(Composiet, 7)              /* composite chart (midpoints of two charts' positions; has no generating moment) */ \
    X(Horary, 8)                 /* horary chart */ \
    X(Mundaan, 9)                /* mundane chart */ \
    X(Ingres, 10)                /* ingress chart */ \
    X(PrimaireDirectie, 11)      /* primary direction */ \
    X(Harmonisch, 12)            /* harmonic chart */ \
    X(Combine, 13)               /* Davison chart (combination of two charts in time and place) */ \
    X(TertiaireProgressie, 14)   /* tertiary progression */ \
    X(MinEenProgressie, 15)      /* minor progression */ \
    X(PrenatalSyzygie, 16)       /* prenatal syzygy chart */ \
    X(PrenatalLunatie, 17)       /* prenatal lunation chart */ \
    X(PrenatalEclips, 18)        /* prenatal eclipse chart */
// clang-format on
VDV_ENUM(ChartType, VDV_CHARTTYPE_LEDEN)

} // namespace vdv
