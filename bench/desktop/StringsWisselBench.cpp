// The language switch as a screen sees it: a QML scene whose labels bind texts of the
// singleton Strings, switched between Dutch and English; the time covers the switch, the
// one notification and every binding reading its text again.
//   build/default/bench/vdv_desktop_bench

#include "desktop/kit/StringsObject.h"
#include "localization/LocalizationService.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>

namespace vdv {
namespace {

// `aantal` labels, each bound to one text of the catalogue.
QByteArray Scene(int aantal)
{
    QByteArray qml = "import QtQuick\nimport Vededuvezi\nItem {\n";
    const auto leden = AppTekstLedenLijst();
    for (int i = 0; i < aantal; ++i) {
        const auto& lid = leden[static_cast<std::size_t>(i) % leden.size()];
        qml +=
            "    Text { text: Strings." + QByteArray(lid.Naam.data(), static_cast<qsizetype>(lid.Naam.size())) + " }\n";
    }
    return qml + "}\n";
}

void BM_StringsWisselInQml(benchmark::State& state)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(Scene(static_cast<int>(state.range(0))), QUrl());
    std::unique_ptr<QObject> scene(component.create());
    if (!scene) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    // A scene whose labels do not follow the switch would measure nothing: in English some
    // labels must show another text than in Dutch.
    const auto teksten = [&] {
        QStringList t;
        for (const QObject* label : scene->children()) t.append(label->property("text").toString());
        return t;
    };
    LocalizationService::Instance().SetLanguage("nl");
    const QStringList nl = teksten();
    LocalizationService::Instance().SetLanguage("en");
    if (teksten() == nl) {
        LocalizationService::Instance().SetLanguage("nl");
        state.SkipWithError("the labels do not follow the language switch");
        return;
    }
    bool engels = true;
    for (auto _ : state) {
        engels = !engels;
        LocalizationService::Instance().SetLanguage(engels ? "en" : "nl");
    }
    LocalizationService::Instance().SetLanguage("nl");
}
BENCHMARK(BM_StringsWisselInQml)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
