#pragma once

// The backup and restore dialog: the backup settings (folder, days kept, a backup at exit
// and a daily one), stored only by their save button; a backup made now, an exported copy,
// the integrity check, the backup folder opened; and a restore of a chosen backup, or of a
// file chosen with the open picker (an exported copy, a backup elsewhere), after a question
// that names it, which tells the main window through herstelVoltooid.
//
// A location is stored only when a backup can be written there (else the error line says
// why), and once it is the list shows the backups of that folder; a backup, an export and a location that fail name the
// folder or file and the system's reason (no permission, a read-only disk, a full disk, a missing folder). A backup or
// export that worked says where it was written.
//
// The dialog works on one database file, so its file operations run one at a time: while a
// backup, an export (its file picker included), a check or a restore runs, every other one
// is refused (isBezig), and the dialog does not close. They run on the worker pool; a
// failure is logged with "[Backup]" and shown as the error line, an outcome as the status
// line. Backups the service reports while the dialog is open (the safety copy of a restore
// too) come in at the top of the list. An acceptance build on a copy of the shared
// database refuses restores here: they would be overwritten at the next start.

#include "composition/ServiceContainer.h"
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/dialogen/DialoogViewModel.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ITaakUitvoerder.h"
#include "desktop/onderhoud/BackupLijst.h"
#include "services/settings/AppSettingsService.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace vdv {

class BackupEnHerstelDialogViewModel : public vdv::DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString aangepasteLocatie READ aangepasteLocatie WRITE setAangepasteLocatie NOTIFY instellingenChanged)
    Q_PROPERTY(int bewaarDagen READ bewaarDagen WRITE setBewaarDagen NOTIFY instellingenChanged)
    Q_PROPERTY(int bewaarDagenVan READ bewaarDagenVan CONSTANT)
    Q_PROPERTY(int bewaarDagenTot READ bewaarDagenTot CONSTANT)
    Q_PROPERTY(bool backupBijAfsluiten READ backupBijAfsluiten WRITE setBackupBijAfsluiten NOTIFY instellingenChanged)
    Q_PROPERTY(bool dagelijkseBackup READ dagelijkseBackup WRITE setDagelijkseBackup NOTIFY instellingenChanged)
    Q_PROPERTY(vdv::BackupLijst* backups READ backups CONSTANT)
    Q_PROPERTY(bool geenBackups READ geenBackups NOTIFY backupsGeladen)
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(bool opslaanBezig READ opslaanBezig NOTIFY opslaanBezigChanged)
    Q_PROPERTY(QString statusTekst READ statusTekst NOTIFY statusChanged)
    Q_PROPERTY(QString foutmelding READ foutmelding NOTIFY statusChanged)
    Q_PROPERTY(bool heeftFoutmelding READ heeftFoutmelding NOTIFY statusChanged)
    Q_PROPERTY(vdv::Command* bladerenCommand READ bladerenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanCommand READ opslaanCommand CONSTANT)
    Q_PROPERTY(vdv::Command* backupNuCommand READ backupNuCommand CONSTANT)
    Q_PROPERTY(vdv::Command* exporteerCommand READ exporteerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* integriteitCommand READ integriteitCommand CONSTANT)
    Q_PROPERTY(vdv::Command* openMapCommand READ openMapCommand CONSTANT)
    Q_PROPERTY(vdv::Command* herstelCommand READ herstelCommand CONSTANT)
    Q_PROPERTY(vdv::Command* herstelBestandCommand READ herstelBestandCommand CONSTANT)
    Q_PROPERTY(vdv::Command* sluitenCommand READ sluitenCommand CONSTANT)

