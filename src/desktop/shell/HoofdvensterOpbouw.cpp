#include "desktop/shell/HoofdvensterOpbouw.h"

#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IDuidingService.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/INotitieRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPlaneetPatroonAnalyzer.h"
#include "core/interfaces/IPreNatalSyzygyService.h"
#include "core/interfaces/IPrenataleKaartService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/interfaces/IUurhoekAnalyseService.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/personen/PersonenLijstViewModel.h"
#include "services/composiet/IComposietCalculator.h"
#include "services/settings/AppSettingsService.h"

namespace vdv {

std::unique_ptr<MainWindowViewModel> HoofdvensterOpbouw::Maak(std::shared_ptr<ServiceContainer> diensten,
                                                              IDialogHost* dialogHost,
                                                              std::shared_ptr<IPlatformService> platform,
                                                              ITaakUitvoerder* uitvoerder)
{
    ServiceContainer& d = *diensten;
    ITaakUitvoerder& pool = uitvoerder != nullptr ? *uitvoerder : WerkPool::Gedeeld();
    MainWindowViewModel::Diensten m;
    m.Personen = d.Geef<IPersonRepository>();
    m.Kaarten = d.Geef<IRadixRepository>();
    m.Notities = d.Geef<INotitieRepository>();
    m.Mappen = d.Geef<IMapRepository>();
    m.Sessie = d.Geef<IBeveiligingSessie>();
    if (dialogHost != nullptr) {
        auto beveiliging = BeveiligingsDiensten::Maak(d, *dialogHost, pool);
        m.Pincode = std::move(beveiliging.Pincode);
        m.Orchestrator = std::move(beveiliging.Orchestrator);
    }
    m.MaakPersonenLijst = [diensten, dialogHost, pincode = m.Pincode, uitvoerder](std::function<void(int)> openKaart) {
        PersonenLijstViewModel::Diensten p;
        p.Personen = diensten->Geef<IPersonRepository>();
        p.Kaarten = diensten->Geef<IRadixRepository>();
        p.Mappen = diensten->Geef<IMapRepository>();
        p.PincodeDialogs = pincode;
        p.Sessie = diensten->Geef<IBeveiligingSessie>();
        p.OnOpenKaart = std::move(openKaart);
        p.Uitvoerder = uitvoerder;
        p.DialogHost = dialogHost;
        return std::make_shared<PersonenLijstViewModel>(std::move(p));
    };
    m.Instellingen = d.Geef<AppSettingsService>();
    m.Backup = d.Geef<IBackupService>();
    m.Platform = std::move(platform);
    m.Fabriek.Ephemeris = d.Geef<IEphemerisService>();
    m.Fabriek.Aspects = d.Geef<IAspectEngine>();
    m.Fabriek.PlaneetPatroonAnalyzer = d.Geef<IPlaneetPatroonAnalyzer>();
    m.Fabriek.Geo = d.Geef<IGeoService>();
    m.Fabriek.Timezone = d.Geef<ITimezoneService>();
    m.Fabriek.Composiet = d.Geef<IComposietCalculator>();
    m.Fabriek.Syzygy = d.Geef<IPreNatalSyzygyService>();
    m.Fabriek.Prenataal = d.Geef<IPrenataleKaartService>();
    m.Fabriek.UurhoekAnalyse = d.Geef<IUurhoekAnalyseService>();
    m.Duiding = d.Geef<IDuidingService>();
    m.Logger = d.Geef<ISternwaldLogger>();
    m.Uitvoerder = uitvoerder;
    m.DialogHost = dialogHost;
    return std::make_unique<MainWindowViewModel>(std::move(m));
}

} // namespace vdv
