/*
 * Turns change functions into numbered open changes, makes them visible in memory at once, and
 * then saves the newest record under a separate write lock. geheugenSlot_ guards the open list and
 * the sequence number; schrijfSlot_ lets one writer at a time touch the disk and may be held while
 * geheugenSlot_ is taken, never the other way round. The change methods go through
 * PasToeEnSchrijf, which registers, writes and, on failure, withdraws the change by replaying the
 * remaining ones on the saved record. A change function can therefore run several times on
 * different records, so it must not count on running once.
 */
#include "services/settings/AppSettingsService.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/base/IsBestandsfout.h"
#include "core/bestanden/PriveOpslag.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/serialization/InstellingenBestand.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "core/settings/AangepastPreset.h"
#include "core/time/LokaleTijdzone.h"
#include "services/settings/FoutTypeNaam.h"
#include "services/settings/InstellingenOpslaanFout.h"
#include "services/settings/InstellingenTeGrootFout.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace vdv {

namespace fs = std::filesystem;

namespace {

// The longest name of a custom preset, in characters (as the name dialogs let a user type
// it); a longer one is refused.
constexpr std::size_t MaxPresetNaamTekens = 60;

// Characters of a UTF-8 text (every byte that does not continue a sequence).
std::size_t Utf8Tekens(const std::string& tekst)
{
    // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 for them alone.
    // "Café" is 5 bytes: 0xC3 counts, the 0xA9 after it does not, and the result is 4.
    std::size_t n = 0;
    for (const unsigned char c : tekst) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// Refuses a preset name longer than the name dialogs let a user type, for a new preset
// and a renamed one alike.
void ControleerPresetNaam(const std::string& naam)
{
    if (Utf8Tekens(naam) > MaxPresetNaamTekens) {
        throw ArgumentFout("De naam van een preset is hooguit " + std::to_string(MaxPresetNaamTekens) + " tekens.",
                           "naam");
    }
}

// A failed fsync is raised for a file only. The directory is flushed after the rename, when the
// new settings are already in place and raising would withdraw a change that the file holds.
void Synchroniseer(const fs::path& pad, int vlaggen)
{
    const int fd = ::open(pad.c_str(), vlaggen | O_CLOEXEC);
    if (fd < 0) return;
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0 && (vlaggen & O_DIRECTORY) == 0) {
        throw IoFout("Instellingen konden niet naar schijf worden geschreven: " + pad.string());
    }
}

// The pointer leads into `s` and lives no longer than it. Null means an unknown name; a non-null
// result can still point at an empty optional.
std::optional<HeersersInstellingen>* SchermLid(AppSettings& s, std::string_view scherm)
{
    if (scherm == "Heerschap") return &s.HeersersHeerschap;
    if (scherm == "Digniteiten") return &s.HeersersDigniteiten;
    if (scherm == "Tijdsheren") return &s.HeersersTijdsheren;
    if (scherm == "Archetypen") return &s.HeersersArchetypen;
    return nullptr;
}

std::vector<AangepastPreset> PresetsVan(const AppSettings& s)
{
    if (!s.Heersers || !s.Heersers->AangepastePresets) return {};
    return s.Heersers->AangepastePresets->Vector();
}

void ZetPresets(AppSettings& s, std::vector<AangepastPreset> presets)
{
    HeersersInstellingen h = s.Heersers.value_or(HeersersInstellingen{});
    h.AangepastePresets = Lijst<AangepastPreset>(std::move(presets));
    s.Heersers = std::move(h);
}

} // namespace

