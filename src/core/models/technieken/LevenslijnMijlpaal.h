#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/MijlpaalType.h"
#include "core/time/DateTimeOffset.h"

#include <cstdint>
#include <optional>

namespace vdv {

// One milestone of a person's life line.
struct LevenslijnMijlpaal {
    // Days per year of the life line's age column: the tropical year, not the 365.2425
    // days of the other age calculations.
    static constexpr double DagenPerJaar = 365.2422;

    DateTimeOffset Datum; // exact moment, or the estimate when IsGeschat
    MijlpaalType Type = MijlpaalType::JupiterReturn;
    // The returning or transiting planet, the progressed Moon, or the period lord.
    AstroPoint Planeet = AstroPoint::Zon;
    std::optional<double> ExactePositie;  // longitude at the exact moment, when known
    std::int32_t Ordinaal = 0;            // 1 for the first of its series, 2 for the second, ...
    bool IsGeschat = false;               // no exact moment found; the mean period was used
    bool HeeftMeerdereDoorgangen = false; // exact more than once (retrograde passes)
    std::optional<DateTimeOffset> PeriodeBegin;
    std::optional<DateTimeOffset> PeriodeEinde;
    std::optional<Lijst<DateTimeOffset>> ExacteDoorgangen;
    std::optional<std::int32_t> LabelLeeftijd;  // whole years for the label
    std::optional<std::int32_t> LabelDuurJaren; // length of a firdaria period for the label

    // Age at the milestone in years of DagenPerJaar days: the time between the two
    // instants (offsets do not matter) in days of 86400 s. Not rounded; negative for a
    // milestone before the birth.
    double LeeftijdJaren(const DateTimeOffset& geboorte) const { return (Datum - geboorte).TotalDays() / DagenPerJaar; }

    VDV_RECORD(LevenslijnMijlpaal, Datum, Type, Planeet, ExactePositie, Ordinaal, IsGeschat, HeeftMeerdereDoorgangen,
               PeriodeBegin, PeriodeEinde, ExacteDoorgangen, LabelLeeftijd, LabelDuurJaren)
};

} // namespace vdv
