#pragma once

// What managing the master password came to, and what its management dialog asks for.

#include "core/base/Enum.h"

namespace vdv {

// Geblokkeerd: nothing could be done (no window to show a dialog on, or the master
// password is locked out).
#define VDV_MASTERBEHEERRESULTAAT_LEDEN(X)                                                                             \
    X(Geannuleerd, 0) X(Ingesteld, 1) X(Gewijzigd, 2) X(Verwijderd, 3) X(Geblokkeerd, 4)
VDV_ENUM(MasterBeheerResultaat, VDV_MASTERBEHEERRESULTAAT_LEDEN)

#define VDV_MASTERBEHEERACTIE_LEDEN(X) X(Geen, 0) X(Wijzigen, 1) X(Verwijderen, 2)
VDV_ENUM(MasterBeheerActie, VDV_MASTERBEHEERACTIE_LEDEN)

} // namespace vdv
