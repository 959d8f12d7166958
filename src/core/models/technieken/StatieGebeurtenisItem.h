#pragma once

#include "core/models/technieken/StatieGebeurtenis.h"
#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"

#include <utility>

namespace vdv {

// Summary event: a station. The summary gives it Maan when the point is the Moon,
// else Mundaan.
class StatieGebeurtenisItem final : public RecordFamilieLid<StatieGebeurtenisItem, TransitSamenvattingGebeurtenis> {
public:
    StatieGebeurtenis Gebeurtenis;

    StatieGebeurtenisItem(DateTimeOffset moment, TransitCategorie categorie, StatieGebeurtenis gebeurtenis)
        : RecordFamilieLid(std::move(moment), categorie), Gebeurtenis(std::move(gebeurtenis))
    {
    }

    VDV_RECORD_VELDEN(StatieGebeurtenisItem, Moment, Categorie, Gebeurtenis)
};

} // namespace vdv
