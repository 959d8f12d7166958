#pragma once

// Asks for a name (of a colour scheme) and lets the caller check it before the dialog
// closes: a rejected name shows the check's text under the box and keeps the dialog open.

#include "desktop/dialogen/DialoogViewModel.h"

#include <functional>
#include <optional>

namespace vdv {

class NaamDialogViewModel : public vdv::DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(QString naam READ naam WRITE setNaam NOTIFY naamChanged)
    Q_PROPERTY(QString foutmelding READ foutmelding NOTIFY foutmeldingChanged)
    Q_PROPERTY(QString okTekst READ okTekst CONSTANT)
    Q_PROPERTY(QString annuleerTekst READ annuleerTekst CONSTANT)

public:
    // The name (trimmed, "" for none) → an error text, or none when it is acceptable.
    using Valideer = std::function<std::optional<QString>(const QString& naam)>;

    explicit NaamDialogViewModel(QString beginNaam = {}, Valideer valideer = {}, QObject* ouder = nullptr);
    // The longest text the field takes (its maximumLength): longer input is cut to it.
    static constexpr int MaxTekens = 60;

    QString Layout() const override { return QStringLiteral("dialogen/NaamDialog.qml"); }
    QString prompt() const { return prompt_; }
    QString naam() const { return naam_; }
    void setNaam(const QString& naam);
    QString foutmelding() const { return foutmelding_; }
    QString okTekst() const { return okTekst_; }
    QString annuleerTekst() const { return annuleerTekst_; }

    // The trimmed name when confirmed; none otherwise.
    std::optional<QString> Resultaat() const;

    // Confirms unless the check refuses the name.
    Q_INVOKABLE void ok();
    Q_INVOKABLE void annuleer() { SluitMetAntwoord(); }

signals:
    void naamChanged();
    void foutmeldingChanged();

private:
    QString prompt_;
    QString naam_;
    QString foutmelding_;
    QString okTekst_;
    QString annuleerTekst_;
    Valideer valideer_;
    bool bevestigd_ = false;
};

} // namespace vdv
