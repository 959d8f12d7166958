#pragma once

#include "core/models/technieken/TransitGebeurtenis.h"
#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"

#include <utility>

namespace vdv {

// Summary event: an aspect of a transiting point to the natal chart. The summary gives it
// Maan when the transiting point is the Moon, else Persoonlijk.
class TransitNatalGebeurtenis final : public RecordFamilieLid<TransitNatalGebeurtenis, TransitSamenvattingGebeurtenis> {
public:
    TransitGebeurtenis Gebeurtenis;

    TransitNatalGebeurtenis(DateTimeOffset moment, TransitCategorie categorie, TransitGebeurtenis gebeurtenis)
        : RecordFamilieLid(std::move(moment), categorie), Gebeurtenis(std::move(gebeurtenis))
    {
    }

    VDV_RECORD_VELDEN(TransitNatalGebeurtenis, Moment, Categorie, Gebeurtenis)
};

} // namespace vdv
