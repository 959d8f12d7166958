// The horary judgement of one chart as the screen makes it: the analysis with every option
// on, its aspects judged on the planets' real motion from the ephemeris, then the judgement
// worded in Dutch, English, German and French (target below 20 ms, a fifth of the screen's
// first content).
//
//   build/<preset>/bench/vdv_bench --benchmark_filter=Uurhoek
//
// The chart (a marriage question, Berlin, 28 September 2019, 19:10 UTC) is computed once
// with the program's chart assembly, its fixed stars and the day's sunrise and sunset;
// only the analysis and the judgement are timed. BM_Uurhoek_Analyse times the analysis
// alone, BM_Uurhoek_AnalyseHuidigeSnelheden the analysis without an ephemeris (every
// aspect on the present speeds), BM_Uurhoek_Oordeel4Talen the four judgements alone.
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/OrbTradities.h"
#include "core/format/Cultuur.h"
#include "core/models/entiteiten/Radix.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/ChartAssembler.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/tijdsheren/ChronocratorService.h"
#include "services/uurhoek/UurhoekAnalyseService.h"
#include "services/uurhoek/UurhoekHelpers.h"
#include "services/uurhoek/UurhoekOordeelFormatter.h"
#include "services/uurhoek/UurhoekOordeelStringsDe.h"
#include "services/uurhoek/UurhoekOordeelStringsEn.h"
#include "services/uurhoek/UurhoekOordeelStringsFr.h"
#include "services/uurhoek/UurhoekOordeelStringsNl.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

