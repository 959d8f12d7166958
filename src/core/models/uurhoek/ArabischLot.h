#pragma once

#include "core/base/Record.h"
#include "core/enums/ArabischLotSoort.h"
#include "core/enums/LotTraditie.h"
#include "core/models/technieken/LotTerm.h"

#include <optional>
#include <string>

namespace vdv {

// An Arabic lot of a horary chart: Longitude = Basis + Plus - Min, normalised. The
// three terms may all be absent (the text-only form, with just Formule).
struct ArabischLot {
    std::string Naam;
    double Longitude = 0.0;
    std::string TekenNaam;
    int Huis = 0;
    std::string Formule;
    ArabischLotSoort Soort = ArabischLotSoort::Onbekend;
    bool IsNachtFormule = false; // reversed formula of a night chart
    LotTraditie Traditie = LotTraditie::ArabischLatijns;
    std::optional<LotTerm> Basis;
    std::optional<LotTerm> Plus;
    std::optional<LotTerm> Min;
    std::optional<std::string> Bron;
    bool IsTerugval = false; // the alternative formula was used

    VDV_RECORD(ArabischLot, Naam, Longitude, TekenNaam, Huis, Formule, Soort, IsNachtFormule, Traditie, Basis, Plus,
               Min, Bron, IsTerugval)
};

} // namespace vdv
