// The common dialogs for their layout tests, as `DialoogFabriek`: a message, a question, a
// name, a text, the disk-space warning and the file and folder pickers, with what the user
// answered; and every layout of the program's modules.
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BestandKiesDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/dialogen/NaamDialogViewModel.h"
#include "desktop/dialogen/SchijfRuimteWaarschuwingDialogViewModel.h"
#include "desktop/dialogen/TextInvoerDialogViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "platform/linux/LinuxPlatformService.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
// The layout tests run under Qt Quick Test's QGuiApplication. With the widgets module known,
// QTest's mouse helpers take the application for a QApplication (qApp), a cast to a type it
// does not have: they are used here as a program without widgets uses them.
#undef QT_WIDGETS_LIB
#include <QTest>
#include <cstdint>
#include <optional>
#include <string>

namespace vdv {

// A folder of the test's own, removed when the object goes; what the file dialog's tests
// lay out in it and read back.
class ProefMap : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString pad READ pad CONSTANT)
public:
    explicit ProefMap(QObject* ouder = nullptr) : QObject(ouder) {}
    QString pad() const { return QDir::cleanPath(map_.path()); }
    // A file of `bytes` bytes, last written at `gewijzigd` (local time) when that is valid.
    Q_INVOKABLE void bestand(const QString& relatief, double bytes, const QDateTime& gewijzigd = {})
    {
        const QString volledig = map_.filePath(relatief);
        QDir().mkpath(QFileInfo(volledig).absolutePath());
        QFile f(volledig);
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(QByteArray(static_cast<qsizetype>(bytes), 'x'));
        if (gewijzigd.isValid()) f.setFileTime(gewijzigd, QFileDevice::FileModificationTime);
    }
    Q_INVOKABLE void submap(const QString& relatief) { QDir().mkpath(map_.filePath(relatief)); }
    Q_INVOKABLE double grootte(const QString& relatief) const { return QFileInfo(map_.filePath(relatief)).size(); }

private:
    QTemporaryDir map_;
};

class DialoogFabriek : public QObject {
    Q_OBJECT
public:
    DialoogFabriek(TestFabriek&, QObject* ouder) : QObject(ouder) {}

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
    Q_INVOKABLE QObject* textInvoerDialog(const QString& vraag, const QString& begin)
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
    Q_INVOKABLE QObject* bestandKiesDialog(int soort)
    {
        // A name is suggested for saving only, as the program's callers do.
        const auto s = static_cast<BestandKiesDialogViewModel::Soort>(soort);
        return new BestandKiesDialogViewModel(s, QStringLiteral("Kiezen"), {".pdf"},
                                              s == BestandKiesDialogViewModel::Opslaan ? QStringLiteral("Kaart.pdf")
                                                                                       : QString());
    }
    // A picker whose home is `home` and whose environment holds XDG_DOCUMENTS_DIR = `documenten`
    // (none when empty), as the program's pickers find them.
    Q_INVOKABLE QObject* kiezer(int soort, const QString& titel, const QStringList& extensies,
                                const QString& voorgesteldeNaam, const QString& home, const QString& documenten)
    {
        std::vector<std::string> e;
        for (const QString& x : extensies) e.push_back(x.toStdString());
        auto* vm = new BestandKiesDialogViewModel(static_cast<BestandKiesDialogViewModel::Soort>(soort), titel,
                                                  std::move(e), voorgesteldeNaam);
        vm->ZetSysteem(Systeem(home, documenten));
        return vm;
    }
    // The database's folder by the platform's rules in the same surroundings.
    Q_INVOKABLE QString databaseMap(const QString& home, const QString& documenten) const
    {
        LinuxPlatformService platform("Vededuvezi", "Sternwald", Systeem(home, documenten));
        return QFileInfo(QString::fromStdString(platform.GetDatabasePath())).absolutePath();
    }
    Q_INVOKABLE QString kiezerResultaat(QObject* vm) const
    {
        auto* k = qobject_cast<BestandKiesDialogViewModel*>(vm);
        return k != nullptr && k->Resultaat() ? QString::fromStdString(*k->Resultaat()) : QStringLiteral("<geen>");
    }
    Q_INVOKABLE QObject* proefMap() const { return new ProefMap; }
    // Each character of `tekst` typed into `item`'s window as a key that gives it (Qt Quick
    // Test's keys give Latin-1 characters only).
    Q_INVOKABLE void typ(QQuickItem* item, const QString& tekst) const
    {
        if (item == nullptr || item->window() == nullptr) return;
        for (const QChar c : tekst) QTest::sendKeyEvent(QTest::Click, item->window(), Qt::Key_unknown, QString(c), {});
    }
    // What the clipboard holds for the next paste.
    Q_INVOKABLE void zetKlembord(const QString& tekst) const { QGuiApplication::clipboard()->setText(tekst); }
    // A click on the middle of `item` as the window system delivers a user's: through its input
    // queue, where a modal window blocks the windows beneath it (Qt Quick Test's own clicks are
    // handed to the window directly).
    Q_INVOKABLE void klikAlsGebruiker(QQuickItem* item) const
    {
        if (item == nullptr || item->window() == nullptr) return;
        const QPointF midden = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(item->window(), Qt::LeftButton, {}, midden.toPoint());
    }

    // The URL of every layout in the resources of the program's QML modules.
    Q_INVOKABLE QStringList layouts() const
    {
        QStringList urls;
        QDirIterator it(QStringLiteral(":/qt/qml/Vededuvezi"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) urls.append(QStringLiteral("qrc") + it.next());
        urls.sort();
        return urls;
    }

private:
    static LinuxPlatformService::Systeem Systeem(const QString& home, const QString& documenten)
    {
        LinuxPlatformService::Systeem systeem;
        systeem.Home = home.toStdString();
        const std::string docs = documenten.toStdString();
        systeem.Omgeving = [docs](std::string_view naam) -> std::optional<std::string> {
            if (naam == "XDG_DOCUMENTS_DIR" && !docs.empty()) return docs;
            if (naam == "XDG_CONFIG_HOME") return std::string("/nonexistent-config");
            return std::nullopt;
        };
        return systeem;
    }
};

namespace {
const TestFabriekRegistratie<DialoogFabriek> registratie("DialoogFabriek");
} // namespace

} // namespace vdv

#include "DialoogFabriek.moc"
