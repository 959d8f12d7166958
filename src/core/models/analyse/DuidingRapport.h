#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/ChartType.h"
#include "core/models/analyse/DuidingAlinea.h"
#include "core/models/analyse/DuidingSectie.h"

#include <optional>
#include <string>

namespace vdv {

// The interpretation report of one chart: an introduction and one section per point.
// When Beschikbaar is false RedenNietBeschikbaar says why.
struct DuidingRapport {
    ChartType Kaarttype = ChartType::Geboortekaart;
    bool Beschikbaar = false;
    std::optional<std::string> RedenNietBeschikbaar;
    Lijst<DuidingAlinea> Inleiding;
    Lijst<DuidingSectie> Secties;

    VDV_RECORD(DuidingRapport, Kaarttype, Beschikbaar, RedenNietBeschikbaar, Inleiding, Secties)
};

} // namespace vdv
