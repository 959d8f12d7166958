#pragma once

// The folder choice of an entry screen that offers folders. A folder with a PIN the
// session has not unlocked asks its PIN when it is chosen, on the worker pool: opened, it
// stays chosen; refused, the choice goes back to the folder chosen before. A second locked
// choice while a PIN is being asked goes back at once. The screen keeps its own list and
// selection and tells this about every choice the user makes; this keeps the folder to go
// back to and the open question.
//
// User-interface thread; the consequences run there too.

#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/entiteiten/PersoonMap.h"
#include "desktop/kit/AchtergrondTaak.h"

#include <functional>
#include <memory>
#include <string>

namespace vdv {

class MapPincodeKeuze {
public:
    struct Gevolgen {
        // Selects the folder chosen before (null when there was none) and tells the layout.
        std::function<void(std::shared_ptr<PersoonMap>)> Terug;
        // The PIN opened the folder: the screen rebuilds its list (what lies below it may now
        // be offered) and selects it.
        std::function<void(std::shared_ptr<PersoonMap>)> Geopend;
        // The chosen folder stands: it was open, or its PIN opened it. May be absent.
        std::function<void()> Vastgesteld;
        // A PIN question started, or ended in an error instead of an answer. May be absent.
        std::function<void()> VraagGewijzigd;
    };

    // A null logger discards; `foutRegel` is the log line of a question that failed.
    MapPincodeKeuze(ITaakUitvoerder& uitvoerder, std::shared_ptr<IPincodeDialogService> pincode,
                    std::shared_ptr<IBeveiligingSessie> sessie, std::shared_ptr<ISternwaldLogger> logger,
                    std::string foutRegel, Gevolgen gevolgen);

    // The screen has just selected `map` at the user's choice.
    void Gekozen(std::shared_ptr<PersoonMap> map);

    // The folder a refused PIN goes back to; the screen sets it when it preselects one.
    const std::shared_ptr<PersoonMap>& Vorige() const noexcept { return vorige_; }
    void ZetVorige(std::shared_ptr<PersoonMap> map) { vorige_ = std::move(map); }

    // From the start of a PIN question until its answer or error.
    bool IsBezig() const noexcept { return bezig_; }
    void Annuleer() { vraag_.Annuleer(); }

private:
    void Vraag(std::shared_ptr<PersoonMap> map);

    std::shared_ptr<IPincodeDialogService> pincode_;
    std::shared_ptr<IBeveiligingSessie> sessie_;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::string foutRegel_;
    Gevolgen gevolgen_;
    AchtergrondTaak vraag_;
    std::shared_ptr<PersoonMap> vorige_;
    bool bezig_ = false;
};

} // namespace vdv
