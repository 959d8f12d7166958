#pragma once

// The aspects that join two significators, each judged on whether it perfects: an
// applying aspect perfects unless it is refranated (strict rule: one of the two is
// retrograde) or cut off because a planet leaves its sign before the aspect is exact
// (abscission); a separating aspect within 10° in one sign between a direct and a
// retrograde planet perfects by return; a mirror-point contact perfects when it applies
// and is never refranated or cut off.
//
// Given the planets' real motion (EchteBeweging), what happens is taken from it wherever it
// knows the aspect: an applying aspect perfects when it becomes exact before either planet
// leaves its sign; it is refranated when one of the two stations before and the approach
// ends short; it is cut off when one leaves its sign first; and it does not perfect when
// the two come no closer and separate again (IsNaderingGestopt). A separating one perfects
// by return only when it comes back to exactness within its signs. The strict rule of
// refranation still holds on top of it. Where the real motion knows nothing, the present
// speeds decide as above; an aspect still closing in where the ephemeris files end is marked
// so (IsVoorbijEfemeride), with the files' last moment as its Moment.

#include "core/enums/AspectOrbStrategie.h"
#include "core/enums/AspectType.h"
#include "core/enums/VazudOrbKolom.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/uurhoek/SignificatorAspect.h"
#include "core/models/uurhoek/SignificatorInfo.h"
#include "services/uurhoek/EchteBeweging.h"

#include <span>
#include <vector>

namespace vdv {

class PerfectieZoeker {
public:
    PerfectieZoeker() = delete;

    // The aspect types judged: the five majors and the two mirror contacts, then the
    // quincunx and the semi-sextile when minor aspects are included.
    static std::span<const AspectType> AspectSoorten(bool inclusiefMinorAspecten) noexcept;

    // Under MoietyVazud an aspect counts only within the combined orb of its two
    // points; under a fixed strategy every aspect counts.
    static bool BinnenToegestaneOrb(const Aspect& aspect, AspectOrbStrategie strategie, VazudOrbKolom kolom);

    // Abscission: with both positions known and different speeds, one of the two
    // reaches the end of its sign (in its own direction) before the aspect of this orb
    // is exact.
    static bool IsAfgesneden(const std::optional<PuntPositie>& a, const std::optional<PuntPositie>& b, double orb);

    // One entry per aspect of the chart that joins a and b (in either order), in list
    // order, also when it does not perfect.
    static std::vector<SignificatorAspect>
    SignificatorAspecten(const SignificatorInfo& a, const SignificatorInfo& b, std::span<const Aspect> aspecten,
                         std::span<const PuntPositie> posities, bool inclusiefMinorAspecten, bool soepeleRefranatie,
                         AspectOrbStrategie strategie, VazudOrbKolom kolom, const EchteBeweging* beweging = nullptr);
};

} // namespace vdv
