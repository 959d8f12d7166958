// A full chart through the services against the bare Swiss Ephemeris calls it needs.
//
// The chart: the 40 standard points with their provenance, Placidus houses with the
// cusp speeds, the angles, lots and south nodes, the aspects among all of them, and 15
// fixed stars. The bare calls: one swe_calc_ut per body of those points, the three
// swe_houses_ex2 calls of the houses and their speeds, and one swe_fixstar2_ut per star,
// on the same moments.
//
//   build/<preset>/bench/vdv_bench --benchmark_filter=Kaart
//
// BM_KaartVerhouding runs both in one loop and reports "verhouding" (service time over
// bare time; the target is at most 1.3) and both rates, and "verhouding_met_bestanden":
// the service's time over bare calls for only the bodies that have a file (the bodies
// without one, Nessus, Lilith and Eros in the Debian data, fail once per service and are
// not asked again; the target is at most 1.1). BM_KaartViaService and BM_KaartKaal report
// charts per second over 1 to 8 threads. With the asteroid files on the path
// (VDV_BENCH_EPHE, see support/EphemerisPad.h) Hygiea, Haumea, Eris and Makemake compute.
#include "core/calculation/PointCatalog.h"
#include "core/settings/VasteSterInstelling.h"
#include "core/values/GeoLocation.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"
#include "support/EphemerisPad.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <swephexp.h>
#include <vector>

