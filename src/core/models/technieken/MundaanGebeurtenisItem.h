#pragma once

#include "core/models/technieken/MundaanAspectGebeurtenis.h"
#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"

#include <utility>

namespace vdv {

// Summary event: an aspect between two transiting points. The summary gives it Maan
// when either point is the Moon, else Mundaan.
class MundaanGebeurtenisItem final : public RecordFamilieLid<MundaanGebeurtenisItem, TransitSamenvattingGebeurtenis> {
public:
    MundaanAspectGebeurtenis Gebeurtenis;

    MundaanGebeurtenisItem(DateTimeOffset moment, TransitCategorie categorie, MundaanAspectGebeurtenis gebeurtenis)
        : RecordFamilieLid(std::move(moment), categorie), Gebeurtenis(std::move(gebeurtenis))
    {
    }

    VDV_RECORD_VELDEN(MundaanGebeurtenisItem, Moment, Categorie, Gebeurtenis)
};

} // namespace vdv