AppSettingsService::AppSettingsService(std::shared_ptr<IPlatformService> platform,
                                       std::shared_ptr<ISternwaldLogger> logger)
    : platform_(std::move(platform)), logger_(std::move(logger))
{
    if (!platform_) throw ArgumentNullFout("platform");
    logger_ = NullSternwaldLogger::OfNull(std::move(logger_));
    pad_ = fs::path(platform_->GetUserDataPath()) / std::string(BestandsNaam);
    tmpPad_ = fs::path(pad_.string() + ".tmp");
    opgeslagen_.store(std::make_shared<const AppSettings>(AppSettings::Standaard()));
    huidig_.store(std::make_shared<const AppSettings>(AppSettings::Standaard()));

    // A write that was stopped between its ".tmp" and the rename leaves the ".tmp" behind: it
    // holds a change that was never reported as saved, and nothing reads it.
    {
        std::error_code ec;
        // symlink_status does not follow a link, so only a regular file under this name is
        // removed. A missing file, the usual case, can also arrive as an error code and is kept
        // out of the log.
        if (fs::is_regular_file(fs::symlink_status(tmpPad_, ec)) && fs::remove(tmpPad_, ec))
            logger_->Info("[AppSettings] Achtergebleven tmp-bestand verwijderd: " + tmpPad_.string());
        else if (ec && ec != std::errc::no_such_file_or_directory)
            logger_->Waarschuwing("[AppSettings] Achtergebleven tmp-bestand niet verwijderd: " + ec.message());
    }

    auto geladen = InstellingenBestand::Laad(pad_);
    if (geladen.Fout) {
        logger_->Waarschuwing("[AppSettings] Laden mislukt: " + *geladen.Fout);
        if (geladen.OpzijGezet) {
            logger_->Waarschuwing("[AppSettings] Onleesbaar instellingenbestand bewaard als: " +
                                  geladen.OpzijGezet->string() + " — standaardinstellingen in gebruik");
        } else {
            // Without this flag the rename at the end of SchrijfNaarSchijf would replace the
            // unreadable file, and its contents would be lost.
            onleesbaarNietOpzij_ = true;
            logger_->Waarschuwing("[AppSettings] Onleesbaar instellingenbestand kon niet opzij worden gezet: " +
                                  pad_.string() + " — wordt niet overschreven");
        }
    }
    auto record = std::make_shared<const AppSettings>(std::move(geladen.Instellingen));
    std::lock_guard slot(geheugenSlot_);
    opgeslagen_.store(record);
    huidig_.store(record);
    open_.clear();
}

// Writes the record to JSON text and reads it back, so the clone shares no pointers with the
// source. A field that the mapping leaves out does not survive this, and every registered change
// passes through it.
AppSettings AppSettingsService::Kloon(const AppSettings& bron)
{
    const auto& contract = VededuveziJsonContext::AppSettings();
    auto terug = contract.Lees(contract.Schrijf(std::optional<AppSettings>(bron)));
    if (!terug) throw OngeldigeBewerkingFout("Kloon mislukt: deserialisatie gaf null terug voor een niet-null object.");
    return std::move(*terug);
}

// Gives the record its own copy of the colour scheme in use, not shared with the object
// HuidigSchema returned. The name is set explicitly, so it does not depend on what Clone does with
// it.
void AppSettingsService::NormaliseerKleurenschema(AppSettings& s)
{
    const auto schema = s.HuidigSchema();
    if (!schema) return;
    auto kopie = std::make_shared<ColorScheme>(schema->Clone());
    kopie->Name = schema->Name;
    if (!s.WielWeergave) s.WielWeergave = ChartDisplaySettings{};
    s.WielWeergave->Colors = std::move(kopie);
}

// Replays one change on a given basis. Nothing comes back when the change declines there, for
// instance a rename whose old name is gone; the callers then keep the basis.
std::optional<AppSettings> AppSettingsService::PasWijzigingToe(const AppSettings& basis, const OpenWijziging& w) const
{
    auto uit = w.Pas_(Kloon(basis));
    if (!uit) return std::nullopt;
    AppSettings r = Kloon(*uit);
    NormaliseerKleurenschema(r);
    return r;
}

// Replays the open changes on the saved record in order of registration, so a later change wins on
// the same field. The caller must hold geheugenSlot_, because open_ is read here without locking.
std::shared_ptr<const AppSettings> AppSettingsService::BerekenHuidig() const
{
    auto basis = opgeslagen_.load();
    if (open_.empty()) return basis;
    AppSettings r = *basis;
    for (const auto& w : open_) {
        if (auto n = PasWijzigingToe(r, w)) r = std::move(*n);
    }
    return std::make_shared<const AppSettings>(std::move(r));
}

