// The desktop benchmarks run in an application started as the program starts it: the
// controls style chosen before the application exists, the fonts installed and the Strings
// singleton registered, on the offscreen platform unless another one is asked for. Without
// the style every tool bar button would fail on its Universal colours and log while it is
// measured.
//   build/<preset>/bench/vdv_desktop_bench [--benchmark_filter=...]

#include "desktop/kit/WerkPool.h"
#include "desktop/support/ProefProgramma.h"

#include <QtQml/QQmlExtensionPlugin>
#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    vdv::testhulp::ProefApplicatie app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Work a benchmark left running must end before the statics it uses are destroyed.
    vdv::WerkPool::RondAf();
    return 0;
}
