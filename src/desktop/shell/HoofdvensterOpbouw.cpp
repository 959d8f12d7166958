#include "desktop/shell/HoofdvensterOpbouw.h"

#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/personen/PersonenLijstViewModel.h"

namespace vdv {

std::unique_ptr<MainWindowViewModel> HoofdvensterOpbouw::Maak(std::shared_ptr<ServiceContainer> diensten,
                                                              IDialogHost& dialogHost, ITaakUitvoerder* uitvoerder)
{
    ITaakUitvoerder& pool = uitvoerder != nullptr ? *uitvoerder : WerkPool::Gedeeld();
    auto beveiliging = BeveiligingsDiensten::Maak(*diensten, dialogHost, pool);
    auto m = MainWindowViewModel::Diensten::Uit(diensten, beveiliging, dialogHost, pool);
    m.MaakPersonenLijst = [diensten, beveiliging, &dialogHost, &pool](std::function<void(int)> openKaart) {
        auto p = PersonenLijstViewModel::Diensten::Uit(*diensten, beveiliging, pool, dialogHost);
        p.OnOpenKaart = std::move(openKaart);
        return std::make_shared<PersonenLijstViewModel>(std::move(p));
    };
    return std::make_unique<MainWindowViewModel>(std::move(m));
}

} // namespace vdv
