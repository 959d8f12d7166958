// The start-up work behind the splash, without its minimum time: every service built and
// the user database created (a first start) or opened and checked (every later start), and
// the splash made and the main window loaded from the QML module.
//   build/default/bench/vdv_desktop_bench --benchmark_filter=Opstart

#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/shell/Program.h"
#include "desktop/shell/SplashWindow.h"
#include "desktop/shell/VensterFabriek.h"
#include "platform/linux/LinuxPlatformService.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace vdv {
namespace {

namespace fs = std::filesystem;

fs::path NieuweMap()
{
    std::string sjabloon = (fs::temp_directory_path() / "vdv-opstart-XXXXXX").string();
    if (::mkdtemp(sjabloon.data()) == nullptr) return {};
    return sjabloon;
}

std::shared_ptr<IPlatformService> Platform(const fs::path& home)
{
    LinuxPlatformService::Systeem systeem;
    systeem.Home = home.string();
    systeem.Omgeving = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    systeem.ProgrammaMap = (home / "bin").string();
    return std::make_shared<LinuxPlatformService>("Vededuvezi", "Sternwald", systeem);
}

std::shared_ptr<ISternwaldLogger> GeenLog()
{
    return {&NullSternwaldLogger::Instance(), [](ISternwaldLogger*) {}};
}

void Start(const fs::path& home)
{
    auto opstart = Program::ConfigureServices(Platform(home), GeenLog());
    Program::Initialiseren(*opstart.Diensten, false);
    benchmark::DoNotOptimize(opstart.Toestand);
}

void BM_OpstartEersteKeer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path home = NieuweMap();
        state.ResumeTiming();
        Start(home);
        state.PauseTiming();
        fs::remove_all(home);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpstartEersteKeer)->Unit(benchmark::kMillisecond);

void BM_OpstartBestaandeDatabase(benchmark::State& state)
{
    const fs::path home = NieuweMap();
    Start(home);
    for (auto _ : state) Start(home);
    fs::remove_all(home);
}
BENCHMARK(BM_OpstartBestaandeDatabase)->Unit(benchmark::kMillisecond);

// As at a start: a new engine, which compiles the layouts it loads. (What the process keeps
// between engines, the fonts and the registered types, is warm after the first iteration.)
void BM_OpstartVensters(benchmark::State& state)
{
    testhulp::HoofdvensterOmgeving diensten; // what the window is made with, in memory
    for (auto _ : state) {
        auto engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto splash = std::make_unique<SplashWindow>();
        auto vm = std::make_unique<MainWindowViewModel>(diensten.NieuweDiensten());
        std::unique_ptr<QQuickWindow> hoofd(
            VensterFabriek::Maak(*engine, QStringLiteral("hoofdvenster/MainWindow.qml"), vm.get()));
        if (!splash || !hoofd) {
            state.SkipWithError("layout not loaded");
            return;
        }
        benchmark::DoNotOptimize(hoofd->title());
        // Closing down is no part of a start.
        state.PauseTiming();
        hoofd.reset();
        vm.reset();
        splash.reset();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpstartVensters)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
