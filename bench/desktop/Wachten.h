#pragma once

// The waits of the desktop benchmarks for the work they time: each has a bound, far beyond
// any run measured here, after which the benchmark fails naming what did not come (a run
// that hangs ends its benchmark with a message, never the whole program by a time-out).
//
// Tot handles the thread's events, sleeping until one comes (the pool's results arrive as
// posted events), until the condition holds. OpSignaal runs an event loop that only the
// given signal wakes, for the waits that must not look at anything else while they run. Both
// delete what was let go of meanwhile once the condition holds (RuimOp).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace vdv::benchwacht {

// The bound of every wait.
inline constexpr std::chrono::seconds Grens{300};

// The objects let go of with deleteLater, deleted now. The program's event loop deletes them
// as soon as the step that let them go returns; a benchmark that handles events itself, from
// outside any event loop, never sees that happen (Qt keeps what was let go of there for the
// loop that never comes), and a run of thousands of steps would keep every screen it closed.
// So every wait below ends with it, and the frame wait begins with it.
inline void RuimOp()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Events until `klaar` holds; false when the bound passed first.
[[nodiscard]] inline bool Tot(const std::function<bool()>& klaar, std::chrono::milliseconds grens = Grens)
{
    if (klaar()) return true;
    const QDeadlineTimer einde(grens);
    // The timer's event wakes the sleeping loop once the bound has passed.
    QTimer wekker;
    wekker.setSingleShot(true);
    QObject::connect(&wekker, &QTimer::timeout, [] {});
    wekker.start(grens);
    while (!klaar()) {
        if (einde.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    RuimOp();
    return true;
}

// The event loop until `klaar` holds, woken by `signaal` of `bron` alone; false when the
// bound passed first.
template <class Bron, class Signaal>
[[nodiscard]] bool OpSignaal(const Bron& bron, Signaal signaal, const std::function<bool()>& klaar,
                             std::chrono::milliseconds grens = Grens)
{
    if (klaar()) return true;
    QEventLoop lus;
    QObject::connect(&bron, signaal, &lus, [&] {
        if (klaar()) lus.quit();
    });
    QTimer::singleShot(grens, &lus, &QEventLoop::quit);
    lus.exec();
    if (!klaar()) return false;
    RuimOp();
    return true;
}

// Fails the benchmark: "`wat` niet binnen 300 s". Always false, for `return Verlopen(...)`.
inline bool Verlopen(benchmark::State& state, std::string_view wat)
{
    const std::string tekst = std::string(wat) + " niet binnen " + std::to_string(Grens.count()) + " s";
    state.SkipWithError(tekst.c_str());
    return false;
}

} // namespace vdv::benchwacht
