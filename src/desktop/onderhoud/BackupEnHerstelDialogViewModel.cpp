/*
 * Drives the backup and restore dialog: it edits the backup settings, lists the backups, and runs
 * backup, export, integrity check and restore through the services it is given. A command hands
 * stappen_ the slow work and two handlers, one for the result and one for the exception. File
 * operations share one gate, bezig_, which BeginBestandswerk closes and EindeBestandswerk opens;
 * picking a folder and saving settings have flags of their own. Outcomes land in status_ or fout_,
 * and setting one clears the other. Both ways to restore meet in VraagEnHerstel, which asks before
 * Herstel runs.
 */
#include "desktop/onderhoud/BackupEnHerstelDialogViewModel.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/diensten/BestandOpener.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/OpslaanFoutTekst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/VensterTitel.h"
#include "desktop/onderhoud/BackupRij.h"
#include "desktop/onderhoud/HerstelFoutMelding.h"
#include "services/backup/BackupService.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace vdv {

namespace fs = std::filesystem;

namespace {

const IAppStrings& T()
{
    return LocalizedViewModel::Teksten();
}

// Called from the constructor's initialiser list, before the checks in its body can run, so a
// missing executor ends in ArgumentNullFout and not in a null dereference.
ITaakUitvoerder& UitvoerderVan(const BackupEnHerstelDialogViewModel::Diensten& d)
{
    if (d.Uitvoerder == nullptr) throw ArgumentNullFout("uitvoerder");
    return *d.Uitvoerder;
}

QString MetOorzaak(std::string_view tekst, const std::exception_ptr& fout)
{
    return QTekst(tekst) + QStringLiteral("\n") + QTekst(FoutTekst::Van(fout).In(T()));
}

// "No backup was made in <folder>: <reason>." for a folder the system would not write, else
// the sentence with the failure's own kind.
QString BackupFoutTekst(const std::exception_ptr& fout)
{
    // Only a failed write yields a value here, with the path and the system's code; any other
    // exception falls through to the general sentence.
    if (const auto w = OpslaanFoutTekst::Van(fout))
        return QTekst(
            FormatteerTekst(T().BackupMeldingNietGemaakt(), w->Pad, OpslaanFoutTekst::Reden(w->SysteemCode, T())));
    return MetOorzaak(T().BackupMeldingMislukt(), fout);
}

// Splits failures as BackupFoutTekst does, but names only the file: "/home/x/kopie.db" shows as
// "kopie.db". The sentence is the PdfOpslaanMislukt text, so a change of its wording shows here
// too.
QString ExportFoutTekst(const std::exception_ptr& fout)
{
    if (const auto w = OpslaanFoutTekst::Van(fout)) {
        return QTekst(FormatteerTekst(T().PdfOpslaanMislukt(), fs::path(w->Pad).filename().string(),
                                      OpslaanFoutTekst::Reden(w->SysteemCode, T())));
    }
    return MetOorzaak(T().BackupMeldingMislukt(), fout);
}

// An absolute path of this machine, normalised; none for a relative answer or a device path.
std::optional<std::string> VolledigPad(const std::string& pad)
{
    // "kopie.db" and "//host/kopie.db" both give none; callers treat that like a cancelled choice.
    if (pad.empty() || pad.front() != '/' || pad.starts_with("//")) return std::nullopt;
    // Works on the text alone, without touching the disk: "/data/oud/../kopie.db" becomes
    // "/data/kopie.db", whether or not the file exists, and symbolic links are not followed.
    return fs::path(pad).lexically_normal().string();
}

} // namespace

BackupEnHerstelDialogViewModel::Diensten BackupEnHerstelDialogViewModel::Diensten::Uit(const ServiceContainer& c,
                                                                                       IDialogHost& dialogen,
                                                                                       ITaakUitvoerder& uitvoerder,
                                                                                       bool accKopie)
{
    // LokaalNu, OpenMap and ToetsLocatie stay empty here and the logger may be absent; the
    // constructor fills those in. The dialog host and the executor are kept as plain pointers, so
    // both must outlive the dialog.
    Diensten d;
    d.Backup = c.Geef<IBackupService>();
    d.Instellingen = c.Geef<AppSettingsService>();
    d.Platform = c.Geef<IPlatformService>();
    d.Logger = c.GeefAlsEr<ISternwaldLogger>();
    d.Dialogen = &dialogen;
    d.Uitvoerder = &uitvoerder;
    d.AccKopie = accKopie;
    return d;
}

