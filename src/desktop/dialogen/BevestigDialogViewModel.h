#pragma once

// A yes/no question whose default answer is no: Enter and Escape answer no, and so does
// closing the window. Every screen asks its questions through Vraag.

#include "desktop/dialogen/DialoogViewModel.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/Afbreekbaar.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace vdv {

class BevestigDialogViewModel : public vdv::DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString vraag READ vraag CONSTANT)
    // The same text with its long names breakable between their parts, as the dialog shows it.
    Q_PROPERTY(QString vraagWeergave READ vraagWeergave CONSTANT)
    Q_PROPERTY(QString jaTekst READ jaTekst CONSTANT)
    Q_PROPERTY(QString neeTekst READ neeTekst CONSTANT)

public:
    explicit BevestigDialogViewModel(QString vraag, QObject* ouder = nullptr);

    // Asks `vraag` over `host`. `antwoord(ja, gevraagd)` runs on the user-interface thread
    // when the question has closed, and only while `context` lives: `ja` when the yes button
    // answered, `gevraagd` false when no window could show it (the host closed it at once).
    static void Vraag(IDialogHost& host, QString vraag, const QObject* context,
                      std::function<void(bool ja, bool gevraagd)> antwoord);

    QString Layout() const override { return QStringLiteral("dialogen/BevestigDialog.qml"); }
    QString vraag() const { return vraag_; }
    QString vraagWeergave() const { return Afbreekbaar(vraag_); }
    QString jaTekst() const { return jaTekst_; }
    QString neeTekst() const { return neeTekst_; }

    // True only when the yes button answered.
    bool Bevestigd() const noexcept { return bevestigd_; }

    Q_INVOKABLE void ja();
    Q_INVOKABLE void nee() { SluitMetAntwoord(); }

private:
    QString vraag_;
    QString jaTekst_;
    QString neeTekst_;
    bool bevestigd_ = false;
};

} // namespace vdv
