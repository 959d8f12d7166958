// The side bar's search over 10,000, 100,000 and 300,000 persons in 40 folders (half of them
// subfolders), every folder open: the groups and results after the debounce for a narrowing
// search as it is typed ("j", "ja", "jan"), the view model alone and with the side bar's
// layout laying out the results it shows (second argument 1), and clearing it (every group
// back). The figure to compare with is a 16 ms frame: what a keystroke costs beyond the
// 200 ms debounce. And the side bar's layout over 10,000 persons with every folder open,
// scrolled a page at a time: the time to lay out and fill the next page of the folder tree.
//
//   build/<preset>/bench/vdv_desktop_bench --benchmark_filter=PersonenZoeken
#include "desktop/kit/ITaakUitvoerder.h"
#include "desktop/personen/PersonenLijstViewModel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <benchmark/benchmark.h>
#include <map>
#include <mutex>

namespace vdv {
namespace {

// Builds a view model over in-memory tables and times three things on it: typing a search,
// clearing it, and paging through the folder tree. ZijbalkMet fills the tables directly, loads the
// view model through an executor that works on the calling thread, and hands it back with the
// whole tree open. Zijbalk optionally puts the real QML layout on top. No event loop runs, so the
// code itself delivers posted events, deferred deletions and list layouts at the points where
// their cost should or should not count. In each benchmark the executor is declared before the
// view model and the view model before the layout, so that destruction runs from user to used.
template <class T> class Tabel {
public:
    std::vector<std::shared_ptr<T>> Alle()
    {
        std::vector<std::shared_ptr<T>> uit;
        for (auto& [id, r] : rijen) uit.push_back(r);
        return uit;
    }
    std::shared_ptr<T> Zoek(int id)
    {
        const auto r = rijen.find(id);
        return r != rijen.end() ? r->second : nullptr;
    }
    std::map<int, std::shared_ptr<T>> rijen;
};

// Only the two getters do real work, reading the table that ZijbalkMet fills by hand. Add hands
// its argument back without storing it, and Update and Delete change nothing, so the data stays
// the same over all iterations.
class Personen final : public IPersonRepository {
public:
    std::vector<std::shared_ptr<Persoon>> GetAll(std::stop_token) override { return tabel.Alle(); }
    std::shared_ptr<Persoon> GetById(int id, std::stop_token) override { return tabel.Zoek(id); }
    std::shared_ptr<Persoon> Add(std::shared_ptr<Persoon> p, std::stop_token) override { return p; }
    std::shared_ptr<Persoon> AddMetKaart(std::shared_ptr<Persoon> p, std::shared_ptr<Radix>, std::stop_token) override
    {
        return p;
    }
    void Update(const Persoon&, std::stop_token) override {}
    void Delete(int, std::stop_token) override {}
    Tabel<Persoon> tabel;
};

// Each query finds nothing, so every person in the list is one without a chart and loading costs
// no chart work.
class Kaarten final : public IRadixRepository {
public:
    std::vector<std::shared_ptr<Radix>> GetByPerson(int, std::stop_token) override { return {}; }
    std::vector<std::shared_ptr<Radix>> GetByType(ChartType, std::stop_token) override { return {}; }
    std::shared_ptr<Radix> GetById(int, std::stop_token) override { return nullptr; }
    std::shared_ptr<Radix> Add(std::shared_ptr<Radix> r, std::stop_token) override { return r; }
    void Update(const Radix&, std::stop_token) override {}
    void Delete(int, std::stop_token) override {}
};

// Like Personen, this reads from its table and ignores changes. WerkPincodeStandBij returns null
// without calling the function it is given, so no folder's PIN state is ever altered here.
class Mappen final : public IMapRepository {
public:
    std::vector<std::shared_ptr<PersoonMap>> GetAll(std::stop_token) override { return tabel.Alle(); }
    std::shared_ptr<PersoonMap> GetById(int id, std::stop_token) override { return tabel.Zoek(id); }
    std::shared_ptr<PersoonMap> Add(std::shared_ptr<PersoonMap> m, std::stop_token) override { return m; }
    void Update(const PersoonMap&, std::stop_token) override {}
    std::shared_ptr<PersoonMap> WerkPincodeStandBij(int, const std::function<void(PersoonMap&)>&,
                                                    std::stop_token) override
    {
        return nullptr;
    }
    void Delete(int, std::stop_token) override {}
    Tabel<PersoonMap> tabel;
};

// Answers every question at once with a refusal, without a dialog, so that a benchmark can never
// hang waiting for input.
class GeenPincodes final : public IPincodeDialogService {
public:
    std::optional<std::string> VraagNieuwePincode(int, std::stop_token) override { return std::nullopt; }
    bool VerifieerPincode(PersoonMap&, std::stop_token) override { return false; }
    bool BevestigMetPincode(PersoonMap&, std::stop_token) override { return false; }
    bool StelPincodeIn(int, std::stop_token) override { return false; }
};

// Runs the work at once; its result reaches the view model with the posted events.
class DirecteUitvoerder final : public ITaakUitvoerder {
public:
    void Voer(std::function<void()> werk) override { werk(); }
};

// The view model gets the executor as a bare pointer, so the caller must keep the executor alive
// longer than the result. The repositories are shared and need no such care.
std::unique_ptr<PersonenLijstViewModel> ZijbalkMet(int aantal, DirecteUitvoerder& uitvoerder)
{
    // The lengths, 20 first names and 24 surnames, are repeated as the moduli in the loop below;
    // change a list and its modulus together, or the index runs past the end or skips names.
    static const char* const voornamen[] = {"Jan",   "Johanna", "Pieter", "Anna",   "Kees",  "Marije", "Willem",
                                            "Sanne", "Hendrik", "Femke",  "Joris",  "Lotte", "Bram",   "Émile",
                                            "Daan",  "Ineke",   "Gerrit", "Sophie", "Ruud",  "Noor"};
    static const char* const achternamen[] = {"de Vries", "Jansen",  "Bakker", "Visser",   "Smit",   "Meijer",
                                              "de Boer",  "Mulder",  "Bos",    "Vos",      "Peters", "Hendriks",
                                              "Dekker",   "Brouwer", "de Wit", "Dijkstra", "Smits",  "de Graaf",
                                              "van Dijk", "Jonker",  "Kok",    "Willems",  "Prins",  "Huisman"};
    auto mappen = std::make_shared<Mappen>();
    auto personen = std::make_shared<Personen>();
    for (int m = 1; m <= 40; ++m) {
        auto map = std::make_shared<PersoonMap>();
        map->Id = m;
        map->Naam = "Map " + std::to_string(m);
        // Folders 1 to 20 are at the top and each holds one subfolder: 21 goes under 1, 40 under
        // 20. The nesting is one level deep, which is why opening groups and their direct
        // subgroups further down opens everything.
        if (m > 20) map->ParentMapId = m - 20;
        mappen->tabel.rijen[m] = map;
    }
    for (int i = 1; i <= aantal; ++i) {
        auto p = std::make_shared<Persoon>();
        p->Id = i;
        p->Voornaam = voornamen[i % 20];
        // The surname moves on once per 20 persons, so a pair of names comes back only after 480;
        // the number behind it keeps each full name unique. Person 25 becomes Marije Jansen 25.
        p->Achternaam = std::string(achternamen[(i / 20) % 24]) + " " + std::to_string(i);
        // One person in ten stays outside the folders. Those are exactly the ones whose remainder
        // by 40 is 0, 10, 20 or 30, so folders 1, 11, 21 and 31 hold no persons of their own. With
        // 10,000 persons the other 36 folders get 250 each and 1,000 have no folder.
        if (i % 10 != 0) p->MapId = 1 + i % 40;
        personen->tabel.rijen[i] = p;
    }
    PersonenLijstViewModel::Diensten d;
    d.Personen = personen;
    d.Kaarten = std::make_shared<Kaarten>();
    d.Mappen = mappen;
    d.PincodeDialogs = std::make_shared<GeenPincodes>();
    d.Uitvoerder = &uitvoerder;
    auto vm = std::make_unique<PersonenLijstViewModel>(d);
    // The benchmarks read the results straight after setting a term, without an event loop in
    // which a wait could run out, and the debounce is not part of the figure.
    vm->setZoekDebounceMs(0);
    vm->Laad();
    // The executor has already done the loading inside Laad, but the result is still a posted
    // event. It has to be delivered before the groups are walked, or there would be none to open.
    QCoreApplication::sendPostedEvents();
    // Every group open, as after a user opened them all: the flat list holds every row.
    for (auto* groep : vm->groepen()->Als<MapGroep>()) {
        groep->ZetOpen(true);
        for (auto* sub : groep->subgroepen()->Als<MapGroep>()) sub->ZetOpen(true);
    }
    return vm;
}

// The side bar's layout over the view model, at the size of the side bar.
struct Zijbalk {
    // Declared before Item so that it is destroyed after it: the QML objects must be gone before
    // their engine.
    QQmlEngine Engine;
    std::unique_ptr<QObject> Item;
    // Boom and Resultaten point into the object tree that Item owns and are valid only as long as
    // Item is. Both stay null when the layout could not be made.
    QQuickItem* Boom = nullptr;
    QQuickItem* Resultaten = nullptr;
    QString Fout;

