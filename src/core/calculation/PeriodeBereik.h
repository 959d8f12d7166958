#pragma once

// The date range of the period chosen on the transit screens.

#include "core/base/Record.h"
#include "core/enums/PeriodeKeuze.h"
#include "core/time/DateTimeOffset.h"

#include <optional>

namespace vdv {

struct PeriodeBereik {
    DateTimeOffset Van;
    DateTimeOffset Tot;
    bool Ingekort = false; // the range was cut to its maximum of 1825 days
    VDV_RECORD(PeriodeBereik, Van, Tot, Ingekort)

    static constexpr int MaximumDagen = 1825;

    // Week, Maand, Kwartaal and Jaar run from `start` (calendar months keep the day where it
    // exists, else take the month's last day). Aangepast runs from the custom start (else
    // `start`) to the custom end, or 7 days after its own start when no end is given. A
    // custom end before the start is refused with ArgumentFout ("aangepastTot").
    static PeriodeBereik NaarBereik(PeriodeKeuze keuze, const std::optional<DateTimeOffset>& aangepastVan,
                                    const std::optional<DateTimeOffset>& aangepastTot, const DateTimeOffset& start);
};

} // namespace vdv
