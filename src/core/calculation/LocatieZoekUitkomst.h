#pragma once

#include "core/base/Enum.h"

namespace vdv {

// How a return-location search ended. Only `Voltooid` means that every place was
// judged; each other outcome has its own status text on the finder screens, so that a
// search that could not run never reads as "0 places judged".
// clang-format off
#define VDV_LOCATIEZOEKUITKOMST_LEDEN(X) \
    X(Voltooid, 0)                   /* every place of the list was judged (the list may be empty) */ \
    X(NatalePuntenOnberekenbaar, 1)  /* the natal Ascendant, MC, Sun or Moon could not be had */ \
    X(GeenPlaatsenDatabase, 2)       /* the places database is missing */ \
    X(GeenReturnGevonden, 3)         /* no return moment in the chosen year */
// clang-format on
VDV_ENUM(LocatieZoekUitkomst, VDV_LOCATIEZOEKUITKOMST_LEDEN)

} // namespace vdv
