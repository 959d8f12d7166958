#pragma once

#include "core/models/technieken/IngresGebeurtenis.h"
#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"

#include <utility>

namespace vdv {

// Summary event: a sign ingress. The summary gives it Maan when the point is the
// Moon, else Mundaan.
class IngresGebeurtenisItem final : public RecordFamilieLid<IngresGebeurtenisItem, TransitSamenvattingGebeurtenis> {
public:
    IngresGebeurtenis Gebeurtenis;

    IngresGebeurtenisItem(DateTimeOffset moment, TransitCategorie categorie, IngresGebeurtenis gebeurtenis)
        : RecordFamilieLid(std::move(moment), categorie), Gebeurtenis(std::move(gebeurtenis))
    {
    }

    VDV_RECORD_VELDEN(IngresGebeurtenisItem, Moment, Categorie, Gebeurtenis)
};

} // namespace vdv
