// Loading the whole person list with its charts, as the side bar does at start-up:
// 10,000 and 100,000 persons with 3 charts each, every chart carrying cached positions
// (40 points) and cusps (12), through PersonRepository::GetAll. Besides the time (and the
// CPU time of the whole process, as the list is read on several threads) it reports
// "piek_mib": how far the resident memory of a freshly started process rose at most while it
// opened the database and loaded the list once (support/VersePiek.h). The list
// leaves the cached cells in the table; PersonenKaartCache is what reading them costs
// when a listed chart is asked for them (as opening it does). PersonenNamen100000 reads the
// 100,000 persons without their charts, as the side bar's list does.
//
//   build/<preset>/bench/vdv_bench --benchmark_filter=PersonenGetAll
#include "core/interfaces/IPlatformService.h"
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteConnectionFactory.h"
#include "infrastructure/database/SqliteVerbinding.h"
#include "infrastructure/repositories/PersonRepository.h"
#include "infrastructure/repositories/RadixMapper.h"
#include "support/VersePiek.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vdv {
namespace {

namespace fs = std::filesystem;

class BenchPlatform final : public IPlatformService {
public:
    explicit BenchPlatform(std::string map) : map_(std::move(map)) {}
    std::string GetUserDataPath() override { return map_; }
    std::string GetLokaleDataPath() override { return map_; }
    std::string GetUserDocumentsPath() override { return map_; }
    std::string GetDatabasePath() override { return map_ + "/vededuvezi.db"; }
    std::string GetBackupsPath() override { return map_ + "/backups"; }
    bool IsPathOnCloudSync(std::string_view) override { return false; }
    std::string GetResourcesPath() override { return map_; }
    std::optional<std::string> PickFile(std::string_view, const std::vector<std::string>&) override { return {}; }
    std::optional<std::string> PickFolder(std::string_view) override { return {}; }
    std::optional<std::string> PickSaveFile(std::string_view, std::string_view,
                                            const std::vector<std::string>&) override
    {
        return {};
    }
    std::string GetUserPreferredUiLanguage() override { return "nl"; }

private:
    std::string map_;
};

struct Database {
    std::string map;
    std::shared_ptr<SqliteConnectionFactory> factory;
    int personen;

