// The desktop benchmarks run in an application started as the program starts it: the
// controls style chosen before the application exists, the fonts installed and the Strings
// singleton registered, on the platform the program runs on (xcb, under Xvfb), so that the
// frames they time are drawn with OpenGL as the program's are (Frame.h). Without a display
// they run offscreen, where only the benchmarks that time no frame run. Without the style
// every tool bar button would fail on its Universal colours and log while it is measured.
// The render loop is the threaded one, as the program's (unless another is asked for with
// QSG_RENDER_LOOP): the frames are drawn on Qt's render thread while the interface thread
// goes on, so a frame costs what it costs the user.
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/<preset>/bench/vdv_desktop_bench [--benchmark_filter=...]

#include "desktop/kit/WerkPool.h"
#include "desktop/support/ProefProgramma.h"

#include <QtQml/QQmlExtensionPlugin>
#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", qgetenv("DISPLAY").isEmpty() ? QByteArray("offscreen") : QByteArray("xcb"));
    if (qgetenv("QSG_RENDER_LOOP").isEmpty()) qputenv("QSG_RENDER_LOOP", "threaded");
    vdv::testhulp::ProefApplicatie app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Work a benchmark left running must end before the statics it uses are destroyed.
    vdv::WerkPool::RondAf();
    return 0;
}