// The initialisers after d_ read d_ and not the parameter, which has been moved from by then; this
// needs d_ to be declared before stappen_ and lijstTaak_. The list is not loaded here: that takes
// a call to Laad.
BackupEnHerstelDialogViewModel::BackupEnHerstelDialogViewModel(Diensten diensten, QObject* ouder)
    : DialoogViewModel(VensterTitel(QTekst(T().BackupDialogTitel())), ouder), d_(std::move(diensten)),
      stappen_(UitvoerderVan(d_)), lijstTaak_(UitvoerderVan(d_)), backups_(new BackupLijst(this))
{
    if (!d_.Backup) throw ArgumentNullFout("backup");
    if (!d_.Instellingen) throw ArgumentNullFout("instellingen");
    if (!d_.Platform) throw ArgumentNullFout("platform");
    d_.Logger = NullSternwaldLogger::OfNull(d_.Logger);
    // These three are replaced only when empty, so a caller can pass its own clock, folder opener
    // or location test.
    if (!d_.LokaalNu) d_.LokaalNu = [] { return DateTime::Now(); };
    if (!d_.OpenMap) d_.OpenMap = [](const std::string& map) { return BestandOpener::OpenMap(map); };
    if (!d_.ToetsLocatie) d_.ToetsLocatie = [](const std::string& map) { BackupService::ToetsBackupMap(map); };

    // The condition shared by the commands that work on files and by closing. It reads bezig_ anew
    // at each query, but a button only follows after VerversCommandos.
    const auto bestand = [this] { return !bezig_; };
    // Picking a folder and saving look only at their own flags, so both stay possible while a
    // backup runs.
    bladeren_ = new Command([this](const QVariant&) { Bladeren(); }, [this] { return !bladerenBezig_; }, this);
    opslaan_ = new Command([this](const QVariant&) { Opslaan(); }, [this] { return !opslaanBezig_; }, this);
    backupNu_ = new Command([this](const QVariant&) { BackupNu(); }, bestand, this);
    exporteer_ = new Command([this](const QVariant&) { Exporteer(); }, bestand, this);
    integriteit_ = new Command([this](const QVariant&) { Integriteit(); }, bestand, this);
    openMap_ = new Command([this](const QVariant&) { OpenMap(); }, this);
    herstel_ = new Command([this](const QVariant&) { VraagHerstel(); },
                           [this] { return !bezig_ && backups_->heeftKeuze(); }, this);
    herstelBestand_ = new Command([this](const QVariant&) { KiesHerstelBestand(); }, bestand, this);
    sluiten_ = new Command([this](const QVariant&) { sluit(); }, bestand, this);
    // Restoring from the list also needs a chosen row, which VerversCommandos does not watch;
    // without this connection the button would not follow the selection.
    connect(backups_, &BackupLijst::gekozenChanged, this, [this] { herstel_->VerversKanUitvoeren(); });
    connect(backups_, &BackupLijst::geladen, this, &BackupEnHerstelDialogViewModel::backupsGeladen);

    // The service raises its events on the thread of its operation, with its lock held:
    // the handlers only post, to the application object, and what they post reaches this
    // dialog only while it lives.
    const QPointer<BackupEnHerstelDialogViewModel> zelf(this);
    // The backup is captured by value for the posted call, which runs after this handler has
    // returned.
    backupAbonnement_ = d_.Backup->AbonneerBackupGemaakt([zelf](IBackupService&, const BackupBestand& b) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [zelf, b] {
                // Tested at delivery and not in the handler, since the dialog can be destroyed
                // while the call waits in the queue.
                if (!zelf) return;
                zelf->backups_->VoegVooraanToe(b);
            },
            Qt::QueuedConnection);
    });
    herstelAbonnement_ = d_.Backup->AbonneerHerstelVoltooid([zelf](IBackupService&) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [zelf] {
                if (zelf) emit zelf->herstelVoltooid();
            },
            Qt::QueuedConnection);
    });
    LeesInstellingen();
}

// Ends the subscriptions so that no new events are taken in; calls already posted find an empty
// QPointer and do nothing.
BackupEnHerstelDialogViewModel::~BackupEnHerstelDialogViewModel()
{
    d_.Backup->OpzeggenBackupGemaakt(backupAbonnement_);
    d_.Backup->OpzeggenHerstelVoltooid(herstelAbonnement_);
}

