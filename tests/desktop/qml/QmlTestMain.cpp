// Runs the layout tests (tst_*.qml) under Qt Quick Test on the offscreen platform, with
// the program's style and fonts and a factory of view models on fakes as `TestFabriek`.
#include "core/interfaces/DatabaseToestand.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/dialogen/NaamDialogViewModel.h"
#include "desktop/dialogen/SchijfRuimteWaarschuwingDialogViewModel.h"
#include "desktop/dialogen/TextInvoerDialogViewModel.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/localization/StringsObject.h"
#include "desktop/onderhoud/DatabaseHerstelViewModel.h"
#include "desktop/stijl/Lettertypen.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>
#include <stdexcept>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

namespace vdv {

// View models for the layouts under test, each on fakes; QML owns what it gets.
class TestFabriek : public QObject {
    Q_OBJECT
public:
    explicit TestFabriek(QObject* ouder) : QObject(ouder) {}
    Q_INVOKABLE QObject* berichtDialog(const QString& bericht) { return new BerichtDialogViewModel(bericht); }
    Q_INVOKABLE QObject* bevestigDialog(const QString& vraag) { return new BevestigDialogViewModel(vraag); }
    Q_INVOKABLE bool bevestigd(QObject* vm) const
    {
        auto* b = qobject_cast<BevestigDialogViewModel*>(vm);
        return b != nullptr && b->Bevestigd();
    }
    // A name dialog that refuses a blank name as the colour-scheme command does.
    Q_INVOKABLE QObject* naamDialog(const QString& beginNaam)
    {
        return new NaamDialogViewModel(beginNaam, [](const QString& naam) -> std::optional<QString> {
            if (naam.isEmpty()) return QStringLiteral("Geef een naam op.");
            return std::nullopt;
        });
    }
    Q_INVOKABLE QString naamResultaat(QObject* vm) const
    {
        auto* n = qobject_cast<NaamDialogViewModel*>(vm);
        return n != nullptr && n->Resultaat() ? *n->Resultaat() : QStringLiteral("<geen>");
    }
    Q_INVOKABLE QObject* tekstInvoerDialog(const QString& vraag, const QString& begin)
    {
        return new TextInvoerDialogViewModel(vraag, begin);
    }
    Q_INVOKABLE bool tekstBevestigd(QObject* vm) const
    {
        auto* t = qobject_cast<TextInvoerDialogViewModel*>(vm);
        return t != nullptr && t->Bevestigd();
    }
    Q_INVOKABLE QObject* schijfRuimteDialog(double vrijeBytes, const QString& root)
    {
        return new SchijfRuimteWaarschuwingDialogViewModel(static_cast<std::int64_t>(vrijeBytes), root.toStdString(),
                                                           "Weinig schijfruimte",
                                                           "Er is nog {0} MB vrij op schijf {1}.", "Sluiten");
    }
    Q_INVOKABLE QObject* hoofdvenster() { return new MainWindowViewModel; }
    // A repair window for a damaged database whose check failed with `oorzaak`.
    Q_INVOKABLE QObject* herstel(const QString& pad, const QString& oorzaak, const QString& logPad)
    {
        DatabaseToestand t{DatabaseStatus::Corrupt, std::make_exception_ptr(std::runtime_error(oorzaak.toStdString())),
                           pad.toStdString()};
        return new DatabaseHerstelViewModel(t, logPad.toStdString());
    }
    Q_INVOKABLE int herstelResultaat(QObject* vm) const
    {
        auto* h = qobject_cast<DatabaseHerstelViewModel*>(vm);
        return h != nullptr ? static_cast<int>(h->Resultaat()) : -1;
    }
    // The system switching between light and dark.
    Q_INVOKABLE void zetDonker(bool donker)
    {
        QPalette palet = QGuiApplication::palette();
        palet.setColor(QPalette::Window, donker ? QColor("#202020") : QColor("#F0F0F0"));
        QGuiApplication::setPalette(palet);
    }
};

class Opzet : public QObject {
    Q_OBJECT
public slots:
    // As the program does before its first layout: the fonts and the Strings singleton.
    void applicationAvailable()
    {
        Lettertypen::Installeer();
        StringsObject::RegistreerVoorQml();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("TestFabriek"), new TestFabriek(engine));
    }
};

} // namespace vdv

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QQuickStyle::setStyle(QStringLiteral("Universal"));
    vdv::Opzet opzet;
    return quick_test_main_with_setup(argc, argv, "vededuvezi", nullptr, &opzet);
}

#include "QmlTestMain.moc"
