// Runs the layout tests (tst_*.qml, one folder per area) under Qt Quick Test on the
// offscreen platform, with the program's style and fonts, the shared `TestFabriek` and every
// area's factory of view models on fakes under its own name (TestFabriek.h).
#include "core/security/Base64.h"
#include "core/security/Cryptografie.h"
#include "core/security/PincodeHelper.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/stijl/Lettertypen.h"
#include "desktop/stijl/Vensterstijl.h"
#include "localization/LocalizationService.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>
#include <thread>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

namespace vdv {

std::vector<TestFabriekSoort>& TestFabrieken()
{
    static std::vector<TestFabriekSoort> fabrieken;
    return fabrieken;
}

void TestFabriek::voerWerkUit()
{
    while (!uitvoerder_.wachtrij.empty()) {
        auto werk = std::move(uitvoerder_.wachtrij.front());
        uitvoerder_.wachtrij.pop_front();
        std::thread(std::move(werk)).join();
    }
    QCoreApplication::sendPostedEvents();
}

void TestFabriek::zetTaal(const QString& code)
{
    LocalizationService::Instance().SetLanguage(code.toStdString());
}

void TestFabriek::zetDonker(bool donker)
{
    QPalette palet = QGuiApplication::palette();
    palet.setColor(QPalette::Window, donker ? QColor("#202020") : QColor("#F0F0F0"));
    QGuiApplication::setPalette(palet);
}

std::string TestFabriek::SnelleHash(int mapId, std::string_view pin)
{
    const auto salt = Cryptografie::WillekeurigeBytes(16);
    const auto sleutel = Cryptografie::Pbkdf2Sha256(PincodeHelper::GehashteTekst(mapId, pin), salt, 1000, 32);
    return "pbkdf2$1000$" + Base64::Codeer(salt) + "$" + Base64::Codeer(sleutel);
}

class Opzet : public QObject {
    Q_OBJECT
public slots:
    // As the program does before its first layout: the fonts.
    void applicationAvailable() { Lettertypen::Installeer(); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto* gedeeld = new TestFabriek(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("TestFabriek"), gedeeld);
        for (const TestFabriekSoort& soort : TestFabrieken())
            engine->rootContext()->setContextProperty(QString::fromLatin1(soort.Naam), soort.Maak(*gedeeld, engine));
    }
};

} // namespace vdv

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    vdv::Vensterstijl::Kies();
    vdv::Opzet opzet;
    const int uitkomst = quick_test_main_with_setup(argc, argv, "vededuvezi", nullptr, &opzet);
    // Work a test left running must end before the statics it uses are destroyed.
    vdv::WerkPool::RondAf();
    return uitkomst;
}

#include "QmlTestMain.moc"
#include "moc_TestFabriek.cpp"
