#pragma once

// A screen's status line (`statusTekst`) and its copy command's report in it, in one place:
// the screen holds one SchermStatus, reads Tekst() in its property and hands it the notice
// to emit (its `statusTekstChanged`), which runs only when the line shown changes.
//
// Zet takes a text as it stands or a failure's FoutTekst, which Vernieuw (from the screen's
// OnLanguageChanged) writes out again in the new language. Kopieer puts a text on the
// clipboard through ClipboardHelper::KopieerMetStatus and shows "Gekopieerd" or that the
// clipboard is not available; nothing is shown once the screen is gone. User-interface
// thread only.

#include "desktop/kit/StatusRegel.h"

#include <QObject>
#include <QString>
#include <functional>

namespace vdv {

class IKlembord;

class SchermStatus {
public:
    SchermStatus(const QObject* scherm, std::function<void()> gewijzigd);

    const QString& Tekst() const noexcept { return regel_.Tekst(); }
    void Zet(QString tekst);
    void Zet(FoutTekst tekst);
    void Wis() { Zet(QString()); }
    void Vernieuw();
    // `klembord` nullptr: the system's clipboard.
    void Kopieer(const QString& tekst, IKlembord* klembord = nullptr);

private:
    const QObject* scherm_;
    std::function<void()> gewijzigd_;
    StatusRegel regel_;
};

} // namespace vdv
