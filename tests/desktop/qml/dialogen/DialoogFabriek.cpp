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

#include <QDirIterator>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace vdv {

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
};

namespace {
const TestFabriekRegistratie<DialoogFabriek> registratie("DialoogFabriek");
} // namespace

} // namespace vdv

#include "DialoogFabriek.moc"
