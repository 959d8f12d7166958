#pragma once

// Writing failed PIN and master-password attempts for the dialogs: the security service's
// FoutePogingenTeller counts them in one transaction of the user database (a row gone
// meanwhile: the copy in hand counts on, nothing is written).

#include "core/interfaces/IBeveiligingRepository.h"
#include "core/interfaces/IMapRepository.h"
#include "desktop/beveiliging/PogingDialogViewModel.h"

#include <memory>
#include <stop_token>

namespace vdv {

struct FoutePogingen {
    FoutePogingen() = delete;

    static PogingDialogViewModel::FoutStand LegMapVast(IMapRepository& mappen, PersoonMap& inHand, int aantal,
                                                       const PogingDialogViewModel::Klok& nu, std::stop_token ct);
    static PogingDialogViewModel::FoutStand LegMasterVast(IBeveiligingRepository& beveiliging,
                                                          BeveiligingInstellingen& inHand, int aantal,
                                                          const PogingDialogViewModel::Klok& nu, std::stop_token ct);

    // One failure at a time, as a dialog writes them (on the worker).
    static PogingDialogViewModel::RegistreerFout
    VoorMap(std::shared_ptr<IMapRepository> mappen, std::shared_ptr<PersoonMap> inHand, PogingDialogViewModel::Klok nu);
    static PogingDialogViewModel::RegistreerFout VoorMaster(std::shared_ptr<IBeveiligingRepository> beveiliging,
                                                            std::shared_ptr<BeveiligingInstellingen> inHand,
                                                            PogingDialogViewModel::Klok nu);
};

} // namespace vdv