    Database(int aantal, bool metCache) : personen(aantal)
    {
        std::string sjabloon = (fs::temp_directory_path() / "vdv-bench-XXXXXX").string();
        if (::mkdtemp(sjabloon.data()) == nullptr) std::abort();
        map = sjabloon;
        factory = std::make_shared<SqliteConnectionFactory>(std::make_shared<BenchPlatform>(map));
        SchemaInitializer schema(factory);
        schema.CreateSchemaIfMissing();
        schema.PasWalToePersistent();

        std::vector<PuntPositie> posities;
        for (int i = 0; i < 40; ++i) {
            posities.push_back({.Punt = static_cast<AstroPoint>(i < 10 ? i : 100 + i % 4),
                                .Longitude = 12.345678901 * i,
                                .Latitude = -1.23456789,
                                .Distance = 1.0123456789,
                                .Speed = 0.98765432});
        }
        std::vector<HuisCusp> huizen;
        for (int h = 1; h <= 12; ++h) huizen.push_back({.Huis = h, .Longitude = 30.123456789 * h});
        const auto posJson = *RadixMapper::SerializePosities(Lijst<PuntPositie>(posities));
        const auto huisJson = *RadixMapper::SerializeHuizen(Lijst<HuisCusp>(huizen));

        auto c = SqliteVerbinding::OpenDirect(factory->Open(true)->Pad(), SqliteVerbinding::Modus::LezenSchrijven);
        c->Exec("BEGIN");
        for (int i = 1; i <= aantal; ++i) {
            SqliteOpdracht p(*c, "INSERT INTO Personen (Id, Voornaam, Achternaam, AangemaaktOp) VALUES ($Id, $V, $A, "
                                 "'2024-01-01T10:00:00.0000000Z')");
            p.Param("$Id", i);
            p.Param("$V", "Voornaam" + std::to_string(i));
            p.Param("$A", "Achternaam" + std::to_string(i % 977));
            p.VoerUit();
            for (const char* type : {"Geboortekaart", "Transit", "ZonneReturn"}) {
                SqliteOpdracht k(*c,
                                 "INSERT INTO Horoscopen (PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, "
                                 "Latitude, Longitude, Hoogte, Plaatsnaam, Posities, Huizen, Asc, Mc, AangemaaktOp, "
                                 "BerekendOp) VALUES ($P, $T, 'Radix', '1980-05-17T06:30:00.0000000+02:00', "
                                 "'Europe/Amsterdam', 52.37, 4.89, 0, 'Amsterdam', $Pos, $Huis, 123.4, 33.3, "
                                 "'2024-01-01T10:00:00.0000000Z', '2024-01-01T10:00:00.0000000Z')");
                k.Param("$P", i);
                k.Param("$T", type);
                k.Param("$Pos", metCache ? SqliteWaarde(posJson) : SqliteWaarde());
                k.Param("$Huis", metCache ? SqliteWaarde(huisJson) : SqliteWaarde());
                k.VoerUit();
            }
        }
        c->Exec("COMMIT");
        // A database at rest: the log merged into the file, as after the last connection closed.
        c->Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    ~Database() { fs::remove_all(map); }
};

// In a fresh process: the list of the database in the folder `map`, read once.
[[maybe_unused]] const bool piekGeregistreerd = [] {
    bench::RegistreerPiekWerk("personen-getall", [](const std::string& map) {
        PersonRepository repo(std::make_shared<SqliteConnectionFactory>(std::make_shared<BenchPlatform>(map)));
        const auto lijst = repo.GetAll();
        benchmark::DoNotOptimize(lijst.data());
    });
    bench::RegistreerPiekWerk("personen-namen", [](const std::string& map) {
        PersonRepository repo(std::make_shared<SqliteConnectionFactory>(std::make_shared<BenchPlatform>(map)));
        const auto lijst = repo.GetAllZonderHoroscopen();
        benchmark::DoNotOptimize(lijst.data());
    });
    return true;
}();

// With `alleenNamen` the persons alone, as the side bar reads them (GetAllZonderHoroscopen).
void Laad(benchmark::State& state, Database& db, bool alleenNamen = false)
{
    PersonRepository repo(db.factory);
    std::size_t kaarten = 0;
    for (auto _ : state) {
        auto lijst = alleenNamen ? repo.GetAllZonderHoroscopen() : repo.GetAll();
        benchmark::DoNotOptimize(lijst);
        // Releasing the list is the caller's business, not part of loading it.
        state.PauseTiming();
        kaarten = 0;
        for (const auto& p : lijst) kaarten += p->Horoscopen().size();
        lijst.clear();
        state.ResumeTiming();
    }
    state.counters["personen"] = db.personen;
    state.counters["kaarten"] = static_cast<double>(kaarten);
    state.counters["piek_mib"] = bench::VersePiekMiB(alleenNamen ? "personen-namen" : "personen-getall", db.map);
}
// 10,000 persons with cached positions and cusps, shared by the benchmarks that read them.
Database& MetCache10000()
{
    static Database db(10000, true);
    return db;
}

void BM_PersonenGetAll(benchmark::State& state)
{
    Laad(state, MetCache10000());
}
BENCHMARK(BM_PersonenGetAll)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime()->MeasureProcessCPUTime();

// The same list without cached positions and cusps: what the rows cost by themselves.
void BM_PersonenGetAllZonderCache(benchmark::State& state)
{
    static Database db(10000, false);
    Laad(state, db);
}
BENCHMARK(BM_PersonenGetAllZonderCache)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// 100,000 persons with 3 charts each.
Database& MetCache100000()
{
    static Database db(100000, true);
    return db;
}

void BM_PersonenGetAll100000(benchmark::State& state)
{
    Laad(state, MetCache100000());
}
BENCHMARK(BM_PersonenGetAll100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The same 100,000 persons without their charts, as the side bar's list reads them.
void BM_PersonenNamen100000(benchmark::State& state)
{
    Laad(state, MetCache100000(), true);
}
BENCHMARK(BM_PersonenNamen100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The cached positions and cusps of one listed chart, read when it is asked for them: a
// new chart of the list every iteration.
void BM_PersonenKaartCache(benchmark::State& state)
{
    PersonRepository repo(MetCache10000().factory);
    const auto lijst = repo.GetAll();
    std::vector<std::shared_ptr<Radix>> kaarten;
    for (const auto& p : lijst)
        for (const auto& k : p->Horoscopen()) kaarten.push_back(k);
    std::size_t i = 0;
    for (auto _ : state) {
        if (i == kaarten.size()) {
            state.SkipWithError("more iterations than charts");
            return;
        }
        const Radix& k = *kaarten[i++];
        benchmark::DoNotOptimize(k.Posities->size() + k.Huizen->size());
    }
}
BENCHMARK(BM_PersonenKaartCache)->Unit(benchmark::kMicrosecond)->Iterations(5000);

} // namespace
} // namespace vdv
