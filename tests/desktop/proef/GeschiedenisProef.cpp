// A small program that shows the history screen with one section opened and scrolled to,
// its drawing drawn, for looking at it under Xvfb.
//
//   vdv_geschiedenis_proef [nl|en|de|fr] [picture.png] [section] [beginner 0|1] [width] [height]
//
// With a picture name the window is saved to it once the drawing has come in, and the
// program ends. A section past the last one shows the credits row at the end.
#include "desktop/kit/WerkPool.h"
#include "desktop/naslag/GeschiedenisViewModel.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

namespace {

const QByteArray kVenster = R"(
import QtQuick
import QtQuick.Controls
import Vededuvezi

ApplicationWindow {
    visible: true
    title: scherm.vm.schermTitel
    GeschiedenisView { id: scherm; anchors.fill: parent; vm: geschiedenisVm }
}
)";

} // namespace

int main(int argc, char** argv)
{
    testhulp::ProefApplicatie app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1) LocalizationService::Instance().SetLanguage(args[1].toStdString());
    const QString pad = args.size() > 2 ? args[2] : QString();
    const int sectie = args.size() > 3 ? args[3].toInt() : 0;
    const bool beginner = args.size() > 4 && args[4] == QStringLiteral("1");
    const int breedte = args.size() > 5 ? args[5].toInt() : 1280;
    const int hoogte = args.size() > 6 ? args[6].toInt() : 800;

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    GeschiedenisViewModel vm([] { std::printf("terug\n"); }, WerkPool::Gedeeld());
    vm.SetToonBeginner(beginner);
    engine.rootContext()->setContextProperty(QStringLiteral("geschiedenisVm"), &vm);
    auto object = testhulp::MaakVenster(engine, kVenster, QUrl(QStringLiteral("qrc:/proef/Geschiedenis.qml")), &vm);
    if (!object) return 1;
    QQuickWindow* venster = object.get();
    venster->resize(breedte, hoogte);
    const auto items = vm.ZichtbareItems()->Als<GeschiedenisItem>();
    if (sectie >= 0 && sectie < static_cast<int>(items.size())) {
        GeschiedenisItem* item = items[static_cast<std::size_t>(sectie)];
        item->rij()->SetIsGeopend(true);
        QTimer::singleShot(300, venster, [&vm, sectie] { emit vm.itemGevraagd(sectie); });
        const auto klaar = [venster, pad] {
            testhulp::Meld("getekend");
            if (!pad.isEmpty())
                QTimer::singleShot(400, venster, [venster, pad] { testhulp::BewaarNaTekenen(venster, pad); });
        };
        if (item->bijschrift().isEmpty()) {
            QTimer::singleShot(300, venster, klaar);
        } else if (item->heeftAfbeelding()) {
            klaar();
        } else {
            QObject::connect(item, &GeschiedenisItem::afbeeldingChanged, venster, klaar, Qt::SingleShotConnection);
        }
    } else {
        vm.Beeldverantwoording()->SetIsGeopend(true);
        QTimer::singleShot(300, venster, [&vm] { emit vm.itemGevraagd(vm.ZichtbareItems()->rowCount() - 1); });
        if (!pad.isEmpty())
            QTimer::singleShot(900, venster, [venster, pad] {
                if (QObject* lijst = venster->findChild<QObject*>(QStringLiteral("sectieLijst")))
                    QMetaObject::invokeMethod(lijst, "positionViewAtEnd");
                QTimer::singleShot(300, venster, [venster, pad] { testhulp::BewaarNaTekenen(venster, pad); });
            });
    }
    const int uit = app.exec();
    return uit;
}
