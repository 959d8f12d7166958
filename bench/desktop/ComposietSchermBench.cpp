// The composite screen as the user meets it, in the main window at 1280 × 800, on
// the ephemeris files the program ships and the program's worker pool: Anna (21 June 1990
// 12:00 in Amsterdam) combined with Bram (3 March 1985 06:30 UT in Rotterdam).
//   - ComposietBerekenen: the screen shown and computed, every tab's rows built (positions
//     in both source tables and the result, four aspect lists, houses, rulers, comparison,
//     statistics), until the frame that shows them;
//   - ComposietOptieWisselen: the harmonic factor switched on the open screen (0 and 2 in
//     turn), which recomputes the chart, until the frame that shows the new rows.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=Composiet

#include "KaartMetMenu.h"
#include "desktop/composiet/ComposietHoroscoopViewModel.h"

namespace vdv {
namespace {

std::shared_ptr<ComposietHoroscoopViewModel> Maak(KaartMetMenu& k)
{
    auto anna = k.Omgeving.Kaarten.Kaart("Anna");
    anna->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::FromHours(2));
    auto bram = k.Omgeving.Kaarten.Kaart("Bram");
    bram->GeboorteTijdUtc = DateTimeOffset(1985, 3, 3, 6, 30, 0, TimeSpan::Zero());
    bram->Latitude = 51.92;
    bram->Longitude = 4.48;
    const ServiceContainer& c = *k.Omgeving.Programma;
    ComposietHoroscoopViewModel::Argumenten a;
    a.Bron1 = k.Omgeving.Kaarten.Bewijs(anna);
    a.Bron2 = k.Omgeving.Kaarten.Bewijs(bram);
    a.Sluiten = [] {};
    auto vm = MaakScherm<ComposietHoroscoopViewModel>(std::move(a), ComposietHoroscoopViewModel::Diensten::Uit(c),
                                                      WerkPool::Gedeeld());
    vm->VolgWielOmgeving(k.Wiel);
    return vm;
}

void BM_ComposietBerekenen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        auto vm = Maak(k);
        state.ResumeTiming();
        k.Omgeving.Navigatie->ZetCurrentView(vm);
        vm->Bereken();
        if (!KaartMetMenu::WachtTot(state, "de composietberekening", [&] { return !vm->isBezig(); }) || !k.Frame(state))
            break;
        if (!vm->heeftResultaat()) state.SkipWithError("geen uitkomst");
    }
}
BENCHMARK(BM_ComposietBerekenen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_ComposietOptieWisselen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    auto vm = Maak(k);
    k.Omgeving.Navigatie->ZetCurrentView(vm);
    vm->Bereken();
    if (!KaartMetMenu::WachtTot(state, "de composietberekening", [&] { return !vm->isBezig(); })) return;
    int i = 0;
    for (auto _ : state) {
        vm->setHarmonischeFactor(i++ % 2 == 0 ? 2 : 0);
        if (!KaartMetMenu::WachtTot(state, "de harmonische composiet", [&] { return !vm->isBezig(); }) ||
            !k.Frame(state))
            break;
    }
}
BENCHMARK(BM_ComposietOptieWisselen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
} // namespace vdv
