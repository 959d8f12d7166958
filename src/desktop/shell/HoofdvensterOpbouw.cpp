/*
 * Assembles the main window's view model from the container, the security services and the worker
 * pool, then adds two functions that build screens on request: the person list and the live chart.
 * These run after Maak has returned, so what they capture must still be valid then.
 */
#include "desktop/shell/HoofdvensterOpbouw.h"

#include "core/base/IsGeannuleerd.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/live/LiveHoroscoopViewModel.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/personen/PersonenLijstViewModel.h"

namespace vdv {

std::unique_ptr<MainWindowViewModel> HoofdvensterOpbouw::Maak(std::shared_ptr<ServiceContainer> diensten,
                                                              IDialogHost& dialogHost, ITaakUitvoerder* uitvoerder)
{
    ITaakUitvoerder& pool = uitvoerder != nullptr ? *uitvoerder : WerkPool::Gedeeld();
    auto beveiliging = BeveiligingsDiensten::Maak(*diensten, dialogHost, pool);
    auto m = MainWindowViewModel::Diensten::Uit(diensten, beveiliging, dialogHost, pool);
    // The container is shared, but the dialog host and the pool are captured by reference: both
    // must outlive the view model that keeps this function.
    m.MaakPersonenLijst = [diensten, beveiliging, &dialogHost, &pool](std::function<void(int)> openKaart) {
        auto p = PersonenLijstViewModel::Diensten::Uit(*diensten, beveiliging, pool, dialogHost);
        p.OnOpenKaart = std::move(openKaart);
        return std::make_shared<PersonenLijstViewModel>(std::move(p));
    };
    // The chart of the present moment; the screen shows a failed computation itself, the
    // window's status line says that it failed.
    m.MaakLiveHoroscoop = [diensten, &pool](const MainWindowViewModel::LiveHoroscoopVerzoek& v,
                                            std::function<void(SchermMetTitel)> getoond,
                                            MainWindowViewModel::Afgerond geladen) {
        LiveHoroscoopViewModel::Argumenten a{v.Plaatsnaam, v.TijdzoneId, v.Latitude,
                                             v.Longitude,  v.Composiet,  v.Weergave};
        auto vm =
            MaakScherm<LiveHoroscoopViewModel>(std::move(a), LiveHoroscoopViewModel::Diensten::Uit(*diensten), pool);
        vm->VolgWielOmgeving(diensten->GeefAlsEr<WielOmgevingPerTaal>());
        // The screen is handed over before loading starts, so it is already there to show the
        // progress or failure of its own computation.
        getoond(SchermMetTitel{vm, vm->SchermTitel()});
        vm->Laad([geladen](std::exception_ptr fout) {
            // A cancelled load is passed on as null, just like a successful one, so only a real
            // failure reaches the window as an error.
            if (geladen) geladen(IsGeannuleerd(fout) ? nullptr : fout);
        });
    };
    return std::make_unique<MainWindowViewModel>(std::move(m));
}

} // namespace vdv
