#pragma once

#include "core/models/technieken/HuisIngresGebeurtenis.h"
#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"

#include <utility>

namespace vdv {

// Summary event: a transit over a natal house cusp. The summary gives it Maan when
// the point is the Moon, else Persoonlijk.
class HuisIngresGebeurtenisItem final
    : public RecordFamilieLid<HuisIngresGebeurtenisItem, TransitSamenvattingGebeurtenis> {
public:
    HuisIngresGebeurtenis Gebeurtenis;

    HuisIngresGebeurtenisItem(DateTimeOffset moment, TransitCategorie categorie, HuisIngresGebeurtenis gebeurtenis)
        : RecordFamilieLid(std::move(moment), categorie), Gebeurtenis(std::move(gebeurtenis))
    {
    }

    VDV_RECORD_VELDEN(HuisIngresGebeurtenisItem, Moment, Categorie, Gebeurtenis)
};

} // namespace vdv