namespace vdv {
namespace {

const std::vector<VasteSterInstelling>& Sterren()
{
    static const std::vector<VasteSterInstelling> s = [] {
        std::vector<VasteSterInstelling> v;
        for (const char* naam : {"Aldebaran", "Regulus", "Antares", "Fomalhaut", "Spica", "Sirius", "Algol", "Arcturus",
                                 "Vega", "Betelgeuse", "Rigel", "Capella", "Procyon", "Pollux", "Deneb"})
            v.emplace_back(naam, naam, true);
        return v;
    }();
    return s;
}

const GeoLocation& Amsterdam()
{
    static const GeoLocation g{52.3676, 4.9041, 0.0, std::string("Amsterdam")};
    return g;
}

// The bodies the standard points need: their own and those of the opposite pairs'
// bases (already among them), with the asteroid offset.
const std::vector<int>& Lichamen()
{
    static const std::vector<int> l = [] {
        std::vector<int> v;
        for (AstroPoint p : PointCatalog::StandaardPunten()) {
            const auto it = PointCatalog::EphemerisIds().find(p);
            if (it != PointCatalog::EphemerisIds().end()) v.push_back(it->second);
        }
        return v;
    }();
    return l;
}

// Those of them the library computes from the files here.
const std::vector<int>& LichamenMetBestand()
{
    static const std::vector<int> l = [] {
        swe_set_ephe_path(const_cast<char*>(bench::EphemerisPad()));
        SwissEphInstantie::VergeetDraadToestand();
        std::vector<int> v;
        double xx[6];
        char fout[AS_MAXCH];
        for (int lichaam : Lichamen())
            if (swe_calc_ut(2451545.0, lichaam, SEFLG_SWIEPH | SEFLG_SPEED, xx, fout) >= 0) v.push_back(lichaam);
        return v;
    }();
    return l;
}

DateTimeOffset MomentNummer(std::int64_t i)
{
    // 1950 onwards in steps of 0.37 days, so the library's caches do not answer every call.
    return DateTimeOffset(1950, 1, 1, 0, 0, 0, TimeSpan::Zero()).AddTicks(i * 37 * TimeSpan::TicksPerDay / 100);
}

struct Kaart {
    PositieBerekeningResultaat Posities;
    HuizenResultaat Huizen;
    std::vector<PuntPositie> Hoekpunten;
    std::vector<Aspect> Aspecten;
    std::vector<VasteSterPositie> Sterren;
};

Kaart BerekenKaart(EphemerisService& service, AspectEngine& engine, const DateTimeOffset& moment)
{
    static const AspectConfiguration configuratie;
    Kaart k;
    k.Posities = service.BerekenPositiesMetHerkomst(moment, PointCatalog::StandaardPunten());
    k.Huizen = service.CalculateHouses(moment, Amsterdam(), HouseSystem::Placidus);
    k.Hoekpunten = service.BerekenHoekpuntenEnArabischeDelen(k.Huizen.Asc, k.Huizen.Mc, k.Huizen.Vertex,
                                                             k.Huizen.EastPoint, k.Posities.Posities.Vector(),
                                                             KaartHorizon{Amsterdam().Latitude, k.Huizen.Armc});
    std::vector<PuntPositie> alles = k.Posities.Posities.Vector();
    alles.insert(alles.end(), k.Hoekpunten.begin(), k.Hoekpunten.end());
    k.Aspecten = engine.CalculateAspects(alles, k.Huizen.Huizen.Vector(), k.Huizen.Asc, k.Huizen.Mc, configuratie);
    k.Sterren = service.BerekenVasteSterren(moment, Sterren());
    return k;
}

// The library calls of that chart and nothing else; `lichamen` the bodies asked.
double KaleAanroepen(const DateTimeOffset& moment, const std::vector<int>& lichamen = Lichamen())
{
    const double jd = static_cast<double>(moment.ToUnixTimeMilliseconds()) / 86400000.0 + 2440587.5;
    double xx[6];
    char fout[AS_MAXCH];
    double som = 0.0;
    for (int lichaam : lichamen) {
        if (swe_calc_ut(jd, lichaam, SEFLG_SWIEPH | SEFLG_SPEED, xx, fout) >= 0) som += xx[0];
    }
    double cusps[13];
    double hoeken[10];
    for (double dag : {jd, jd - 1.0 / 86400.0, jd + 1.0 / 86400.0}) {
        swe_houses_ex2(dag, 0, Amsterdam().Latitude, Amsterdam().Longitude, 'P', cusps, hoeken, nullptr, nullptr, fout);
        som += cusps[1];
    }
    for (const VasteSterInstelling& s : Sterren()) {
        char ster[AS_MAXCH] = {};
        std::strncpy(ster, s.SwissEphNaam.c_str(), AS_MAXCH - 1);
        if (swe_fixstar2_ut(ster, jd, SEFLG_SWIEPH | SEFLG_SPEED, xx, fout) >= 0) som += xx[0];
    }
    return som;
}

EphemerisService& Service()
{
    static EphemerisService service(bench::EphemerisPad());
    return service;
}

void BM_KaartVerhouding(benchmark::State& state)
{
    AspectEngine engine;
    swe_set_ephe_path(const_cast<char*>(bench::EphemerisPad()));
    SwissEphInstantie::VergeetDraadToestand();
    using Klok = std::chrono::steady_clock;
    Klok::duration viaService{};
    Klok::duration kaal{};
    Klok::duration kaalMetBestanden{};
    const std::vector<int>& metBestand = LichamenMetBestand();
    std::int64_t i = 0;
    for (auto _ : state) {
        // Each side gets moments of its own: the library keeps the last result per body,
        // so a second computation at the same moment would be answered from that.
        const DateTimeOffset moment = MomentNummer(3 * i);
        const DateTimeOffset kaalMoment = MomentNummer(3 * i + 1);
        const DateTimeOffset metBestandMoment = MomentNummer(3 * i + 2);
        ++i;
        const auto t0 = Klok::now();
        benchmark::DoNotOptimize(BerekenKaart(Service(), engine, moment));
        const auto t1 = Klok::now();
        // The service left the thread on the same path, so the bare calls need no reset.
        benchmark::DoNotOptimize(KaleAanroepen(kaalMoment));
        const auto t2 = Klok::now();
        benchmark::DoNotOptimize(KaleAanroepen(metBestandMoment, metBestand));
        const auto t3 = Klok::now();
        viaService += t1 - t0;
        kaal += t2 - t1;
        kaalMetBestanden += t3 - t2;
    }
    const double s = std::chrono::duration<double>(viaService).count();
    const double k = std::chrono::duration<double>(kaal).count();
    state.counters["verhouding"] = s / k;
    state.counters["verhouding_met_bestanden"] = s / std::chrono::duration<double>(kaalMetBestanden).count();
    state.counters["kaarten_per_s"] = static_cast<double>(state.iterations()) / s;
    state.counters["kaal_per_s"] = static_cast<double>(state.iterations()) / k;
}
BENCHMARK(BM_KaartVerhouding)->Unit(benchmark::kMicrosecond);

void BM_KaartViaService(benchmark::State& state)
{
    AspectEngine engine;
    std::int64_t i = state.thread_index() * 1'000'000;
    for (auto _ : state) benchmark::DoNotOptimize(BerekenKaart(Service(), engine, MomentNummer(i++)));
    state.counters["kaarten_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KaartViaService)->ThreadRange(1, 8)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_KaartKaal(benchmark::State& state)
{
    swe_set_ephe_path(const_cast<char*>(bench::EphemerisPad()));
    SwissEphInstantie::VergeetDraadToestand();
    std::int64_t i = state.thread_index() * 1'000'000;
    for (auto _ : state) benchmark::DoNotOptimize(KaleAanroepen(MomentNummer(i++)));
    state.counters["kaarten_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KaartKaal)->ThreadRange(1, 8)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vdv
