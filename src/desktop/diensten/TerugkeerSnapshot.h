#pragma once

// What is remembered to return to an earlier chart and screen: the chart's computed data
// with its chart screen, and the screen that was shown with its title.

#include "core/base/Lijst.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/KaartHorizon.h"
#include "core/models/chart/PositieHerkomst.h"
#include "core/models/chart/PuntPositie.h"
#include "desktop/diensten/Scherm.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <QString>
#include <memory>
#include <optional>
#include <string>

namespace vdv {

class ChartViewModel;
class ChartStateCache;

struct TerugkeerKaartStaat {
    std::optional<Lijst<PuntPositie>> Posities;
    std::optional<Lijst<HuisCusp>> Huizen;
    std::optional<Lijst<Aspect>> Aspecten;
    double Asc = 0.0;
    double Mc = 0.0;
    std::shared_ptr<ChartViewModel> ChartVm;
    PositieHerkomst Herkomst;
    std::optional<KaartHorizon> Horizon;

    static TerugkeerKaartStaat Vastleggen(const ChartStateCache& cache);
    // Back into the cache; the chart screen through its setter, so the one active until
    // then is disposed unless the cache was told to keep it once.
    void HerstelIn(ChartStateCache& cache) const;
};

struct TerugkeerSnapshot {
    Scherm View;
    QString Title;
    std::shared_ptr<const VrijgegevenKaart> ActieveKaart;
    std::optional<std::string> ActievePersoonNaam;
    bool HarmonischeComposiet = false;
    TerugkeerKaartStaat KaartStaat;
};

} // namespace vdv
