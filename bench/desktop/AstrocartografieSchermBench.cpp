// The astrocartography screen as the user meets it, in the main window at 1280 × 800, on the
// ephemeris files the program ships: the chart of 21 June 1990 12:00 in Amsterdam. From the
// menu command to the first frame with the lines of the ten planets and Chiron and their
// parans on the map (AstrocartografieOpenen), and to the screen's first frame, its lines
// still on their way (AstrocartografieTonen), opened from the chart screen; and one step of
// the cyclocartography animation as the screen takes it (CcgAnimatieStap): the date moves
// 1.5 days (30 days a second at 20 steps a second), the lines of the new date are computed as
// at the end of the screen's 250 ms wait (the wait itself is left out), and the step ends
// with the frame on screen that shows them:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/ci/bench/vdv_desktop_bench --benchmark_filter=Astrocartografie

#include "KaartMetMenu.h"
#include "desktop/astrocartografie/AstrocartografieViewModel.h"

namespace vdv {
namespace {

bool LijnenGetoond(const QObject* huidig)
{
    const auto* scherm = qobject_cast<const AstrocartografieViewModel*>(huidig);
    return scherm != nullptr && !scherm->IsBezig() && scherm->ZichtbareLijnen() && !scherm->ZichtbareLijnen()->empty();
}

void BM_AstrocartografieOpenen(benchmark::State& state)
{
    OpenVanafKaart(state, SchermVanMenu{"toonAstrocartografieCommand", &LijnenGetoond});
}
BENCHMARK(BM_AstrocartografieOpenen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Up to the screen's first frame: the map with its land, the lines still being computed.
void BM_AstrocartografieTonen(benchmark::State& state)
{
    OpenVanafKaart(state,
                   SchermVanMenu{"toonAstrocartografieCommand", VanType(AstrocartografieViewModel::staticMetaObject)});
}
BENCHMARK(BM_AstrocartografieTonen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CcgAnimatieStap(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    auto* scherm = k.Open<AstrocartografieViewModel>(state, "toonAstrocartografieCommand");
    if (scherm == nullptr) {
        state.SkipWithError("scherm niet geopend");
        return;
    }
    scherm->SetBronModus(AstrocartografieBronModus::Ccg);
    scherm->Herlaad();
    if (!KaartMetMenu::WachtTot(state, "de cyclocartografielijnen",
                                [&] { return !scherm->IsBezig() && scherm->CcgLijnen(); }) ||
        !k.Frame(state))
        return;
    for (auto _ : state) {
        const LijnenPtr voor = scherm->CcgLijnen();
        scherm->SetCcgDatum(scherm->CcgDatum().AddTicks(TimeSpan::TicksPerDay * 3 / 2));
        scherm->Herlaad();
        if (!KaartMetMenu::WachtTot(state, "de lijnen van de volgende datum",
                                    [&] { return !scherm->IsBezig() && scherm->CcgLijnen() != voor; }) ||
            !k.Frame(state))
            break;
    }
}
BENCHMARK(BM_CcgAnimatieStap)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