    explicit Zijbalk(PersonenLijstViewModel& vm)
    {
        Engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&Engine);
        component.setData("import QtQuick\nimport Vededuvezi\nPersonenLijstView { width: 300; height: 800 }\n", QUrl());
        Item.reset(component.createWithInitialProperties({{QStringLiteral("vm"), QVariant::fromValue<QObject*>(&vm)}}));
        // Copied now because the component is local to this constructor; the benchmarks pass the
        // text on as their skip message.
        Fout = component.errorString();
        if (!Item) return;
        Boom = Item->findChild<QQuickItem*>(QStringLiteral("MappenBoom"));
        Resultaten = Item->findChild<QQuickItem*>(QStringLiteral("Zoekresultaten"));
    }
    bool IsGemaakt() const { return Boom != nullptr && Resultaten != nullptr; }
    // The list the side bar shows laid out and filled as it is on screen.
    void LegUit(const PersonenLijstViewModel& vm) const
    {
        // A list view normally handles model changes once per frame, and this item is in no
        // window, so no frame ever comes. The call by name makes it lay out at once, and only for
        // the list now in use: the results during a search, the tree otherwise.
        QMetaObject::invokeMethod(vm.isZoekActief() ? Resultaten : Boom, "forceLayout");
    }
};

// The first argument is the number of persons; the second, when not 0, adds the layout. The tree
// is laid out once before the loop, so the first keystroke is not charged with building it.
void BM_PersonenZoekenTypen(benchmark::State& state)
{
    DirecteUitvoerder uitvoerder;
    auto vm = ZijbalkMet(static_cast<int>(state.range(0)), uitvoerder);
    std::unique_ptr<Zijbalk> zijbalk;
    if (state.range(1) != 0) {
        zijbalk = std::make_unique<Zijbalk>(*vm);
        if (!zijbalk->IsGemaakt()) {
            state.SkipWithError(zijbalk->Fout.toStdString().c_str());
            return;
        }
        zijbalk->LegUit(*vm);
    }
    const QString termen[] = {QStringLiteral("j"), QStringLiteral("ja"), QStringLiteral("jan")};
    std::size_t i = 0;
    for (auto _ : state) {
        // The terms go round, so two steps in three narrow the search and the third goes from
        // "jan" back to "j", which widens it. The reported time is the mean over all three.
        vm->setZoekterm(termen[i++ % 3]);
        if (zijbalk) zijbalk->LegUit(*vm);
        // Objects released with deleteLater are normally freed by the event loop. Without this
        // line they would pile up over the iterations, and the cost of freeing them would be
        // missing from the keystroke.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(vm->zoekresultaten()->count());
    }
    state.counters["gevonden"] = static_cast<double>(vm->zoekresultaten()->count());
}
BENCHMARK(BM_PersonenZoekenTypen)
    ->ArgsProduct({{10000, 100000, 300000}, {0, 1}})
    ->ArgNames({"personen", "zijbalk"})
    ->Unit(benchmark::kMillisecond);

// Only the way back from "jan" to an empty term is timed. The search itself runs with the clock
// stopped, and its deferred deletions are flushed there too, so that they are not charged to the
// clearing.
void BM_PersonenZoekenWissen(benchmark::State& state)
{
    DirecteUitvoerder uitvoerder;
    auto vm = ZijbalkMet(static_cast<int>(state.range(0)), uitvoerder);
    for (auto _ : state) {
        state.PauseTiming();
        vm->setZoekterm(QStringLiteral("jan"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        vm->setZoekterm(QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(vm->regels()->count());
    }
    state.counters["regels"] = static_cast<double>(vm->regels()->count());
}
BENCHMARK(BM_PersonenZoekenWissen)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(300000)
    ->ArgName("personen")
    ->Unit(benchmark::kMillisecond);

// This uses a fixed 10,000 persons and always needs the layout. The first layout is done before
// the loop, so the timing covers moving to a page and filling it, not creating the view.
void BM_PersonenZoekenZijbalkScrollen(benchmark::State& state)
{
    DirecteUitvoerder uitvoerder;
    auto vm = ZijbalkMet(10000, uitvoerder);
    const Zijbalk zijbalk(*vm);
    if (!zijbalk.IsGemaakt()) {
        state.SkipWithError(zijbalk.Fout.toStdString().c_str());
        return;
    }
    QQuickItem* boom = zijbalk.Boom;
    QMetaObject::invokeMethod(boom, "forceLayout");
    // Leaves 20 pixels of the previous page in sight, as a strip of rows that need not be new.
    const double pagina = boom->height() - 20;
    for (auto _ : state) {
        // Read again at each step, because a list view may estimate its content height from the
        // rows it has made and adjust it while scrolling.
        const double hoogte = boom->property("contentHeight").toDouble();
        double y = boom->property("contentY").toDouble() + pagina;
        // Goes back to the top once a full page no longer fits. With a view of 700 and a content
        // of 3,000 the steps are 680, 1360 and 2040; the next, 2720, is past 2300 and becomes 0.
        // That jump is timed like any other step.
        if (y > hoogte - boom->height()) y = 0;
        boom->setProperty("contentY", y);
        QMetaObject::invokeMethod(boom, "forceLayout");
    }
    state.counters["regels"] = static_cast<double>(vm->regels()->count());
}
BENCHMARK(BM_PersonenZoekenZijbalkScrollen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
