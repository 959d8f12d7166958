#pragma once

// What a typed wall-clock time becomes in a chart's zone. Most wall times name exactly one
// instant; at a change of the clocks some name none (the clocks went forward over them, or
// a zone skipped a whole day) and some name two (the clocks went back). The zone service
// resolves both leniently: a skipped time moves on by the length of the gap, a repeated one
// takes the earlier instant. An entry screen shows which instant it took, so a birth time
// typed into a gap or a fold is never stored silently as something else.

#include "core/kaarttijd/KaartTijd.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"

#include <optional>

namespace vdv {

enum class WandklokSoort {
    Eenduidig,    // the wall time names one instant
    Overgeslagen, // the clocks went forward over it; the instant lies later on the clock
    Dubbel,       // the clocks went back over it; the earlier of two instants was taken
};

struct WandklokOplossing {
    WandklokSoort Soort = WandklokSoort::Eenduidig;
    DateTime Wandklok;              // as typed, kind Unspecified
    DateTimeOffset Moment;          // the instant taken
    KaartTijd Genomen;              // that instant as the zone shows it
    std::optional<KaartTijd> Later; // Dubbel: the later instant the same wall time names

    // True when the gap ran over a whole day or more (the date itself did not exist).
    bool DagOvergeslagen() const;

    // The resolution of `wandklok` (its kind ignored) in `zone`. Local mean time and
    // universal time have no gaps or folds. Fails as KaartTijdzone::NaarUtc does.
    static WandklokOplossing Bepaal(const KaartTijdzone& zone, const DateTime& wandklok);
};

} // namespace vdv