// The parts run from year to second, padded with zeros, so names sort in order of time: 9:05:03
// ends in "_090503.db". A name with a four-digit year takes 36 characters, well within the buffer.
QString BackupEnHerstelDialogViewModel::ExportNaam(DateTime lokaalNu)
{
    int j = 0, m = 0, d = 0;
    lokaalNu.DatumDelen(j, m, d);
    char naam[64];
    std::snprintf(naam, sizeof naam, "vededuvezi_export_%04d%02d%02d_%02d%02d%02d.db", j, m, d, lokaalNu.Hour(),
                  lokaalNu.Minute(), lokaalNu.Second());
    return QString::fromLatin1(naam);
}

void BackupEnHerstelDialogViewModel::LeesInstellingen()
{
    const auto s = d_.Instellingen->Huidig();
    // Settings without a backup section show the defaults of BackupInstellingen.
    const BackupInstellingen b = s->Backup.value_or(BackupInstellingen{});
    // No custom location shows as empty text; Opslaan turns blank text back into no location.
    locatie_ = b.AangepasteLocatie ? QTekst(*b.AangepasteLocatie) : QString();
    const int opgeslagen = static_cast<int>(b.BewaarDagen);
    // The upper limit grows with the stored value, so a longer period is not cut down by opening
    // and saving the dialog: 400 stored gives a limit of 400 and shows 400, while 30 gives a limit
    // of 365 and shows 30. Values under the minimum are raised to it.
    dagenTot_ = std::max(365, opgeslagen);
    dagen_ = std::clamp(opgeslagen, bewaarDagenVan(), dagenTot_);
    bijAfsluiten_ = b.BackupBijAfsluiten;
    dagelijks_ = b.DagelijkseBackup;
    emit instellingenChanged();
}

void BackupEnHerstelDialogViewModel::setAangepasteLocatie(const QString& locatie)
{
    // An unchanged value emits nothing, which also ends the round of a two-way binding that writes
    // back what it was told. The setters change only the dialog's fields; Opslaan stores them.
    if (locatie == locatie_) return;
    locatie_ = locatie;
    emit instellingenChanged();
}

void BackupEnHerstelDialogViewModel::setBewaarDagen(int dagen)
{
    // Clamped before the comparison: with a limit of 365 and 365 already set, asking for 500
    // changes nothing and emits no signal.
    dagen = std::clamp(dagen, bewaarDagenVan(), dagenTot_);
    if (dagen == dagen_) return;
    dagen_ = dagen;
    emit instellingenChanged();
}

void BackupEnHerstelDialogViewModel::setBackupBijAfsluiten(bool aan)
{
    if (aan == bijAfsluiten_) return;
    bijAfsluiten_ = aan;
    emit instellingenChanged();
}

void BackupEnHerstelDialogViewModel::setDagelijkseBackup(bool aan)
{
    if (aan == dagelijks_) return;
    dagelijks_ = aan;
    emit instellingenChanged();
}

// Passes only a failure handler; a loaded list is announced by the geladen signal, relayed as
// backupsGeladen. It runs on lijstTaak_ and leaves bezig_ alone, so the list can be read while
// file work is under way.
void BackupEnHerstelDialogViewModel::Laad()
{
    // An unreadable folder is not an empty one: the window says so.
    backups_->Laad(lijstTaak_, d_.Backup, [this](std::exception_ptr fout) {
        d_.Logger->Waarschuwing("[Backup] Backuplijst laden mislukt: " + FoutBericht(fout));
        ZetFout(QTekst(T().BackupMeldingLijstLadenMislukt()));
    });
}

void BackupEnHerstelDialogViewModel::Bladeren()
{
    if (bladerenBezig_) return;
    bladerenBezig_ = true;
    bladeren_->VerversKanUitvoeren();
    // Both handlers call this first; an outcome that skipped it would leave the browse command
    // disabled for good.
    const auto klaar = [this] {
        bladerenBezig_ = false;
        bladeren_->VerversKanUitvoeren();
    };
    stappen_.Voer<std::optional<std::string>>([platform = d_.Platform, titel = std::string(T().BackupLocatieLabel())](
                                                  std::stop_token) { return platform->PickFolder(titel); },
                                              [this, klaar](std::optional<std::string> map) {
                                                  klaar();
                                                  // A cancelled picker leaves the location as it was.
                                                  // A chosen folder only fills the field and is not
                                                  // stored until Opslaan.
                                                  if (map && !map->empty()) setAangepasteLocatie(QTekst(*map));
                                              },
                                              [this, klaar](std::exception_ptr fout) {
                                                  klaar();
                                                  d_.Logger->Fout("[Backup] Map kiezen mislukt", fout);
                                              });
}

