#pragma once

// Asks for one line of text. OK does nothing while the input is blank; the trimmed input
// is readable after cancelling too, so callers look at Bevestigd first.

#include "desktop/dialogen/DialoogViewModel.h"

namespace vdv {

class TextInvoerDialogViewModel : public vdv::DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString vraag READ vraag CONSTANT)
    Q_PROPERTY(QString invoer READ invoer WRITE setInvoer NOTIFY invoerChanged)
    Q_PROPERTY(QString okTekst READ okTekst CONSTANT)
    Q_PROPERTY(QString annuleerTekst READ annuleerTekst CONSTANT)

public:
    TextInvoerDialogViewModel(QString vraag, QString beginTekst = {}, QObject* ouder = nullptr);
    // The longest text the field takes (its maximumLength): longer input is cut to it.
    static constexpr int MaxTekens = 60;

    QString Layout() const override { return QStringLiteral("dialogen/TextInvoerDialog.qml"); }
    QString vraag() const { return vraag_; }
    QString invoer() const { return invoer_; }
    void setInvoer(const QString& invoer);
    QString okTekst() const { return okTekst_; }
    QString annuleerTekst() const { return annuleerTekst_; }

    bool Bevestigd() const noexcept { return bevestigd_; }
    // The input trimmed at both ends ("" for none).
    QString Invoer() const { return invoer_.trimmed(); }

    Q_INVOKABLE void ok();
    Q_INVOKABLE void annuleer() { SluitMetAntwoord(); }

signals:
    void invoerChanged();

private:
    QString vraag_;
    QString invoer_;
    QString okTekst_;
    QString annuleerTekst_;
    bool bevestigd_ = false;
};

} // namespace vdv
