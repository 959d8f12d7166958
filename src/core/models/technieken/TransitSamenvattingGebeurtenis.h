#pragma once

#include "core/enums/TransitCategorie.h"
#include "core/models/technieken/RecordFamilie.h"
#include "core/time/DateTimeOffset.h"

#include <utility>

namespace vdv {

// One event of the merged transit summary. Abstract: every event is one of the seven
// concrete kinds (TransitNatalGebeurtenis, MundaanGebeurtenisItem,
// HuisIngresGebeurtenisItem, IngresGebeurtenisItem, StatieGebeurtenisItem,
// MaanFaseGebeurtenisItem, RetourGebeurtenisItem), each wrapping one event or naming a
// return. Two summary events of different kinds are never equal, even with equal
// Moment and Categorie. Lists hold them as shared_ptr<const TransitSamenvattingGebeurtenis>;
// Als<Kind>() tells the kind.
class TransitSamenvattingGebeurtenis : public RecordFamilieBasis<TransitSamenvattingGebeurtenis> {
public:
    DateTimeOffset Moment; // the wrapped event's moment
    TransitCategorie Categorie = TransitCategorie::Persoonlijk;

protected:
    TransitSamenvattingGebeurtenis(DateTimeOffset moment, TransitCategorie categorie)
        : Moment(std::move(moment)), Categorie(categorie)
    {
    }
};

} // namespace vdv
