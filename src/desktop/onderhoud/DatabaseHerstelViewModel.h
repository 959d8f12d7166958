#pragma once

// The view model of the window shown instead of the splash when the user database cannot
// be used. It tells what is wrong (not found, damaged, locked, no access, or a migration
// held back because no verified copy of the database could be made), names the file and
// the cause, and offers to open the log file and to close the program. Its heading and
// explanation follow the problem and the current language. The repair and
// restore actions of the full maintenance window come with the maintenance screens.

#include "core/interfaces/DatabaseToestand.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/VensterTitel.h"
#include "desktop/onderhoud/HerstelResultaat.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <string>

namespace vdv {

class DatabaseHerstelViewModel : public vdv::LocalizedViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The repair window's view model is made at start-up.")
    Q_PROPERTY(QString titel READ titel CONSTANT)
    Q_PROPERTY(QString kop READ kop NOTIFY tekstenChanged)
    Q_PROPERTY(QString uitleg READ uitleg NOTIFY tekstenChanged)
    Q_PROPERTY(QString databasePad READ databasePad CONSTANT)
    Q_PROPERTY(QString oorzaak READ oorzaak CONSTANT)
    Q_PROPERTY(bool kanLogOpenen READ kanLogOpenen CONSTANT)
    Q_PROPERTY(QString logOpenenTekst READ logOpenenTekst NOTIFY tekstenChanged)
    Q_PROPERTY(QString afsluitenTekst READ afsluitenTekst NOTIFY tekstenChanged)

public:
    DatabaseHerstelViewModel(DatabaseToestand toestand, std::string logPad, QObject* ouder = nullptr);

    QString titel() const { return VensterTitel(); }
    QString kop() const { return kop_; }
    QString uitleg() const { return uitleg_; }
    QString databasePad() const { return QString::fromStdString(toestand_.HuidigPad); }
    QString oorzaak() const { return oorzaak_; }
    bool kanLogOpenen() const { return !logPad_.empty(); }
    QString logOpenenTekst() const { return logOpenenTekst_; }
    QString afsluitenTekst() const { return afsluitenTekst_; }

    HerstelResultaat Resultaat() const noexcept { return resultaat_; }

    Q_INVOKABLE void logOpenen();
    Q_INVOKABLE void afsluiten();

signals:
    // The user has chosen; the window closes itself.
    void klaar();
    void tekstenChanged();

protected:
    void Kies(HerstelResultaat resultaat);
    void OnLanguageChanged() override;

private:
    DatabaseToestand toestand_;
    std::string logPad_;
    QString kop_;
    QString uitleg_;
    QString oorzaak_;
    QString logOpenenTekst_;
    QString afsluitenTekst_;
    HerstelResultaat resultaat_ = HerstelResultaat::Geen;
};

} // namespace vdv
