#pragma once

// How the main window opens a rulership screen (rulership, dignities, …): the services they
// share, the chart with its positions, cusps, wheel and name from the chart state cache, and,
// read in the background, whether the person's birth time is unknown and the chart's
// pre-natal syzygy (the cached one, else computed unless the settings turned the exact
// syzygy off; none for a composite). A switch between the screens of the family opens the
// sibling for the same chart with the same way back.

#include "core/models/technieken/PreNatalSyzygyResultaat.h"
#include "desktop/heerschap/RulershipBaseViewModel.h"
#include "desktop/scherm/SchermOpening.h"

#include <functional>
#include <memory>
#include <optional>

namespace vdv {

class IEphemerisService;
class IPersonRepository;
class IPreNatalSyzygyService;

struct RulershipDiensten {
    std::shared_ptr<AppSettingsService> Instellingen;
    std::shared_ptr<IPlaneetPatroonAnalyzer> Analyzer;
    std::shared_ptr<IEphemerisService> Ephemeris;
    std::shared_ptr<IPreNatalSyzygyService> Syzygy;
    std::shared_ptr<IPersonRepository> Personen;
    std::shared_ptr<ISternwaldLogger> Logger;
    static RulershipDiensten Uit(const ServiceContainer& diensten);
};

struct RulershipOpeningsGegevens {
    bool TijdOnbekend = false;
    std::optional<PreNatalSyzygyResultaat> Syzygy;
};

// Builds the screen from what was gathered; `a.TijdOnbekend` is already set.
using RulershipFabriek = std::function<std::shared_ptr<RulershipBaseViewModel>(
    RulershipBaseViewModel::Argumenten a, const RulershipDiensten& d, RulershipOpeningsGegevens g,
    ITaakUitvoerder& uitvoerder)>;

void OpenRulershipScherm(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt,
                         RulershipFabriek maak);

} // namespace vdv
