#pragma once

// A yes/no question whose default answer is no: Enter and Escape answer no, and so does
// closing the window.

#include "desktop/dialogen/DialoogViewModel.h"

namespace vdv {

class BevestigDialogViewModel : public DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString vraag READ vraag CONSTANT)
    Q_PROPERTY(QString jaTekst READ jaTekst CONSTANT)
    Q_PROPERTY(QString neeTekst READ neeTekst CONSTANT)

public:
    explicit BevestigDialogViewModel(QString vraag, QObject* ouder = nullptr);

    QString Layout() const override { return QStringLiteral("dialogen/BevestigDialog.qml"); }
    QString vraag() const { return vraag_; }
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
