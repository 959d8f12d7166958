// The moon dates and the live chart as the user meets them, on the ephemeris files the program
// ships and the program's worker pool, each shown in its layout in a window of 1280 × 800:
//   - MaandatumsJaar: the next year asked for until its three lists are in the screen and
//     (argument 1) the frame that shows them (phases, eclipses and void-of-course periods of one year);
//   - LiveHoroscoopTik: one tick of the live chart's clock until the wheel and the tables of
//     the new second are in the screen and (argument 1) the frame that shows them, at Amsterdam;
//   - LiveHoroscoopVergroten: the frames of the live chart's window while it is resized, in turns
//     with an empty window's, and the ratio of their medians.
//   build/default/bench/vdv_desktop_bench --benchmark_filter='Maandatums|LiveHoroscoop'

#include "Vergroten.h"
#include "Wachten.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/live/LiveHoroscoopViewModel.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/maandatums/MaandatumsViewModel.h"
#include "desktop/support/ProefProgramma.h"
#include "rendering/GlyphLettertypen.h"
#include "rendering/WielContext.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/timezone/TimezoneService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastePlaatsen.h"
#include "support/VastleggendeLogger.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace vdv {
namespace {

std::shared_ptr<EphemerisService> ProgrammaEfemeride()
{
    const QString ephe = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/resources/ephe");
    return std::make_shared<EphemerisService>(ephe.toStdString());
}

KaartTijdzone Amsterdam()
{
    return KaartTijdzone::VoorZone("Europe/Amsterdam", std::make_shared<TimezoneService>(), 4.9);
}

// A screen's layout in a window of its own, as the content area shows it.
struct Venster {
    QQmlApplicationEngine Engine;
    std::unique_ptr<QQuickWindow> Raam;

