#pragma once

#include "core/models/technieken/MaanFaseGebeurtenis.h"
#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"

#include <utility>

namespace vdv {

// Summary event: a principal phase of the Moon; always in category Maan.
class MaanFaseGebeurtenisItem final : public RecordFamilieLid<MaanFaseGebeurtenisItem, TransitSamenvattingGebeurtenis> {
public:
    MaanFaseGebeurtenis Gebeurtenis;

    MaanFaseGebeurtenisItem(DateTimeOffset moment, TransitCategorie categorie, MaanFaseGebeurtenis gebeurtenis)
        : RecordFamilieLid(std::move(moment), categorie), Gebeurtenis(std::move(gebeurtenis))
    {
    }

    VDV_RECORD_VELDEN(MaanFaseGebeurtenisItem, Moment, Categorie, Gebeurtenis)
};

} // namespace vdv