// Runs the change on the current record, which already includes earlier open changes. When the
// function declines or throws, nothing is queued, published or announced; declining gives no
// number, an exception goes to the caller.
std::optional<std::int64_t> AppSettingsService::RegistreerOpenWijziging(Pas pas)
{
    std::int64_t nummer = 0;
    {
        std::lock_guard slot(geheugenSlot_);
        // The function runs while geheugenSlot_ is held, and that mutex is not recursive: a change
        // function that calls WerkBij on the same service would block on itself.
        auto uit = pas(Kloon(*huidig_.load()));
        if (!uit) return std::nullopt;
        AppSettings nieuw = Kloon(*uit);
        NormaliseerKleurenschema(nieuw);
        nummer = ++laatsteVolgnummer_;
        open_.push_back({nummer, std::move(pas)});
        huidig_.store(std::make_shared<const AppSettings>(std::move(nieuw)));
    }
    // Announced after the lock is released, so a handler can call back into the service, even to
    // make another change.
    MeldGewijzigd();
    return nummer;
}

// With changes 1, 2 and 3 open, withdrawing 2 replays 1 and 3 on the saved record. With `behoud`
// the change is first folded into the saved record in memory, so it stays visible and goes along
// with the next successful write.
void AppSettingsService::TrekWijzigingIn(std::int64_t volgnummer, bool behoud)
{
    {
        std::lock_guard slot(geheugenSlot_);
        auto it = std::find_if(open_.begin(), open_.end(),
                               [&](const OpenWijziging& w) { return w.Volgnummer == volgnummer; });
        if (it == open_.end()) return;
        const OpenWijziging w = *it;
        open_.erase(it);
        if (behoud) {
            if (auto n = PasWijzigingToe(*opgeslagen_.load(), w)) {
                opgeslagen_.store(std::make_shared<const AppSettings>(std::move(*n)));
            }
        }
        huidig_.store(BerekenHuidig());
    }
    MeldGewijzigd();
}

// Saves everything that is open when its turn to write comes. False means a quiet write that
// failed on a file error; a declined change and one already saved by another writer both count as
// success.
bool AppSettingsService::PasToeEnSchrijf(Pas pas, bool stil, std::stop_token ct)
{
    const auto nummer = RegistreerOpenWijziging(std::move(pas));
    if (!nummer) return true;
    std::unique_lock schrijf(schrijfSlot_);
    std::shared_ptr<const AppSettings> snapshot;
    std::int64_t geschreven = 0;
    {
        std::lock_guard slot(geheugenSlot_);
        const bool nogOpen =
            std::any_of(open_.begin(), open_.end(), [&](const OpenWijziging& w) { return w.Volgnummer == *nummer; });
        if (!nogOpen) return true;
        // Snapshot and number are read under one lock, so they belong together. Suppose 1 and 2
        // are open and 3 is registered during the write: `geschreven` is 2, so 1 and 2 are erased
        // afterwards and 3 stays open for its own writer.
        snapshot = huidig_.load();
        geschreven = laatsteVolgnummer_;
    }
    try {
        if (voorSchrijfHaak_) voorSchrijfHaak_(*snapshot, ct);
        SchrijfNaarSchijf(*snapshot, ct);
    } catch (...) {
        const auto fout = std::current_exception();
        // Cleaned up while the write lock is still held: the next writer uses the same temporary
        // path, and its file could be deleted otherwise.
        RuimTmpOp();
        logger_->Waarschuwing("[AppSettings] Opslaan mislukt: " + FoutBericht(fout));
        const bool bestandsfout = IsBestandsfout(fout);
        // Released before the withdrawal, because that calls the handlers, and a handler that
        // makes a change needs this lock.
        schrijf.unlock();
        TrekWijzigingIn(*nummer, stil && bestandsfout);
        if (stil && bestandsfout) return false;
        std::rethrow_exception(fout);
    }
    std::lock_guard slot(geheugenSlot_);
    opgeslagen_.store(snapshot);
    std::erase_if(open_, [&](const OpenWijziging& w) { return w.Volgnummer <= geschreven; });
    // With changes still open, storing the snapshot would hide them from readers of Huidig.
    if (open_.empty()) huidig_.store(snapshot);
    return true;
}

