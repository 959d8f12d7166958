// The transits screen as the user meets it, in the main window at 1280 × 800 on the program's
// renderer (Frame.h), on
// the ephemeris files the program ships and the program's worker pool: the natal chart of
// 21 June 1990 12:00 in Amsterdam, the ten planets as transiting bodies.
//   - TransitsJaarTonen: the period set to a year on the open screen until the frame that
//     shows the year's aspects (four searches over the year, the rows, the frame), with what
//     the interface thread did meanwhile (Interfacedraad.h: its longest stretch);
//   - TransitsOpenen: from the menu command to the first frame with the week's rows;
//   - TransitsFilterWisselen: the summary of that year filtered to the Moon or back to all,
//     one frame each (the stored rows regrouped, no search).
//   build/default/bench/vdv_desktop_bench --benchmark_filter=Transits

#include "Frame.h"
#include "Interfacedraad.h"
#include "Wachten.h"
#include "desktop/controls/WielOmgeving.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/shell/VensterFabriek.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/transits/TransitiesViewModel.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <memory>
#include <string_view>

namespace vdv {
namespace {

struct TransitsScherm {
    testhulp::HoofdvensterOmgeving Omgeving{
        [](ServiceContainer& c) { testhulp::VoegProgrammaDienstenToe(c); },
        [](MainWindowViewModel::Diensten& d) { d.Uitvoerder = &WerkPool::Gedeeld(); }};
    QQmlApplicationEngine Engine;
    std::unique_ptr<QQuickWindow> Venster;

    TransitsScherm()
    {
        Omgeving.Kaarten.Instellingen->WerkBij(
            [](AppSettings& s) { s.ActueleTransitsPunten = std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; });
        Engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        Engine.rootContext()->setContextProperty(QStringLiteral("wielOmgeving"),
                                                 Omgeving.Programma->Geef<WielOmgevingPerTaal>()->Huidig());
        Venster.reset(VensterFabriek::Maak(Engine, QStringLiteral("hoofdvenster/MainWindow.qml"), Omgeving.Vm.get()));
        if (!Venster) return;
        Venster->resize(1280, 800);
        Venster->show();
        auto kaart = Omgeving.Kaarten.Kaart("Anna");
        kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::FromHours(2));
        bool geopend = false;
        Omgeving.Vm->NavigateToChart(kaart, false, [&geopend](bool) { geopend = true; });
        kaartGeopend_ = benchwacht::Tot([&geopend] { return geopend; });
    }

    // The window is there and draws as the program does; otherwise the benchmark is skipped.
    bool Vereist(benchmark::State& state)
    {
        if (!Venster) {
            state.SkipWithError("hoofdvenster niet gemaakt");
            return false;
        }
        if (!kaartGeopend_) return benchwacht::Verlopen(state, "de kaart van Anna");
        return benchframe::VereisProgrammaRenderer(state, *Venster);
    }
    // The window's next frame on screen; false, the benchmark failed naming the wait, when
    // none comes (the caller leaves its loop).
    [[nodiscard]] bool Frame(benchmark::State& state) const { return benchframe::Frame(state, *Venster); }

    // Events handled until `klaar` holds. The pool's results arrive as posted events: the
    // thread sleeps until one comes instead of polling, so it takes no time from the pool.
    // False, the benchmark failed naming `wat`, when it does not hold within the bound.
    [[nodiscard]] static bool WachtTot(benchmark::State& state, std::string_view wat,
                                       const std::function<bool()>& klaar)
    {
        return benchwacht::Tot(klaar) || benchwacht::Verlopen(state, wat);
    }

    // The event loop until the screen's run ends (its busy flag drops): woken by that
    // signal alone, as the screen shows the run's rows. False as WachtTot.
    [[nodiscard]] static bool WachtOpEinde(benchmark::State& state, const TransitiesViewModel& vm)
    {
        return benchwacht::OpSignaal(vm, &TransitiesViewModel::isBezigChanged, [&vm] { return !vm.IsBezig(); }) ||
               benchwacht::Verlopen(state, "het einde van de transitberekening");
    }

    TransitiesViewModel* Scherm() const
    {
        return qobject_cast<TransitiesViewModel*>(Omgeving.Navigatie->CurrentView().get());
    }

