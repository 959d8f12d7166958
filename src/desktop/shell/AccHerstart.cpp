/*
 * Lets the acceptance build replace itself with a fresh process, once per run. HerstartIndienAcc
 * filters on the build kind, lets one caller through with an atomic flag and runs the installed
 * action, by default HerstartDitProces. That action may be called from any thread, because it
 * moves the real work to the application's event loop. A mutex guards the replaceable action.
 */
#include "desktop/shell/AccHerstart.h"

#include "desktop/shell/SingleInstanceGate.h"
#include "platform/log/SternwaldLog.h"
#include "platform/systeem/PlatformCapabilities.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <mutex>

namespace vdv {

std::atomic<int> AccHerstart::gestart_{0};

namespace {

std::mutex& Slot()
{
    static std::mutex slot;
    return slot;
}

AccHerstart::Actie& Uitvoerder()
{
    static AccHerstart::Actie actie = &AccHerstart::HerstartDitProces;
    return actie;
}

} // namespace

bool AccHerstart::HerstartIndienAcc(int bouwSoort, const std::string& reden)
{
    if (bouwSoort != AcceptatieBouw) return false;
    // The exchange lets exactly one of several simultaneous callers see 0; the others get 1 and
    // return true without a second restart.
    if (gestart_.exchange(1) != 0) return true;
    Actie actie;
    {
        // The action is copied under the lock and called after it, so an action that itself calls
        // ZetUitvoerder does not deadlock on this non-recursive mutex.
        std::lock_guard slot(Slot());
        actie = Uitvoerder();
    }
    if (actie) actie(reden);
    return true;
}

QStringList AccHerstart::HerstartArgumenten(long long procesId)
{
    return {QStringLiteral("--wacht-op-pid"), QString::number(procesId)};
}

void AccHerstart::HerstartDitProces(const std::string& reden)
{
    SternwaldLog::Warn("[Acc] herstart: " + reden);
    auto* app = QCoreApplication::instance();
    if (app == nullptr) return;
    QMetaObject::invokeMethod(
        app,
        [] {
            if (PlatformCapabilities::IsGesandboxt()) {
                SternwaldLog::Warn(
                    "[Acc] zelfherstart niet mogelijk in de sandbox; sluit af, de gebruiker start zelf opnieuw");
            } else {
                try {
                    // Given up before the successor starts, while this process still runs.
                    SingleInstanceGate::GeefVrijVoorHerstart();
                    const QString programma = QCoreApplication::applicationFilePath();
                    if (programma.isEmpty() || !QFileInfo::exists(programma)) {
                        SternwaldLog::Warn("[Acc] herstart mislukt: ProcessPath ongeldig of niet gevonden");
                    } else if (!QProcess::startDetached(programma,
                                                        HerstartArgumenten(QCoreApplication::applicationPid()))) {
                        SternwaldLog::Error("[Acc] herstart mislukt");
                    }
                } catch (...) {
                    SternwaldLog::Error("[Acc] herstart mislukt", std::current_exception());
                }
            }
            // Reached after a failed start too: this process ends whether or not a successor runs.
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

void AccHerstart::ZetUitvoerder(Actie actie)
{
    std::lock_guard slot(Slot());
    Uitvoerder() = actie ? std::move(actie) : Actie(&AccHerstart::HerstartDitProces);
}

void AccHerstart::ZetTerugVoorToets()
{
    gestart_.store(0);
}

} // namespace vdv
