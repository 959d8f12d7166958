// The period searches on the ephemeris service, on one worker and on eight.
//
//   build/<dir>/bench/vdv_bench --benchmark_filter=Zoeken
//
// Each benchmark reports per search (the Time column is the mean search time):
//   gebeurtenissen               the events found;
//   aanroepen_per_zoektocht      the library position calls (swe_calc_ut, and the Sun and
//                                Moon crossing functions of the returns);
//   aanroepen_per_gebeurtenis    the same per event found;
//   ms_mediaan                   the median time of one search;
//   (one worker only, not given when all calls are crossing functions)
//   kaal_ms_mediaan              the median time of a bare loop that makes exactly the
//                                position calls the search made, in the same order,
//                                straight into the library;
//   kaal_gesorteerd_ms_mediaan   the same calls sorted by time (and body): the library
//                                keeps what it computed for the last moment asked (the
//                                Earth, nutation), so the calls of one moment together
//                                cost less;
//   verhouding_kale_lus          the median, over the iterations, of the search's time over
//                                that of the bare loop run beside it;
//   verhouding_gesorteerde_lus   the same against the sorted bare loop;
//   cpu_ms_mediaan               the median processor time of one search, which a busy
//                                machine disturbs less than the time on the clock;
//   se1_openingen_per_zoektocht  ephemeris files opened;
//   padzettingen_per_zoektocht   thread states that set their path (each opens its files).
// The search runs once before the timed loop, with its calls recorded; the workers have
// opened their files by then. With one worker the whole measure runs on one thread, the
// search's own tasks included (a search started on a search worker runs its tasks there),
// and every timed iteration runs the search and both bare loops one after the other (the
// bare loops in turns before and after the search): each ratio compares runs made on the
// same core under the same load, which runs on cores of different speed did not.
//
// The transit case: the ten planets transiting the ten natal planets of a chart (1985-03-21
// 10:30 UT) with the five major aspects, as an astrologer's year ahead (also over 10 and
// 100 years). The ephemeris path is bench::EphemerisPad() (VDV_BENCH_EPHE).
#include "core/calculation/PointCatalog.h"
#include "core/values/GeoLocation.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SweAanroep.h"
#include "services/ephemeris/SwissEphInstantie.h"
#include "services/ephemeris/ZoekWerkers.h"
#include "support/BestandsOpeningen.h"
#include "support/EphemerisPad.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <swephexp.h>
#include <time.h>
#include <tuple>
#include <vector>