// The caller must hold schrijfSlot_. Apart from moving an unreadable file aside, the settings file
// is left alone until the rename, so an earlier failure or cancellation does not damage it.
void AppSettingsService::SchrijfNaarSchijf(const AppSettings& snapshot, std::stop_token ct)
{
    PriveOpslag::MaakMap(pad_.parent_path().string());
    if (onleesbaarNietOpzij_ && fs::exists(pad_)) {
        const auto opzij = InstellingenBestand::ZetOnleesbaarOpzij(pad_, DateTime::Now());
        logger_->Waarschuwing("[AppSettings] Onleesbaar instellingenbestand bewaard als: " + opzij.string());
    }
    // Reached only when the move succeeded or was not needed; an exception from the move skips
    // this line, and the next write tries again.
    onleesbaarNietOpzij_ = false;
    const auto& contract = VededuveziJsonContext::AppSettings();
    const std::string tekst = contract.Schrijf(std::optional<AppSettings>(snapshot));
    // The next start reads no larger file: one written anyway would be set aside then,
    // and every setting with it.
    if (tekst.size() > InstellingenBestand::MaxGrootteBytes) {
        throw InstellingenTeGrootFout("Instellingen te groot om op te slaan (" + std::to_string(tekst.size()) +
                                      " bytes, hooguit " + std::to_string(InstellingenBestand::MaxGrootteBytes) + ")");
    }
    {
        // A fresh file for the user alone; the rename passes its mode on to the settings file.
        // Only a file is taken away: anything else in the way fails the write below.
        ::unlink(tmpPad_.c_str());
        const auto nietAangemaakt = [this](const std::string& oorzaak) {
            return InstellingenOpslaanFout(
                InstellingenOpslaanStap::NietAangemaakt,
                "Tijdelijk instellingenbestand kon niet worden aangemaakt: " + tmpPad_.string() + oorzaak,
                {tmpPad_.string()});
        };
        // A folder the user may not write in fails here, with the cause the user reads.
        try {
            PriveOpslag::MaakBestand(tmpPad_.string());
        } catch (const fs::filesystem_error& e) {
            throw nietAangemaakt(" (" + e.code().message() + ")");
        }
        std::ofstream uit(tmpPad_, std::ios::binary | std::ios::trunc);
        if (!uit) throw nietAangemaakt("");
        uit.write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
        // Forces the buffered text out now, so that a full disk shows up in the stream state
        // tested next instead of going unnoticed in the destructor.
        uit.flush();
        if (!uit)
            throw InstellingenOpslaanFout(
                InstellingenOpslaanStap::NietGeschreven,
                "Tijdelijk instellingenbestand kon niet worden geschreven: " + tmpPad_.string(), {tmpPad_.string()});
    }
    if (ct.stop_requested()) throw GeannuleerdFout();
    // The data must reach the disk before the rename: after a power cut the settings name could
    // otherwise point to a file with missing contents.
    Synchroniseer(tmpPad_, O_RDONLY);
    // Read the file back before it replaces the settings: what lies on disk must be the
    // whole text and must parse.
    {
        std::ifstream in(tmpPad_, std::ios::binary);
        std::stringstream terug;
        terug << in.rdbuf();
        if (terug.str() != tekst)
            throw InstellingenOpslaanFout(InstellingenOpslaanStap::WijktAf,
                                          "Tijdelijk instellingenbestand wijkt af na schrijven: " + tmpPad_.string(),
                                          {tmpPad_.string()});
        contract.Lees(terug.str());
    }
    // The last point at which cancelling works. Once the rename is done the change is on disk, and
    // reporting a cancellation would withdraw it from memory only.
    if (ct.stop_requested()) throw GeannuleerdFout();
    fs::rename(tmpPad_, pad_);
    Synchroniseer(pad_.parent_path(), O_RDONLY | O_DIRECTORY);
}

void AppSettingsService::RuimTmpOp()
{
    std::error_code ec;
    if (!fs::exists(tmpPad_, ec)) return;
    try {
        fs::remove(tmpPad_);
    } catch (const fs::filesystem_error& e) {
        logger_->Waarschuwing("[AppSettings] Tmp-bestand opruimen mislukt: " + FoutTypeNaam(e));
    }
}

// Calls the handlers on the thread that made the change, outside both locks. One that throws is
// logged and the next still run. A change whose write fails can be announced twice: on
// registration and on withdrawal.
void AppSettingsService::MeldGewijzigd()
{
    for (const auto& h : abonnees_.Momentopname()) {
        try {
            h(*this);
        } catch (const std::exception& e) {
            logger_->Fout("[AppSettings] Een Gewijzigd-handler gooide " + FoutTypeNaam(e), std::current_exception());
        } catch (...) {
            logger_->Fout("[AppSettings] Een Gewijzigd-handler gooide een onbekende fout", std::current_exception());
        }
    }
}

