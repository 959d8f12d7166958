// The return-location finders as the user meets them, in the main window at 1280 × 800 on the
// program's services and the places database the build makes: a search at the screen's
// defaults (this year, no theme, places of 30,000 inhabitants and more), timed from the search
// button to the frame that shows its results, the finder opened from the chart screen. Beside
// the time, what the interface thread did from the button to that frame, its results
// published and laid out (medians of the searches):
//   ui_langste_ms      the longest stretch it was busy without a break: what a user feels as
//                      a stall (a wait for the render thread's sync counts too)
//   ui_langste_max_ms  the longest of those stretches over all the searches (not a median)
//   ui_langste_cpu_ms  the most processor time it spent in one such stretch: its own work
//   ui_cpu_ms          its processor time for the whole search
//   meldingen          the progress reports that reached the screen
// and the rows found and the row delegates made for them ("rijen_gemaakt", the solar list).
// Each search is run twice: timed as the program runs it, the thread sleeping until an event
// comes (which gives the processor time), then untimed with the thread looking for events
// every fifth of a millisecond, each look timed (which gives the stretches; the looks cost
// processor time of their own).
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/ci/bench/vdv_desktop_bench --benchmark_filter=LocatieZoeker

#include "Interfacedraad.h"
#include "KaartMetMenu.h"
#include "Vergroten.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/locatiezoeker/LunaarLocatieZoekerViewModel.h"
#include "desktop/locatiezoeker/SolaarLocatieZoekerViewModel.h"

#include <QQuickItem>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {
namespace {

// The item named `naam` in the window's scene, null when there is none.
QQuickItem* ItemGenaamd(QQuickItem* item, const QString& naam)
{
    if (item->objectName() == naam) return item;
    for (QQuickItem* kind : item->childItems())
        if (QQuickItem* gevonden = ItemGenaamd(kind, naam)) return gevonden;
    return nullptr;
}

// The row delegates the solar list has made (those its view holds, in view or not).
int GemaakteRijen(QQuickWindow& venster)
{
    QQuickItem* lijst = ItemGenaamd(venster.contentItem(), QStringLiteral("resultatenLijst"));
    if (lijst == nullptr) return 0;
    const auto* inhoud = lijst->property("contentItem").value<QQuickItem*>();
    const auto rijen = inhoud->childItems();
    return static_cast<int>(std::count_if(rijen.begin(), rijen.end(), [](const QQuickItem* rij) {
        return rij->objectName() == QStringLiteral("resultaatRij");
    }));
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
    int meldingen = 0;
    QObject::connect(scherm, &LocatieZoekerBasisViewModel::voortgangChanged, scherm, [&meldingen] { ++meldingen; });
    const auto zoek = [&](benchui::Wachten wachten) {
        meldingen = 0;
        return benchui::TotGetoond(
            *k.Venster, wachten, [&] { scherm->ZoekCommand()->execute({}); }, [&] { return !scherm->IsBezig(); });
    };
    benchui::Beurten beurten;
    std::vector<double> gemeld;
    std::string fout;
    for (auto _ : state) {
        const std::optional<benchui::Beurt> slapend = zoek(benchui::Wachten::Slapend);
        if (!slapend) {
            benchwacht::Verlopen(state, "het einde van de zoektocht");
            break;
        }
        beurten.Slapend(*slapend);
        gemeld.push_back(meldingen);
        state.PauseTiming();
        const std::optional<benchui::Beurt> kijkend = zoek(benchui::Wachten::Kijkend);
        state.ResumeTiming();
        if (!kijkend) {
            benchwacht::Verlopen(state, "het einde van de zoektocht");
            break;
        }
        beurten.Kijkend(*kijkend);
        if (scherm->StatusKind() != LocatieZoekerBasisViewModel::StatusSoort::Klaar) {
            fout = scherm->StatusTekst().toStdString();
            state.SkipWithError(fout.c_str());
            break;
        }
        // A search that found no rows measures nothing (a places database of an older build
        // reads as one without places: the solar list stays empty).
        if (rijen(*scherm) == 0) {
            state.SkipWithError("geen rijen gevonden: bouw de plaatsendatabase opnieuw (geonames_db)");
            break;
        }
    }
    beurten.Meld(state);
    state.counters["meldingen"] = benchframe::Mediaan(gemeld);
    state.counters["rijen"] = rijen(*scherm);
    state.counters["rijen_gemaakt"] = GemaakteRijen(*k.Venster);
}

void BM_SolaarLocatieZoekerZoeken(benchmark::State& state)
{
    ZoekOpScherm<SolaarLocatieZoekerViewModel>(
        state, "toonSolaarLocatieZoekerCommand",
        [](const SolaarLocatieZoekerViewModel& s) { return static_cast<int>(s.Resultaten()->Grootte()); });
}
BENCHMARK(BM_SolaarLocatieZoekerZoeken)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

void BM_LunaarLocatieZoekerZoeken(benchmark::State& state)
{
    ZoekOpScherm<LunaarLocatieZoekerViewModel>(
        state, "toonLunaarLocatieZoekerCommand",
        [](const LunaarLocatieZoekerViewModel& s) { return static_cast<int>(s.Returns()->Grootte()); });
}
BENCHMARK(BM_LunaarLocatieZoekerZoeken)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
} // namespace vdv
