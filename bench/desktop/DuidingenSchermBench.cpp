// The interpretations screen as the user meets it, in the main window at 1280 × 800,
// on the ephemeris files the program ships and the program's worker pool: the chart of 21 June
// 1990 12:00 in Amsterdam. From the menu command to the first frame with the whole report
// written (introduction and every section, the story of the full reading with it), opened
// from the chart screen as the user opens it:
//   DuidingenOpenen
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=DuidingenOpenen

#include "KaartMetMenu.h"
#include "desktop/duiding/DuidingenViewModel.h"
#include "desktop/kit/WaardeLijst.h"

namespace vdv {
namespace {

bool RapportGetoond(const QObject* huidig)
{
    const auto* scherm = qobject_cast<const DuidingenViewModel*>(huidig);
    return scherm != nullptr && !scherm->IsBezig() && scherm->Beschikbaar() && !scherm->RapportRegels()->IsLeeg();
}

void BM_DuidingenOpenen(benchmark::State& state)
{
    OpenVanafKaart(state, SchermVanMenu{"toonDuidingenCommand", &RapportGetoond});
}
BENCHMARK(BM_DuidingenOpenen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