void BackupEnHerstelDialogViewModel::Opslaan()
{
    if (opslaanBezig_) return;
    // What the dialog shows now is stored, whatever is typed while the write runs.
    const std::optional<std::string> locatie =
        locatie_.trimmed().isEmpty() ? std::nullopt : std::optional<std::string>(StdTekst(locatie_));
    const int dagen = std::max(bewaarDagenVan(), dagen_);
    const bool bijAfsluiten = bijAfsluiten_;
    const bool dagelijks = dagelijks_;
    // Set before the step starts, so a second call returns at the top while this one runs.
    opslaanBezig_ = true;
    emit opslaanBezigChanged();
    opslaan_->VerversKanUitvoeren();
    ZetStatus({});
    const auto klaar = [this] {
        opslaanBezig_ = false;
        emit opslaanBezigChanged();
        opslaan_->VerversKanUitvoeren();
    };
    // A location where no backup can be written is not stored: every backup would fail there.
    struct Geweigerd {
        std::exception_ptr Fout;
    };
    // There are three outcomes: stored, location refused, or failed. A refusal travels as a result
    // and not as an exception, which gives it its own message and a warning in the log instead of
    // an error.
    stappen_.Voer<std::optional<Geweigerd>>(
        [instellingen = d_.Instellingen, toets = d_.ToetsLocatie, locatie, dagen, bijAfsluiten,
         dagelijks](std::stop_token) -> std::optional<Geweigerd> {
            if (locatie) {
                try {
                    // Runs before WerkBij, so after a refusal or any other exception the stored
                    // settings are still the old ones.
                    toets(*locatie);
                } catch (...) {
                    // Only a failed write counts as a refused location; anything else goes on to
                    // the failure handler below.
                    if (!OpslaanFoutTekst::Van(std::current_exception())) throw;
                    return Geweigerd{std::current_exception()};
                }
            }
            instellingen->WerkBij([&](AppSettings& s) {
                // Starts from the section as stored, so fields this dialog does not show keep
                // their values.
                BackupInstellingen b = s.Backup.value_or(BackupInstellingen{});
                b.AangepasteLocatie = locatie;
                b.BewaarDagen = dagen;
                b.BackupBijAfsluiten = bijAfsluiten;
                b.DagelijkseBackup = dagelijks;
                s.Backup = b;
            });
            return std::nullopt;
        },
        [this, klaar, locatie](std::optional<Geweigerd> geweigerd) {
            klaar();
            if (geweigerd) {
                d_.Logger->Waarschuwing("[Backup] Backup-locatie geweigerd: " + FoutBericht(geweigerd->Fout));
                const auto w = OpslaanFoutTekst::Van(geweigerd->Fout);
                // Names the location that was tested, which may differ from what the field holds
                // by now.
                ZetFout(QTekst(FormatteerTekst(T().BackupMeldingLocatieGeweigerd(), locatie.value_or(std::string()),
                                               OpslaanFoutTekst::Reden(w ? w->SysteemCode : 0, T()))));
                return;
            }
            // Set before the list is read again: if that reading fails, its error replaces this
            // message and stays visible.
            ZetStatus(QTekst(T().BackupMeldingInstellingenOpgeslagen()));
            // The list is of the backup folder now stored, which may be another one.
            Laad();
        },
        [this, klaar](std::exception_ptr fout) {
            klaar();
            d_.Logger->Fout("[Backup] Backup-instellingen opslaan mislukt", fout);
            ZetFout(MetOorzaak(T().BackupMeldingInstellingenOpslaanMislukt(), fout));
        });
}

