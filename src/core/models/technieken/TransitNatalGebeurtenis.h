#pragma once

#include <utility>

#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"
#include "core/models/technieken/TransitGebeurtenis.h"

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

    static constexpr std::string_view RecordNaam = "TransitNatalGebeurtenis";
    static constexpr std::string_view RecordVeldenTekst = "Moment, Categorie, Gebeurtenis";
    auto Velden() const noexcept { return std::tie(Moment, Categorie, Gebeurtenis); }
};

}  // namespace vdv
