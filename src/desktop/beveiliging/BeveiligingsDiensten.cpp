/*
 * Builds the PIN dialog service and the orchestrator for one dialog host and returns them with the
 * session they work on. Both hold the same session and logger, and the orchestrator also gets the
 * PIN service, so a folder unlocked by a PIN dialog is unlocked in the session the orchestrator
 * holds.
 */
#include "desktop/beveiliging/BeveiligingsDiensten.h"

#include "core/interfaces/IBeveiligingRepository.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/beveiliging/DesktopPincodeDialogService.h"
#include "desktop/beveiliging/SecurityOrchestrator.h"

namespace vdv {

BeveiligingsDiensten BeveiligingsDiensten::Maak(ServiceContainer& d, IDialogHost& host, ITaakUitvoerder& uitvoerder)
{
    auto logger = d.Geef<ISternwaldLogger>();
    auto sessie = d.Geef<IBeveiligingSessie>();
    // The service keeps `host` and `uitvoerder` as references, so both must outlive the returned
    // set.
    auto pincode = std::make_shared<DesktopPincodeDialogService>(
        d.Geef<IMapRepository>(), d.Geef<IBeveiligingRepository>(), sessie, logger, host, uitvoerder);
    SecurityOrchestrator::Diensten s{d.Geef<IPersonRepository>(),
                                     d.Geef<IRadixRepository>(),
                                     d.Geef<IMapRepository>(),
                                     d.Geef<IBeveiligingRepository>(),
                                     pincode,
                                     sessie,
                                     logger};
    return {pincode, std::make_shared<SecurityOrchestrator>(std::move(s), host, uitvoerder), sessie};
}

} // namespace vdv