// Returns false when other file work is running, and the caller must then stop at once. After
// true, each way the work can end has to reach EindeBestandswerk, or the file commands and closing
// stay blocked.
bool BackupEnHerstelDialogViewModel::BeginBestandswerk()
{
    if (bezig_) return false;
    bezig_ = true;
    emit isBezigChanged();
    // Also wipes an earlier failure. A postponed close looks at fout_, so an old error would
    // otherwise keep the dialog open after work that succeeded.
    ZetStatus({});
    VerversCommandos();
    return true;
}

void BackupEnHerstelDialogViewModel::EindeBestandswerk()
{
    bezig_ = false;
    emit isBezigChanged();
    VerversCommandos();
    if (!sluitNaWerk_) return;
    // Cleared before the attempt, so one request to close gives one attempt; if that does not go
    // through, the user has to ask again.
    sluitNaWerk_ = false;
    // After the handler that ended the work has shown its outcome: a failure stays in view.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The gate may be closed again by now: after a file is picked for restoring,
            // VraagEnHerstel closes it for the question, and the dialog must not vanish beneath
            // that. The handler may also have closed the dialog already.
            if (!bezig_ && fout_.isEmpty() && !IsGesloten()) sluit();
        },
        Qt::QueuedConnection);
}

// While file work runs the wish is only remembered, and EindeBestandswerk acts on it once the work
// has ended, provided no failure is showing.
void BackupEnHerstelDialogViewModel::vraagSluiten()
{
    if (sluiten_->canExecute()) {
        sluit();
        return;
    }
    sluitNaWerk_ = true;
    ZetStatus(QTekst(T().SluitenWachtOpBestandswerk()));
}

void BackupEnHerstelDialogViewModel::BackupNu()
{
    if (!BeginBestandswerk()) return;
    // The work function captures its own copy of the service handle and not the dialog, so it
    // reads no dialog fields while it runs; only the two handlers use this.
    stappen_.Voer<std::optional<BackupBestand>>(
        [backup = d_.Backup](std::stop_token ct) { return backup->MaakBackup(BackupReden::Handmatig, ct); },
        [this](std::optional<BackupBestand> gemaakt) {
            EindeBestandswerk();
            // The new row arrives through the service's event.
            ZetStatus(gemaakt ? QTekst(FormatteerTekst(T().BackupMeldingAangemaaktIn(), gemaakt->Pad))
                              : QTekst(T().BackupMeldingAangemaakt()));
        },
        [this](std::exception_ptr fout) {
            EindeBestandswerk();
            d_.Logger->Fout("[Backup] Backup aanmaken mislukt", fout);
            ZetFout(BackupFoutTekst(fout));
        });
}

void BackupEnHerstelDialogViewModel::Exporteer()
{
    if (!BeginBestandswerk()) return;
    // The picker waits on the worker; the gate stays closed until the copy is written.
    struct Uitslag {
        std::optional<std::string> Doel;
    };
    // The proposed name is made before the picker opens, so it carries the moment the command was
    // given and not that of the choice.
    stappen_.Voer<Uitslag>(
        [platform = d_.Platform, backup = d_.Backup, titel = std::string(T().BackupExporterenKnop()),
         naam = StdTekst(ExportNaam(d_.LokaalNu()))](std::stop_token ct) {
            const std::optional<std::string> keuze = platform->PickSaveFile(titel, naam, {"db"});
            const std::optional<std::string> doel = keuze ? VolledigPad(*keuze) : std::nullopt;
            // A cancelled picker and an unusable path both end here: nothing is written, and the
            // handler opens the gate without a message.
            if (!doel) return Uitslag{};
            backup->ExporteerNaar(*doel, ct);
            return Uitslag{doel};
        },
        [this](Uitslag u) {
            EindeBestandswerk();
            if (u.Doel) ZetStatus(QTekst(FormatteerTekst(T().BackupMeldingGeexporteerdNaar(), *u.Doel)));
        },
        [this](std::exception_ptr fout) {
            EindeBestandswerk();
            d_.Logger->Fout("[Backup] Backup exporteren mislukt", fout);
            ZetFout(ExportFoutTekst(fout));
        });
}

