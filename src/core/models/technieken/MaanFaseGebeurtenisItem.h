#pragma once

#include <utility>

#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"
#include "core/models/technieken/MaanFaseGebeurtenis.h"

namespace vdv {

// Summary event: a principal phase of the Moon; always in category Maan.
class MaanFaseGebeurtenisItem final : public RecordFamilieLid<MaanFaseGebeurtenisItem, TransitSamenvattingGebeurtenis> {
public:
    MaanFaseGebeurtenis Gebeurtenis;

    MaanFaseGebeurtenisItem(DateTimeOffset moment, TransitCategorie categorie, MaanFaseGebeurtenis gebeurtenis)
        : RecordFamilieLid(std::move(moment), categorie), Gebeurtenis(std::move(gebeurtenis))
    {
    }

    static constexpr std::string_view RecordNaam = "MaanFaseGebeurtenisItem";
    static constexpr std::string_view RecordVeldenTekst = "Moment, Categorie, Gebeurtenis";
    auto Velden() const noexcept { return std::tie(Moment, Categorie, Gebeurtenis); }
};

}  // namespace vdv
