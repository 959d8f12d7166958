// The wheel control redrawing itself in a 1280 × 800 window area (the chart screen's wheel
// canvas at the program's usual window size), with every layer on and an outer ring: what
// a resize costs per frame. 60 frames per second leave 16 ms. The control draws on a thread
// of the global pool while the caller waits, so the wall-clock time is the figure.
//   build/default/bench/vdv_desktop_bench --benchmark_filter=WielControl

#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/controls/ChartWheelControl.h"
#include "desktop/support/Kaart1990.h"
#include "rendering/GlyphLettertypen.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace vdv {
namespace {

std::shared_ptr<const ChartRenderData> VolleKaart()
{
    AppSettings instellingen;
    instellingen.Spiegelpunten = SpiegelpuntInstellingen{SpiegelpuntModus::KreeftSteenbok};
    if (instellingen.VasteSterren)
        for (std::size_t i = 0; i < instellingen.VasteSterren->size() && i < 5; ++i)
            (*instellingen.VasteSterren)[i].Tonen = true;
    const ChartBerekeningResultaat r = testhulp::BerekenKaart1990(instellingen);
    auto d = testhulp::WielDataVan(r);
    d->VasteSterren = r.VasteSterren;
    d->BuitenRingPosities = r.ActievePosities;
    d->BuitenRingLabel = "Transits";
    return d;
}

std::shared_ptr<const ChartDisplaySettings> AlleLagen()
{
    auto s = std::make_shared<ChartDisplaySettings>(ChartDisplaySettings::Default().ShallowCopy());
    LayerVisibility& l = *s->Layers;
    l.ZetPlanetDegrees(true);
    l.ZetAntisciaRing(true);
    l.ZetAntisciaLines(true);
    l.ZetContraAntisciaRing(true);
    l.ZetContraAntisciaLines(true);
    l.ZetVasteSterren(true);
    for (auto& [punt, zichtbaar] : s->PlanetVisible) zichtbaar = true;
    return s;
}

void BM_WielControlHertekenen1280x800(benchmark::State& state)
{
    auto context = std::make_shared<WielContext>();
    context->Lettertypen = GlyphLettertypen::LaadIngebedde(NullSternwaldLogger::Instance());
    ChartWheelControl wiel;
    wiel.SetContext(context);
    wiel.setSize(QSizeF(1280, 800));
    wiel.SetChartData(VolleKaart());
    wiel.SetSettings(AlleLagen());
    QImage beeld(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&beeld);
        wiel.TekenOp(painter);
    }
    const auto hits = wiel.PlaneetHits();
    state.counters["glyphs"] = hits ? static_cast<double>(hits->size()) : 0.0;
}
BENCHMARK(BM_WielControlHertekenen1280x800)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
