// Place search on the full geonames.db that the build makes from the pinned GeoNames data.
//
//   build/<preset>/bench/vdv_bench --benchmark_filter=Places
//
// Each search benchmark runs the whole query table once per iteration and reports the
// median and the 99th percentile of the single calls in milliseconds ("p50_ms",
// "p99_ms"). Targets: prefix search p50 under 2 ms, fuzzy search p50 under 10 ms, opening
// with the digest check under 300 ms.
#include "infrastructure/places/GeoServiceRegistratie.h"
#include "infrastructure/places/PlacesDatabase.h"
#include "infrastructure/places/PlacesGeoService.h"
#include "places/GeonamesBouwPad.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {
namespace {

// What people type into a birth-place box: short and long, with and without accents,
// with apostrophes, exonyms, districts, and a few that find nothing.
constexpr std::string_view Zoekvragen[] = {
    "Amsterdam",
    "Ams",
    "Ro",
    "Rotterdam",
    "Utrecht",
    "'s-Hertogenbosch",
    "’s-Gravenhage",
    "Den Haag",
    "Zürich",
    "São Paulo",
    "München",
    "Köln",
    "Keulen",
    "Cologne",
    "New York",
    "Saint-Étienne",
    "Frankfurt am Main",
    "Sint-Genesius-Rode",
    "Straße",
    "Los Angeles",
    "Ho Chi Minh",
    "Bruxelles",
    "Antwerpen",
    "Reykjavík",
    "Kraków",
    "Ouagadougou",
    "L'Aquila",
    "Valkenburg aan de Geul",
    "Springfield",
    "xyzzy nergens",
};

std::unique_ptr<PlacesDatabase>& Database()
{
    static std::unique_ptr<PlacesDatabase> db = [] {
        std::unique_ptr<PlacesDatabase> d;
        if (std::filesystem::exists(VDV_GEONAMES_BOUWPAD)) d = PlacesDatabase::OpenBestand(VDV_GEONAMES_BOUWPAD);
        return d;
    }();
    return db;
}

template <class Zoek> void MeetTabel(benchmark::State& state, Zoek zoek)
{
    if (!Database()) {
        state.SkipWithError("geonames.db is not built");
        return;
    }
    std::vector<double> ms;
    std::size_t gevonden = 0;
    for (auto _ : state) {
        for (auto vraag : Zoekvragen) {
            const auto begin = std::chrono::steady_clock::now();
            gevonden += zoek(vraag);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    const auto kwantiel = [&](double q) {
        return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))];
    };
    state.counters["p50_ms"] = kwantiel(0.50);
    state.counters["p99_ms"] = kwantiel(0.99);
    state.counters["plaatsen"] = static_cast<double>(gevonden) / static_cast<double>(state.iterations());
}

void BM_PlacesSearchPrefix(benchmark::State& state)
{
    MeetTabel(state, [](std::string_view v) { return Database()->SearchPrefix(v, std::nullopt, 10).size(); });
}
BENCHMARK(BM_PlacesSearchPrefix)->Unit(benchmark::kMillisecond);

// Texts that hold LIKE's wildcards or its escape character, which are searched for as
// plain characters, and one pasted text far beyond any place name.
void BM_PlacesSearchPrefixJokers(benchmark::State& state)
{
    if (!Database()) {
        state.SkipWithError("geonames.db is not built");
        return;
    }
    static const std::string lang(30000, '%');
    const std::string_view vragen[] = {"a_b", "Ams%", "100%", "C\\D", "_", "%", "Saint_", lang};
    std::vector<double> ms;
    for (auto _ : state) {
        for (auto vraag : vragen) {
            const auto begin = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Database()->SearchPrefix(vraag, std::nullopt, 10));
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_PlacesSearchPrefixJokers)->Unit(benchmark::kMillisecond);

void BM_PlacesSearchFuzzy(benchmark::State& state)
{
    MeetTabel(state, [](std::string_view v) { return Database()->SearchFuzzy(v, std::nullopt, 10).size(); });
}
BENCHMARK(BM_PlacesSearchFuzzy)->Unit(benchmark::kMillisecond);

// The search box's whole call: fuzzy search widened with the exonym table.
void BM_PlacesGeoServiceSearch(benchmark::State& state)
{
    if (!std::filesystem::exists(VDV_GEONAMES_BOUWPAD)) {
        state.SkipWithError("geonames.db is not built");
        return;
    }
    PlacesGeoService service(PlacesDatabase::OpenBestand(VDV_GEONAMES_BOUWPAD));
    MeetTabel(state, [&](std::string_view v) { return service.Search(v, 10).size(); });
}
BENCHMARK(BM_PlacesGeoServiceSearch)->Unit(benchmark::kMillisecond);

void BM_PlacesFindNearest(benchmark::State& state)
{
    if (!Database()) {
        state.SkipWithError("geonames.db is not built");
        return;
    }
    const double punten[][2] = {{52.37, 4.89}, {-18.1, 179.9}, {64.1, -21.9}, {0.0, 0.0}, {89.9, 10.0}};
    for (auto _ : state)
        for (const auto& p : punten) benchmark::DoNotOptimize(Database()->FindNearest(p[0], p[1], 0.5));
}
BENCHMARK(BM_PlacesFindNearest)->Unit(benchmark::kMicrosecond);

// Opening as the application does: the digest over the whole file, then the checks.
void BM_PlacesOpenMetDigest(benchmark::State& state)
{
    const auto digest = GeoServiceRegistratie::VerwachteSha256();
    if (!std::filesystem::exists(VDV_GEONAMES_BOUWPAD) || !digest) {
        state.SkipWithError("geonames.db is not built or has no recorded digest");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(PlacesDatabase::OpenBestand(VDV_GEONAMES_BOUWPAD, digest));
}
BENCHMARK(BM_PlacesOpenMetDigest)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
