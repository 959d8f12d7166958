// The moon dates and the live chart as the user meets them, on the ephemeris files the program
// ships and the program's worker pool, each shown in its layout in a window of 1280 × 800:
//   - MaandatumsJaar: the next year asked for until its three lists are in the screen and
//     (argument 1) the frame that shows them (phases, eclipses and void-of-course periods of one year);
//   - LiveHoroscoopTik: one tick of the live chart's clock until the wheel and the tables of
//     the new second are in the screen and (argument 1) the frame that shows them, at Amsterdam.
//   build/default/bench/vdv_desktop_bench --benchmark_filter='Maandatums|LiveHoroscoop'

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

void BM_LiveHoroscoopTik(benchmark::State& state)
{
    test::TijdelijkeMap map;
    DateTimeOffset nu(2024, 1, 1, 12, 0, 0, TimeSpan::Zero());
    std::function<void()> tik;
    LiveHoroscoopViewModel::Argumenten a{"Amsterdam", "Europe/Amsterdam", 52.3676, 4.9041, false, std::nullopt};
    LiveHoroscoopViewModel::Diensten d;
    d.Ephemeris = ProgrammaEfemeride();
    d.Aspecten = std::make_shared<AspectEngine>();
    d.Instellingen = std::make_shared<AppSettingsService>(std::make_shared<test::TestPlatform>(map.Pad()));
    d.Geo = std::make_shared<test::VastePlaatsen>();
    d.Tijdzones = std::make_shared<TimezoneService>();
    LiveHoroscoopViewModel vm(
        std::move(a), std::move(d), WerkPool::Gedeeld(),
        TijdAnimatieViewModel::Tijdbron{
            [&nu] { return nu; }, [&tik](std::chrono::milliseconds, std::function<void()> f) { tik = std::move(f); }});
    Venster v("LiveHoroscoopView", &vm);
    if (!v.Raam) {
        state.SkipWithError("live horoscoop niet getoond");
        return;
    }
    // The wheel in the program's glyph fonts.
    auto context = std::make_shared<WielContext>();
    test::VastleggendeLogger log;
    context->Lettertypen = GlyphLettertypen::LaadIngebedde(log);
    auto wiel = std::make_shared<WielOmgevingPerTaal>(context);
    vm.VolgWielOmgeving(wiel);
    const auto bezig = [&vm] { return vm.isBezig(); };
    vm.Laad();
    if (!WachtOpEinde(state, vm, &LiveHoroscoopViewModel::isBezigChanged, bezig)) return;
    for (auto _ : state) {
        nu = nu.AddSeconds(1);
        auto f = std::move(tik);
        f();
        if (!WachtOpEinde(state, vm, &LiveHoroscoopViewModel::isBezigChanged, bezig)) break;
        if (state.range(0) != 0) benchmark::DoNotOptimize(v.Raam->grabWindow());
    }
    if (vm.heeftFoutmelding()) state.SkipWithError(vm.foutmelding().toStdString().c_str());
}
BENCHMARK(BM_LiveHoroscoopTik)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
