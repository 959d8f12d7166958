// The AI prompt screen as the user meets it, in the main window at 1280 × 800, on
// the ephemeris files the program ships: the chart of 21 June 1990 12:00 in Amsterdam. From the
// menu command to the first frame with the prompt written, opened from the chart screen:
//   AiDuidingOpenen
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=AiDuidingOpenen

#include "KaartMetMenu.h"
#include "desktop/analyse/AiDuidingViewModel.h"

namespace vdv {
namespace {

bool PromptGetoond(const QObject* huidig)
{
    const auto* scherm = qobject_cast<const AiDuidingViewModel*>(huidig);
    return scherm != nullptr && !scherm->PromptTekst().isEmpty();
}

void BM_AiDuidingOpenen(benchmark::State& state)
{
    OpenVanafKaart(state, SchermVanMenu{"toonAiDuidingCommand", &PromptGetoond});
}
BENCHMARK(BM_AiDuidingOpenen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
