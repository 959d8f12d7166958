#pragma once

// The calculation services the screens of a chart are built with, as one bundle.

#include "composition/ServiceContainer.h"
#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/ILocalSpaceLijnBerekening.h"
#include "core/interfaces/IPlaneetPatroonAnalyzer.h"
#include "core/interfaces/IPreNatalSyzygyService.h"
#include "core/interfaces/IPrenataleKaartService.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/interfaces/IUurhoekAnalyseService.h"
#include "services/composiet/IComposietCalculator.h"

#include <memory>

namespace vdv {

struct ChartFactory {
    std::shared_ptr<IEphemerisService> Ephemeris;
    std::shared_ptr<IAspectEngine> Aspects;
    std::shared_ptr<IPlaneetPatroonAnalyzer> PlaneetPatroonAnalyzer;
    std::shared_ptr<IGeoService> Geo;
    std::shared_ptr<ITimezoneService> Timezone;
    std::shared_ptr<ILocalSpaceLijnBerekening> LijnBerekening;
    std::shared_ptr<IComposietCalculator> Composiet;
    std::shared_ptr<IPreNatalSyzygyService> Syzygy;
    std::shared_ptr<IPrenataleKaartService> Prenataal;
    std::shared_ptr<IUurhoekAnalyseService> UurhoekAnalyse;

    // The bundle of the program's services; a service that is not registered stays null.
    static ChartFactory Uit(const ServiceContainer& diensten);
};

} // namespace vdv