    // The menu command until the screen is shown and its first lists are there; null, the
    // benchmark failed, when they do not come within the bound.
    TransitiesViewModel* Open(benchmark::State& state)
    {
        Omgeving.Vm->Commando("toonTransitiesCommand")->execute({});
        if (!WachtTot(state, "toonTransitiesCommand",
                      [&] { return Scherm() != nullptr && !Omgeving.Vm->isBezig() && !Scherm()->IsBezig(); }))
            return nullptr;
        return Scherm();
    }

private:
    bool kaartGeopend_ = false;
};

double ProcesCpuSeconden()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_TransitsJaarTonen(benchmark::State& state)
{
    TransitsScherm s;
    if (!s.Vereist(state)) return;
    TransitiesViewModel* vm = s.Open(state);
    if (vm == nullptr) {
        state.SkipWithError("transitscherm niet geopend");
        return;
    }
    vm->SetSelectedTabIndex(2);
    const auto jaar = [&](benchui::Wachten wachten) {
        return benchui::TotGetoond(
            *s.Venster, wachten, [vm] { vm->SetPeriode(PeriodeKeuze::Jaar); }, [vm] { return !vm->IsBezig(); });
    };
    const auto week = [&] {
        vm->SetPeriode(PeriodeKeuze::Week);
        return TransitsScherm::WachtOpEinde(state, *vm);
    };
    benchui::Beurten beurten;
    int rijen = 0;
    double procesCpu = 0.0;
    for (auto _ : state) {
        const double cpu0 = ProcesCpuSeconden();
        const std::optional<benchui::Beurt> slapend = jaar(benchui::Wachten::Slapend);
        if (!slapend) {
            benchwacht::Verlopen(state, "het jaar op het scherm");
            break;
        }
        procesCpu += ProcesCpuSeconden() - cpu0;
        beurten.Slapend(*slapend);
        state.PauseTiming();
        rijen = static_cast<int>(vm->Transities().size());
        if (!week()) break;
        const std::optional<benchui::Beurt> kijkend = jaar(benchui::Wachten::Kijkend);
        if (!kijkend) {
            benchwacht::Verlopen(state, "het jaar op het scherm");
            break;
        }
        beurten.Kijkend(*kijkend);
        if (!week()) break;
        state.ResumeTiming();
    }
    state.counters["aspecten"] = rijen;
    // The CPU time of every thread (the searches on the pool, the rows and the frame on
    // the main thread) per year shown: steadier than the wall time on a loaded machine.
    state.counters["proces_cpu_ms"] = benchmark::Counter(procesCpu * 1000.0, benchmark::Counter::kAvgIterations);
    beurten.Meld(state);
}
BENCHMARK(BM_TransitsJaarTonen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_TransitsOpenen(benchmark::State& state)
{
    TransitsScherm s;
    if (!s.Vereist(state)) return;
    if (s.Open(state) == nullptr) {
        state.SkipWithError("transitscherm niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.Scherm()->TerugCommand()->execute({});
        if (!TransitsScherm::WachtTot(state, "terug naar de kaart",
                                      [&] { return s.Scherm() == nullptr && !s.Omgeving.Vm->isBezig(); }))
            break;
        state.ResumeTiming();
        if (s.Open(state) == nullptr || !s.Frame(state)) break;
    }
}
BENCHMARK(BM_TransitsOpenen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_TransitsFilterWisselen(benchmark::State& state)
{
    TransitsScherm s;
    if (!s.Vereist(state)) return;
    TransitiesViewModel* vm = s.Open(state);
    if (vm == nullptr) {
        state.SkipWithError("transitscherm niet geopend");
        return;
    }
    vm->SetPeriode(PeriodeKeuze::Jaar);
    if (!TransitsScherm::WachtOpEinde(state, *vm)) return;
    vm->SetSelectedTabIndex(3);
    if (!TransitsScherm::WachtTot(state, "de samenvatting", [&] {
            return vm->SamenvattingDeel()->Geladen() || !vm->SamenvattingFoutmelding().isEmpty();
        }))
        return;
    if (!s.Frame(state)) return;
    // 0: the filter changes and the frame is drawn; 1: the change alone; 2: the frame alone.
    const int deel = static_cast<int>(state.range(0));
    int i = 0;
    for (auto _ : state) {
        if (deel != 2) vm->SetSamenvattingFilter(i++ % 2 == 0 ? TransitFilterKeuze::Maan : TransitFilterKeuze::Alles);
        if (deel != 1 && !s.Frame(state)) break;
    }
    state.counters["regels"] = static_cast<double>(vm->SamenvattingDeel()->AlleRijen().size());
}
BENCHMARK(BM_TransitsFilterWisselen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
