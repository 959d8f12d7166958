#pragma once

// The acceptance build restarts itself when the schema of the shared database changes under
// it: the first request (from any thread) logs the reason and, on the user-interface thread,
// releases the single-instance lock, starts the program again with "--wacht-op-pid" and its
// own process id, and ends. Inside the macOS sandbox it only ends; the user starts it again.
// Any other build ignores every request.

#include <QStringList>
#include <atomic>
#include <functional>
#include <string>

namespace vdv {

class AccHerstart {
public:
    using Actie = std::function<void(const std::string& reden)>;

    // The build kind of the acceptance build.
    static constexpr int AcceptatieBouw = 4;

    AccHerstart() = delete;

    // Whether the request was taken: false outside the acceptance build, true once a restart
    // is under way (a second request then does nothing).
    static bool HerstartIndienAcc(int bouwSoort, const std::string& reden);
    // The default action.
    static void HerstartDitProces(const std::string& reden);
    // The arguments of the successor: exactly "--wacht-op-pid" and the process id.
    static QStringList HerstartArgumenten(long long procesId);

    static void ZetUitvoerder(Actie actie);
    static void ZetTerugVoorToets();

private:
    static std::atomic<int> gestart_;
};

} // namespace vdv
