#pragma once

// The one place where a folder PIN is asked, where the outcome of each attempt is written
// to the folder, and where a folder is unlocked in the security session. Around the PIN
// dialog it handles the folder's failure count and lock-out, the upgrade of a hash stored
// in the old form, and the way out through the master password when the PIN is forgotten
// (which removes the folder's PIN).
//
// Its operations wait for the user, so they run on a worker thread; the dialogs open on the
// user-interface thread over the main window (without one they answer false or none and
// show nothing). At most one PIN dialog per folder is open at a time, for the whole
// process: a second check of the same folder waits until the first is done. Repository
// failures and a stop while waiting end a call with that error; what was written before
// stays written. PINs, passwords and hashes are never logged.

#include "core/interfaces/IBeveiligingRepository.h"
#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/beveiliging/PogingDialogViewModel.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <memory>

namespace vdv {

class DesktopPincodeDialogService final : public IPincodeDialogService {
public:
    // `uitvoerder` runs the dialogs' checks; `nu` is the clock of the lock-outs (UTC).
    DesktopPincodeDialogService(std::shared_ptr<IMapRepository> mappen,
                                std::shared_ptr<IBeveiligingRepository> beveiliging,
                                std::shared_ptr<IBeveiligingSessie> sessie, std::shared_ptr<ISternwaldLogger> logger,
                                IDialogHost& host, ITaakUitvoerder& uitvoerder, PogingDialogViewModel::Klok nu = {});

    std::optional<std::string> VraagNieuwePincode(int mapId, std::stop_token ct = {}) override;
    bool VerifieerPincode(PersoonMap& map, std::stop_token ct = {}) override;
    bool BevestigMetPincode(PersoonMap& map, std::stop_token ct = {}) override;
    bool StelPincodeIn(int mapId, std::stop_token ct = {}) override;

private:
    bool VerifieerKern(const PersoonMap& map, bool sessieSnelkoppeling, std::stop_token ct);
    bool VerifieerMetDialog(std::shared_ptr<PersoonMap> map, std::stop_token ct);
    bool MasterReset(int mapId, std::shared_ptr<BeveiligingInstellingen> instellingen, std::stop_token ct);
    std::shared_ptr<PersoonMap> LeesMap(int id, std::stop_token ct);

    std::shared_ptr<IMapRepository> mappen_;
    std::shared_ptr<IBeveiligingRepository> beveiliging_;
    std::shared_ptr<IBeveiligingSessie> sessie_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IDialogHost& host_;
    ITaakUitvoerder& uitvoerder_;
    PogingDialogViewModel::Klok nu_;
};

} // namespace vdv