public:
    struct Diensten {
        std::shared_ptr<IBackupService> Backup;
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<IPlatformService> Platform;
        std::shared_ptr<ISternwaldLogger> Logger;
        IDialogHost* Dialogen = nullptr;
        ITaakUitvoerder* Uitvoerder = nullptr;
        // The acceptance build works on a copy of the shared database.
        bool AccKopie = false;
        // Local time for the proposed export name; default DateTime::Now.
        std::function<DateTime()> LokaalNu;
        // Opens a folder in the file browser; default BestandOpener::OpenMap.
        std::function<bool(const std::string&)> OpenMap;
        // Whether backups can be written into a folder; default BackupService::ToetsBackupMap.
        std::function<void(const std::string&)> ToetsLocatie;

        static Diensten Uit(const ServiceContainer& c, IDialogHost& dialogen, ITaakUitvoerder& uitvoerder,
                            bool accKopie);
    };

    explicit BackupEnHerstelDialogViewModel(Diensten diensten, QObject* ouder = nullptr);
    ~BackupEnHerstelDialogViewModel() override;

    QString Layout() const override { return QStringLiteral("onderhoud/BackupEnHerstelDialog.qml"); }

    QString aangepasteLocatie() const { return locatie_; }
    void setAangepasteLocatie(const QString& locatie);
    int bewaarDagen() const noexcept { return dagen_; }
    void setBewaarDagen(int dagen);
    static constexpr int bewaarDagenVan() noexcept { return 3; }
    int bewaarDagenTot() const noexcept { return dagenTot_; }
    bool backupBijAfsluiten() const noexcept { return bijAfsluiten_; }
    void setBackupBijAfsluiten(bool aan);
    bool dagelijkseBackup() const noexcept { return dagelijks_; }
    void setDagelijkseBackup(bool aan);
    BackupLijst* backups() const noexcept { return backups_; }
    bool geenBackups() const { return backups_->IsGeladen() && backups_->IsLeeg(); }
    bool isBezig() const noexcept { return bezig_; }
    bool opslaanBezig() const noexcept { return opslaanBezig_; }
    QString statusTekst() const { return status_; }
    QString foutmelding() const { return fout_; }
    bool heeftFoutmelding() const { return !fout_.isEmpty(); }
    Command* bladerenCommand() const noexcept { return bladeren_; }
    Command* opslaanCommand() const noexcept { return opslaan_; }
    Command* backupNuCommand() const noexcept { return backupNu_; }
    Command* exporteerCommand() const noexcept { return exporteer_; }
    Command* integriteitCommand() const noexcept { return integriteit_; }
    Command* openMapCommand() const noexcept { return openMap_; }
    Command* herstelCommand() const noexcept { return herstel_; }
    Command* herstelBestandCommand() const noexcept { return herstelBestand_; }
    Command* sluitenCommand() const noexcept { return sluiten_; }

    // The window's close control: closes at once when nothing runs; while a file operation
    // runs, the status line says that the window closes as soon as it is over, and it does,
    // unless it ended in a failure the error line shows. (While its picker or a question is
    // open the window is beneath that dialog, which the dialog host brings to the front.)
    Q_INVOKABLE void vraagSluiten();

    // Reads the list of backups (the opener calls it once the dialog is shown).
    void Laad();

    // "vededuvezi_export_20240131_235959.db" at that local time.
    static QString ExportNaam(DateTime lokaalNu);

signals:
    void instellingenChanged();
    void backupsGeladen();
    void isBezigChanged();
    void opslaanBezigChanged();
    void statusChanged();
    // A restore begins (the user said yes), and one replaced the database; both raised on
    // the user-interface thread.
    void herstelBegonnen();
    void herstelVoltooid();

private:
    void LeesInstellingen();
    void Bladeren();
    void Opslaan();
    void BackupNu();
    void Exporteer();
    void Integriteit();
    void OpenMap();
    void VraagHerstel();
    void KiesHerstelBestand();
    // Asks `vraag` and restores `backup` on yes.
    void VraagEnHerstel(const QString& vraag, const BackupBestand& backup);
    void Herstel(const BackupBestand& backup);
    // Starts a file operation unless one runs; false when refused.
    bool BeginBestandswerk();
    void EindeBestandswerk();
    void ZetStatus(QString tekst);
    void ZetFout(QString tekst);
    void Meld(const QString& tekst, bool sluit);
    void VerversCommandos();

    Diensten d_;
    AchtergrondStappen stappen_;
    // The reads of the backup list, the newest winning.
    AchtergrondTaak lijstTaak_;
    BackupLijst* backups_;
    Command* bladeren_;
    Command* opslaan_;
    Command* backupNu_;
    Command* exporteer_;
    Command* integriteit_;
    Command* openMap_;
    Command* herstel_;
    Command* herstelBestand_;
    Command* sluiten_;
    QString locatie_;
    int dagen_ = 30;
    int dagenTot_ = 365;
    bool bijAfsluiten_ = true;
    bool dagelijks_ = true;
    bool bezig_ = false;
    bool opslaanBezig_ = false;
    bool bladerenBezig_ = false;
    bool sluitNaWerk_ = false;
    QString status_;
    QString fout_;
    IBackupService::AbonnementId backupAbonnement_ = 0;
    IBackupService::AbonnementId herstelAbonnement_ = 0;
};

} // namespace vdv
