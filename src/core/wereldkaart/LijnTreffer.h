#pragma once

#include "core/astrocartography/AstrocartografieLijn.h"
#include "core/wereldkaart/KaartToestand.h"

#include <span>

namespace vdv {

// Which line of a map a click lands on: the nearest within 6 pixels, measured to every
// drawn piece of every line in every world copy the map draws; a tie keeps the earlier line.
class LijnTreffer {
public:
    LijnTreffer() = delete;

    static constexpr double MaxAfstand = 6.0;

    // The index of the line, or -1.
    static int ZoekDichtstbijzijndeLijn(std::span<const AstrocartografieLijn> lijnen, const KaartToestand& kaart,
                                        double x, double y, double w, double h);
    static double AfstandPuntTotSegmentKwadraat(double px, double py, double ax, double ay, double bx, double by);
};

} // namespace vdv
