#pragma once

// The process entry, in this order: wait for a restarted predecessor ("--wacht-op-pid"),
// take the single-instance lock (a second start activates the first and ends), read the
// switches, start the log, build the platform service, start Qt and show the splash (until
// its first frame is drawn), then build every service, prepare the resources and the user
// database, and hand over to the application object (App) with the splash. When the user
// interface has shut down and the exit backup is written, close the log and release the
// lock.

#include "composition/DatabaseOpstart.h"
#include "composition/ServiceContainer.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QObject;

namespace vdv {

class IPrintDialoog;

class Program {
public:
    Program() = delete;

    struct Vlaggen {
        bool Slangendrager = false; // "/slangendrager": Ophiuchus mode
        bool Diagnose = false;      // "--diagnose": resource listing and the small-bodies test
        friend bool operator==(const Vlaggen&, const Vlaggen&) = default;
    };

    // What a program built around this entry (a test's driver) changes in the services: called
    // once they are all registered, before the calculation services are first used
    // (ServiceContainer::Omwikkel).
    using DienstenAanpassing = std::function<void(ServiceContainer&)>;

    static int Main(int argc, char* argv[], const DienstenAanpassing& aanpassing = {});

    // Both switches anywhere in the list, compared ignoring case.
    static Vlaggen LeesVlaggen(const std::vector<std::string>& argumenten);
    // The process id after the first "--wacht-op-pid" (ignoring case) that has an argument
    // after it; none when that argument is no integer (blanks around it and a sign allowed).
    static std::optional<long long> WachtOpPid(const std::vector<std::string>& argumenten);
    // Waits for that process to end, at most `maximum`; a process that does not exist, or
    // cannot be watched, ends the wait at once. True when it ended (or never ran).
    static bool WachtOpProces(long long pid, std::chrono::milliseconds maximum);
    static void WachtOpVoorgaandProcesIndienGevraagd(const std::vector<std::string>& argumenten,
                                                     std::chrono::milliseconds maximum = std::chrono::seconds(30));

    // The bare platform service of this system: Linux, application "Vededuvezi", data folder
    // "Sternwald".
    static std::shared_ptr<IPlatformService> MaakKaal();

    // Every service of the program around the platform service: the database moved to its
    // place when needed, the core services, the places search, and the database
    // initialised (its outcome is in the status service).
    static DatabaseOpstartResultaat ConfigureServices(std::shared_ptr<IPlatformService> platform,
                                                      std::shared_ptr<ISternwaldLogger> logger);
    // The resource lines of the log, the ephemeris service, and in diagnostic mode the
    // resource listing and the small-bodies test. Never throws.
    static void Initialiseren(ServiceContainer& diensten, bool diagnose);
    // The services of the screens beside the core's, as the program registers them: the
    // wheel context of each language (the embedded glyph fonts, `logger`, Ophiuchus mode
    // when `slangendrager`) and the print dialog `afdrukken` (the system's in the program).
    // With an `eigenaar` (the application) the wheel contexts are its child and go with it,
    // while the language service is still there. The look-at programs and the desktop
    // benchmarks call it too (tests/desktop/support/ProgrammaDiensten.h).
    static void RegistreerSchermDiensten(ServiceContainer& diensten, std::shared_ptr<ISternwaldLogger> logger,
                                         bool slangendrager, std::shared_ptr<IPrintDialoog> afdrukken,
                                         QObject* eigenaar = nullptr);
};

} // namespace vdv
