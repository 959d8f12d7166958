#pragma once

// The one question a start asks about the charts that earlier builds computed with the mean
// time of their zone's city where the birthplace kept its own (StadsLmtKaarten): at the first
// start after the change, unless the settings say it was asked. When there are such charts a
// backup is made first; then the question (StadsLmtDialogViewModel) lists them. Recompute
// writes every chart's new moment and drops its computed positions (one transaction); Keep as
// they are leaves them as stored, and they show the clock time that was typed with the offset
// they were computed with. Either answer, and a database without such charts, is remembered
// (AppSettings::StadsLmtGevraagd); a question closed without an answer, or one whose backup
// or writing failed, is asked again at the next start, with nothing changed.
//
// The start waits for it before it builds the main window, so no screen holds a chart from
// before. Everything blocking runs on the worker pool; the handlers run on the
// user-interface thread while the object lives.

#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/ITaakUitvoerder.h"
#include "infrastructure/repositories/StadsLmtKaarten.h"
#include "services/settings/AppSettingsService.h"

#include <functional>
#include <memory>
#include <vector>

namespace vdv {

class ServiceContainer;

class StadsLmtVraag {
public:
    struct Diensten {
        std::shared_ptr<StadsLmtKaarten> Kaarten;
        std::shared_ptr<IMapRepository> Mappen;
        // Which folders are open: at the start none is, so a chart in a locked folder is
        // counted, not named.
        std::shared_ptr<IBeveiligingSessie> Sessie;
        std::shared_ptr<IEphemerisService> Efemeride;
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<IBackupService> Backup;
        std::shared_ptr<ISternwaldLogger> Logger; // null: the null logger

        static Diensten Uit(const ServiceContainer& diensten);
    };

    StadsLmtVraag(Diensten diensten, IDialogHost& host, ITaakUitvoerder& uitvoerder);

    // Runs the whole question; `klaar` runs once it is over, whatever the answer or failure.
    void Start(std::function<void()> klaar);

private:
    struct Voorstel {
        std::vector<StadsLmtKaart> Kaarten;
        std::vector<double> OudAsc;
        std::vector<double> NieuwAsc;
        std::vector<bool> Zichtbaar;
    };

    void Vraag(Voorstel voorstel);
    void Onthoud(std::function<void(std::stop_token)> eerst);
    void Meld(std::exception_ptr fout, const char* wat);
    void Klaar();

    Diensten d_;
    IDialogHost& host_;
    AchtergrondStappen stappen_;
    std::function<void()> klaar_;
};

} // namespace vdv