AppSettingsService::AbonnementId AppSettingsService::AbonneerGewijzigd(GewijzigdHandler handler)
{
    return abonnees_.Voeg(std::move(handler));
}

void AppSettingsService::OpzeggenGewijzigd(AbonnementId id)
{
    abonnees_.Verwijder(id);
}

void AppSettingsService::ZetVoorSchrijfHaak(VoorSchrijfHaakType haak)
{
    std::lock_guard slot(schrijfSlot_);
    voorSchrijfHaak_ = std::move(haak);
}

void AppSettingsService::WerkBij(std::function<void(AppSettings&)> wijzig, std::stop_token ct)
{
    if (!wijzig) throw ArgumentNullFout("wijzig");
    PasToeEnSchrijf(
        [wijzig = std::move(wijzig)](AppSettings s) -> std::optional<AppSettings> {
            wijzig(s);
            return s;
        },
        false, std::move(ct));
}

void AppSettingsService::WerkBijAlsNodig(std::function<bool(AppSettings&)> wijzig, std::stop_token ct)
{
    if (!wijzig) throw ArgumentNullFout("wijzig");
    PasToeEnSchrijf(
        [wijzig = std::move(wijzig)](AppSettings s) -> std::optional<AppSettings> {
            if (!wijzig(s)) return std::nullopt;
            return s;
        },
        false, std::move(ct));
}

void AppSettingsService::MarkeerDagelijkseBackupGedaan(DateTime moment, std::stop_token ct)
{
    const bool gelukt = PasToeEnSchrijf(
        [moment](AppSettings s) -> std::optional<AppSettings> {
            if (!s.Backup) s.Backup = BackupInstellingen{};
            s.Backup->LaatsteDagelijkse = moment;
            return s;
        },
        true, std::move(ct));
    if (!gelukt) logger_->Waarschuwing("[AppSettings] Markeren dagelijkse backup mislukt");
}

void AppSettingsService::MarkeerAutomatischeBackupGedaan(DateTime moment, std::stop_token ct)
{
    DateTime utc = moment;
    if (moment.Kind() != DateTimeKind::Utc) {
        // Local time minus its offset gives UTC: 14:00 at an offset of +2 hours becomes 12:00.
        utc = DateTime::FromTicks(moment.Ticks() - LokaleOffset(moment).Ticks(), DateTimeKind::Utc);
    }
    const bool gelukt = PasToeEnSchrijf(
        [utc](AppSettings s) -> std::optional<AppSettings> {
            if (!s.Backup) s.Backup = BackupInstellingen{};
            s.Backup->LaatsteAutomatischeBackupUtc = utc;
            return s;
        },
        true, std::move(ct));
    if (!gelukt) logger_->Waarschuwing("[AppSettings] Markeren automatische backup mislukt");
}

void AppSettingsService::MarkeerAutomatischeBackupMislukt(MisluktAutomatischeBackup mislukt, std::stop_token ct)
{
    const bool gelukt = PasToeEnSchrijf(
        [mislukt = std::move(mislukt)](AppSettings s) -> std::optional<AppSettings> {
            if (!s.Backup) s.Backup = BackupInstellingen{};
            s.Backup->MisluktAutomatisch = mislukt;
            return s;
        },
        true, std::move(ct));
    if (!gelukt) logger_->Waarschuwing("[AppSettings] Markeren mislukte automatische backup mislukt");
}

void AppSettingsService::WisMisluktAutomatischeBackup(DateTime tijdstipUtc, std::stop_token ct)
{
    const bool gelukt = PasToeEnSchrijf(
        [tijdstipUtc](AppSettings s) -> std::optional<AppSettings> {
            if (!s.Backup || !s.Backup->MisluktAutomatisch) return std::nullopt;
            // Declining means no write and no notification. The comparison on ticks is exact, so
            // the caller must pass back the stored time unrounded.
            if (s.Backup->MisluktAutomatisch->TijdstipUtc.Ticks() != tijdstipUtc.Ticks()) return std::nullopt;
            s.Backup->MisluktAutomatisch.reset();
            return s;
        },
        true, std::move(ct));
    if (!gelukt) logger_->Waarschuwing("[AppSettings] Wissen mislukte automatische backup mislukt");
}

