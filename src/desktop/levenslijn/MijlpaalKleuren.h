#pragma once

// The fixed colours of the life line's milestones, one per kind: a milestone with an end
// takes a brighter shade of its hue for the start and a darker one for the end, and the
// milestones of one planet share their pair (the Saturn return, square and opposition; the
// three Uranus milestones). No setting or colour scheme changes them.
//
// As a text colour a fixed colour does not always stand out from the screen's background
// (the orange of the progressed full moon on a light one, the dark ends on a dark one), so
// Leesbaar gives the shade of the same hue that does: mixed towards black on a light
// background, towards white on a dark one, in small steps until it reaches a contrast of
// 4.5:1 with both backgrounds of that theme.

#include "core/enums/MijlpaalType.h"

#include <string>
#include <string_view>

namespace vdv {

class MijlpaalKleuren {
public:
    MijlpaalKleuren() = delete;

    // "#RRGGBB" in upper-case digits. A value outside the kinds fails with
    // ArgumentBuitenBereikFout "Onbekend MijlpaalType" (parameter "t").
    static std::string VoorType(MijlpaalType t);

    // "#RRGGBB" of the shade that reads on the light (false) or dark (true) backgrounds; the
    // colour itself when it already does. A text that is no "#RRGGBB" gives grey (#808080).
    static std::string Leesbaar(std::string_view hex, bool donker);

    // Leesbaar of the kind's colour, worked out once per kind.
    static const std::string& LeesbaarVoorType(MijlpaalType t, bool donker);

    // The WCAG contrast ratio of two "#RRGGBB" colours (1 to 21); 1 when either is no colour.
    static double Contrast(std::string_view a, std::string_view b);
};

} // namespace vdv
