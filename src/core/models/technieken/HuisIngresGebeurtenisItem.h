#pragma once

#include <utility>

#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"
#include "core/models/technieken/HuisIngresGebeurtenis.h"

namespace vdv {

// Summary event: a transit over a natal house cusp. The summary gives it Maan when
// the point is the Moon, else Persoonlijk.
class HuisIngresGebeurtenisItem final : public RecordFamilieLid<HuisIngresGebeurtenisItem, TransitSamenvattingGebeurtenis> {
public:
    HuisIngresGebeurtenis Gebeurtenis;

    HuisIngresGebeurtenisItem(DateTimeOffset moment, TransitCategorie categorie, HuisIngresGebeurtenis gebeurtenis)
        : RecordFamilieLid(std::move(moment), categorie), Gebeurtenis(std::move(gebeurtenis))
    {
    }

    static constexpr std::string_view RecordNaam = "HuisIngresGebeurtenisItem";
    static constexpr std::string_view RecordVeldenTekst = "Moment, Categorie, Gebeurtenis";
    auto Velden() const noexcept { return std::tie(Moment, Categorie, Gebeurtenis); }
};

}  // namespace vdv