void AppSettingsService::WerkSchermHeersersBij(std::string_view scherm,
                                               std::function<HeersersInstellingen(HeersersInstellingen)> mutator,
                                               std::stop_token ct)
{
    if (!mutator) throw ArgumentNullFout("mutator");
    // A trial record checks the name first, so an unknown one returns without registering or
    // writing anything, and the lookup inside the change function cannot give null.
    AppSettings proef;
    if (SchermLid(proef, scherm) == nullptr) return;
    WerkBij(
        [naam = std::string(scherm), mutator = std::move(mutator)](AppSettings& s) {
            auto* lid = SchermLid(s, naam);
            *lid = mutator(lid->value_or(HeersersInstellingen{}));
        },
        std::move(ct));
}

void AppSettingsService::VervangSchermHeersers(std::string_view scherm, HeersersInstellingen instellingen,
                                               std::stop_token ct)
{
    WerkSchermHeersersBij(
        scherm, [instellingen = std::move(instellingen)](HeersersInstellingen) { return instellingen; }, std::move(ct));
}

void AppSettingsService::BewaarAangepastPreset(const std::string& naam, HeersersInstellingen instellingen,
                                               std::stop_token ct)
{
    ControleerPresetNaam(naam);
    // Taken once, outside the change function, so that a replay stores the same time.
    const DateTime nu = DateTime::UtcNow();
    WerkBij(
        [naam, instellingen = std::move(instellingen), nu](AppSettings& s) {
            auto presets = PresetsVan(s);
            AangepastPreset nieuw{.Naam = naam, .Instellingen = instellingen, .AangemaaktOp = nu};
            auto it =
                std::find_if(presets.begin(), presets.end(), [&](const AangepastPreset& p) { return p.Naam == naam; });
            if (it != presets.end()) {
                *it = std::move(nieuw);
            } else {
                presets.push_back(std::move(nieuw));
            }
            ZetPresets(s, std::move(presets));
        },
        std::move(ct));
}

void AppSettingsService::WerkAangepastPresetBij(const std::string& naam, HeersersInstellingen instellingen,
                                                std::stop_token ct)
{
    // Checked first, to avoid a write for a name that does not exist. The change function looks
    // again, because another thread can remove or rename the preset in between.
    const auto huidige = PresetsVan(*Huidig());
    if (std::none_of(huidige.begin(), huidige.end(), [&](const AangepastPreset& p) { return p.Naam == naam; })) return;
    const DateTime nu = DateTime::UtcNow();
    WerkBij(
        [naam, instellingen = std::move(instellingen), nu](AppSettings& s) {
            auto presets = PresetsVan(s);
            auto it =
                std::find_if(presets.begin(), presets.end(), [&](const AangepastPreset& p) { return p.Naam == naam; });
            if (it == presets.end()) return;
            it->Instellingen = instellingen;
            it->GewijzigdOp = nu;
            ZetPresets(s, std::move(presets));
        },
        std::move(ct));
}

void AppSettingsService::HernoemAangepastPreset(const std::string& oud, const std::string& nieuw, std::stop_token ct)
{
    ControleerPresetNaam(nieuw);
    const DateTime nu = DateTime::UtcNow();
    WerkBijAlsNodig(
        [oud, nieuw, nu](AppSettings& s) {
            auto presets = PresetsVan(s);
            const auto heet = [](const std::string& n) {
                return [&n](const AangepastPreset& p) { return p.Naam == n; };
            };
            // With presets A and B, renaming A to B is refused, and so is A to A; nothing is
            // written and no new time is stamped.
            if (oud == nieuw || std::any_of(presets.begin(), presets.end(), heet(nieuw))) return false;
            auto it = std::find_if(presets.begin(), presets.end(), heet(oud));
            if (it == presets.end()) return false;
            it->Naam = nieuw;
            it->GewijzigdOp = nu;
            ZetPresets(s, std::move(presets));
            return true;
        },
        std::move(ct));
}

void AppSettingsService::VerwijderAangepastPreset(const std::string& naam, std::stop_token ct)
{
    // A name that is not found still leads to a write, since a change function given to WerkBij
    // cannot decline.
    WerkBij(
        [naam](AppSettings& s) {
            auto presets = PresetsVan(s);
            std::erase_if(presets, [&](const AangepastPreset& p) { return p.Naam == naam; });
            ZetPresets(s, std::move(presets));
        },
        std::move(ct));
}

} // namespace vdv
