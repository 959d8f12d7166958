// The colour scheme editor and the glossary, as the user works them. Switching between two
// of the user's schemes rebuilds the editor's 62 colour rows and the layout's delegates for
// them (to compare with a 16 ms frame). Typing in the glossary's search refolds the term and
// regroups 84 terms of the full glossary's size (about 1,000 characters each, made up here),
// opening the rows it shows (to compare with a 16 ms frame too).
//
//   build/<preset>/bench/vdv_desktop_bench --benchmark_filter='Kleuren|Begrippen'
#include "core/settings/AppSettings.h"
#include "desktop/kit/ITaakUitvoerder.h"
#include "desktop/kleuren/KleurenAanpassenViewModel.h"
#include "desktop/naslag/AstrologischeBegrippenViewModel.h"
#include "services/settings/AppSettingsService.h"
#include "support/TestPlatform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace vdv {
namespace {

class DirecteUitvoerder final : public ITaakUitvoerder {
public:
    void Voer(std::function<void()> werk) override { werk(); }
};

void BM_KleurenSchemaWisselen(benchmark::State& state)
{
    QTemporaryDir map;
    auto instellingen =
        std::make_shared<AppSettingsService>(std::make_shared<test::TestPlatform>(map.path().toStdString()));
    instellingen->WerkBij([](AppSettings& s) {
        auto a = std::make_shared<ColorScheme>(ColorScheme::ElementColors());
        a->Name = "Eerste";
        a->IsIngebouwd = false;
        auto b = std::make_shared<ColorScheme>(ColorScheme::Light());
        b->Name = "Tweede";
        b->IsIngebouwd = false;
        s.KleurenSchemas = AppSettings::SchemaLijst{a, b};
        s.ActiefSchemaNaam = "Eerste";
    });
    DirecteUitvoerder uitvoerder;
    KleurenAanpassenViewModel::Argumenten a;
    a.Instellingen = instellingen;
    KleurenAanpassenViewModel vm(std::move(a), uitvoerder);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Vededuvezi\nKleurenAanpassenView { width: 1000; height: 760 }\n", QUrl());
    std::unique_ptr<QObject> view(
        component.createWithInitialProperties({{QStringLiteral("vm"), QVariant::fromValue<QObject*>(&vm)}}));
    if (!view) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    int index = 4;
    for (auto _ : state) {
        index = index == 4 ? 5 : 4;
        vm.SetGeselecteerdeIndex(index);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(vm.AspectRijen()->count());
    }
}
BENCHMARK(BM_KleurenSchemaWisselen)->Unit(benchmark::kMillisecond);

std::vector<Begrip> VolleWoordenlijst(std::string_view)
{
    std::vector<Begrip> uit;
    const std::string alinea = "Een uitleg van het begrip met zijn achtergrond, gebruik en duiding in de horoscoop, "
                               "zoals de astroloog die leest en de beginner die leert kennen. ";
    for (int i = 0; i < 84; ++i) {
        std::string tekst;
        for (int a = 0; a < 6; ++a) tekst += alinea + (a % 2 == 0 ? "\n\n" : "");
        uit.push_back({std::string(1, static_cast<char>('A' + i % 26)) + "begrip " + std::to_string(i),
                       {"trefwoord", "sleutel " + std::to_string(i), "Schlüssel"},
                       {{"Onderwerp", tekst}, {"Nog een onderwerp", tekst.substr(0, 300)}}});
    }
    return uit;
}

void BM_BegrippenZoekenTypen(benchmark::State& state)
{
    AstrologischeBegrippenViewModel vm({}, &VolleWoordenlijst);
    const QString termen[] = {QStringLiteral("s"), QStringLiteral("sl"), QStringLiteral("sle"),
                              QStringLiteral("sleutel 4")};
    std::size_t i = 0;
    for (auto _ : state) {
        vm.SetZoekterm(termen[i++ % 4]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(vm.Groepen()->count());
    }
}
BENCHMARK(BM_BegrippenZoekenTypen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
