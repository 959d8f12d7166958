#pragma once

// The view model of the window shown instead of the splash when the user database cannot
// be used. It tells what is wrong (not found, damaged, locked, no access, or a migration
// held back because no verified copy of the database could be made), names the file and
// the cause, lists the backups, and offers the ways out: check the database again and go
// on when it is sound (only for a damaged one), restore a chosen backup or a file chosen
// with the open picker (an exported copy, a backup elsewhere), start with an empty database
// (only for a missing or damaged one, after a question; the old file and its companions are
// set aside as one step, DatabaseOpzij), open the log file, or quit. A database in a folder
// that cannot be written is said to be so, and nothing that would replace the user's data
// is offered (no restore, no empty database): only the log and quitting.
// How the user left is Resultaat; the window closes on `klaar`.
//
// The check, the restore and the listing run on the worker pool. The window's file work is
// one at a time: while a check or restore runs, the other ways that touch the database are
// refused (isBezig). Messages go through the dialog host over this window; without a host
// they become the status line. Failures are logged with "[Herstel]" and shown.

#include "composition/ServiceContainer.h"
#include "core/interfaces/DatabaseToestand.h"
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ITaakUitvoerder.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/VensterTitel.h"
#include "desktop/onderhoud/BackupLijst.h"
#include "desktop/onderhoud/DatabaseOpzij.h"
#include "desktop/onderhoud/HerstelResultaat.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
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
    Q_PROPERTY(QString oorzaak READ oorzaak NOTIFY tekstenChanged)
    Q_PROPERTY(vdv::BackupLijst* backups READ backups CONSTANT)
    // The list has been read and holds nothing.
    Q_PROPERTY(bool geenBackups READ geenBackups NOTIFY backupsGeladen)
    Q_PROPERTY(QString statusTekst READ statusTekst NOTIFY statusTekstChanged)
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(bool toonRepareren READ toonRepareren CONSTANT)
    Q_PROPERTY(bool toonNieuweDatabase READ toonNieuweDatabase CONSTANT)
    // The backups and the restores: not for a folder that cannot be written.
    Q_PROPERTY(bool toonHerstel READ toonHerstel CONSTANT)
    Q_PROPERTY(bool kanLogOpenen READ kanLogOpenen CONSTANT)
    Q_PROPERTY(vdv::Command* repareerCommand READ repareerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* herstelCommand READ herstelCommand CONSTANT)
    Q_PROPERTY(vdv::Command* herstelBestandCommand READ herstelBestandCommand CONSTANT)
    Q_PROPERTY(vdv::Command* logOpenenCommand READ logOpenenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* nieuweDatabaseCommand READ nieuweDatabaseCommand CONSTANT)
    Q_PROPERTY(vdv::Command* afsluitenCommand READ afsluitenCommand CONSTANT)

public:
    struct Diensten {
        std::shared_ptr<IBackupService> Backup;
        std::shared_ptr<ISternwaldLogger> Logger;
        DatabaseToestand Toestand;
        std::string LogPad;
        IDialogHost* Dialogen = nullptr;
        ITaakUitvoerder* Uitvoerder = nullptr;
        // The acceptance build works on a copy of the shared database: a restore holds
        // for this session only (it is allowed here, and logged).
        bool AccKopie = false;
        // Local time for the name of a file set aside; default DateTime::Now.
        std::function<DateTime()> LokaalNu;
        // How a file is set aside; default Bestandsbewerking::VerplaatsZonderOverschrijven.
        DatabaseOpzij::Verplaatser Verplaats;
        // The open picker of "Restore from a file…"; none: the choice is not offered.
        std::shared_ptr<IPlatformService> Platform;

        static Diensten Uit(const ServiceContainer& c, DatabaseToestand toestand, std::string logPad,
                            IDialogHost& dialogen, ITaakUitvoerder& uitvoerder, bool accKopie);
    };

    explicit DatabaseHerstelViewModel(Diensten diensten, QObject* ouder = nullptr);
    ~DatabaseHerstelViewModel() override;

    QString titel() const { return VensterTitel(); }
    QString kop() const { return kop_; }
    QString uitleg() const { return uitleg_; }
    QString databasePad() const { return QString::fromStdString(d_.Toestand.HuidigPad); }
    QString oorzaak() const { return oorzaak_; }
    BackupLijst* backups() const noexcept { return backups_; }
    bool geenBackups() const { return backups_->IsGeladen() && backups_->IsLeeg(); }
    QString statusTekst() const { return statusTekst_; }
    bool isBezig() const noexcept { return bezig_; }
    bool toonRepareren() const noexcept { return d_.Toestand.Status == DatabaseStatus::Corrupt; }
    bool toonNieuweDatabase() const noexcept
    {
        return d_.Toestand.Status == DatabaseStatus::Corrupt || d_.Toestand.Status == DatabaseStatus::NietGevonden;
    }
    bool toonHerstel() const noexcept { return d_.Toestand.Status != DatabaseStatus::MapAlleenLezen; }
    bool kanLogOpenen() const { return !d_.LogPad.empty(); }
    Command* repareerCommand() const noexcept { return repareer_; }
    Command* herstelCommand() const noexcept { return herstel_; }
    Command* herstelBestandCommand() const noexcept { return herstelBestand_; }
    Command* logOpenenCommand() const noexcept { return logOpenen_; }
    Command* nieuweDatabaseCommand() const noexcept { return nieuweDatabase_; }
    Command* afsluitenCommand() const noexcept { return afsluiten_; }

    HerstelResultaat Resultaat() const noexcept { return resultaat_; }

    // Reads the backup list (the window calls it once it is shown).
    void Laad();

signals:
    // The user has chosen; the window closes itself.
    void klaar();
    void tekstenChanged();
    void backupsGeladen();
    void statusTekstChanged();
    void isBezigChanged();

protected:
    void Kies(HerstelResultaat resultaat);
    void OnLanguageChanged() override;

private:
    void Repareer();
    void Herstel();
    void KiesHerstelBestand();
    void HerstelUit(const BackupBestand& backup);
    void VraagNieuweDatabase();
    void ZetOpzij();
    void LogOpenen();
    void ZetBezig(bool bezig);
    void ZetStatus(QString tekst);
    // Shows the text as a message over the window (the status line without a host); with
    // `sluit` the window closes once it has been read.
    void Meld(const QString& tekst, bool sluit);
    void VerversCommandos();

    Diensten d_;
    AchtergrondStappen stappen_;
    // The reads of the backup list, the newest winning.
    AchtergrondTaak lijstTaak_;
    BackupLijst* backups_;
    Command* repareer_;
    Command* herstel_;
    Command* herstelBestand_;
    Command* logOpenen_;
    Command* nieuweDatabase_;
    Command* afsluiten_;
    QString kop_;
    QString uitleg_;
    QString oorzaak_;
    QString statusTekst_;
    bool bezig_ = false;
    HerstelResultaat resultaat_ = HerstelResultaat::Geen;
};

} // namespace vdv
