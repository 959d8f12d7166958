// The main road of the program over its own services on a temporary user database, with
// the build's ephemeris files and places database:
//
// - KaartSelecteren: a stored natal chart chosen in the side bar (by id) until the chart
//   screen's data is ready: the access gate, the records, the computation with default
//   settings on the worker pool, the chart screen built and filled, the window updated.
//   Two charts are opened in turn so every run computes.
// - PlaatsZoeken: the place field after the last keystroke until its suggestions are in,
//   the 300 ms debounce included; the counter "na_debounce_ms" is the time beyond it.
//
//   build/<preset>/bench/vdv_desktop_bench --benchmark_filter='KaartSelecteren|PlaatsZoeken'
#include "Wachten.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/diensten/PlaatsSuggesties.h"
#include "desktop/diensten/PlaatsZoeker.h"
#include "desktop/kaart/ChartViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/shell/HoofdvensterOpbouw.h"
#include "desktop/shell/Program.h"
#include "infrastructure/places/GeoServiceRegistratie.h"
#include "platform/linux/LinuxPlatformService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vdv {
namespace {

namespace fs = std::filesystem;

// The build's program folder (bench/ and bin/ lie side by side), for its resources.
fs::path ProgrammaMap()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin";
}

std::shared_ptr<ISternwaldLogger> GeenLog()
{
    return {&NullSternwaldLogger::Instance(), [](ISternwaldLogger*) {}};
}

// No chart here needs a dialog: any that would open is closed unanswered.
class SluitendeDialogHost final : public IDialogHost {
public:
    void Toon(std::shared_ptr<DialoogViewModel>, std::function<void()> gesloten) override
    {
        if (gesloten) gesloten();
    }
};