namespace vdv {
namespace {

struct Kaart {
    std::vector<PuntPositie> Posities;
    std::vector<HuisCusp> Huizen;
    std::vector<Aspect> Aspecten;
    double Asc = 0.0;
    std::map<std::string, double> Sterren;
    PlanetaireUrenBerekening::PlanetaireDagMomenten Dag;
    double Obliquiteit = 0.0;
    DateTimeOffset Moment{2019, 9, 28, 19, 10, 0, TimeSpan::Zero()};
    double Breedte = 52.52;
    double Lengte = 13.405;
};

const std::shared_ptr<EphemerisService>& Efemeride()
{
    static const auto efemeride = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
    return efemeride;
}

const Kaart& BerlijnseKaart()
{
    static const Kaart kaart = [] {
        Kaart k;
        const auto& efemeride = Efemeride();
        ChartAssembler assembler(efemeride, std::make_shared<AspectEngine>());
        AppSettings instellingen;
        instellingen.HuisSysteem = HouseSystem::Regiomontanus;
        Radix radix;
        radix.Type = ChartType::Horary;
        radix.GeboorteTijdUtc = k.Moment;
        radix.Latitude = k.Breedte;
        radix.Longitude = k.Lengte;
        const auto r = assembler.Build(radix, instellingen, AspectConfiguratieBouwer::Bouw(instellingen));
        k.Posities = r.ActievePosities.Vector();
        k.Huizen = r.Huizen.Vector();
        k.Asc = r.Asc;
        AspectEngine engine;
        k.Aspecten = engine.CalculateAspects(
            k.Posities, k.Huizen, r.Asc, r.Mc, AspectConfiguratieBouwer::Bouw(instellingen),
            [](AstroPoint a, AstroPoint b, AspectType type, double typeOrb) {
                return UurhoekHelpers::IsHoofdaspect(type)
                           ? OrbTradities::OrbVolgensStrategie(a, b, AspectOrbStrategie::MoietyVazud,
                                                               VazudOrbKolom::VazudEigen)
                           : typeOrb;
            });
        for (const auto& a : engine.CalculateSpiegelpunten(k.Posities, SpiegelpuntModus::KreeftSteenbok, 0.0, 0.0))
            k.Aspecten.push_back(a);
        for (const auto& s : efemeride->BerekenVasteSterren(k.Moment, UurhoekAnalyseService().BenodigdeVasteSterren()))
            k.Sterren[s.Naam] = s.Longitude;
        k.Dag = ChronocratorService::HaalPlanetaireDagMomenten(*efemeride, k.Moment,
                                                               GeoLocation{k.Breedte, k.Lengte, 0.0, std::nullopt});
        k.Obliquiteit = efemeride->BerekenWareObliquiteit(k.Moment);
        return k;
    }();
    return kaart;
}

UurhoekAnalyseOpties AlleOpties()
{
    UurhoekAnalyseOpties o;
    o.GebruikModerneHeersers = true;
    o.InclusiefBuitenplaneten = true;
    o.InclusiefMinorAspecten = true;
    o.InclusiefChiron = true;
    o.GebruikPtolemaeischeTripliciteit = true;
    o.InclusiefDeclinatieParallellen = true;
    o.GebruikIndischeDecanaten = true;
    o.GebruikTopicGewogenTestimonies = true;
    o.TimingVerfijnenPerSnelheid = true;
    o.GebruikGelijkheidReceptie = true;
    o.OrbStrategie = AspectOrbStrategie::MoietyVazud;
    o.AfgeleidVanafHuis = 5; // the 7th from the 5th
    o.ViaCombustaIncludeArcturus = true;
    return o;
}

UurhoekAnalyse Analyseer(UurhoekAnalyseService& service, const Kaart& k, const UurhoekAnalyseOpties& opties)
{
    return service.Analyseer(k.Posities, k.Huizen, k.Aspecten, k.Asc, 7, opties, k.Moment.UtcDateTime(), k.Breedte,
                             k.Lengte, std::nullopt, k.Sterren, k.Dag, k.Obliquiteit);
}

// Each judgement runs under the culture of its language, as the screen has it.
void OordeelVierTalen(const UurhoekAnalyse& analyse, const UurhoekAnalyseOpties& opties)
{
    static const UurhoekOordeelStringsNl nl;
    static const UurhoekOordeelStringsEn en;
    static const UurhoekOordeelStringsDe de;
    static const UurhoekOordeelStringsFr fr;
    const std::pair<const IUurhoekOordeelStrings*, const char*> talen[] = {
        {&nl, "nl-NL"}, {&en, "en-GB"}, {&de, "de-DE"}, {&fr, "fr-FR"}};
    for (const auto& [s, cultuur] : talen) {
        Cultuur::ZetHuidig(cultuur);
        benchmark::DoNotOptimize(UurhoekOordeelFormatter::MaakOordeel(analyse, *s, opties));
    }
    Cultuur::ZetHuidig(Cultuur::Invariant());
}

void BM_Uurhoek_VolledigOordeel(benchmark::State& state)
{
    const Kaart& k = BerlijnseKaart();
    const auto opties = AlleOpties();
    UurhoekAnalyseService service(Efemeride());
    for (auto _ : state) {
        const auto analyse = Analyseer(service, k, opties);
        OordeelVierTalen(analyse, opties);
    }
}
BENCHMARK(BM_Uurhoek_VolledigOordeel)->Unit(benchmark::kMicrosecond);

void BM_Uurhoek_Analyse(benchmark::State& state)
{
    const Kaart& k = BerlijnseKaart();
    const auto opties = AlleOpties();
    UurhoekAnalyseService service(Efemeride());
    for (auto _ : state) benchmark::DoNotOptimize(Analyseer(service, k, opties));
}
BENCHMARK(BM_Uurhoek_Analyse)->Unit(benchmark::kMicrosecond);

void BM_Uurhoek_AnalyseHuidigeSnelheden(benchmark::State& state)
{
    const Kaart& k = BerlijnseKaart();
    const auto opties = AlleOpties();
    UurhoekAnalyseService service;
    for (auto _ : state) benchmark::DoNotOptimize(Analyseer(service, k, opties));
}
BENCHMARK(BM_Uurhoek_AnalyseHuidigeSnelheden)->Unit(benchmark::kMicrosecond);

void BM_Uurhoek_Oordeel4Talen(benchmark::State& state)
{
    const Kaart& k = BerlijnseKaart();
    const auto opties = AlleOpties();
    UurhoekAnalyseService service;
    const auto analyse = Analyseer(service, k, opties);
    for (auto _ : state) OordeelVierTalen(analyse, opties);
}
BENCHMARK(BM_Uurhoek_Oordeel4Talen)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vdv
