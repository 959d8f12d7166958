// The dignities screen's faces ring and planetary-hours strip and the time-lords screen's
// releasing timeline redrawing themselves at the sizes those screens give them (the ring in
// a 600 × 500 area, the strips across a 1280-pixel window), on a real chart (21 June 1990 in
// Amsterdam: the classical faces, the planetary day of the birth, the releasing from the Lot
// of Spirit over 90 years to level 2), with the program's glyph fonts: what one frame costs.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=Vlak

#include "core/calculation/PlanetaireUrenBerekening.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/controls/GezichtenRingCanvas.h"
#include "desktop/controls/PlanetaryHoursCanvas.h"
#include "desktop/controls/ZRTijdlijnCanvas.h"
#include "desktop/support/Kaart1990.h"
#include "rendering/GlyphLettertypen.h"
#include "services/duiding/GezichtenTabel.h"
#include "services/tijdsheren/ChronocratorService.h"
#include "services/tijdsheren/ZodiacalReleasingService.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace vdv {
namespace {

const DateTimeOffset Geboorte(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());

std::shared_ptr<const WielContext> MetLettertypen()
{
    auto context = std::make_shared<WielContext>();
    context->Lettertypen = GlyphLettertypen::LaadIngebedde(NullSternwaldLogger::Instance());
    return context;
}

void Teken(benchmark::State& state, DiagramControl& canvas, int breedte, int hoogte)
{
    canvas.SetContext(MetLettertypen());
    canvas.setSize(QSizeF(breedte, hoogte));
    QImage beeld(breedte, hoogte, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        beeld.fill(Qt::white);
        QPainter painter(&beeld);
        canvas.TekenOp(painter);
    }
}

void BM_VlakGezichtenRing600x500(benchmark::State& state)
{
    GezichtenRingCanvas canvas;
    canvas.SetSegmenten(
        std::make_shared<const std::vector<GezichtSegment>>(GezichtenTabel::AlleSegmenten(DecanatenSysteem::Klassiek)));
    Teken(state, canvas, 600, 500);
}
BENCHMARK(BM_VlakGezichtenRing600x500)->Unit(benchmark::kMillisecond);

void BM_VlakPlanetaireUren1256x90(benchmark::State& state)
{
    EphemerisService efemeris("/usr/share/libswe/ephe");
    const GeoLocation amsterdam{52.37, 4.90, 0.0};
    const auto dag = ChronocratorService::HaalPlanetaireDagMomenten(efemeris, Geboorte, amsterdam);
    PlanetaryHoursCanvas canvas;
    canvas.SetUren(std::make_shared<const std::vector<PlanetairUurSegment>>(
        PlanetaireUrenBerekening::BerekenUren(dag, amsterdam.Longitude)));
    canvas.SetReferentieDatum(Geboorte);
    Teken(state, canvas, 1256, 90);
    state.counters["uren"] = static_cast<double>(canvas.Uren()->size());
}
BENCHMARK(BM_VlakPlanetaireUren1256x90)->Unit(benchmark::kMillisecond);

void BM_VlakZRTijdlijn1256x110(benchmark::State& state)
{
    const ChartBerekeningResultaat kaart = testhulp::BerekenKaart1990(AppSettings{});
    const double geest = ZodiacalReleasingService::BerekenLotLongitude(
        kaart.ActievePosities.Vector(), kaart.Huizen.Vector(), true, ZodiacalReleasingBron::LotVanGeest);
    const DateTime start = Geboorte.UtcDateTime();
    ZRTijdlijnCanvas canvas;
    canvas.SetPerioden(std::make_shared<const std::vector<ZRPeriode>>(
        ZodiacalReleasingService().Bereken(start, start.AddYears(90), 2, false, geest)));
    canvas.SetReferentieDatum(DateTime(2026, 12, 28, 0, 0, 0, DateTimeKind::Utc));
    Teken(state, canvas, 1256, 110);
    double balken = 0;
    for (const ZRPeriode& p : *canvas.Perioden()) balken += 1.0 + static_cast<double>(p.SubPeriodes.size());
    state.counters["balken"] = balken;
}
BENCHMARK(BM_VlakZRTijdlijn1256x110)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