// Events until `klaar` holds; false when it does not hold within the bound of the waits.
template <class Klaar> [[nodiscard]] bool DraaiTot(const Klaar& klaar)
{
    const QDeadlineTimer einde(benchwacht::Grens);
    while (!klaar()) {
        if (einde.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

struct ProgrammaOpSchijf {
    fs::path Home;
    std::shared_ptr<IPlatformService> Platform;
    std::shared_ptr<ServiceContainer> Diensten;

    ProgrammaOpSchijf()
    {
        std::string sjabloon = (fs::temp_directory_path() / "vdv-kaartkeuze-XXXXXX").string();
        if (::mkdtemp(sjabloon.data()) == nullptr) return;
        Home = sjabloon;
        LinuxPlatformService::Systeem systeem;
        systeem.Home = Home.string();
        systeem.Omgeving = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
        systeem.ProgrammaMap = ProgrammaMap().string();
        auto opstart = Program::ConfigureServices(
            std::make_shared<LinuxPlatformService>("Vededuvezi", "Sternwald", systeem), GeenLog());
        Platform = opstart.Platform;
        Diensten = opstart.Diensten;
        Program::Initialiseren(*Diensten, false);
    }
    ~ProgrammaOpSchijf()
    {
        std::error_code ec;
        if (!Home.empty()) fs::remove_all(Home, ec);
    }

    int VoegGeboortekaartToe(const std::string& naam, DateTimeOffset moment, double lat, double lon,
                             const std::string& zone, const std::string& plaats)
    {
        auto p = std::make_shared<Persoon>();
        p->Voornaam = naam;
        auto r = std::make_shared<Radix>();
        r->Label = naam;
        r->Type = ChartType::Geboortekaart;
        r->GeboorteTijdUtc = moment;
        r->TijdzoneId = zone;
        r->Latitude = lat;
        r->Longitude = lon;
        r->Plaatsnaam = plaats;
        p = Diensten->Geef<IPersonRepository>()->AddMetKaart(p, r);
        return Diensten->Geef<IRadixRepository>()->GetByPerson(p->Id).front()->Id;
    }
};

void BM_KaartSelecteren(benchmark::State& state)
{
    ProgrammaOpSchijf programma;
    if (!programma.Diensten) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const int ids[] = {
        programma.VoegGeboortekaartToe("Anna", DateTimeOffset(1990, 6, 15, 12, 30, 0, TimeSpan::Zero()), 52.37, 4.89,
                                       "Europe/Amsterdam", "Amsterdam"),
        programma.VoegGeboortekaartToe("Bram", DateTimeOffset(1984, 1, 3, 5, 10, 0, TimeSpan::Zero()), 51.92, 4.48,
                                       "Europe/Amsterdam", "Rotterdam"),
    };
    SluitendeDialogHost dialogen;
    auto vm = HoofdvensterOpbouw::Maak(programma.Diensten, dialogen);
    std::size_t keer = 0;
    const auto open = [&] {
        std::optional<bool> getoond;
        const int id = ids[keer++ % 2];
        vm->OpenKaartOpId(id, [&](bool g) { getoond = g; });
        if (!DraaiTot([&] {
                if (!getoond) return false;
                const auto* scherm = qobject_cast<ChartViewModel*>(vm->currentView());
                return !*getoond || (scherm != nullptr && !scherm->isBezig() && scherm->RenderData() != nullptr);
            }))
            return benchwacht::Verlopen(state, "de kaart");
        const auto actief = vm->Cache()->ActieveRadix();
        return *getoond && actief && actief->Id == id;
    };
    if (!open()) { // the first one opens the ephemeris files
        state.SkipWithError("chart not shown");
        return;
    }
    for (auto _ : state) {
        if (!open()) {
            state.SkipWithError("chart not shown");
            break;
        }
    }
    vm->Dispose();
}
BENCHMARK(BM_KaartSelecteren)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlaatsZoeken(benchmark::State& state)
{
    const auto resources = ProgrammaMap() / "resources";
    auto geo = GeoServiceRegistratie::Maak(resources, GeoServiceRegistratie::VerwachteSha256(), GeenLog());
    if (!geo->IsBeschikbaar()) {
        state.SkipWithError("no places database beside the program");
        return;
    }
    PlaatsSuggesties suggesties;
    PlaatsZoeker zoeker(
        geo, suggesties, WerkPool::Gedeeld(), [](std::optional<QString>) {}, [](bool) {},
        [] { return QStringLiteral("fout"); }, [] { return QStringLiteral("niet beschikbaar"); }, GeenLog(), {});
    bool klaar = false;
    QObject::connect(&zoeker, &PlaatsZoeker::suggestiesBijgewerkt, [&] { klaar = true; });
    const QString woorden[] = {QStringLiteral("Amsterdam"), QStringLiteral("Zürich"), QStringLiteral("New Y"),
                               QStringLiteral("São Pa"), QStringLiteral("Kraków")};
    // The first search loads the database.
    zoeker.ZoekKnop(woorden[0]);
    if (!DraaiTot([&] { return klaar; })) {
        benchwacht::Verlopen(state, "de eerste plaatsen");
        return;
    }
    std::size_t keer = 0;
    double boven = 0.0;
    for (auto _ : state) {
        const QString& woord = woorden[keer++ % std::size(woorden)];
        klaar = false;
        QElapsedTimer klok;
        // Typed letter by letter without a pause: only the last text is searched. The clock
        // starts with the last keystroke, which starts the debounce.
        for (qsizetype n = 1; n < woord.size(); ++n) zoeker.OnZoektermChanged(woord.left(n));
        klok.start();
        zoeker.OnZoektermChanged(woord);
        if (!DraaiTot([&] { return klaar; })) {
            benchwacht::Verlopen(state, "de plaatsen van een zoekterm");
            break;
        }
        const double ms = static_cast<double>(klok.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        boven += ms - 300.0;
        benchmark::DoNotOptimize(suggesties.rowCount());
    }
    state.counters["na_debounce_ms"] = benchmark::Counter(boven / static_cast<double>(std::max<std::size_t>(keer, 1)));
}
BENCHMARK(BM_PlaatsZoeken)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
} // namespace vdv
