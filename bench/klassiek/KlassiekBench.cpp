// The classical techniques of one natal chart, the time-lord periods of a 100-year life,
// and the searches of the chronocrators and the pre-natal charts with the ephemeris
// calls they make.
//
//   build/<preset>/bench/vdv_bench --benchmark_filter=Klassiek
//
// BM_Klassiek_AlleTechnieken: everything the rulership, dignities and time-lords screens
// compute for a chart (target below 2 ms). BM_Klassiek_TijdsherenHonderdJaar: firdaria,
// zodiacal releasing to level 3, decennials, profections and circumambulation over 100
// years (target below 5 ms). The search benchmarks report "aanroepen": ephemeris service
// calls per search, and "posities" the position computations among them.
#include "core/calculation/PointCatalog.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "klassiek/TellendeEfemeride.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/klassiek/AccidenteleWaardigheidService.h"
#include "services/klassiek/AlmutenService.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/klassiek/DigniteitenService.h"
#include "services/klassiek/HeerschapService.h"
#include "services/klassiek/HeersersHierarchieService.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/LotFormules.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"
#include "services/klassiek/ReceptieDetector.h"
#include "services/klassiek/ReceptieRingLayoutBerekenaar.h"
#include "services/prenataal/PreNatalSyzygyService.h"
#include "services/prenataal/PrenataleKaartService.h"
#include "services/tijdsheren/AgesOfManService.h"
#include "services/tijdsheren/BonificatieService.h"
#include "services/tijdsheren/ChronocratorService.h"
#include "services/tijdsheren/CircumambulatieService.h"
#include "services/tijdsheren/DecennialsService.h"
#include "services/tijdsheren/DoryphorieService.h"
#include "services/tijdsheren/FirdariaService.h"
#include "services/tijdsheren/ProfectiesService.h"
#include "services/tijdsheren/QuartersOfMoonService.h"
#include "services/tijdsheren/SectService.h"
#include "services/tijdsheren/TripliciteitTijdsherenService.h"
#include "services/tijdsheren/ZodiacalReleasingService.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace vdv {
namespace {

// Times classical services against one fixed birth moment in Amsterdam. DeKaart builds the natal
// chart once through the ephemeris, and the two technique benchmarks read that shared constant
// chart, so its preparation stays outside their timed loops. The three search benchmarks don't use
// the chart: they send their ephemeris calls through a counting wrapper made anew for each run,
// and Rapporteer divides its totals by the iterations once the loop is done. Results are reduced
// to sizes and flags that reach a counter or DoNotOptimize, which keeps the work from being
// dropped as unused.
constexpr const char* Ephe = "/usr/share/libswe/ephe";

// A function-local static is built at its first call, so DeKaart can use it inside its own
// initialiser without depending on the order in which globals are set up.
const DateTimeOffset& Geboorte()
{
    // The offset is zero, so 10:30 is UTC; Amsterdam clocks stood at 12:30 in June 1990.
    static const DateTimeOffset g(1990, 6, 15, 10, 30, 0, TimeSpan::Zero());
    return g;
}

const GeoLocation& Amsterdam()
{
    static const GeoLocation g{52.3676, 4.9041, 0.0, std::string("Amsterdam")};
    return g;
}

// The chart as the screens hold it: the 40 standard points, the angles and lots, and
// Placidus cusps.
struct Kaart {
    std::vector<PuntPositie> Posities;
    std::vector<HuisCusp> Cusps;
    double Asc = 0, Mc = 0;
    bool IsDag = false;
    // Kept with the chart because finding these moments takes the ephemeris; the chronocrator and
    // the almuten then get them ready-made.
    PlanetaireUrenBerekening::PlanetaireDagMomenten Dag;
};

// The lambda runs once per process, at the first call, and later calls return the same object.
// Benchmarks therefore call this before their loop and must treat the chart as read-only. The
// unnamed namespace keeps Kaart and DeKaart apart from those of the same name in DuidingBench.cpp,
// so the two files can't share one translation unit.
const Kaart& DeKaart()
{
    static const Kaart k = [] {
        EphemerisService s(Ephe);
        Kaart uit;
        uit.Posities = s.CalculatePositions(Geboorte(), PointCatalog::StandaardPunten());
        const auto huizen = s.CalculateHouses(Geboorte(), Amsterdam(), HouseSystem::Placidus);
        uit.Cusps = huizen.Huizen.Vector();
        uit.Asc = huizen.Asc;
        uit.Mc = huizen.Mc;
        // The same latitude and Armc serve the lots and the day or night decision, so both rest on
        // one horizon.
        const KaartHorizon horizon{Amsterdam().Latitude, huizen.Armc};
        // The call is evaluated once, before the first push_back, so it gets the standard points
        // without any of the angles and lots that the loop appends.
        for (const auto& p : s.BerekenHoekpuntenEnArabischeDelen(huizen.Asc, huizen.Mc, huizen.Vertex, huizen.EastPoint,
                                                                 uit.Posities, horizon))
            uit.Posities.push_back(p);
        // Runs after the angles and lots were added, so it sees the full list. When day or night
        // can't be determined, the chart counts as a night chart.
        uit.IsDag = DagNachtBepaling::IsDagkaart(uit.Posities, horizon).value_or(false);
        uit.Dag = ChronocratorService::HaalPlanetaireDagMomenten(s, Geboorte(), Amsterdam());
        return uit;
    }();
    return k;
}

// One set of options for both technique benchmarks, so their circumambulations start from the same
// four points with the same limits. It returns a new object, which the callers make before their
// timed loop.
CircumambulatieOpties Circumambulatie()
{
    CircumambulatieOpties o;
    o.Loslaters = Lijst<CircumambulatieLoslater>{CircumambulatieLoslater::Ascendant, CircumambulatieLoslater::Zon,
                                                 CircumambulatieLoslater::Maan, CircumambulatieLoslater::LotVanFortuin};
    o.MaxLeeftijd = 100;
    o.ToonPartners = true;
    o.ToonGenesteRonden = true;
    return o;
}

void BM_Klassiek_AlleTechnieken(benchmark::State& state)
{
    const Kaart& k = DeKaart();
    const auto& pos = k.Posities;
    const auto& cusps = k.Cusps;
    const bool dag = k.IsDag;
    const DateTime geboorte = Geboorte().UtcDateTime();
    // A fixed moment, 15 June 2025 at 10:30, rather than the clock, so that runs on different days
    // compute the same periods.
    const DateTime nu = geboorte.AddYears(35);
    const HeersersInstellingen h;
    AlmutenInstellingen bonus;
    bonus.ToonIbnEzraBonusModifiers = true;
    const AlmutenService almuten;
    const DigniteitenService digniteiten;
    const HeerschapService heerschap;
    const ReceptieDetector detector;
    PlaneetPatroonAnalyzer patronen;
    const SectService sect;
    const BonificatieService bonificatie;
    const DoryphorieService doryphorie;
    const ProfectiesService profecties;
    const FirdariaService firdaria;
    const ZodiacalReleasingService zr;
    const DecennialsService decennials;
    const CircumambulatieService circumambulatie;
    const ChronocratorService chronocrator;
    const TripliciteitTijdsherenService tripliciteit;
    const AgesOfManService leeftijden;
    const QuartersOfMoonService kwartieren;
    const auto opties = Circumambulatie();
    ReceptieDetectorOpties antiscia;
    antiscia.IncludeAntiscion = true;
    // Collects a size or flag from the results of each pass and is never reset, so it grows with
    // the number of iterations. It isn't reported; it only gives the results a use.
    std::size_t n = 0;
    for (auto _ : state) {
        // Dignities and almuten.
        const auto figuris = almuten.BerekenFiguris(pos, cusps, dag, dag, bonus, std::nullopt, true, false, 0.0,
                                                    Geboorte(), Amsterdam().Latitude, Amsterdam().Longitude, k.Dag);
        const auto lord = almuten.BerekenLordOfGeniture(pos, dag, std::nullopt, std::nullopt);
        const auto rijen = digniteiten.BerekenAlmutenHuisHeersers(pos, cusps, dag, h);
        const auto scores = digniteiten.BerekenCuspScores(cusps, pos, dag, std::nullopt);
        const auto accidenteel =
            AccidenteleWaardigheidService::BerekenVoorPlaneten(pos, cusps, dag, false, true, false, false);
        // Receptions, rulers, hierarchy, the rulership screen.
        const auto wederzijds = HuisHeerschappij::ZoekWederzijdseRecepties(pos, false, dag, false);
        // Besides being a technique of its own, this list is an input of the reception network
        // below, so it must be computed first.
        const auto contacten = detector.ZoekAntisciaContacten(pos, antiscia, 0, 0);
        const auto groepen = heerschap.GroepeerRecepties(pos, dag, h, nullptr, true);
        const auto intensiteit =
            heerschap.BerekenHuisIntensiteiten(HuisHeatMapModus::Gecombineerd, pos, cusps, dag, false, false, false);
        const auto klassiek = heerschap.BerekenKlassiekeHuisHeersers(pos, cusps, dag, dag, h, false, 0);
        const auto huisHeersers = HuisHeerschappij::BerekenHuisHeersers(cusps, pos, false);
        // Adds up the chain lengths of the points numbered 0 to 6, so that each of the seven
        // chains counts in the final sum.
        std::size_t ketens = 0;
        for (int p = 0; p <= 6; ++p)
            ketens += HuisHeerschappij::BerekenDispositorKeten(static_cast<AstroPoint>(p), pos, false).size();
        const auto hierarchie =
            HeersersHierarchieService::BerekenHierarchie(pos, cusps, patronen, false, false, std::nullopt);
        std::vector<WederzijdseReceptie> w;
        std::vector<PartieleReceptie> partieel;
        // Starting b at a + 1 visits each unordered pair once and never pairs a point with itself:
        // 6 + 5 + 4 + 3 + 2 + 1 = 21 pairs. At a = 6 the inner loop doesn't run.
        for (int a = 0; a <= 6; ++a) {
            for (int b = a + 1; b <= 6; ++b) {
                // Both lookups are dereferenced without a test, so the chart must hold every point
                // from 0 to 6. Keep this in mind when changing the points that DeKaart asks for.
                const auto pa = PuntPositieExtensions::FindByPunt(pos, static_cast<AstroPoint>(a));
                const auto pb = PuntPositieExtensions::FindByPunt(pos, static_cast<AstroPoint>(b));
                // One call yields both kinds: m holds a mutual reception if there is one, p the
                // partial receptions, possibly none. They are gathered separately because the
                // network takes them as separate lists.
                auto [m, p] = detector.BepaalReceptie(*pa, "a", *pb, "b", ReceptieDetectorOpties{.IsDag = dag});
                if (m) w.push_back(*m);
                partieel.insert(partieel.end(), p.begin(), p.end());
            }
        }
        // Needs the complete lists of all 21 pairs, so it comes after the loops. The network
        // itself isn't in the final sum; it counts through the ring positions computed from it.
        const auto netwerk = ReceptieRingLayoutBerekenaar::BouwNetwerk(w, partieel, {}, contacten);
        const auto ring = ReceptieRingLayoutBerekenaar::BerekenPosities(netwerk);
        // Lots and the pattern.
        std::size_t lots = 0;
        // Each combination of lot and tradition in the table adds 1 if it has an outcome for this
        // chart and 0 if not, so a lot without a result doesn't stop the run.
        for (const auto& d : LotFormules::Tabel())
            lots += LotFormules::BerekenUitkomst(d.Lot, d.Traditie, pos, cusps, dag, k.Asc).has_value();
        const auto patroon = patronen.Analyseer(pos);
        // The time lords.
        const auto s = sect.Bereken(pos, dag, SectLightOverride::Auto, cusps);
        const auto b = bonificatie.Bereken(pos, dag, s, AspectOrbStrategie::MoietyVazud, VazudOrbKolom::VazudEigen);
        const auto d = doryphorie.Bereken(pos, dag);
        const auto prof = profecties.Bereken(geboorte, cusps, h, nu, ProfectiesResolutie::Dag,
                                             ProfectiesSysteem::WholeSignTraditioneel);
        // The periods run past the present moment by differing spans: firdaria to age 40 (35 + 5),
        // the releasing to 55 (35 + 20) and the decennials to 40 (35 years + 60 months). Changing
        // one of these end dates changes the amount of work and thus the figure.
        const auto fird = firdaria.Bereken(geboorte, dag, nu.AddYears(5));
        const double lot =
            ZodiacalReleasingService::BerekenLotLongitude(pos, cusps, dag, ZodiacalReleasingBron::LotVanGeest);
        const auto releasing = zr.Bereken(geboorte, nu.AddYears(20), 3, false, lot);
        // The starting light follows the chart: the Sun by day, the Moon by night.
        const auto dec = decennials.Bereken(dag ? AstroPoint::Zon : AstroPoint::Maan, pos, geboorte, nu.AddMonths(60),
                                            DecennialsKlok::DavuviDertigDagen);
        const auto circ =
            circumambulatie.Bereken(pos, Geboorte(), dag, dag, opties, nu, k.Asc, k.Mc, Amsterdam().Latitude, 0, 0);
        const auto leven = circumambulatie.BepaalLevensduur(pos, Geboorte(), dag, dag, cusps, 0, k.Asc, k.Mc,
                                                            Amsterdam().Latitude, 0, 0, opties);
        // Takes the day moments from the chart, so the search for them isn't part of this timing;
        // BM_Klassiek_ZonsopkomstZoeken measures it separately.
        const auto chrono = chronocrator.Bereken(Geboorte(), k.Dag, 0, Amsterdam().Longitude);
        const auto trip = tripliciteit.Bereken(pos, cusps, dag, geboorte, nu, 90);
        const auto tijden = leeftijden.Bereken(geboorte, nu);
        const auto kwart = kwartieren.Bereken(geboorte, nu);
        // Every result counts here directly or through a later one: the contacts and receptions
        // through the ring, the lot longitude through the releasing. A new technique should be
        // added to this sum too, or the compiler may drop its work. The almuten result is
        // dereferenced, so it must exist for this chart.
        n += figuris->ScorePerKandidaat->size() + lord.has_value() + rijen.size() + scores.size() + accidenteel.size() +
             wederzijds.size() + groepen.size() + intensiteit.size() + klassiek.size() + huisHeersers.size() + ketens +
             hierarchie.Wortels.size() + ring.size() + lots + patroon.AllePunten->size() + s.Planeten.size() +
             b.size() + d.size() + prof.Leeftijdsjaar + fird.size() + releasing.size() + dec.size() + circ.size() +
             leven.AlleContacten.size() + AlsGetal(chrono.UurHeerser) + trip.has_value() + tijden.size() + kwart.size();
    }
    benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_Klassiek_AlleTechnieken)->Unit(benchmark::kMicrosecond);

void BM_Klassiek_TijdsherenHonderdJaar(benchmark::State& state)
{
    const Kaart& k = DeKaart();
    const DateTime geboorte = Geboorte().UtcDateTime();
    const DateTime eind = geboorte.AddYears(100);
    const FirdariaService firdaria;
    const ZodiacalReleasingService zr;
    const DecennialsService decennials;
    const ProfectiesService profecties;
    const CircumambulatieService circumambulatie;
    const auto opties = Circumambulatie();
    // Computed before the loop, so the releasing is timed without the lot it starts from;
    // BM_Klassiek_AlleTechnieken computes that lot inside its loop.
    const double geest =
        ZodiacalReleasingService::BerekenLotLongitude(k.Posities, k.Cusps, k.IsDag, ZodiacalReleasingBron::LotVanGeest);
    std::size_t perioden = 0;
    for (auto _ : state) {
        const auto f = firdaria.Bereken(geboorte, k.IsDag, eind);
        const auto z = zr.Bereken(geboorte, eind, 3, true, geest);
        // Starts from the Sun whatever k.IsDag says, unlike the call in
        // BM_Klassiek_AlleTechnieken.
        const auto d =
            decennials.Bereken(AstroPoint::Zon, k.Posities, geboorte, eind, DecennialsKlok::DavuviDertigDagen);
        std::size_t jaren = 0;
        // A profection is asked for one moment, so a life takes 100 calls, one on each birthday
        // from age 0 to 99. Adding up the house years only gives the results a use; the sum isn't
        // a number of years.
        for (int j = 0; j < 100; ++j) {
            jaren += profecties
                         .Bereken(geboorte, k.Cusps, HeersersInstellingen{}, geboorte.AddYears(j),
                                  ProfectiesResolutie::Maand, ProfectiesSysteem::WholeSignTraditioneel)
                         .GeprofectedHuisJaar;
        }
        const auto c = circumambulatie.Bereken(k.Posities, Geboorte(), k.IsDag, k.IsDag, opties, eind, k.Asc, k.Mc,
                                               Amsterdam().Latitude, 0, 0);
        // A weighted sum for comparing runs, not an exact number of periods: firdaria and
        // decennials entries weigh a fixed 8 each, and the house years are added in.
        std::size_t n = f.size() * 8 + d.size() * 8 + c.size() + jaren;
        // Walks the three levels of the releasing. A period with 12 sub-periods of 12 parts each
        // adds 1 + 12 + 144 = 157.
        for (const auto& p : z) {
            n += 1 + p.SubPeriodes.size();
            for (const auto& q : p.SubPeriodes) n += q.SubPeriodes.size();
        }
        // Overwritten on each pass, so the counter shows the sum of a single pass and needs no
        // division by the iterations.
        perioden = n;
    }
    state.counters["perioden"] = static_cast<double>(perioden);
}
BENCHMARK(BM_Klassiek_TijdsherenHonderdJaar)->Unit(benchmark::kMicrosecond);

// Call this after the timed loop, when state.iterations() holds the number of passes done. The
// teller must belong to this run alone: 240 calls in 20 iterations give 12 per search, and calls
// made through it during preparation would raise that average.
void Rapporteer(benchmark::State& state, const bench::TellendeEfemeride& teller)
{
    const auto a = teller.Aanroepen();
    const double iteraties = static_cast<double>(state.iterations());
    state.counters["aanroepen"] = static_cast<double>(teller.Totaal()) / iteraties;
    const auto posities = a.find("CalculatePositions");
    // A method that was never called has no entry in the map, which is reported as 0.
    state.counters["posities"] = posities == a.end() ? 0.0 : static_cast<double>(posities->second) / iteraties;
}

void BM_Klassiek_ZonsopkomstZoeken(benchmark::State& state)
{
    auto teller = std::make_shared<bench::TellendeEfemeride>(std::make_shared<EphemerisService>(Ephe));
    // A morning before sunrise (the day before's sunrise is found) and an afternoon.
    const bool ochtend = state.range(0) == 0;
    // The hours are UTC: 5 and 14 are 06:00 and 15:00 on Amsterdam clocks in January.
    const DateTimeOffset moment(2024, 1, 3, ochtend ? 5 : 14, 0, 0, TimeSpan::Zero());
    for (auto _ : state) {
        const auto dag = ChronocratorService::HaalPlanetaireDagMomenten(*teller, moment, Amsterdam());
        benchmark::DoNotOptimize(dag.IsCompleet());
    }
    Rapporteer(state, *teller);
}
BENCHMARK(BM_Klassiek_ZonsopkomstZoeken)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Klassiek_PrenataleSyzygie(benchmark::State& state)
{
    auto teller = std::make_shared<bench::TellendeEfemeride>(std::make_shared<EphemerisService>(Ephe));
    PreNatalSyzygyService s(teller);
    // Only whether a syzygy was found is passed on, so an empty result is timed like any other and
    // doesn't end the run.
    for (auto _ : state) benchmark::DoNotOptimize(s.Bereken(Geboorte(), 52.37, 4.9, true).has_value());
    Rapporteer(state, *teller);
}
BENCHMARK(BM_Klassiek_PrenataleSyzygie)->Unit(benchmark::kMillisecond);

void BM_Klassiek_PrenataalMoment(benchmark::State& state)
{
    auto teller = std::make_shared<bench::TellendeEfemeride>(std::make_shared<EphemerisService>(Ephe));
    PrenataleKaartService s(teller);
    // The argument is cast straight to the enum, so 0, 1 and 2 must stay valid variants.
    // Reordering the enum changes what each numbered result measures.
    const auto variant = static_cast<PrenataleVariant>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(s.BerekenMoment(variant, Geboorte()).has_value());
    Rapporteer(state, *teller);
}
BENCHMARK(BM_Klassiek_PrenataalMoment)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