namespace vdv {
namespace {

using Klok = std::chrono::steady_clock;
using Aanroepen = std::vector<SweAanroepRegistratie::Aanroep>;

const std::vector<AstroPoint>& TienPlaneten()
{
    static const std::vector<AstroPoint> p = {
        AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
        AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,    AstroPoint::Neptunus, AstroPoint::Pluto};
    return p;
}

DateTimeOffset Utc(int j, int m, int d, int u = 0, int mi = 0)
{
    return DateTimeOffset(j, m, d, u, mi, 0, TimeSpan::Zero());
}

EphemerisService& Service()
{
    static EphemerisService service(bench::EphemerisPad());
    return service;
}

const DateTimeOffset& Geboorte()
{
    static const DateTimeOffset g = Utc(1985, 3, 21, 10, 30);
    return g;
}

const std::vector<IEphemerisService::AspectMetOrb>& VijfAspecten()
{
    static const std::vector<IEphemerisService::AspectMetOrb> a = {{AspectType::Conjunctie, 1.0},
                                                                   {AspectType::Sextiel, 1.0},
                                                                   {AspectType::Kwadrant, 1.0},
                                                                   {AspectType::Trigon, 1.0},
                                                                   {AspectType::Oppositie, 1.0}};
    return a;
}

// The processor time of all threads of the process so far: on a busy machine a search
// on one worker is better judged by it than by the time on the clock.
double ProcesCpuSeconden()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Mediaan(std::vector<double> waarden)
{
    if (waarden.empty()) return 0.0;
    const auto midden = waarden.begin() + static_cast<std::ptrdiff_t>(waarden.size() / 2);
    std::nth_element(waarden.begin(), midden, waarden.end());
    if (waarden.size() % 2 != 0) return *midden;
    return (*midden + *std::max_element(waarden.begin(), midden)) / 2.0;
}

// One pass of the recorded position calls straight into the library on this thread, in
// seconds.
double KaleLus(const Aanroepen& aanroepen)
{
    double xx[6];
    char fout[AS_MAXCH];
    double som = 0.0;
    const auto begin = Klok::now();
    for (const auto& a : aanroepen) {
        if (a.Lichaam >= 0) {
            swe_calc_ut(a.Jd, a.Lichaam, a.Vlaggen, xx, fout);
            som += xx[0];
        }
    }
    const double tijd = std::chrono::duration<double>(Klok::now() - begin).count();
    benchmark::DoNotOptimize(som);
    return tijd;
}

// Runs `zoek` (which returns the number of events it found) once with its calls recorded,
// then in the timed loop, and reports the counters above; on the calling thread.
void MeetHier(benchmark::State& state, int werkers, const std::function<std::int64_t()>& zoek, int siderischeModus)
{
    Aanroepen eigen;
    SweAanroepRegistratie::ZetOpname(&eigen);
    zoek();
    SweAanroepRegistratie::ZetOpname(nullptr);
    Aanroepen gesorteerd = eigen;
    std::stable_sort(gesorteerd.begin(), gesorteerd.end(), [](const auto& a, const auto& b) {
        return std::tuple(a.Jd, a.Lichaam, a.Vlaggen) < std::tuple(b.Jd, b.Lichaam, b.Vlaggen);
    });
    const bool kaal =
        werkers == 1 && std::any_of(eigen.begin(), eigen.end(), [](const auto& a) { return a.Lichaam >= 0; });
    if (kaal) {
        swe_set_ephe_path(const_cast<char*>(bench::EphemerisPad()));
        SwissEphInstantie::VergeetDraadToestand();
        if (siderischeModus >= 0) swe_set_sid_mode(siderischeModus, 0, 0);
        KaleLus(eigen); // opens this thread's files
        KaleLus(gesorteerd);
    }

    const std::int64_t bestanden = bench::EphemerisBestandsOpeningen();
    const long paden = SwissEphInstantie::PadWisselingenTotaal();
    const std::int64_t aanroepenVoor = SweAanroepRegistratie::Aantal();
    std::int64_t gebeurtenissen = 0;
    std::vector<double> zoekTijden;
    std::vector<double> cpuTijden;
    std::vector<double> kaleTijden;
    std::vector<double> gesorteerdeTijden;
    std::vector<double> kaleVerhoudingen;
    std::vector<double> gesorteerdeVerhoudingen;
    for (auto _ : state) {
        const bool eigenEerst = zoekTijden.size() % 2 == 0;
        double kaalTijd = 0.0;
        double gesorteerdTijd = 0.0;
        if (kaal) (eigenEerst ? kaalTijd : gesorteerdTijd) = KaleLus(eigenEerst ? eigen : gesorteerd);
        const double cpuVoor = ProcesCpuSeconden();
        const auto begin = Klok::now();
        gebeurtenissen += zoek();
        const double tijd = std::chrono::duration<double>(Klok::now() - begin).count();
        cpuTijden.push_back(ProcesCpuSeconden() - cpuVoor);
        zoekTijden.push_back(tijd);
        state.SetIterationTime(tijd);
        if (kaal) {
            (eigenEerst ? gesorteerdTijd : kaalTijd) = KaleLus(eigenEerst ? gesorteerd : eigen);
            kaleTijden.push_back(kaalTijd);
            gesorteerdeTijden.push_back(gesorteerdTijd);
            kaleVerhoudingen.push_back(tijd / kaalTijd);
            gesorteerdeVerhoudingen.push_back(tijd / gesorteerdTijd);
        }
    }
    const double n = static_cast<double>(state.iterations());
    const double perZoektocht = static_cast<double>(SweAanroepRegistratie::Aantal() - aanroepenVoor) / n;
    state.counters["gebeurtenissen"] = static_cast<double>(gebeurtenissen) / n;
    state.counters["aanroepen_per_zoektocht"] = perZoektocht;
    state.counters["aanroepen_per_gebeurtenis"] =
        gebeurtenissen > 0 ? perZoektocht * n / static_cast<double>(gebeurtenissen) : 0.0;
    state.counters["ms_mediaan"] = Mediaan(zoekTijden) * 1000.0;
    if (kaal) {
        state.counters["kaal_ms_mediaan"] = Mediaan(kaleTijden) * 1000.0;
        state.counters["kaal_gesorteerd_ms_mediaan"] = Mediaan(gesorteerdeTijden) * 1000.0;
        state.counters["verhouding_kale_lus"] = Mediaan(kaleVerhoudingen);
        state.counters["verhouding_gesorteerde_lus"] = Mediaan(gesorteerdeVerhoudingen);
        state.counters["cpu_ms_mediaan"] = Mediaan(cpuTijden) * 1000.0;
    }
    state.counters["se1_openingen_per_zoektocht"] =
        static_cast<double>(bench::EphemerisBestandsOpeningen() - bestanden) / n;
    state.counters["padzettingen_per_zoektocht"] =
        static_cast<double>(SwissEphInstantie::PadWisselingenTotaal() - paden) / n;
}

// As MeetHier; with one worker on a search worker of its own, where the search runs its
// tasks too, so the search and its bare loops share one thread.
void Meet(benchmark::State& state, int werkers, const std::function<std::int64_t()>& zoek, int siderischeModus = -1)
{
    if (werkers != 1) return MeetHier(state, werkers, zoek, siderischeModus);
    ZoekWerkers draad(1);
    draad.VoerUit(1, [&](std::size_t) { MeetHier(state, werkers, zoek, siderischeModus); });
}

// Args: years, workers, sidereal (0 or 1).
void BM_Zoeken_Transits(benchmark::State& state)
{
    const int jaren = static_cast<int>(state.range(0));
    const int werkers = static_cast<int>(state.range(1));
    const bool siderisch = state.range(2) != 0;
    const ZodiacSystem zodiac = siderisch ? ZodiacSystem::Siderisch : ZodiacSystem::Tropisch;
    const std::vector<PuntPositie> radix =
        Service().CalculatePositions(Geboorte(), TienPlaneten(), zodiac, Ayanamsa::Lahiri);
    Meet(
        state, werkers,
        [&] {
            return static_cast<std::int64_t>(Service()
                                                 .CalculateTransits(radix, TienPlaneten(), Utc(2024, 1, 1),
                                                                    Utc(2024 + jaren, 1, 1), VijfAspecten(), {},
                                                                    nullptr, werkers, zodiac, Ayanamsa::Lahiri)
                                                 .size());
        },
        siderisch ? SE_SIDM_LAHIRI : -1);
}
BENCHMARK(BM_Zoeken_Transits)
    ->Args({1, 1, 0})
    ->Args({1, 8, 0})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->UseManualTime();
BENCHMARK(BM_Zoeken_Transits)->Args({10, 1, 0})->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
// A century, to see that the cost grows with the period and no faster.
BENCHMARK(BM_Zoeken_Transits)->Args({100, 1, 0})->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Args: workers. The ten planets among themselves over one year.
void BM_Zoeken_Mundaan(benchmark::State& state)
{
    const int werkers = static_cast<int>(state.range(0));
    Meet(state, werkers, [&] {
        return static_cast<std::int64_t>(Service()
                                             .CalculateMundaneAspecten(TienPlaneten(), Utc(2024, 1, 1), Utc(2025, 1, 1),
                                                                       VijfAspecten(), {}, nullptr, werkers)
                                             .size());
    });
}
BENCHMARK(BM_Zoeken_Mundaan)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// The course of every aspect a horary chart asks about: the seven planets and Chiron in
// pairs with the five major angles, from the moment of a chart (2024-08-26 06:00 UT), each
// to its first change of sign; always on one worker. Events: the aspects that become exact.
void BM_Zoeken_AspectVerlopen(benchmark::State& state)
{
    const std::vector<AstroPoint> lichamen = {AstroPoint::Zon,      AstroPoint::Maan,  AstroPoint::Mercurius,
                                              AstroPoint::Venus,    AstroPoint::Mars,  AstroPoint::Jupiter,
                                              AstroPoint::Saturnus, AstroPoint::Chiron};
    const DateTimeOffset van = Utc(2024, 8, 26, 6);
    const auto posities = Service().CalculatePositions(van, lichamen);
    std::vector<AspectVerloopVraag> vragen;
    for (std::size_t i = 0; i < posities.size(); ++i)
        for (std::size_t j = i + 1; j < posities.size(); ++j)
            for (const double hoek : {0.0, 60.0, 90.0, 120.0, 180.0})
                vragen.push_back(
                    {posities[i].Punt, posities[j].Punt, hoek, posities[i].Longitude, posities[j].Longitude});
    Meet(state, 1, [&] {
        const auto verlopen = Service().BerekenAspectVerlopen(vragen, van, van + TimeSpan::FromDays(1461));
        return static_cast<std::int64_t>(std::count_if(verlopen.begin(), verlopen.end(),
                                                       [](const AspectVerloop& v) { return v.Exact.has_value(); }));
    });
}
BENCHMARK(BM_Zoeken_AspectVerlopen)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// Args: workers. The ten planets over ten years.
void BM_Zoeken_Staties(benchmark::State& state)
{
    const int werkers = static_cast<int>(state.range(0));
    Meet(state, werkers, [&] {
        return static_cast<std::int64_t>(
            Service().CalculateStations(TienPlaneten(), Utc(2020, 1, 1), Utc(2030, 1, 1), {}, nullptr, werkers).size());
    });
}
BENCHMARK(BM_Zoeken_Staties)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// Args: workers, sidereal. The ten planets over ten years.
void BM_Zoeken_Ingressen(benchmark::State& state)
{
    const int werkers = static_cast<int>(state.range(0));
    const bool siderisch = state.range(1) != 0;
    const ZodiacSystem zodiac = siderisch ? ZodiacSystem::Siderisch : ZodiacSystem::Tropisch;
    Meet(
        state, werkers,
        [&] {
            return static_cast<std::int64_t>(Service()
                                                 .CalculateIngressen(TienPlaneten(), Utc(2020, 1, 1), Utc(2030, 1, 1),
                                                                     {}, nullptr, werkers, zodiac, Ayanamsa::Lahiri)
                                                 .size());
        },
        siderisch ? SE_SIDM_LAHIRI : -1);
}
BENCHMARK(BM_Zoeken_Ingressen)
    ->Args({1, 0})
    ->Args({8, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();

// Args: workers. The ten planets through the Placidus houses of the natal chart in
// Amsterdam over one year.
void BM_Zoeken_HuisIngressen(benchmark::State& state)
{
    const int werkers = static_cast<int>(state.range(0));
    const HuizenResultaat huizen = Service().CalculateHouses(
        Geboorte(), GeoLocation{52.37, 4.89, 0.0, std::string("Amsterdam")}, HouseSystem::Placidus);
    const std::vector<HuisCusp> cusps = huizen.Huizen.Vector();
    Meet(state, werkers, [&] {
        return static_cast<std::int64_t>(
            Service()
                .CalculateHuisIngressen(TienPlaneten(), cusps, Utc(2024, 1, 1), Utc(2025, 1, 1), {}, nullptr, werkers)
                .size());
    });
}
BENCHMARK(BM_Zoeken_HuisIngressen)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(30)->UseManualTime();

// Ten years of quarter phases (one worker by nature).
void BM_Zoeken_MaanFasen(benchmark::State& state)
{
    Meet(state, 1, [&] {
        return static_cast<std::int64_t>(Service().CalculateMaanFasen(Utc(2020, 1, 1), Utc(2030, 1, 1)).size());
    });
}
BENCHMARK(BM_Zoeken_MaanFasen)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

// A short search, where starting workers and opening their files weigh most: the sign
// ingresses of the ten planets in one month.
void BM_Zoeken_IngressenEenMaand(benchmark::State& state)
{
    const int werkers = static_cast<int>(state.range(0));
    Meet(state, werkers, [&] {
        return static_cast<std::int64_t>(
            Service()
                .CalculateIngressen(TienPlaneten(), Utc(2024, 3, 1), Utc(2024, 4, 1), {}, nullptr, werkers)
                .size());
    });
}
BENCHMARK(BM_Zoeken_IngressenEenMaand)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseManualTime();

// Returns found by the scan (no crossing function for these bodies): Mars, and Jupiter
// and Saturn with their adaptive step, each to a longitude it reaches within a year.
void BM_Zoeken_ReturnsScan(benchmark::State& state)
{
    Meet(state, 1, [&] {
        std::int64_t n = 0;
        n += Service().FindReturn(AstroPoint::Mars, 100.0, Utc(2024, 1, 1)).has_value();
        n += Service().FindReturn(AstroPoint::Jupiter, 70.0, Utc(2024, 1, 1)).has_value();
        n += Service().FindReturn(AstroPoint::Saturnus, 345.0, Utc(2024, 1, 1)).has_value();
        return n;
    });
}
BENCHMARK(BM_Zoeken_ReturnsScan)->Unit(benchmark::kMicrosecond)->UseManualTime();

// A solar return through the library's crossing function.
void BM_Zoeken_SolarReturn(benchmark::State& state)
{
    const double zon =
        Service().CalculatePositions(Geboorte(), std::vector<AstroPoint>{AstroPoint::Zon}).front().Longitude;
    int jaar = 0;
    Meet(state, 1, [&] {
        return static_cast<std::int64_t>(
            Service().FindReturn(AstroPoint::Zon, zon, Geboorte().AddYears(1 + jaar++ % 50)).has_value());
    });
}
BENCHMARK(BM_Zoeken_SolarReturn)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace
} // namespace vdv
