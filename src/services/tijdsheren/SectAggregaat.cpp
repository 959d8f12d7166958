/*
 * Tallies one summary in a single pass.
 */
#include "services/tijdsheren/SectAggregaat.h"

namespace vdv {

SectAggregaat SectAggregaat::Van(const SectSamenvatting& sect)
{
    SectAggregaat a;
    for (const SectPlanetStatus& p : sect.Planeten) {
        if (p.Status == SectStatus::InSekte) {
            ++a.InSekte;
            if (p.IsHayyiz) ++a.InHayyiz;
        } else if (p.Status == SectStatus::ContraSekte) {
            ++a.ContraSekte;
        }
    }
    // Four in sect, two of them in hayyiz, and three contrary give 4 + 2 - 3 = 3.
    a.Score = a.InSekte + a.InHayyiz - a.ContraSekte;
    return a;
}

} // namespace vdv
