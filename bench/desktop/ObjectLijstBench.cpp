// A list of 500 results replaced by 500 others in a list view on screen, as a finder's new
// results replace its old ones: the interface thread's time from the change to the next frame.
//   - ObjectLijstVervangen/0: the new list in one go (ObjectLijst::Vervang, one change for the
//     rows replaced side by side);
//   - ObjectLijstVervangen/1: the same rows replaced one by one, a change each (as the list
//     announced a whole replacement before; each step also compares the 500 rows, a fraction
//     of a millisecond).
// The processor time of the interface thread (the CPU column) is what a user feels as the
// stall; the ratio of the two is the gain.
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/ci/bench/vdv_desktop_bench --benchmark_filter=ObjectLijst

#include "Frame.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/support/ProefProgramma.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace vdv {
namespace {

// A row with a text of its own (its name), as the finders' rows have theirs.
using Rij = QObject;

std::vector<std::unique_ptr<Rij>> Rijen(int begin)
{
    std::vector<std::unique_ptr<Rij>> uit;
    for (int i = 0; i < 500; ++i) {
        uit.push_back(std::make_unique<Rij>());
        uit.back()->setObjectName(QStringLiteral("Plaats %1").arg(begin + i));
    }
    return uit;
}

std::vector<QObject*> Wijzers(const std::vector<std::unique_ptr<Rij>>& rijen)
{
    std::vector<QObject*> uit;
    for (const auto& r : rijen) uit.push_back(r.get());
    return uit;
}

void BM_ObjectLijstVervangen(benchmark::State& state)
{
    ObjectLijst lijst;
    QQmlApplicationEngine engine;
    const QByteArray qml = "import QtQuick\nimport QtQuick.Controls\n"
                           "ApplicationWindow { id: raam; required property var vm; width: 600; height: 800; "
                           "visible: true\n"
                           "  ListView { anchors.fill: parent; model: raam.vm; clip: true\n"
                           "    delegate: Label { required property var modelData; text: modelData.objectName }"
                           " } }\n";
    auto venster = testhulp::MaakVenster(engine, qml, QUrl(QStringLiteral("qrc:/bench/Lijst.qml")), &lijst);
    if (!venster || !benchframe::VereisProgrammaRenderer(state, *venster)) {
        if (!venster) state.SkipWithError("lijst niet getoond");
        return;
    }
    const std::vector<std::unique_ptr<Rij>> sets[] = {Rijen(0), Rijen(1000)};
    lijst.Vervang(Wijzers(sets[0]));
    if (!benchframe::Frame(state, *venster)) return;
    int n = 0;
    for (auto _ : state) {
        const std::vector<QObject*> nieuw = Wijzers(sets[++n % 2]);
        if (state.range(0) == 0) {
            lijst.Vervang(nieuw);
        } else {
            std::vector<QObject*> stap = Wijzers(sets[(n + 1) % 2]);
            for (std::size_t i = 0; i < nieuw.size(); ++i) {
                stap[i] = nieuw[i];
                lijst.Vervang(stap);
            }
        }
        if (!benchframe::Frame(state, *venster)) break;
    }
}
BENCHMARK(BM_ObjectLijstVervangen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
} // namespace vdv
