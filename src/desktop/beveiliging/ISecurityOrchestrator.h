#pragma once

// The main window's one entry into the security session: chart access proofs, the PIN
// check other screens are handed, locking the whole session, and the master password.
//
// The operations that may show dialogs block until the user has answered (the dialogs
// themselves open on the user-interface thread), so callers run them on a worker thread:
// VraagKaartToegang, the function MaakPincodeVerificatie returns, and BeheerMaster.

#include "core/interfaces/IBeveiligingSessie.h"
#include "core/models/entiteiten/PersoonMap.h"
#include "core/models/entiteiten/Radix.h"
#include "desktop/beveiliging/MasterBeheerResultaat.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <functional>
#include <memory>
#include <stop_token>

namespace vdv {

class ISecurityOrchestrator {
public:
    virtual ~ISecurityOrchestrator() = default;

    // The proof for the chart, asking the PINs still needed; null when refused. Repository
    // failures and cancellation end it with that error.
    virtual std::shared_ptr<const VrijgegevenKaart> VraagKaartToegang(const std::shared_ptr<Radix>& kaart,
                                                                      std::stop_token ct = {}) = 0;

    virtual bool IsNogGeldig(const VrijgegevenKaart& bewijs) = 0;

    // True when the folder may be opened: at once when the session has it unlocked,
    // otherwise after the right PIN.
    virtual std::function<bool(PersoonMap&)> MaakPincodeVerificatie() = 0;

    // Lets the user set, change or remove the master password.
    virtual MasterBeheerResultaat BeheerMaster(std::stop_token ct = {}) = 0;

    // Locks every folder again; every proof issued before lapses.
    virtual void VergrendelSessie() = 0;

    virtual std::shared_ptr<IBeveiligingSessie> Sessie() = 0;
};

} // namespace vdv