    Venster(const char* layout, QObject* vm)
    {
        Engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        const QByteArray qml = QByteArrayLiteral("import QtQuick\nimport QtQuick.Controls\nimport Vededuvezi\n"
                                                 "ApplicationWindow { id: raam; required property var vm; "
                                                 "visible: true; ") +
                               layout + QByteArrayLiteral(" { anchors.fill: parent; vm: raam.vm } }\n");
        Raam = testhulp::MaakVenster(Engine, qml, QUrl(QStringLiteral("qrc:/bench/Scherm.qml")), vm);
        if (!Raam) return;
        Raam->resize(1280, 800);
        Raam->show();
    }
};

// The event loop until the busy flag drops, woken by its signal alone; false, the benchmark
// failed, when it does not drop within the bound of the waits.
template <class Vm, class Signaal>
[[nodiscard]] bool WachtOpEinde(benchmark::State& state, const Vm& vm, Signaal signaal,
                                const std::function<bool()>& bezig)
{
    return benchwacht::OpSignaal(vm, signaal, [&bezig] { return !bezig(); }) ||
           benchwacht::Verlopen(state, "het einde van de berekening");
}

void BM_MaandatumsJaar(benchmark::State& state)
{
    MaandatumsViewModel::Argumenten a;
    a.Ephemeris = ProgrammaEfemeride();
    a.Zone = Amsterdam();
    MaandatumsViewModel vm(std::move(a), WerkPool::Gedeeld());
    Venster v("MaandatumsView", &vm);
    if (!v.Raam) {
        state.SkipWithError("maandatumsscherm niet getoond");
        return;
    }
    const auto bezig = [&vm] { return vm.IsBezig(); };
    vm.Laad();
    if (!WachtOpEinde(state, vm, &MaandatumsViewModel::isBezigChanged, bezig)) return;
    int jaar = vm.Jaar();
    for (auto _ : state) {
        vm.SetJaar(++jaar);
        if (!WachtOpEinde(state, vm, &MaandatumsViewModel::isBezigChanged, bezig)) break;
        if (state.range(0) != 0) benchmark::DoNotOptimize(v.Raam->grabWindow());
    }
    state.counters["voc"] = static_cast<double>(vm.VocRijen().size());
    if (vm.heeftFoutmelding()) state.SkipWithError(vm.foutmelding().toStdString().c_str());
}
// Argument 1: with the frame that shows the result (read back from the window); 0: until the
// rows are in the screen.
BENCHMARK(BM_MaandatumsJaar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The live chart of Amsterdam on the program's ephemeris files, loaded in its layout in a window
// of 1280 × 800 (the clock stands still: only a test tick moves it).
struct LiveScherm {
    test::TijdelijkeMap Map;
    DateTimeOffset Nu{2024, 1, 1, 12, 0, 0, TimeSpan::Zero()};
    std::function<void()> Tik;
    std::unique_ptr<LiveHoroscoopViewModel> Vm;
    std::unique_ptr<Venster> V;
    test::VastleggendeLogger Log;

    LiveScherm()
    {
        LiveHoroscoopViewModel::Argumenten a{"Amsterdam", "Europe/Amsterdam", 52.3676, 4.9041, false, std::nullopt};
        LiveHoroscoopViewModel::Diensten d;
        d.Ephemeris = ProgrammaEfemeride();
        d.Aspecten = std::make_shared<AspectEngine>();
        d.Instellingen = std::make_shared<AppSettingsService>(std::make_shared<test::TestPlatform>(Map.Pad()));
        d.Geo = std::make_shared<test::VastePlaatsen>();
        d.Tijdzones = std::make_shared<TimezoneService>();
        Vm = std::make_unique<LiveHoroscoopViewModel>(
            std::move(a), std::move(d), WerkPool::Gedeeld(),
            TijdAnimatieViewModel::Tijdbron{
                [this] { return Nu; },
                [this](std::chrono::milliseconds, std::function<void()> f) { Tik = std::move(f); }});
        V = std::make_unique<Venster>("LiveHoroscoopView", Vm.get());
        if (!V->Raam) return;
        // The wheel in the program's glyph fonts.
        auto context = std::make_shared<WielContext>();
        context->Lettertypen = GlyphLettertypen::LaadIngebedde(Log);
        wiel_ = std::make_shared<WielOmgevingPerTaal>(context);
        Vm->VolgWielOmgeving(wiel_);
        Vm->Laad();
    }
    // The first load, then each tick's: false, the benchmark failed, past the bound of the waits.
    [[nodiscard]] bool Wacht(benchmark::State& state)
    {
        return WachtOpEinde(state, *Vm, &LiveHoroscoopViewModel::isBezigChanged, [this] { return Vm->isBezig(); });
    }

private:
    std::shared_ptr<WielOmgevingPerTaal> wiel_;
};

void BM_LiveHoroscoopTik(benchmark::State& state)
{
    LiveScherm s;
    if (!s.V->Raam) {
        state.SkipWithError("live horoscoop niet getoond");
        return;
    }
    if (!s.Wacht(state)) return;
    for (auto _ : state) {
        s.Nu = s.Nu.AddSeconds(1);
        auto f = std::move(s.Tik);
        f();
        if (!s.Wacht(state)) break;
        if (state.range(0) != 0) benchmark::DoNotOptimize(s.V->Raam->grabWindow());
    }
    if (s.Vm->heeftFoutmelding()) state.SkipWithError(s.Vm->foutmelding().toStdString().c_str());
}
BENCHMARK(BM_LiveHoroscoopTik)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The live chart's frames while its window is resized, in turns with an empty window's, each
// window alone on the screen (Vergroten.h): their medians and their ratio ("verhouding").
void BM_LiveHoroscoopVergroten(benchmark::State& state)
{
    LiveScherm s;
    if (!s.V->Raam || !benchframe::VereisProgrammaRenderer(state, *s.V->Raam)) {
        if (!s.V->Raam) state.SkipWithError("live horoscoop niet getoond");
        return;
    }
    if (!s.Wacht(state)) return;
    benchframe::VergrotenInBeurten(state, *s.V->Raam);
    if (s.Vm->heeftFoutmelding()) state.SkipWithError(s.Vm->foutmelding().toStdString().c_str());
}
BENCHMARK(BM_LiveHoroscoopVergroten)->Unit(benchmark::kMillisecond)->Iterations(60)->UseRealTime();

} // namespace
} // namespace vdv
