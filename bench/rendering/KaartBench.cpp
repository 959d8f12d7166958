// The astrocartography map: one frame with all lines of the ten planets at 1280 × 800
// (flat and Web Mercator, tiles absent so the land outline shows), and the cyclocartography
// lines of the next moment drawn into an image with the natal ones (CcgLijnenEnBeeld: the
// day's share of a step, without the screen; the step as the screen takes it, up to the
// frame on screen, is the desktop benchmark BM_CcgAnimatieStap).
#include "core/wereldkaart/TileProjectie.h"
#include "rendering/WielContext.h"
#include "rendering/wereldkaart/AstrocartoTekening.h"
#include "rendering/wereldkaart/TileCache.h"
#include "rendering/wereldkaart/WereldkaartData.h"
#include "services/astrocartography/CcgLijnBerekenaar.h"
#include "services/ephemeris/EphemerisService.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace vdv {

const WielContext& BenchWielContext();

namespace {

const std::vector<AstroPoint>& Tien()
{
    static const std::vector<AstroPoint> punten{
        AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
        AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,    AstroPoint::Neptunus, AstroPoint::Pluto};
    return punten;
}

std::shared_ptr<EphemerisService> Efemeride()
{
    static const auto ef = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
    return ef;
}

Radix Kaart()
{
    Radix r;
    r.GeboorteTijdUtc = DateTimeOffset(1990, 6, 15, 8, 30, 0, TimeSpan{});
    return r;
}

AstrocartoMomentopname Beeld(KaartProjectie projectie, LijnenPtr lijnen, LijnenPtr ccg)
{
    AstrocartoMomentopname b;
    b.Lijnen = std::move(lijnen);
    b.CcgLijnen = std::move(ccg);
    b.Zoom = 2;
    b.Projectie = projectie;
    b.Breedte = 1280;
    b.Hoogte = 800;
    b.ReferentieNamen = {"Evenaar", "Kreeftskeerkring", "Steenbokskeerkring", "Noordpoolcirkel", "Zuidpoolcirkel"};
    b.Cache = std::make_shared<TileCache>();
    b.Lettertypen = BenchWielContext().Lettertypen;
    return b;
}

void BM_AstrocartoKaart10Planeten(benchmark::State& state)
{
    const auto projectie = static_cast<KaartProjectie>(state.range(0));
    const auto lijnen = std::make_shared<const std::vector<AstrocartografieLijn>>(
        Efemeride()->BerekenAstrocartografie(Kaart().GeboorteTijdUtc, Tien()));
    QImage doek(1280, 800, QImage::Format_ARGB32_Premultiplied);
    const auto beeld = Beeld(projectie, lijnen, nullptr);
    (void)WereldkaartData::Polygonen(); // read once per process, not part of a frame
    for (auto _ : state) {
        QPainter painter(&doek);
        AstrocartoTekening::Render(painter, beeld);
        painter.end();
        benchmark::DoNotOptimize(doek.constBits());
    }
    state.SetLabel(std::to_string(lijnen->size()) + " lijnen");
}
BENCHMARK(BM_AstrocartoKaart10Planeten)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CcgLijnenEnBeeld(benchmark::State& state)
{
    const auto radix = Kaart();
    const CcgLijnBerekenaar ccg(Efemeride());
    const auto natal = std::make_shared<const std::vector<AstrocartografieLijn>>(
        Efemeride()->BerekenAstrocartografie(radix.GeboorteTijdUtc, Tien()));
    QImage doek(1280, 800, QImage::Format_ARGB32_Premultiplied);
    auto moment = DateTimeOffset(2026, 12, 29, 12, 0, 0, TimeSpan{});
    (void)WereldkaartData::Polygonen();
    for (auto _ : state) {
        // At 30 days a second and 20 steps a second, one step is 1.5 days.
        moment = moment.AddTicks(TimeSpan::TicksPerDay * 3 / 2);
        const auto lijnen =
            std::make_shared<const std::vector<AstrocartografieLijn>>(ccg.Bereken(radix, moment, Tien()));
        QPainter painter(&doek);
        AstrocartoTekening::Render(painter, Beeld(KaartProjectie::Equirectangular, natal, lijnen));
        painter.end();
        benchmark::DoNotOptimize(doek.constBits());
    }
}
BENCHMARK(BM_CcgLijnenEnBeeld)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
