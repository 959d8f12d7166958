#pragma once

#include "core/enums/AstroPoint.h"
#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"

#include <utility>

namespace vdv {

// Summary event: a return of a natal point within the range; Persoonlijk for the
// solar return (Punt Zon), Maan for the lunar return (Punt Maan).
class RetourGebeurtenisItem final : public RecordFamilieLid<RetourGebeurtenisItem, TransitSamenvattingGebeurtenis> {
public:
    AstroPoint Punt;

    RetourGebeurtenisItem(DateTimeOffset moment, TransitCategorie categorie, AstroPoint punt)
        : RecordFamilieLid(std::move(moment), categorie), Punt(std::move(punt))
    {
    }

    VDV_RECORD_VELDEN(RetourGebeurtenisItem, Moment, Categorie, Punt)
};

} // namespace vdv
