#pragma once

// Writing failed PIN and master-password attempts: read the row again, add the failures
// with the lock-out rule at the clock's time, write it. When the row is gone (deleted while
// a dialog was open) the copy in hand counts on, so repeated failures still add up.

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