void BackupEnHerstelDialogViewModel::Integriteit()
{
    if (!BeginBestandswerk()) return;
    stappen_.Voer<IntegriteitResultaat>(
        [backup = d_.Backup](std::stop_token) { return backup->ControleerIntegriteit(); },
        [this](IntegriteitResultaat r) {
            EindeBestandswerk();
            // Only an intact database sets a status. The other two results go through ZetFout, so
            // they also hold back a postponed close.
            if (r == IntegriteitResultaat::Ok)
                ZetStatus(QTekst(T().BackupMeldingIntact()));
            else if (r == IntegriteitResultaat::NietBereikbaar)
                ZetFout(QTekst(T().BackupMeldingNietBereikbaar()));
            else
                ZetFout(QTekst(T().BackupMeldingProblemen()));
        },
        [this](std::exception_ptr fout) {
            EindeBestandswerk();
            d_.Logger->Fout("[Backup] Integriteitscontrole mislukt", fout);
            ZetFout(MetOorzaak(T().BackupMeldingProblemen(), fout));
        });
}

void BackupEnHerstelDialogViewModel::OpenMap()
{
    // Uses the location as the field shows it, saved or not; a blank field means the platform's
    // own backup folder.
    const std::string gekozen = locatie_.trimmed().isEmpty() ? d_.Platform->GetBackupsPath() : StdTekst(locatie_);
    const std::optional<std::string> map = VolledigPad(gekozen);
    std::error_code ec;
    // The error_code form makes a missing or unreadable folder count as no folder instead of
    // throwing; the command then does nothing.
    if (!map || !fs::is_directory(*map, ec)) return;
    try {
        // If the folder cannot be opened, by a false answer or by an exception, its path appears
        // as status so the user can go there by hand.
        if (!d_.OpenMap(*map)) ZetStatus(QTekst(*map));
    } catch (...) {
        d_.Logger->Waarschuwing("[Backup] Backup-map openen mislukt: " + FoutBericht(std::current_exception()));
        ZetStatus(QTekst(*map));
    }
}

void BackupEnHerstelDialogViewModel::VraagHerstel()
{
    const std::optional<BackupBestand> gekozen = backups_->Gekozen();
    // Repeats the command's condition, since the method must also hold when it is reached some
    // other way, and gekozen is dereferenced below.
    if (bezig_ || !gekozen) return;
    // The question names the backup as its row does: when, and why it was made.
    const QString naam =
        QTekst(FormatteerTekst(T().HerstelBackupNaamFormaat(),
                               DatumOpmaak::DatumTijd(gekozen->Tijdstip.ToLocalTime(), true, Cultuur::Huidig()),
                               StdTekst(BackupRij::RedenTekst(gekozen->Reden, T()))));
    VraagEnHerstel(naam + QStringLiteral("\n") + QTekst(fs::path(gekozen->Pad).filename().string()) +
                       QStringLiteral("\n\n") + QTekst(T().BevestigHerstelBackup()),
                   *gekozen);
}

void BackupEnHerstelDialogViewModel::KiesHerstelBestand()
{
    // Refused before the picker opens, so nobody chooses a file for nothing. VraagEnHerstel tests
    // this again for the route from the list.
    if (d_.AccKopie) {
        d_.Logger->Waarschuwing(
            "[Acc] Herstel geweigerd: de acceptatiebuild werkt op een kopie van de gedeelde database.");
        Meld(QTekst(T().AccTerugzettenMelding()), false);
        return;
    }
    if (!BeginBestandswerk()) return;
    // The open picker waits on the worker; the gate stays closed until the question.
    stappen_.Voer<std::optional<std::string>>(
        [platform = d_.Platform, titel = std::string(T().BackupHerstelBestandTitel())](std::stop_token) {
            // A backup may lie under another name (".sqlite", ".bak"): every file may be chosen.
            const std::optional<std::string> keuze = platform->PickFile(titel, {"db", "*"});
            return keuze ? VolledigPad(*keuze) : std::nullopt;
        },
        [this](std::optional<std::string> pad) {
            // The gate has to open before VraagEnHerstel, which closes it itself; were it still
            // closed, BeginBestandswerk would return false there and the question would never
            // appear.
            EindeBestandswerk();
            if (!pad) return;
            VraagEnHerstel(QTekst(*pad) + QStringLiteral("\n\n") + QTekst(T().BevestigHerstelBestand()),
                           BackupService::KandidaatVoorHerstel(*pad));
        },
        [this](std::exception_ptr fout) {
            EindeBestandswerk();
            d_.Logger->Fout("[Backup] Bestand kiezen voor herstel mislukt", fout);
            ZetFout(MetOorzaak(T().BackupMeldingHerstelMislukt(), fout));
        });
}

