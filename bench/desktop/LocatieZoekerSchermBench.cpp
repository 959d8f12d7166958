// The return-location finders as the user meets them, in the main window at 1280 × 800 on the
// program's services and the places database the build makes: a search at the screen's
// defaults (this year, no theme, places of 30,000 inhabitants and more), timed from the search
// button to the frame that shows its results, the finder opened from the chart screen. Beside
// the time: "ui_langste_ms", the longest stretch the interface thread worked without a break
// during the search, up to its results in the list (what a user feels as a stall), and the
// rows shown.
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/ci/bench/vdv_desktop_bench --benchmark_filter=LocatieZoeker

#include "KaartMetMenu.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/locatiezoeker/LunaarLocatieZoekerViewModel.h"
#include "desktop/locatiezoeker/SolaarLocatieZoekerViewModel.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <optional>
#include <string>

namespace vdv {
namespace {

// Waits until `klaar` holds, handling the interface thread's events one batch at a time, and
// hands back the longest batch in milliseconds: the longest the thread was busy without
// answering the user. Between batches it sleeps a fifth of a millisecond when there was
// nothing to do, leaving the cores to the search. None when `klaar` does not hold within the
// bound of the waits.
std::optional<double> WachtEnMeetLangste(const std::function<bool()>& klaar)
{
    qint64 langste = 0;
    QElapsedTimer klok;
    const QDeadlineTimer einde(benchwacht::Grens);
    while (!klaar()) {
        if (einde.hasExpired()) return std::nullopt;
        klok.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const qint64 duur = klok.nsecsElapsed();
        langste = std::max(langste, duur);
        if (duur < 50000) QThread::usleep(200);
    }
    return static_cast<double>(langste) / 1e6;
}

template <class Scherm>
void ZoekOpScherm(benchmark::State& state, const char* commando, const std::function<int(const Scherm&)>& rijen)
{
    state.SetLabel(commando);
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    auto* scherm = k.Open<Scherm>(state, commando);
    if (scherm == nullptr) {
        state.SkipWithError("scherm niet geopend");
        return;
    }
    if (!k.Frame(state)) return;
    double langste = 0.0;
    std::string fout;
    for (auto _ : state) {
        scherm->ZoekCommand()->execute({});
        const std::optional<double> deze = WachtEnMeetLangste([&] { return !scherm->IsBezig(); });
        if (!deze) {
            benchwacht::Verlopen(state, "het einde van de zoektocht");
            break;
        }
        langste = std::max(langste, *deze);
        if (!k.Frame(state)) break;
        if (scherm->StatusKind() != LocatieZoekerBasisViewModel::StatusSoort::Klaar) {
            fout = scherm->StatusTekst().toStdString();
            state.SkipWithError(fout.c_str());
            break;
        }
    }
    state.counters["ui_langste_ms"] = langste;
    state.counters["rijen"] = rijen(*scherm);
}

void BM_SolaarLocatieZoekerZoeken(benchmark::State& state)
{
    ZoekOpScherm<SolaarLocatieZoekerViewModel>(
        state, "toonSolaarLocatieZoekerCommand",
        [](const SolaarLocatieZoekerViewModel& s) { return static_cast<int>(s.Resultaten()->Grootte()); });
}
BENCHMARK(BM_SolaarLocatieZoekerZoeken)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_LunaarLocatieZoekerZoeken(benchmark::State& state)
{
    ZoekOpScherm<LunaarLocatieZoekerViewModel>(
        state, "toonLunaarLocatieZoekerCommand",
        [](const LunaarLocatieZoekerViewModel& s) { return static_cast<int>(s.Returns()->Grootte()); });
}
BENCHMARK(BM_LunaarLocatieZoekerZoeken)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace vdv
