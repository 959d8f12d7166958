#pragma once

// One chart assembled for display: the active positions (computed points, angles and
// Arabic parts without the unused node and Black Moon variants), the cusps and the two
// main angles, all aspects (ordinary ones followed by the mirror-point contacts), the
// mirror-point contacts alone, the fixed stars shown, and the provenance of the
// position calculation (all zero for a composite).

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/KaartHorizon.h"
#include "core/models/chart/PositieHerkomst.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/chart/VasteSterPositie.h"

#include <optional>

namespace vdv {

struct ChartBerekeningResultaat {
    Lijst<PuntPositie> ActievePosities;
    Lijst<HuisCusp> Huizen;
    double Asc = 0.0; // degrees
    double Mc = 0.0;  // degrees
    Lijst<Aspect> Aspecten;
    Lijst<Aspect> Spiegelpunten;
    Lijst<VasteSterPositie> VasteSterren;
    // Only a composite whose stored frame was made with a harmonic factor other than 1.
    bool IsHarmonischeComposiet = false;
    PositieHerkomst Herkomst;
    // The library replaced the house system (Placidus and Koch inside the polar circles give
    // way to Porphyry): the screens and the report say so.
    bool HuizenTeruggevallen = false;
    // The sky the chart was cast for (the place's latitude and the meridian), which the sect
    // needs beyond the polar circles; none for a chart without a sky of its own (composite,
    // directed, progressed and harmonic charts), whose sect its angles tell.
    std::optional<KaartHorizon> Horizon;
    VDV_RECORD(ChartBerekeningResultaat, ActievePosities, Huizen, Asc, Mc, Aspecten, Spiegelpunten, VasteSterren,
               IsHarmonischeComposiet, Herkomst, HuizenTeruggevallen, Horizon)
};

} // namespace vdv
