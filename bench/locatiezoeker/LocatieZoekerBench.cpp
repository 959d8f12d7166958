// The return-location finders over the places database, as the finder screens run them:
//
//   build/<preset>/bench/vdv_bench --benchmark_filter=LocatieZoeker
//
// - BM_LocatieZoekerSolaarAllePlaatsen: the solar finder over every place (no population
//   threshold), on one thread. Reported beside the time: the places judged, the service
//   calls per member (each CalculateHouses makes three swe_houses_ex2 calls: the houses and
//   the two steps of their speeds) and the library's position calls (swe_calc_ut).
// - BM_LocatieZoekerVerdeeld/<soort>/<werkers>: the solar (0) and the lunar (1) finder at the
//   screens' default (places of 30,000 inhabitants and more; the lunar one judges them for
//   each of the year's returns) on one thread and on as many threads as the machine has,
//   spread as the screens spread them (PlaatsVerdeler over a pool of threads). The counter
//   "verhouding" of the run on all threads is the time of one thread divided by its own,
//   both medians of this process.
#include "infrastructure/places/PlacesDatabase.h"
#include "infrastructure/places/PlacesGeoService.h"
#include "klassiek/TellendeEfemeride.h"
#include "places/GeonamesBouwPad.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SweAanroep.h"
#include "services/locatiezoeker/LocatieEvaluatoren.h"
#include "support/EphemerisPad.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace vdv {
namespace {

Radix Kaart()
{
    Radix radix;
    radix.GeboorteTijdUtc = DateTimeOffset(1987, 6, 14, 7, 30, 0, TimeSpan::Zero());
    radix.Latitude = 52.37;
    radix.Longitude = 4.89;
    return radix;
}

void BM_LocatieZoekerSolaarAllePlaatsen(benchmark::State& state)
{
    if (!std::filesystem::exists(VDV_GEONAMES_BOUWPAD)) {
        state.SkipWithError("geonames.db is not built");
        return;
    }
    auto geo = std::make_shared<PlacesGeoService>(PlacesDatabase::OpenBestand(VDV_GEONAMES_BOUWPAD));
    auto teller = std::make_shared<bench::TellendeEfemeride>(std::make_shared<EphemerisService>(bench::EphemerisPad()));
    const SolaarLocatieEvaluator evaluator(teller, geo, nullptr);

    LocatieZoekVerloop verloop;
    std::int64_t posities = 0;
    for (auto _ : state) {
        teller->Wis();
        const auto voor = SweAanroepRegistratie::Aantal();
        std::stop_source stop;
        BesteLocaties beste(25);
        int gemeld = 0;
        verloop = evaluator.Zoek(
            Kaart(), 2026, SolaarThema::Carriere, HouseSystem::Placidus, 0, [&](int, int) { ++gemeld; },
            [&](const LocatieScore& s) { beste.Voeg(s); }, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0,
            stop.get_token());
        posities = SweAanroepRegistratie::Aantal() - voor;
        benchmark::DoNotOptimize(gemeld);
        benchmark::DoNotOptimize(beste.Scores().data());
    }
    state.counters["plaatsen"] = verloop.Verwerkt;
    for (const auto& [lid, n] : teller->Aanroepen()) state.counters[lid] = static_cast<double>(n);
    state.counters["swe_calc_ut"] = static_cast<double>(posities);
}
BENCHMARK(BM_LocatieZoekerSolaarAllePlaatsen)->Unit(benchmark::kMillisecond)->Iterations(2);

// A pool of long-lived threads, as the program's worker pool is: work handed to it waits in
// a queue for a free thread.
class DradenPool {
public:
    explicit DradenPool(unsigned aantal)
    {
        for (unsigned i = 0; i < aantal; ++i)
            draden_.emplace_back([this](std::stop_token stop) {
                for (;;) {
                    std::function<void()> werk;
                    {
                        std::unique_lock slot(slot_);
                        wacht_.wait(slot, stop, [this] { return !rij_.empty(); });
                        if (rij_.empty()) return;
                        werk = std::move(rij_.front());
                        rij_.pop_front();
                    }
                    werk();
                }
            });
    }
    void Voer(std::function<void()> werk)
    {
        {
            const std::lock_guard slot(slot_);
            rij_.push_back(std::move(werk));
        }
        wacht_.notify_one();
    }

private:
    std::mutex slot_;
    std::condition_variable_any wacht_;
    std::deque<std::function<void()>> rij_;
    std::vector<std::jthread> draden_;
};

// The bound of the wait for one search: far beyond any search measured here.
constexpr std::chrono::seconds WachtGrens{600};

unsigned AlleWerkers()
{
    return std::max(1U, std::thread::hardware_concurrency());
}

// The median seconds of the one-thread run of each finder, for the ratio of the run on all.
std::map<int, double>& EenWerkerTijd()
{
    static std::map<int, double> tijden;
    return tijden;
}

void BM_LocatieZoekerVerdeeld(benchmark::State& state)
{
    if (!std::filesystem::exists(VDV_GEONAMES_BOUWPAD)) {
        state.SkipWithError("geonames.db is not built");
        return;
    }
    const bool lunaar = state.range(0) == 1;
    const int werkers = state.range(1) == 0 ? static_cast<int>(AlleWerkers()) : static_cast<int>(state.range(1));
    // The search itself runs on one of the pool's threads, as the screen's does.
    DradenPool pool(static_cast<unsigned>(werkers));
    const PlaatsVerdeler verdeler([&pool](std::function<void()> werk) { pool.Voer(std::move(werk)); }, werkers);
    auto geo = std::make_shared<PlacesGeoService>(PlacesDatabase::OpenBestand(VDV_GEONAMES_BOUWPAD));
    auto efemeride = std::make_shared<EphemerisService>(bench::EphemerisPad());
    const SolaarLocatieEvaluator solaar(efemeride, geo, nullptr, verdeler);
    const LunaarLocatieEvaluator lunair(efemeride, geo, nullptr, verdeler);

    int plaatsen = 0, returns = 0;
    std::vector<double> tijden;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The search answers a stop between places; if it has not ended within the bound it
        // is stopped, the wait for that is bounded too, and the benchmark fails saying so.
        std::mutex klaarSlot;
        std::condition_variable klaarWacht;
        bool klaar = false;
        std::exception_ptr fout;
        std::stop_source stop;
        pool.Voer([&] {
            try {
                if (lunaar) {
                    int laatste = 0;
                    const auto v = lunair.ZoekJaar(
                        Kaart(), 2026, SolaarThema::Geen, HouseSystem::Placidus, 30000, 10,
                        [&](int, int, int, int totaal) { laatste = totaal; }, [](const LunaarReturnResultaat&) {},
                        ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, stop.get_token());
                    plaatsen = laatste;
                    returns = v.AantalReturns;
                } else {
                    BesteLocaties beste(500);
                    const auto v = solaar.Zoek(
                        Kaart(), 2026, SolaarThema::Geen, HouseSystem::Placidus, 30000, [](int, int) {},
                        [&](const LocatieScore& s) { beste.Voeg(s); }, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0,
                        stop.get_token());
                    plaatsen = v.Verwerkt;
                    returns = 1;
                }
            } catch (...) {
                fout = std::current_exception();
            }
            const std::lock_guard slot(klaarSlot);
            klaar = true;
            klaarWacht.notify_one();
        });
        std::unique_lock slot(klaarSlot);
        if (!klaarWacht.wait_for(slot, WachtGrens, [&] { return klaar; })) {
            stop.request_stop();
            if (!klaarWacht.wait_for(slot, WachtGrens, [&] { return klaar; })) {
                // The search ignores the stop: it still uses this frame, so the program cannot go on.
                std::fprintf(stderr, "LocatieZoekerVerdeeld: de zoektocht stopt niet binnen %lld s na een stop\n",
                             static_cast<long long>(WachtGrens.count()));
                std::abort();
            }
            const std::string tekst =
                "de zoektocht niet binnen " + std::to_string(WachtGrens.count()) + " s klaar (gestopt)";
            state.SkipWithError(tekst.c_str());
            break;
        }
        if (fout) {
            state.SkipWithError("de zoektocht mislukte");
            break;
        }
        tijden.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(tijden.begin(), tijden.end());
    const double mediaan = tijden.empty() ? 0.0 : tijden[tijden.size() / 2];
    state.counters["plaatsen"] = plaatsen;
    state.counters["returns"] = returns;
    state.counters["werkers"] = werkers;
    if (werkers == 1) {
        EenWerkerTijd()[lunaar ? 1 : 0] = mediaan;
    } else if (const auto it = EenWerkerTijd().find(lunaar ? 1 : 0); it != EenWerkerTijd().end() && mediaan > 0) {
        state.counters["verhouding"] = it->second / mediaan;
    }
}
BENCHMARK(BM_LocatieZoekerVerdeeld)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->ArgNames({"lunaar", "werkers"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
} // namespace vdv
