#pragma once

#include "core/base/Record.h"
#include "core/enums/DagBucket.h"
#include "core/enums/TransitCategorie.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"

#include <optional>
#include <string>

namespace vdv {

// One display row of the transit summary. PersoonNaam is filled only for events that
// concern the person's chart (natal transits, house ingresses, returns).
struct TransitSamenvattingRij {
    DateTimeOffset Moment;
    DateTime MomentLokaal; // the same moment in the chart's display zone
    DagBucket Bucket = DagBucket::Vandaag;
    TransitCategorie Categorie = TransitCategorie::Persoonlijk;
    std::optional<std::string> PersoonNaam;
    std::string Frase;
    std::string TijdTekst;

    VDV_RECORD(TransitSamenvattingRij, Moment, MomentLokaal, Bucket, Categorie, PersoonNaam, Frase, TijdTekst)
};

} // namespace vdv
