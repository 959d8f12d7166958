// The chart data screen as the user meets it, in the main window at 1280 × 800, on
// the ephemeris files the program ships and the program's worker pool: the chart of 21 June
// 1990 12:00 in Amsterdam.
//   - HoroscoopgegevensOpenen: from the menu command (the astronomy worked out on the pool, the
//     rows and the distributions made) to the first frame of the screen with its data tab;
//   - HoroscoopgegevensVullen: the part of it without a window: the astronomy of the chart
//     (zone, sidereal time, obliquity, the declination of every point) and the view model
//     with its rows, distributions and explanations.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=Horoscoopgegevens

#include "KaartMetMenu.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/kaart/ChartViewModel.h"
#include "desktop/kaartgegevens/HoroscoopgegevensViewModel.h"
#include "desktop/kit/Command.h"

namespace vdv {
namespace {

HoroscoopgegevensViewModel* Scherm(const KaartMetMenu& k)
{
    return qobject_cast<HoroscoopgegevensViewModel*>(k.Huidig());
}

HoroscoopgegevensViewModel* Open(benchmark::State& state, KaartMetMenu& k)
{
    k.Omgeving.Vm->Commando("toonHoroscoopgegevensCommand")->execute({});
    if (!KaartMetMenu::WachtTot(state, "toonHoroscoopgegevensCommand",
                                [&] { return Scherm(k) != nullptr && !k.Omgeving.Vm->isBezig(); }))
        return nullptr;
    KaartMetMenu::RuimOp();
    return Scherm(k);
}

void BM_HoroscoopgegevensOpenen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    if (Open(state, k) == nullptr) {
        state.SkipWithError("horoscoopgegevens niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Scherm(k)->TerugCommand()->execute({});
        if (!KaartMetMenu::WachtTot(state, "terug naar de kaart",
                                    [&] { return Scherm(k) == nullptr && !k.Omgeving.Vm->isBezig(); }))
            break;
        KaartMetMenu::RuimOp();
        if (!k.Frame(state)) break;
        state.ResumeTiming();
        if (Open(state, k) == nullptr || !k.Frame(state)) break;
    }
}
BENCHMARK(BM_HoroscoopgegevensOpenen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_HoroscoopgegevensVullen(benchmark::State& state)
{
    KaartMetMenu k;
    const ChartStateCache& c = *k.Omgeving.Cache;
    if (!k.Venster || !c.ActieveKaart() || !c.ActievePosities() || !c.ActieveHuizen()) {
        state.SkipWithError("geen actieve kaart");
        return;
    }
    HoroscoopgegevensViewModel::Argumenten a;
    a.Invoer.Kaart = c.ActieveRadix();
    a.Invoer.Posities = c.ActievePosities()->Vector();
    a.Invoer.Asc = c.ActieveAsc();
    a.Invoer.Mc = c.ActieveMc();
    a.Invoer.Ephemeris = k.Omgeving.Programma->Geef<IEphemerisService>();
    a.Huizen = *c.ActieveHuizen();
    a.DisplaySettings = c.ActieveWiel() ? c.ActieveWiel()->DisplaySettings : nullptr;
    for (auto _ : state) {
        HoroscoopgegevensViewModel::Argumenten b = a;
        b.Astronomie = KaartgegevensBerekening::Bereken(b.Invoer);
        HoroscoopgegevensViewModel vm(std::move(b));
        benchmark::DoNotOptimize(vm.Planeten());
    }
}
BENCHMARK(BM_HoroscoopgegevensVullen)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
} // namespace vdv