// Takes the restore from question to start. It refuses on an acceptance copy and also without a
// dialog host, because nothing is restored unless the user has confirmed it.
void BackupEnHerstelDialogViewModel::VraagEnHerstel(const QString& vraag, const BackupBestand& backup)
{
    if (d_.AccKopie) {
        d_.Logger->Waarschuwing(
            "[Acc] Herstel geweigerd: de acceptatiebuild werkt op een kopie van de gedeelde database.");
        Meld(QTekst(T().AccTerugzettenMelding()), false);
        return;
    }
    if (d_.Dialogen == nullptr) {
        d_.Logger->Waarschuwing("[Backup] Herstel geweigerd: geen bevestigingsdialoog aangesloten.");
        return;
    }
    // The gate closes with the question: nothing else may start on the file meanwhile.
    if (!BeginBestandswerk()) return;
    // The callback holds its own copy of the backup, so a changed selection or a reloaded list
    // cannot alter what is restored. On "no" it opens the gate here; on "yes" the gate stays
    // closed and the handlers in Herstel open it.
    BevestigDialogViewModel::Vraag(*d_.Dialogen, vraag, this, [this, backup](bool ja, bool) {
        if (!ja) {
            d_.Logger->Info("[Backup] Herstel geannuleerd: gebruiker heeft niet bevestigd.");
            EindeBestandswerk();
            return;
        }
        Herstel(backup);
    });
}

// Expects the gate to be closed already and opens it in both outcomes. The herstelVoltooid signal
// does not come from here but from the service's event, subscribed to in the constructor.
void BackupEnHerstelDialogViewModel::Herstel(const BackupBestand& backup)
{
    // Emitted before the step is handed over, so directly connected listeners have run before the
    // restore can touch the database.
    emit herstelBegonnen();
    stappen_.Voer([service = d_.Backup, backup](std::stop_token ct) { service->HerstelUit(backup, ct); },
                  [this] {
                      EindeBestandswerk();
                      Meld(QTekst(T().BackupMeldingHersteld()), true);
                  },
                  [this](std::exception_ptr fout) {
                      EindeBestandswerk();
                      d_.Logger->Fout("[Backup] Database herstellen mislukt", fout);
                      const QString tekst = QTekst(HerstelFoutMelding::Voor(T(), fout));
                      // Shown in the window as well as in a message: the text in the window
                      // remains after the message is dismissed, and it keeps a postponed close
                      // from hiding the failure.
                      ZetFout(tekst);
                      Meld(tekst, false);
                  });
}

void BackupEnHerstelDialogViewModel::Meld(const QString& tekst, bool sluitDaarna)
{
    // Without a dialog host the text becomes the status, and a requested close follows at once
    // instead of after the message.
    if (d_.Dialogen == nullptr) {
        ZetStatus(tekst);
        if (sluitDaarna) sluit();
        return;
    }
    // The callback runs when the message is done, by which time this dialog may be gone; the
    // QPointer then makes it do nothing.
    const QPointer<BackupEnHerstelDialogViewModel> zelf(this);
    d_.Dialogen->Toon(std::make_shared<BerichtDialogViewModel>(tekst), [zelf, sluitDaarna] {
        if (zelf && sluitDaarna) zelf->sluit();
    });
}

void BackupEnHerstelDialogViewModel::ZetStatus(QString tekst)
{
    // Skips the signal only when nothing would change. With an error showing, even an empty status
    // goes on, which is how BeginBestandswerk clears old errors.
    if (tekst == status_ && fout_.isEmpty()) return;
    status_ = std::move(tekst);
    fout_.clear();
    emit statusChanged();
}

// Replaces the status, so a success and a failure are not shown together. Unlike ZetStatus it
// emits even when the text is the same.
void BackupEnHerstelDialogViewModel::ZetFout(QString tekst)
{
    status_.clear();
    fout_ = std::move(tekst);
    emit statusChanged();
}

void BackupEnHerstelDialogViewModel::VerversCommandos()
{
    // These are the commands whose condition reads bezig_; a new command behind the gate must be
    // added here or its button will lag. The browse and save commands are refreshed by their own
    // methods, and openMap_ has no condition.
    for (Command* c : {backupNu_, exporteer_, integriteit_, herstel_, herstelBestand_, sluiten_})
        c->VerversKanUitvoeren();
}

} // namespace vdv
