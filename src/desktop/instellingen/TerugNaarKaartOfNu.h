#pragma once

// The way back of a settings screen shown in the main window: to the chart it was opened
// for, or, without one, to the live chart of the current moment (the content area first
// empties, so nothing of the screen stays while that chart cannot be shown).

#include "desktop/scherm/IHoofdvenster.h"
#include "desktop/scherm/SchermOpening.h"

#include <functional>

namespace vdv {

inline std::function<void()> TerugNaarKaartOfNu(const SchermOpening& o)
{
    if (o.Kaart) return o.Terug;
    IHoofdvenster* venster = &o.Venster;
    return [terug = o.Terug, venster] {
        if (terug) terug();
        venster->ToonHuidigeMoment();
    };
}

} // namespace vdv
