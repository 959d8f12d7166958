#pragma once

// The list logic of the transit summary: the category and day bucket of an event, the
// category filter, the grouping under day headings and the flat list the list control shows.

#include "core/enums/AstroPoint.h"
#include "core/enums/DagBucket.h"
#include "core/enums/DagGroepering.h"
#include "core/enums/TransitCategorie.h"
#include "core/enums/TransitFilterKeuze.h"
#include "core/models/analyse/TransitDagGroep.h"
#include "core/models/analyse/TransitKopItem.h"
#include "core/models/analyse/TransitSamenvattingRij.h"
#include "core/time/DateTime.h"

#include <variant>
#include <vector>

namespace vdv {

// One entry of the flattened summary: a day heading or an event row.
using TransitLijstItem = std::variant<TransitKopItem, TransitSamenvattingRij>;

struct TransitSamenvattingGroepering {
    // Maan for the Moon, else Persoonlijk for an event that concerns the person's chart,
    // else Mundaan.
    static TransitCategorie CategorieVan(AstroPoint punt, bool persoonlijk) noexcept;

    // By whole calendar days from today's date to the date of the local moment (the event's
    // wall-clock time in the chart's zone): 0, 1, 2, 3 or more, or before today.
    static DagBucket BepaalDagBucket(const DateTime& lokaalMoment, const DateTime& vandaag);

    static std::vector<TransitSamenvattingRij> FilterOpKeuze(const std::vector<TransitSamenvattingRij>& rijen,
                                                             TransitFilterKeuze keuze);

    // Groups in the fixed order Vandaag, Morgen, Overmorgen, Komende, Verleden, rows sorted
    // by moment (stable). With PerKalenderdag the coming days get one group per local date.
    static std::vector<TransitDagGroep> GroepeerPerDag(const std::vector<TransitSamenvattingRij>& rijen,
                                                       DagGroepering modus);

    static std::vector<TransitLijstItem> AlsLijst(const std::vector<TransitDagGroep>& groepen);
};

} // namespace vdv
