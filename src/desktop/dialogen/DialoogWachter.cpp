#include "desktop/dialogen/DialoogWachter.h"

#include "desktop/dialogen/IDialogHostEinde.h"
#include "desktop/kit/WerkPool.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>
#include <atomic>

namespace vdv {

namespace {

// Tells the waiting thread that the question is over: when the dialog answered, or when it
// goes unanswered (the posted call never ran, or the dialog went with the program).
template <class Staat> class Melder {
public:
    explicit Melder(std::shared_ptr<Staat> staat) : staat_(std::move(staat)) {}
    Melder(const Melder&) = delete;
    Melder& operator=(const Melder&) = delete;
    ~Melder() { Meld(); }

    void Meld()
    {
        std::lock_guard slot(staat_->Slot);
        if (staat_->Klaar) return;
        staat_->Klaar = true;
        staat_->Wacht.notify_all();
    }

private:
    std::shared_ptr<Staat> staat_;
};

// A thread that sleeps until the user answers gives its place in the worker pool back, so
// that the checks the dialog starts on the pool are never stuck behind it.
class PoolPlaatsVrij {
public:
    PoolPlaatsVrij() { WerkPool::Draden().releaseThread(); }
    ~PoolPlaatsVrij() { WerkPool::Draden().reserveThread(); }
    PoolPlaatsVrij(const PoolPlaatsVrij&) = delete;
    PoolPlaatsVrij& operator=(const PoolPlaatsVrij&) = delete;
};

} // namespace

bool DialoogWachter::OpUiDraad()
{
    const auto* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

void DialoogWachter::Basis::Vraag(IDialogHost& host, std::function<Vraagstuk()> maak, std::shared_ptr<StaatBasis> staat,
                                  std::stop_token ct)
{
    if (OpUiDraad())
        throw OngeldigeBewerkingFout("Een dialoog waarop gewacht wordt kan niet op de UI-thread worden getoond.");
    auto* app = QCoreApplication::instance();
    if (app == nullptr) return;
    const auto* eindigt = dynamic_cast<const IDialogHostEinde*>(&host);
    const std::stop_token einde = eindigt != nullptr ? eindigt->Einde() : std::stop_token();
    if (einde.stop_requested()) return;

    auto melder = std::make_shared<Melder<StaatBasis>>(staat);
    auto gestopt = std::make_shared<std::atomic<bool>>(false);
    // The dialog while it is open; read and written on the user-interface thread only.
    auto open = std::make_shared<std::weak_ptr<DialoogViewModel>>();
    const bool gepost = QMetaObject::invokeMethod(
        app,
        [&host, maak = std::move(maak), melder, gestopt, open]() {
            if (gestopt->load()) return;
            auto vraag = maak();
            *open = vraag.Dialoog;
            std::weak_ptr<DialoogViewModel> zwak = vraag.Dialoog;
            host.Toon(vraag.Dialoog, [zwak, lees = std::move(vraag.LeesAntwoord), melder] {
                // Without an owner window the host reports the end at once while the
                // dialog never closed: nothing was shown, there is no answer.
                const auto dialoog = zwak.lock();
                if (dialoog && dialoog->IsGesloten() && lees) lees();
                melder->Meld();
            });
        },
        Qt::QueuedConnection);
    // From here only the posted call holds the notifier.
    melder.reset();
    if (!gepost) return;

    PoolPlaatsVrij vrij;
    // The host closing lets the thread go at once, whether or not the posted call ever runs.
    std::stop_callback bijEinde(einde, [&staat = *staat] {
        std::lock_guard slot(staat.Slot);
        staat.Beeindigd = true;
        staat.Wacht.notify_all();
    });
    std::unique_lock slot(staat->Slot);
    if (staat->Wacht.wait(slot, ct, [&] { return staat->Klaar || staat->Beeindigd; })) {
        if (!staat->Klaar) gestopt->store(true);
        return;
    }
    // Stopped: close the dialog without an answer, wait until it is gone, report the stop.
    gestopt->store(true);
    slot.unlock();
    QMetaObject::invokeMethod(
        app,
        [open] {
            if (const auto dialoog = open->lock(); dialoog && !dialoog->IsGesloten()) dialoog->sluit();
        },
        Qt::QueuedConnection);
    slot.lock();
    staat->Wacht.wait(slot, [&] { return staat->Klaar || staat->Beeindigd; });
    throw GeannuleerdFout();
}

} // namespace vdv
