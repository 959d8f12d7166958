// The engine work of the archetypes screen for one chart (1 January 1970 12:00 UT), each
// part on its own and all of it in a row as one recalculation asks for it: the analysis of
// the computed chart and its texts, the generational layers, the Pluto cycle moments,
// the world cycles over 20 years either side of a reference moment and the planetary nodes.
#include "services/ephemeris/EphemerisService.h"
#include "services/evolutionair/ArchetypaalInterpretatieService.h"
#include "services/evolutionair/EvolutionaireAnalyseService.h"
#include "services/evolutionair/GenerationeleAnalyseService.h"
#include "services/evolutionair/LunatieAnalyseService.h"
#include "services/evolutionair/PlanetenKnopenService.h"
#include "services/evolutionair/ZudoziWereldcyclusService.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace vdv {
namespace {

// The benchmarks time the analysis services on one fixed chart, held in a function-local static
// that is built on first use. That chart carries an ephemeris service, positions at birth and at a
// reference moment, and a set of equal houses; the services read from it, and most of them also
// share its ephemeris. Four parts are timed separately along with the combined analysis and texts
// in Analyse, and the last benchmark runs all of them in sequence within one iteration. Charts and
// services are set up before each loop, so the loops measure the calculations.
constexpr const char* Ephe = "/usr/share/libswe/ephe";

// Members are initialised in the order they are declared, and the two position lists use the
// ephemeris, the moments and the point list. Those must therefore stay above them.
struct Kaart {
    std::shared_ptr<EphemerisService> Efemeride = std::make_shared<EphemerisService>(Ephe);
    DateTimeOffset Geboorte{1970, 1, 1, 12, 0, 0, TimeSpan::Zero()};
    DateTimeOffset Referentie{2026, 1, 1, 0, 0, 0, TimeSpan::Zero()};
    std::vector<AstroPoint> Punten = {AstroPoint::Zon,      AstroPoint::Maan,   AstroPoint::Mercurius,
                                      AstroPoint::Venus,    AstroPoint::Mars,   AstroPoint::Jupiter,
                                      AstroPoint::Saturnus, AstroPoint::Uranus, AstroPoint::Neptunus,
                                      AstroPoint::Pluto,    AstroPoint::Knoop,  AstroPoint::Chiron};
    std::vector<PuntPositie> BijGeboorte = Efemeride->CalculatePositions(Geboorte, Punten);
    std::vector<PuntPositie> BijReferentie = Efemeride->CalculatePositions(Referentie, Punten);
    // Twelve equal houses with fixed cusps, the first at 0 degrees, the second at 30 and the
    // twelfth at 330. No birthplace or house calculation is involved.
    std::vector<HuisCusp> Huizen = [] {
        std::vector<HuisCusp> h;
        for (int i = 1; i <= 12; ++i) h.push_back(HuisCusp{i, (i - 1) * 30.0});
        return h;
    }();
};

// The first caller pays for both position calculations. The benchmarks call it ahead of their
// loops to keep that cost out of the timing.
Kaart& DeKaart()
{
    static Kaart k;
    return k;
}

// Runs the steps in order of dependence: the node axis is needed for the skipped steps and the
// short-arc planets, and the Pluto result supplies the input for the texts. Results that no later
// step uses go to DoNotOptimize, so the compiler cannot drop the work.
void Analyse(Kaart& k)
{
    const EvolutionaireAnalyseService analyse;
    const LunatieAnalyseService lunatie;
    const ArchetypaalInterpretatieService teksten;
    const HeersersInstellingen heersers;
    // Filled from the birth positions by the loop below; it keeps its default value if the list
    // has no Pluto, so Punten has to include it.
    PuntPositie pluto;
    for (const PuntPositie& p : k.BijGeboorte)
        if (p.Punt == AstroPoint::Pluto) pluto = p;
    const PlutoPolariteit pol =
        analyse.BerekenPlutoPolariteit(pluto, k.Huizen, k.BijGeboorte, heersers, true, true, 8, 6, 8);
    // The variant and north node found here are passed on to the axis analysis, which in turn
    // supplies both nodes to the two searches after it.
    const auto [gevonden, variant, noord] = EvolutionaireAnalyseService::ZoekMaansknoop(k.BijGeboorte, 0);
    const KnoopAsAnalyse as = analyse.AnalyseerKnoopAs(noord, k.Huizen, k.BijGeboorte, heersers, variant, 10);
    benchmark::DoNotOptimize(analyse.ZoekSkippedSteps(as.ZuidKnoop, as.NoordKnoop, k.Huizen, k.BijGeboorte, 10));
    benchmark::DoNotOptimize(analyse.ZoekKortBoogPlaneten(as.ZuidKnoop, as.NoordKnoop, k.Huizen, k.BijGeboorte));
    benchmark::DoNotOptimize(lunatie.Bereken(k.BijGeboorte));
    benchmark::DoNotOptimize(teksten.InterpreteerPlutoPolariteit(
        pol.PolariteitsTeken, pol.PolariteitsHuis, pol.PolariteitsTeken, pol.PolariteitsHuis, pol.HeerserPluto,
        pol.HeerserPolariteit, false, {}, "de", pol.PlutoIsRetrograde));
    // One text per aspect, so the amount of work follows from the chart; with no aspects the loop
    // does nothing.
    for (const Aspect& a : pol.AspectenNaarPlaneten)
        benchmark::DoNotOptimize(teksten.InterpreteerPlutoAspect(a.PuntB, true, true, "fr"));
}

void BM_EvolutionaireAnalyseEnTeksten(benchmark::State& state)
{
    Kaart& k = DeKaart();
    for (auto _ : state) Analyse(k);
}
BENCHMARK(BM_EvolutionaireAnalyseEnTeksten)->Unit(benchmark::kMicrosecond);

void BM_GenerationeleLagen(benchmark::State& state)
{
    Kaart& k = DeKaart();
    // Built once and reused by every iteration, on the same ephemeris object as the chart.
    const GenerationeleAnalyseService s(nullptr, k.Efemeride);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.BerekenStandaard(k.Geboorte, k.Referentie, k.BijGeboorte, k.BijReferentie));
}
BENCHMARK(BM_GenerationeleLagen)->Unit(benchmark::kMillisecond);

