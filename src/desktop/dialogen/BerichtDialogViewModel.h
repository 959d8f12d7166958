#pragma once

// One message with an OK button ("OK" in every language).

#include "desktop/dialogen/DialoogViewModel.h"
#include "desktop/kit/Afbreekbaar.h"

namespace vdv {

class BerichtDialogViewModel : public vdv::DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString bericht READ bericht CONSTANT)
    // The same text with its long names breakable between their parts, as the dialog shows it.
    Q_PROPERTY(QString berichtWeergave READ berichtWeergave CONSTANT)
    Q_PROPERTY(QString okTekst READ okTekst CONSTANT)

public:
    explicit BerichtDialogViewModel(QString bericht, QObject* ouder = nullptr);

    QString Layout() const override { return QStringLiteral("dialogen/BerichtDialog.qml"); }
    QString bericht() const { return bericht_; }
    QString berichtWeergave() const { return Afbreekbaar(bericht_); }
    QString okTekst() const { return QStringLiteral("OK"); }

    Q_INVOKABLE void ok() { SluitMetAntwoord(); }

private:
    QString bericht_;
};

} // namespace vdv
