// Chart assembly from a stored record, drawing a 1000 × 1000 wheel with every layer into
// a bitmap, and encoding that bitmap as PNG, each measured on its own.
//   build/default/bench/vdv_rendering_bench [--benchmark_filter=...]

#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"
#include "rendering/ChartRenderer.h"
#include "rendering/GlyphLettertypen.h"
#include "rendering/QPainterWielTekenVlak.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/ChartAssembler.h"
#include "services/ephemeris/EphemerisService.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace vdv {
namespace {

// Three benchmarks share one chart environment: an assembler, a stored record, its settings and
// the aspect configuration derived from them. Assembly is timed directly; the drawing and PNG
// benchmarks turn one assembled chart into render data before their loops and draw it with a
// settings copy that has the extra layers switched on. The environment and the glyph context are
// function-local statics built on first use, so main creates the QGuiApplication before it runs
// any benchmark. The render data, layer settings and glyph context have external linkage, so
// another source can draw the same wheel.
struct Omgeving {
    ChartAssembler assembler{std::make_shared<EphemerisService>("/usr/share/libswe/ephe"),
                             std::make_shared<AspectEngine>()};
    Radix radix;
    AppSettings instellingen;
    AspectConfiguration configuratie;

    Omgeving()
    {
        radix.GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
        radix.Latitude = 52.37;
        radix.Longitude = 4.90;
        instellingen.Spiegelpunten = SpiegelpuntInstellingen{SpiegelpuntModus::KreeftSteenbok};
        // Shows at most the first five stars: a list of three stops at three, a list of twenty at
        // five.
        if (instellingen.VasteSterren)
            for (std::size_t i = 0; i < instellingen.VasteSterren->size() && i < 5; ++i)
                (*instellingen.VasteSterren)[i].Tonen = true;
        // Comes last, so that the configuration is built from settings that are already complete.
        configuratie = AspectConfiguratieBouwer::Bouw(instellingen);
    }
};

Omgeving& O()
{
    static Omgeving o;
    return o;
}

} // namespace

// The glyph fonts of data/fonts, loaded once (after the QGuiApplication exists).
const WielContext& BenchWielContext()
{
    static const WielContext context = [] {
        WielContext c;
        c.Lettertypen =
            GlyphLettertypen::LaadUitMap(std::string(VDV_SOURCE_DIR) + "/data/fonts", NullSternwaldLogger::Instance());
        return c;
    }();
    return context;
}

// Every call assembles the chart anew, so callers fetch the data before their timed loop.
ChartRenderData VolleData()
{
    const ChartBerekeningResultaat r = O().assembler.Build(O().radix, O().instellingen, O().configuratie);
    ChartRenderData d;
    d.Posities = r.ActievePosities;
    d.Huizen = r.Huizen;
    d.Aspecten = r.Aspecten;
    d.Asc = r.Asc;
    d.Mc = r.Mc;
    d.VasteSterren = r.VasteSterren;
    d.BuitenRingPosities = r.ActievePosities; // an outer ring of as many points
    d.BuitenRingLabel = "Transits";
    return d;
}

ChartDisplaySettings AlleLagen()
{
    ChartDisplaySettings s = ChartDisplaySettings::Default().ShallowCopy();
    // The setters work on the object that s.Layers points to, so the returned s carries the
    // changes.
    LayerVisibility& l = *s.Layers;
    l.ZetPlanetDegrees(true);
    l.ZetAntisciaRing(true);
    l.ZetAntisciaLines(true);
    l.ZetContraAntisciaRing(true);
    l.ZetContraAntisciaLines(true);
    l.ZetKreeftSteenbok(true);
    l.ZetRamWeegschaal(true);
    l.ZetVasteSterren(true);
    // Reaches the points already in the map; a point without an entry is not added.
    for (auto& [punt, zichtbaar] : s.PlanetVisible) zichtbaar = true;
    return s;
}

namespace {

void BM_ChartAssemblage(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(O().assembler.Build(O().radix, O().instellingen, O().configuratie));
}
BENCHMARK(BM_ChartAssemblage)->Unit(benchmark::kMillisecond);

void BM_WielTekenen1000(benchmark::State& state)
{
    const ChartRenderData data = VolleData();
    const ChartDisplaySettings settings = AlleLagen();
    QImage beeld(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    // The hit lists live outside the loop because the glyph counter reads them after the last
    // pass.
    std::vector<PlaneetHit> planeten;
    std::vector<SterHit> sterren;
    std::vector<SpiegelHit> spiegels;
    for (auto _ : state) {
        // Wipes the wheel of the previous pass; this fill is part of the measured time.
        beeld.fill(Qt::white);
        // Painter, surface and renderer are destroyed in reverse order at the end of each pass, so
        // the painter has released the image before the next fill.
        QPainter painter(&beeld);
        QPainterWielTekenVlak vlak(painter);
        ChartRenderer renderer(BenchWielContext(), vlak, settings, 0, 0, 1000, 1000);
        renderer.Render(data, &planeten, &sterren, &spiegels);
    }
    state.counters["glyphs"] = static_cast<double>(planeten.size() + spiegels.size());
}
BENCHMARK(BM_WielTekenen1000)->Unit(benchmark::kMillisecond);

void BM_PngCoderen1000(benchmark::State& state)
{
    const ChartRenderData data = VolleData();
    const ChartDisplaySettings settings = AlleLagen();
    QImage beeld(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::white);
    {
        // The enclosing block ends the painter before encoding starts, so the loop times the PNG
        // work alone.
        QPainter painter(&beeld);
        QPainterWielTekenVlak vlak(painter);
        std::vector<PlaneetHit> hits;
        ChartRenderer(BenchWielContext(), vlak, settings, 0, 0, 1000, 1000).Render(data, &hits);
    }
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        beeld.save(&buffer, "PNG");
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_PngCoderen1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this has to be
    // set first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
