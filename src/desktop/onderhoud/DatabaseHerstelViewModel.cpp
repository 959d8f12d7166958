/*
 * Drives the window shown for a database that could not be used, and records in resultaat_ how the
 * user got out of it. Repair, restore and starting over each check bezig_ and their own condition,
 * set bezig_ for the duration, and report through Meld or the status line. The slow work goes
 * through stappen_, with the outcome handled in callbacks, while the backup list loads through its
 * own lijstTaak_. The window ends with the signal klaar, sent by Kies for a direct choice or by
 * Meld after a success message.
 */
#include "desktop/onderhoud/DatabaseHerstelViewModel.h"

#include "core/base/Enum.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/diensten/BestandOpener.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/onderhoud/HerstelFoutMelding.h"
#include "infrastructure/database/SqliteFout.h"
#include "services/backup/BackupService.h"

#include <QPointer>

namespace vdv {

namespace {

// The technical detail of a failure as the window shows it: SQLite's result code and its own
// English words ("SQLite 11: database disk image is malformed"), in no interface language;
// any other failure in the words of the layer that raised it, as the log has them.
std::string TechnischeOorzaak(const std::exception_ptr& fout)
{
    // Rethrowing is the way to reach the type inside an exception_ptr. Failures other than
    // SqliteFout are swallowed by the empty handler and go on to FoutBericht. The pointer must not
    // be null, which the caller checks first.
    try {
        std::rethrow_exception(fout);
    } catch (const SqliteFout& f) {
        return "SQLite " + std::to_string(f.Code()) + ": " + f.SqliteBericht();
    } catch (...) {
    }
    return FoutBericht(fout);
}

} // namespace

// The dialog host and the executor are kept as addresses, so both must outlive the view model.
// LokaalNu and Verplaats are not set here; the constructor fills in the clock when it is empty.
DatabaseHerstelViewModel::Diensten DatabaseHerstelViewModel::Diensten::Uit(const ServiceContainer& c,
                                                                           DatabaseToestand toestand,
                                                                           std::string logPad, IDialogHost& dialogen,
                                                                           ITaakUitvoerder& uitvoerder, bool accKopie)
{
    Diensten d;
    d.Backup = c.Geef<IBackupService>();
    d.Platform = c.GeefAlsEr<IPlatformService>();
    d.Logger = c.GeefAlsEr<ISternwaldLogger>();
    d.Toestand = std::move(toestand);
    d.LogPad = std::move(logPad);
    d.Dialogen = &dialogen;
    d.Uitvoerder = &uitvoerder;
    d.AccKopie = accKopie;
    return d;
}

namespace {

// Used in the initialiser list, so that a missing executor throws before a task runner is built on
// it.
ITaakUitvoerder& UitvoerderVan(const DatabaseHerstelViewModel::Diensten& d)
{
    if (d.Uitvoerder == nullptr) throw ArgumentNullFout("uitvoerder");
    return *d.Uitvoerder;
}

} // namespace

DatabaseHerstelViewModel::DatabaseHerstelViewModel(Diensten diensten, QObject* ouder)
    : LocalizedViewModel(ouder), d_(std::move(diensten)), stappen_(UitvoerderVan(d_)), lijstTaak_(UitvoerderVan(d_)),
      backups_(new BackupLijst(this))
{
    // Only the backup service and the executor are required. A missing logger is replaced by one
    // that can be called without checks, a missing platform disables choosing a file, and a
    // missing dialog host sends messages to the status line.
    if (!d_.Backup) throw ArgumentNullFout("backup");
    d_.Logger = NullSternwaldLogger::OfNull(d_.Logger);
    if (!d_.LokaalNu) d_.LokaalNu = [] { return DateTime::Now(); };
    // The conditions of these commands match the guards at the start of the methods they call;
    // change both together. A condition that reads bezig_ is refreshed through ZetBezig.
    repareer_ =
        new Command([this](const QVariant&) { Repareer(); }, [this] { return toonRepareren() && !bezig_; }, this);
    herstel_ = new Command([this](const QVariant&) { Herstel(); },
                           [this] { return toonHerstel() && backups_->heeftKeuze() && !bezig_; }, this);
    herstelBestand_ = new Command([this](const QVariant&) { KiesHerstelBestand(); },
                                  [this] { return toonHerstel() && d_.Platform != nullptr && !bezig_; }, this);
    logOpenen_ = new Command([this](const QVariant&) { LogOpenen(); }, [this] { return kanLogOpenen(); }, this);
    nieuweDatabase_ = new Command([this](const QVariant&) { VraagNieuweDatabase(); },
                                  [this] { return toonNieuweDatabase() && !bezig_; }, this);
    // Closing does not depend on bezig_, so it has no condition that blocks it during a running
    // task.
    afsluiten_ = new Command([this](const QVariant&) { Kies(HerstelResultaat::Afsluiten); }, this);
    // Selecting a row changes the condition of the restore command alone, so only that one is
    // refreshed.
    connect(backups_, &BackupLijst::gekozenChanged, this, [this] { herstel_->VerversKanUitvoeren(); });
    connect(backups_, &BackupLijst::geladen, this, &DatabaseHerstelViewModel::backupsGeladen);
    // Fills the texts for the first time. Called from a constructor, this runs the version of this
    // class, and it needs backups_ to exist already.
    OnLanguageChanged();
}

DatabaseHerstelViewModel::~DatabaseHerstelViewModel() = default;

// Rebuilds the texts from the stored state, so it can run any number of times. The heading and
// explanation depend only on the status.
void DatabaseHerstelViewModel::OnLanguageChanged()
{
    const IAppStrings& t = Teksten();
    switch (d_.Toestand.Status) {
    case DatabaseStatus::NietGevonden:
        kop_ = QTekst(t.HerstelKopNietGevonden());
        uitleg_ = QTekst(t.HerstelUitlegNietGevonden());
        break;
    case DatabaseStatus::Corrupt:
        kop_ = QTekst(t.HerstelKopBeschadigd());
        uitleg_ = QTekst(t.HerstelUitlegBeschadigd());
        break;
    case DatabaseStatus::Vergrendeld:
        kop_ = QTekst(t.HerstelKopVergrendeld());
        uitleg_ = QTekst(t.HerstelUitlegVergrendeld());
        break;
    case DatabaseStatus::GeenToegang:
        kop_ = QTekst(t.HerstelKopGeenToegang());
        uitleg_ = QTekst(t.HerstelUitlegGeenToegang());
        break;
    case DatabaseStatus::MapAlleenLezen:
        kop_ = QTekst(t.HerstelKopMapAlleenLezen());
        uitleg_ = QTekst(t.HerstelUitlegMapAlleenLezen());
        break;
    // Other statuses get the general heading and no explanation.
    default:
        kop_ = QTekst(t.HerstelKopStandaard());
        uitleg_.clear();
        break;
    }
    // The error itself stays as the database layer gave it (SQLite's code and words); the
    // label says in the user's language that it is the technical detail.
    oorzaak_.clear();
    if (d_.Toestand.LaatsteFout)
        oorzaak_ =
            QTekst(FormatteerTekst(t.HerstelTechnischeOorzaakFormaat(), TechnischeOorzaak(d_.Toestand.LaatsteFout)));
    backups_->Hertekst();
    emit tekstenChanged();
}

// Does not set bezig_, so the other actions stay available while the list is loading.
void DatabaseHerstelViewModel::Laad()
{
    // An unreadable folder is not an empty one: the window says so.
    backups_->Laad(lijstTaak_, d_.Backup, [this](std::exception_ptr fout) {
        d_.Logger->Waarschuwing("[Herstel] Backuplijst laden mislukt: " + FoutBericht(fout));
        ZetStatus(QTekst(Teksten().BackupMeldingLijstLadenMislukt()));
    });
}

// Runs an integrity check and changes nothing in the database itself. Ok ends the window as a
// successful recovery; an unreachable database gets its own message, and other outcomes are
// reported as a failed repair. In the last two cases resultaat_ stays as it was and the window
// remains open.
void DatabaseHerstelViewModel::Repareer()
{
    if (bezig_ || !toonRepareren()) return;
    ZetBezig(true);
    ZetStatus({});
    stappen_.Voer<IntegriteitResultaat>(
        [backup = d_.Backup](std::stop_token) { return backup->ControleerIntegriteit(); },
        [this](IntegriteitResultaat uitslag) {
            ZetBezig(false);
            const IAppStrings& t = Teksten();
            if (uitslag == IntegriteitResultaat::Ok) {
                d_.Logger->Info("[Herstel] Integriteitscontrole Ok (bootstrap-status was: " +
                                NaamOfGetal(d_.Toestand.Status) + ") — geen reparatie nodig");
                // Set directly and not through Kies, because klaar may only follow once the
                // message has been shown; Meld sends it.
                resultaat_ = HerstelResultaat::HerstelGelukt;
                Meld(QTekst(t.HerstelMeldingIntact()), true);
            } else if (uitslag == IntegriteitResultaat::NietBereikbaar) {
                Meld(QTekst(t.BackupMeldingNietBereikbaar()), false);
            } else {
                Meld(QTekst(t.HerstelMeldingReparatieMislukt()), false);
            }
        },
        [this](std::exception_ptr fout) {
            ZetBezig(false);
            d_.Logger->Fout("[Herstel] Reparatie mislukt", fout);
            Meld(QTekst(Teksten().HerstelMeldingReparatieMislukt()), false);
        });
}

void DatabaseHerstelViewModel::Herstel()
{
    // Read before the checks, because without a selected row there is nothing to restore and the
    // call ends silently.
    const std::optional<BackupBestand> gekozen = backups_->Gekozen();
    if (bezig_ || !gekozen || !toonHerstel()) return;
    HerstelUit(*gekozen);
}

void DatabaseHerstelViewModel::KiesHerstelBestand()
{
    if (bezig_ || !toonHerstel() || !d_.Platform) return;
    ZetBezig(true);
    ZetStatus({});
    // Choosing the file is the decision, as choosing a row and Restore is.
    stappen_.Voer<std::optional<std::string>>(
        [platform = d_.Platform, titel = std::string(Teksten().BackupHerstelBestandTitel())](std::stop_token) {
            // A backup may lie under another name (".sqlite", ".bak"): every file may be chosen.
            return platform->PickFile(titel, {"db", "*"});
        },
        [this](std::optional<std::string> pad) {
            // Released before the path is judged, so that cancelling leaves the buttons usable;
            // HerstelUit sets it again.
            ZetBezig(false);
            // No path or an empty one means nothing was chosen. Only absolute paths go on:
            // "/home/x/a.db" is restored, "a.db" is dropped without a message.
            if (!pad || pad->empty() || pad->front() != '/') return;
            HerstelUit(BackupService::KandidaatVoorHerstel(*pad));
        },
        [this](std::exception_ptr fout) {
            ZetBezig(false);
            d_.Logger->Fout("[Herstel] Bestand kiezen voor herstel mislukt", fout);
            Meld(QTekst(Teksten().BackupMeldingHerstelMislukt()), false);
        });
}

// Shared end of both restore routes, a row from the list and a chosen file. It has no guards of
// its own, so callers must check bezig_ and toonHerstel() first.
void DatabaseHerstelViewModel::HerstelUit(const BackupBestand& gekozen)
{
    ZetBezig(true);
    ZetStatus({});
    if (d_.AccKopie) {
        d_.Logger->Waarschuwing("[Herstel] Herstel op de kopie van de acceptatiebuild: de volgende start maakt opnieuw "
                                "een kopie van de gedeelde database, het herstel geldt alleen voor deze sessie");
    }
    // The backup is copied into the task because gekozen refers to an object of the caller, which
    // may be gone before the work runs.
    stappen_.Voer([backup = d_.Backup, b = gekozen](std::stop_token) { backup->HerstelUit(b); },
                  [this] {
                      ZetBezig(false);
                      resultaat_ = HerstelResultaat::HerstelGelukt;
                      Meld(QTekst(Teksten().BackupMeldingHersteld()), true);
                  },
                  [this](std::exception_ptr fout) {
                      ZetBezig(false);
                      d_.Logger->Fout("[Herstel] Database herstellen mislukt", fout);
                      Meld(QTekst(HerstelFoutMelding::Voor(Teksten(), fout)), false);
                  });
}

void DatabaseHerstelViewModel::VraagNieuweDatabase()
{
    if (bezig_ || !toonNieuweDatabase()) return;
    // Unlike Meld, this has no fallback to the status line: a question needs an answer.
    if (d_.Dialogen == nullptr) {
        // Starting over is never done without the user's yes.
        d_.Logger->Waarschuwing("[Herstel] Nieuwe database geweigerd: geen vraag mogelijk");
        return;
    }
    // Stays set while the question is open, which keeps repair and restore from starting
    // underneath it. It is released on either answer, before anything is moved.
    ZetBezig(true);
    BevestigDialogViewModel::Vraag(*d_.Dialogen, QTekst(Teksten().HerstelBevestigNieuweDatabase()), this,
                                   [this](bool ja, bool) {
                                       ZetBezig(false);
                                       if (ja) ZetOpzij();
                                   });
}

// Runs directly in the caller's thread and not through stappen_. A failure is logged, shown in the
// status line and ends the method before Kies, so the window stays open and the user can choose
// again.
void DatabaseHerstelViewModel::ZetOpzij()
{
    ZetStatus({});
    try {
        const auto verplaatst = DatabaseOpzij::ZetOpzij(d_.Toestand.HuidigPad, d_.LokaalNu(), d_.Verplaats);
        // Each moved file is logged with its old and new path, so the log tells where the old data
        // went.
        for (const auto& v : verplaatst)
            d_.Logger->Info("[Herstel] Opzij gezet: " + v.Van.string() + " -> " + v.Naar.string());
    } catch (...) {
        const auto fout = std::current_exception();
        d_.Logger->Fout("[Herstel] Corrupt database-bestand opzij zetten mislukt", fout);
        ZetStatus(QTekst(Teksten().HerstelMeldingOpzijZettenMislukt()) + QStringLiteral("\n") +
                  QTekst(FoutBericht(fout)));
        return;
    }
    Kies(HerstelResultaat::NieuweDatabase);
}

void DatabaseHerstelViewModel::LogOpenen()
{
    // When the log cannot be opened, its path appears in the status line so that the user can look
    // it up.
    if (!BestandOpener::OpenBestand(d_.LogPad)) ZetStatus(QString::fromStdString(d_.LogPad));
}

// The first result wins: once resultaat_ is set, later choices change nothing and send no second
// klaar. After a successful repair or restore, for example, Afsluiten does not overwrite
// HerstelGelukt.
void DatabaseHerstelViewModel::Kies(HerstelResultaat resultaat)
{
    if (resultaat_ != HerstelResultaat::Geen) return;
    resultaat_ = resultaat;
    emit klaar();
}

// Shows a message and, when sluit is true, ends the window afterwards. It sends klaar itself,
// because the callers have already set resultaat_ and Kies would return without a signal. Without
// a dialog host the text goes to the status line and klaar follows at once.
void DatabaseHerstelViewModel::Meld(const QString& tekst, bool sluit)
{
    if (d_.Dialogen == nullptr) {
        ZetStatus(tekst);
        if (sluit) emit klaar();
        return;
    }
    // The callback may run after this view model has been destroyed; the QPointer is then null and
    // nothing is sent.
    QPointer<DatabaseHerstelViewModel> zelf(this);
    d_.Dialogen->Toon(std::make_shared<BerichtDialogViewModel>(tekst), [zelf, sluit] {
        if (zelf && sluit) emit zelf->klaar();
    });
}

// The flag changes before the commands are refreshed, because their conditions read it. Setting
// the same value again sends nothing.
void DatabaseHerstelViewModel::ZetBezig(bool bezig)
{
    if (bezig_ == bezig) return;
    bezig_ = bezig;
    emit isBezigChanged();
    VerversCommandos();
}

void DatabaseHerstelViewModel::ZetStatus(QString tekst)
{
    if (statusTekst_ == tekst) return;
    statusTekst_ = std::move(tekst);
    emit statusTekstChanged();
}

// Uses all six commands without null checks, so it may run only after the constructor has made
// them.
void DatabaseHerstelViewModel::VerversCommandos()
{
    for (Command* c : {repareer_, herstel_, herstelBestand_, logOpenen_, nieuweDatabase_, afsluiten_})
        c->VerversKanUitvoeren();
}

} // namespace vdv