void BM_PlutoMomenten(benchmark::State& state)
{
    Kaart& k = DeKaart();
    const GenerationeleAnalyseService s(nullptr, k.Efemeride);
    // The range runs from 1970 to 2080. Index 9 is Pluto as long as the positions come back in the
    // order of Punten, where it is the tenth entry; inserting a point before it would select
    // another body.
    for (auto _ : state)
        benchmark::DoNotOptimize(s.BerekenPlutoProxies(k.Geboorte, k.Geboorte.AddYears(110), ZodiacSystem::Tropisch,
                                                       Ayanamsa::Lahiri, {}, k.BijGeboorte[9].Longitude));
}
BENCHMARK(BM_PlutoMomenten)->Unit(benchmark::kMillisecond);

void BM_Wereldcycli(benchmark::State& state)
{
    Kaart& k = DeKaart();
    const ZudoziWereldcyclusService s(nullptr, k.Efemeride);
    // With the reference moment at the start of 2026, twenty years either side covers 2006 to
    // 2046.
    for (auto _ : state) benchmark::DoNotOptimize(s.Bereken(k.BijReferentie, k.Referentie, 20));
}
BENCHMARK(BM_Wereldcycli)->Unit(benchmark::kMillisecond);

void BM_PlanetenKnopen(benchmark::State& state)
{
    Kaart& k = DeKaart();
    // Takes the ephemeris path itself instead of the chart's shared service.
    PlanetenKnopenService s(Ephe);
    const std::vector<AstroPoint> planeten = {AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
                                              AstroPoint::Jupiter,   AstroPoint::Saturnus, AstroPoint::Uranus,
                                              AstroPoint::Neptunus,  AstroPoint::Pluto};
    for (auto _ : state) benchmark::DoNotOptimize(s.BerekenMeerdere(k.Geboorte, planeten));
}
BENCHMARK(BM_PlanetenKnopen)->Unit(benchmark::kMicrosecond);

// One recalculation with every tab: the parts one after another.
void BM_ArchetypenHerberekening(benchmark::State& state)
{
    // Uses the same chart and arguments as the separate benchmarks, so its time can be set against
    // the sum of theirs. A changed argument there has to be changed here too.
    Kaart& k = DeKaart();
    const GenerationeleAnalyseService generaties(nullptr, k.Efemeride);
    const ZudoziWereldcyclusService cycli(nullptr, k.Efemeride);
    PlanetenKnopenService knopen(Ephe);
    const std::vector<AstroPoint> planeten = {AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
                                              AstroPoint::Jupiter,   AstroPoint::Saturnus, AstroPoint::Uranus,
                                              AstroPoint::Neptunus,  AstroPoint::Pluto};
    for (auto _ : state) {
        Analyse(k);
        benchmark::DoNotOptimize(generaties.BerekenStandaard(k.Geboorte, k.Referentie, k.BijGeboorte, k.BijReferentie));
        benchmark::DoNotOptimize(generaties.BerekenPlutoProxies(k.Geboorte, k.Geboorte.AddYears(110),
                                                                ZodiacSystem::Tropisch, Ayanamsa::Lahiri, {},
                                                                k.BijGeboorte[9].Longitude));
        benchmark::DoNotOptimize(cycli.Bereken(k.BijReferentie, k.Referentie, 20));
        benchmark::DoNotOptimize(knopen.BerekenMeerdere(k.Geboorte, planeten));
    }
}
BENCHMARK(BM_ArchetypenHerberekening)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
