#pragma once

// What the interface thread does while a piece of work runs, from the moment it is started
// to the frame that shows its outcome: the longest stretch it was busy without a break (what
// a user feels as a stall; a wait for the render thread's sync counts too), the most
// processor time it spent in one such stretch (its own work) and all its processor time.
// A benchmark runs the work twice: timed as the program runs it, the thread sleeping until an
// event comes (which gives the processor time), then untimed with the thread looking for
// events every fifth of a millisecond, each look timed (which gives the stretches; the looks
// cost processor time of their own). The finders' and the transits' benchmarks report it as
//   ui_langste_ms      the median of the longest stretches
//   ui_langste_max_ms  the longest of those stretches over all the runs (not a median)
//   ui_langste_cpu_ms  the median of the most processor time in one stretch
//   ui_cpu_ms          the median of the thread's processor time per run

#include "Frame.h"
#include "Vergroten.h"
#include "Wachten.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

namespace vdv::benchui {

// The processor time of the calling thread, in nanoseconds.
inline qint64 DraadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// What the interface thread did during one run, in milliseconds: the longest batch of
// events, the most processor time in one batch, all its processor time.
struct Beurt {
    double Langste = 0.0;
    double LangsteCpu = 0.0;
    double Cpu = 0.0;
};

enum class Wachten { Slapend, Kijkend };

// Starts the work with `begin` inside the first batch of events and handles the events one
// batch at a time until `klaar` holds and then the window has shown a frame of the scene
// taken after it. Slapend: between batches the thread sleeps until an event comes, as the
// program's event loop does. Kijkend: it sleeps a fifth of a millisecond after a batch that
// had nothing to do, so that a batch is only the work of its events. None when that does not
// come within the bound of the waits.
inline std::optional<Beurt> TotGetoond(QQuickWindow& venster, Wachten wachten, const std::function<void()>& begin,
                                       const std::function<bool()>& klaar)
{
    benchframe::FrameWachter frame(venster);
    // Its event wakes a sleeping thread once the bound has passed.
    QTimer wekker;
    wekker.setSingleShot(true);
    QObject::connect(&wekker, &QTimer::timeout, [] {});
    wekker.start(benchwacht::Grens);
    const QEventLoop::ProcessEventsFlags vlaggen =
        wachten == Wachten::Slapend ? QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents;
    Beurt b;
    const qint64 cpuBegin = DraadCpuNs();
    const QDeadlineTimer einde(benchwacht::Grens);
    QElapsedTimer klok;
    bool begonnen = false;
    while (!frame.IsGetoond() && !einde.hasExpired()) {
        if (begonnen && !frame.IsGevraagd() && klaar()) frame.Vraag();
        const qint64 cpu = DraadCpuNs();
        klok.start();
        if (!begonnen) {
            begin();
            begonnen = true;
        }
        QCoreApplication::processEvents(vlaggen);
        const qint64 duur = klok.nsecsElapsed();
        b.Langste = std::max(b.Langste, static_cast<double>(duur) / 1e6);
        b.LangsteCpu = std::max(b.LangsteCpu, static_cast<double>(DraadCpuNs() - cpu) / 1e6);
        if (wachten == Wachten::Kijkend && duur < 50000) QThread::usleep(200);
    }
    b.Cpu = static_cast<double>(DraadCpuNs() - cpuBegin) / 1e6;
    if (!frame.IsGetoond()) return std::nullopt;
    return b;
}

// The runs of one benchmark: the processor time of each sleeping run and the stretches of
// each looking run, reported as the counters above.
class Beurten {
public:
    void Slapend(const Beurt& b) { cpu_.push_back(b.Cpu); }
    void Kijkend(const Beurt& b)
    {
        langste_.push_back(b.Langste);
        langsteCpu_.push_back(b.LangsteCpu);
    }
    void Meld(benchmark::State& state) const
    {
        state.counters["ui_langste_ms"] = benchframe::Mediaan(langste_);
        state.counters["ui_langste_max_ms"] =
            langste_.empty() ? 0.0 : *std::max_element(langste_.begin(), langste_.end());
        state.counters["ui_langste_cpu_ms"] = benchframe::Mediaan(langsteCpu_);
        state.counters["ui_cpu_ms"] = benchframe::Mediaan(cpu_);
    }

private:
    std::vector<double> langste_;
    std::vector<double> langsteCpu_;
    std::vector<double> cpu_;
};

} // namespace vdv::benchui
