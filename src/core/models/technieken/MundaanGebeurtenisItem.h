#pragma once

#include <utility>

#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"
#include "core/models/technieken/MundaanAspectGebeurtenis.h"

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

    static constexpr std::string_view RecordNaam = "MundaanGebeurtenisItem";
    static constexpr std::string_view RecordVeldenTekst = "Moment, Categorie, Gebeurtenis";
    auto Velden() const noexcept { return std::tie(Moment, Categorie, Gebeurtenis); }
};

}  // namespace vdv
