// The time-lords screen as the user meets it, in the main window at 1280 × 800, on
// the ephemeris files the program ships and the program's worker pool, for a life of 100
// years: the chart of 21 June 1926 11:00 UT in Amsterdam opened in the present, every list
// switched on (ages of man, firdaria, decennials, the quarters of the Moon), circumambulation
// of all six releasers with their partners and nested rounds up to the age of 100, the
// triplicity lords over a span of 100 years.
//   - TijdsherenOpenen: from the menu command to the first frame with every tab's rows
//     computed (the screen's run, which starts when it is made, has ended).
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=Tijdsheren

#include "KaartMetMenu.h"
#include "core/settings/AppSettings.h"
#include "desktop/heerschap/TijdsherenViewModel.h"
#include "services/settings/AppSettingsService.h"

namespace vdv {
namespace {

void BM_TijdsherenOpenen(benchmark::State& state)
{
    KaartMetMenu k(DateTimeOffset(1926, 6, 21, 12, 0, 0, TimeSpan::FromHours(1)));
    k.Omgeving.Kaarten.Instellingen->WerkBij([](AppSettings& s) {
        HeersersInstellingen h = s.HeersersTijdsheren.value_or(HeersersInstellingen{});
        TijdsherenInstellingen t = h.Tijdsheren.value_or(TijdsherenInstellingen{});
        t.AgesOfManTonen = t.FirdariaTonen = t.DecennialsTonen = t.QuartersOfMoonTonen = true;
        t.CircumambulatieTonen = true;
        t.CircumambulatieLoslaters =
            LoslaterLijst{CircumambulatieLoslater::Ascendant,     CircumambulatieLoslater::Midhemel,
                          CircumambulatieLoslater::Zon,           CircumambulatieLoslater::Maan,
                          CircumambulatieLoslater::LotVanFortuin, CircumambulatieLoslater::LotVanGeest};
        t.CircumambulatieToonPartners = t.CircumambulatieToonGenesteRonden = true;
        t.CircumambulatieMaxLeeftijd = 100.0;
        h.Tijdsheren = t;
        EvolutionaireInstellingen e = h.Evolutionair.value_or(EvolutionaireInstellingen{});
        e.TripliciteitLevensduurJaren = 100.0;
        h.Evolutionair = e;
        s.HeersersTijdsheren = h;
    });
    if (!k.Vereist(state)) return;
    if (k.Open<TijdsherenViewModel>(state, "toonTijdsherenCommand") == nullptr) {
        state.SkipWithError("tijdsherenscherm niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!k.TerugNaarKaart<TijdsherenViewModel>(state)) break;
        state.ResumeTiming();
        if (k.Open<TijdsherenViewModel>(state, "toonTijdsherenCommand") == nullptr || !k.Frame(state)) break;
    }
}
BENCHMARK(BM_TijdsherenOpenen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
} // namespace vdv
