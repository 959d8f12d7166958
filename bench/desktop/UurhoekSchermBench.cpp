// The horary screen as the user meets it, in the main window at 1280 × 800, on the
// ephemeris files the program ships and the program's worker pool: a horary chart of 15 March
// 2023 10:20 CET in Amsterdam.
//   - UurhoekOpenen: from the menu command to the first frame with the judgement of the 7th
//     house on screen (the fixed stars, the planetary day, the obliquity and the syzygy read
//     first, then the analysis and its rows);
//   - UurhoekHuisWisselen: another quesited house chosen on the open screen (the 7th and the
//     10th in turn) until the frame that shows the new judgement.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=Uurhoek

#include "KaartMetMenu.h"
#include "desktop/uurhoek/UurhoekAnalyseViewModel.h"

namespace vdv {
namespace {

// The horary chart shown in the window, up to its frame; false, the benchmark failed naming
// the wait, when that frame does not come.
bool OpenUurhoekKaart(benchmark::State& state, KaartMetMenu& k)
{
    auto kaart = k.Omgeving.Kaarten.Kaart("Sollicitatie", ChartType::Horary);
    kaart->GeboorteTijdUtc = DateTimeOffset(2023, 3, 15, 10, 20, 0, TimeSpan::FromHours(1));
    kaart->Vraag = "Krijg ik de baan?";
    bool geopend = false;
    k.Omgeving.Vm->NavigateToChart(kaart, false, [&geopend](bool) { geopend = true; });
    return KaartMetMenu::WachtTot(state, "de uurhoekkaart", [&geopend] { return geopend; }) && k.Frame(state);
}

void BM_UurhoekOpenen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    if (!OpenUurhoekKaart(state, k)) return;
    if (k.Open<UurhoekAnalyseViewModel>(state, "toonUurhoekAnalyseCommand") == nullptr) {
        state.SkipWithError("uurhoekscherm niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!k.TerugNaarKaart<UurhoekAnalyseViewModel>(state)) break;
        state.ResumeTiming();
        auto* vm = k.Open<UurhoekAnalyseViewModel>(state, "toonUurhoekAnalyseCommand");
        if (vm == nullptr || !vm->HeeftResultaat()) {
            state.SkipWithError("geen oordeel");
            return;
        }
        if (!k.Frame(state)) break;
    }
}
BENCHMARK(BM_UurhoekOpenen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_UurhoekHuisWisselen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    if (!OpenUurhoekKaart(state, k)) return;
    UurhoekAnalyseViewModel* vm = k.Open<UurhoekAnalyseViewModel>(state, "toonUurhoekAnalyseCommand");
    if (vm == nullptr) {
        state.SkipWithError("uurhoekscherm niet geopend");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        vm->SetGeselecteerdHuisIndex(i++ % 2 == 0 ? 9 : 6);
        if (!KaartMetMenu::WachtTot(state, "het oordeel over het huis", [&] { return !vm->IsBezig(); }) ||
            !k.Frame(state))
            break;
    }
}
BENCHMARK(BM_UurhoekHuisWisselen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
} // namespace vdv
