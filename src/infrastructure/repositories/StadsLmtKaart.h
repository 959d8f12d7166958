#pragma once

// A stored chart whose moment was computed, by an earlier build, with the mean time of its
// zone's city (the zone database's first period, "LMT") where its birthplace kept its own
// mean time: what was stored, the clock time that was typed, and the moment that clock time
// is in the birthplace's own mean time.

#include "core/enums/ChartType.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"

#include <optional>
#include <string>

namespace vdv {

struct StadsLmtKaart {
    int RadixId = 0;
    int PersoonId = 0;
    std::string PersoonNaam;
    std::optional<int> MapId; // the person's folder
    ChartType Type = ChartType::Geboortekaart;
    std::string Label;
    std::string Plaatsnaam;
    std::string TijdzoneId;
    double Latitude = 0.0;      // degrees, north positive
    double Longitude = 0.0;     // degrees, east positive
    DateTimeOffset OudMoment;   // as stored
    TimeSpan StadsOffset;       // the zone city's mean time it was computed with
    DateTime Wandklok;          // the clock time that was typed: OudMoment + StadsOffset
    DateTimeOffset NieuwMoment; // that clock time in the birthplace's own mean time, as the entry screens store it

    friend bool operator==(const StadsLmtKaart&, const StadsLmtKaart&) = default;
};

} // namespace vdv
