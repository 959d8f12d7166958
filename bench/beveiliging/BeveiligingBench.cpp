// What the security session costs. Hashing and checking a PIN or master password are
// 600000 rounds of PBKDF2-HMAC-SHA-256 on purpose; these figures are why the dialogs do it
// on the worker pool. The access decision for a chart (who it involves, which folders
// guard them, all of them open) reads the persons, charts and every folder from a user
// database with 100 or 1000 folders, for a composite of two parent charts whose persons sit
// three PIN folders deep, all unlocked, so nothing is asked.
//
//   build/<preset>/bench/vdv_bench --benchmark_filter=Beveiliging
#include "../../tests/support/TestPlatform.h"
#include "../../tests/support/TijdelijkeMap.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/security/MasterWachtwoordHelper.h"
#include "core/security/PincodeHelper.h"
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteConnectionFactory.h"
#include "infrastructure/repositories/MapRepository.h"
#include "infrastructure/repositories/PersonRepository.h"
#include "infrastructure/repositories/RadixRepository.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace vdv {
namespace {

void BM_BeveiligingPincodeHash(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(PincodeHelper::Hash(12, "2468"));
}
BENCHMARK(BM_BeveiligingPincodeHash)->Unit(benchmark::kMillisecond);

void BM_BeveiligingPincodeVerifieer(benchmark::State& state)
{
    const auto hash = PincodeHelper::Hash(12, "2468");
    for (auto _ : state) benchmark::DoNotOptimize(PincodeHelper::Verifieer(12, "1357", hash));
}
BENCHMARK(BM_BeveiligingPincodeVerifieer)->Unit(benchmark::kMillisecond);

void BM_BeveiligingMasterHash(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(MasterWachtwoordHelper::Hash("Het oude wachtwoord"));
}
BENCHMARK(BM_BeveiligingMasterHash)->Unit(benchmark::kMillisecond);

// Asking is never needed here: every folder is unlocked.
class NooitGevraagd final : public IPincodeDialogService {
public:
    std::optional<std::string> VraagNieuwePincode(int, std::stop_token) override { return std::nullopt; }
    bool VerifieerPincode(PersoonMap&, std::stop_token) override { throw std::logic_error("gevraagd"); }
    bool BevestigMetPincode(PersoonMap&, std::stop_token) override { throw std::logic_error("gevraagd"); }
    bool StelPincodeIn(int, std::stop_token) override { return false; }
};

void BM_BeveiligingKaartToegang(benchmark::State& state)
{
    test::TijdelijkeMap map;
    auto platform = std::make_shared<test::TestPlatform>(map.Pad());
    auto factory = std::make_shared<SqliteConnectionFactory>(platform, nullptr);
    SchemaInitializer(factory).CreateSchemaIfMissing();
    auto mappen = std::make_shared<MapRepository>(factory);
    auto personen = std::make_shared<PersonRepository>(factory);
    auto radices = std::make_shared<RadixRepository>(factory);
    auto sessie = std::make_shared<BeveiligingSessie>();

    std::optional<int> ouder;
    std::vector<int> diep;
    for (int i = 0; i < state.range(0); ++i) {
        auto m = std::make_shared<PersoonMap>();
        m->Naam = "Map " + std::to_string(i);
        // Three folders in a chain, the others side by side at the top.
        m->ParentMapId = i < 3 ? ouder : std::nullopt;
        m->PincodeHash = "pbkdf2$1000$c2FsdHNhbHRzYWx0c2FsdA==$a2V5a2V5a2V5a2V5a2V5a2V5a2V5a2V5a2U=";
        m = mappen->Add(m);
        mappen->Update(*m);
        sessie->Ontgrendel(m->Id);
        if (i < 3) {
            ouder = m->Id;
            diep.push_back(m->Id);
        }
    }
    auto kaartVan = [&](const std::string& naam, std::optional<int> mapId) {
        auto p = std::make_shared<Persoon>();
        p->Voornaam = naam;
        p->MapId = mapId;
        auto r = std::make_shared<Radix>();
        r->PersoonId = personen->Add(p)->Id;
        r->Label = naam;
        return radices->Add(r);
    };
    const auto a = kaartVan("A", diep.back());
    const auto b = kaartVan("B", diep.back());
    auto composiet = kaartVan("A en B", std::nullopt);
    composiet->OuderRadix1Id = a->Id;
    composiet->OuderRadix2Id = b->Id;
    radices->Update(*composiet);

    NooitGevraagd pincode;
    for (auto _ : state) {
        auto bewijs = VrijgegevenKaart::VraagAan(composiet, radices, personen, mappen, sessie, pincode, nullptr);
        if (!bewijs) state.SkipWithError("geen bewijs");
        benchmark::DoNotOptimize(bewijs);
    }
}
BENCHMARK(BM_BeveiligingKaartToegang)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
