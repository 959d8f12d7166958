#pragma once

// The security orchestrator of the program: chart access proofs through the PIN dialog
// service, the PIN check handed to other screens, locking the session, and managing the
// master password (one per user database; its only use is to remove a forgotten PIN). The
// plain password never leaves the dialogs and BeheerMaster, is never logged or stored, and
// its copies are wiped once hashed.

#include "core/interfaces/IBeveiligingRepository.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/beveiliging/ISecurityOrchestrator.h"
#include "desktop/beveiliging/PogingDialogViewModel.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <memory>

namespace vdv {

class SecurityOrchestrator final : public ISecurityOrchestrator {
public:
    struct Diensten {
        std::shared_ptr<IPersonRepository> Personen;
        std::shared_ptr<IRadixRepository> Radices;
        std::shared_ptr<IMapRepository> Mappen;
        std::shared_ptr<IBeveiligingRepository> Beveiliging;
        std::shared_ptr<IPincodeDialogService> Pincode;
        std::shared_ptr<IBeveiligingSessie> Sessie;
        std::shared_ptr<ISternwaldLogger> Logger;
    };

    // `uitvoerder` runs the dialogs' checks; `nu` is the clock of the lock-outs (UTC).
    SecurityOrchestrator(Diensten diensten, IDialogHost& host, ITaakUitvoerder& uitvoerder,
                         PogingDialogViewModel::Klok nu = {});

    std::shared_ptr<const VrijgegevenKaart> VraagKaartToegang(const std::shared_ptr<Radix>& kaart,
                                                              std::stop_token ct = {}) override;
    bool IsNogGeldig(const VrijgegevenKaart& bewijs) override;
    std::function<bool(PersoonMap&)> MaakPincodeVerificatie() override;
    MasterBeheerResultaat BeheerMaster(std::stop_token ct = {}) override;
    void VergrendelSessie() override;
    std::shared_ptr<IBeveiligingSessie> Sessie() override { return d_.Sessie; }

private:
    MasterBeheerResultaat Instellen(std::stop_token ct);
    MasterBeheerResultaat Beheren(std::shared_ptr<BeveiligingInstellingen> instellingen, std::stop_token ct);
    // A new record with the hash, salt and count of the password: no failures, no lock-out.
    void SlaNieuwOp(GeheimeTekst wachtwoord, std::stop_token ct);

    Diensten d_;
    IDialogHost& host_;
    ITaakUitvoerder& uitvoerder_;
    PogingDialogViewModel::Klok nu_;
};

} // namespace vdv
