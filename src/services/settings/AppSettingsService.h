#pragma once

// The owner of the settings record for the whole process. It loads "instellingen.json"
// from the platform's user data folder once, at construction, hands the current record
// to every reader, applies changes given as change functions, and writes each change
// atomically (a ".tmp" beside the file, flushed to disk and read back, then renamed
// over it).
//
// Readers never see a half-applied change: a change works on a deep clone, and a
// published record is never modified afterwards; Huidig and Opgeslagen hand out shared
// read-only records. A change is visible in Huidig as soon as it is registered (an open
// change) and is written by whichever writer next holds the write lock, together with
// every change open at that moment; a writer that finds its change already written
// returns without touching the disk.
//
// A failed write takes its change back out of Huidig again and raises the failure,
// except for the two backup markers (quiet writes): after a file failure they keep the
// value in memory, log the failure and complete normally.
//
// A settings file that cannot be read is moved aside by the loader
// ("instellingen.json.onleesbaar-<time>") before anything can be written over it; when
// it could not be moved, every write first tries again and fails while it cannot.

#include "core/base/Abonnees.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/settings/AppSettings.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class AppSettingsService {
public:
    using AbonnementId = std::int64_t;
    using GewijzigdHandler = std::function<void(AppSettingsService& bron)>;
    // Called with the snapshot about to be written, inside the write lock.
    using VoorSchrijfHaakType = std::function<void(const AppSettings& snapshot, std::stop_token ct)>;

    static constexpr std::string_view BestandsNaam = "instellingen.json";

    // A null platform service is an ArgumentNullFout "platform"; a null logger discards.
    explicit AppSettingsService(std::shared_ptr<IPlatformService> platform,
                                std::shared_ptr<ISternwaldLogger> logger = nullptr);

    std::shared_ptr<const AppSettings> Huidig() const { return huidig_.load(); }
    std::shared_ptr<const AppSettings> Opgeslagen() const { return opgeslagen_.load(); }
    const std::filesystem::path& BestandsPad() const noexcept { return pad_; }

    AbonnementId AbonneerGewijzigd(GewijzigdHandler handler);
    void OpzeggenGewijzigd(AbonnementId id);

    // Always a change, always written. A null action is an ArgumentNullFout "wijzig".
    void WerkBij(std::function<void(AppSettings&)> wijzig, std::stop_token ct = {});
    // Kept and written only when the function returns true.
    void WerkBijAlsNodig(std::function<bool(AppSettings&)> wijzig, std::stop_token ct = {});

    // Quiet writes of the backup markers.
    void MarkeerDagelijkseBackupGedaan(DateTime moment, std::stop_token ct = {});
    // Stored in UTC: a value of kind Utc as it is, any other converted from local time.
    void MarkeerAutomatischeBackupGedaan(DateTime moment, std::stop_token ct = {});
    // Quiet writes of an automatic backup that failed, until a start has told it.
    void MarkeerAutomatischeBackupMislukt(MisluktAutomatischeBackup mislukt, std::stop_token ct = {});
    // Clears the failure that was told: only the one of `tijdstipUtc`, so that one that came
    // in meanwhile stays for the next start.
    void WisMisluktAutomatischeBackup(DateTime tijdstipUtc, std::stop_token ct = {});

    // "Heerschap", "Digniteiten", "Tijdsheren" or "Archetypen" (exactly); any other name
    // changes nothing. A null mutator is an ArgumentNullFout "mutator".
    void WerkSchermHeersersBij(std::string_view scherm,
                               std::function<HeersersInstellingen(HeersersInstellingen)> mutator,
                               std::stop_token ct = {});
    void VervangSchermHeersers(std::string_view scherm, HeersersInstellingen instellingen, std::stop_token ct = {});

    // Adds a named preset to the main rulership settings, or replaces the first with
    // that name in its place. ArgumentFout for a name of more than 60 characters.
    void BewaarAangepastPreset(const std::string& naam, HeersersInstellingen instellingen, std::stop_token ct = {});
    // Replaces the settings of the first preset with that name; nothing when there is none.
    void WerkAangepastPresetBij(const std::string& naam, HeersersInstellingen instellingen, std::stop_token ct = {});
    // Removes every preset with that name.
    void VerwijderAangepastPreset(const std::string& naam, std::stop_token ct = {});
    // Gives the first preset named `oud` the name `nieuw` and stamps it changed; nothing when
    // there is none, or when `nieuw` is taken already (two presets of one name could no
    // longer be told apart). ArgumentFout for a new name of more than 60 characters.
    void HernoemAangepastPreset(const std::string& oud, const std::string& nieuw, std::stop_token ct = {});

    void ZetVoorSchrijfHaak(VoorSchrijfHaakType haak);

    // The deep clone of a record through the settings JSON mapping.
    static AppSettings Kloon(const AppSettings& bron);

private:
    using Pas = std::function<std::optional<AppSettings>(AppSettings)>;
    struct OpenWijziging {
        std::int64_t Volgnummer;
        Pas Pas_;
    };

    static void NormaliseerKleurenschema(AppSettings& s);
    std::optional<AppSettings> PasWijzigingToe(const AppSettings& basis, const OpenWijziging& w) const;
    std::shared_ptr<const AppSettings> BerekenHuidig() const;

    std::optional<std::int64_t> RegistreerOpenWijziging(Pas pas);
    bool PasToeEnSchrijf(Pas pas, bool stil, std::stop_token ct);
    void TrekWijzigingIn(std::int64_t volgnummer, bool behoud);
    void SchrijfNaarSchijf(const AppSettings& snapshot, std::stop_token ct);
    void RuimTmpOp();
    void MeldGewijzigd();

    std::shared_ptr<IPlatformService> platform_;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::filesystem::path pad_;
    std::filesystem::path tmpPad_;

    std::mutex schrijfSlot_;
    mutable std::mutex geheugenSlot_;
    std::atomic<std::shared_ptr<const AppSettings>> opgeslagen_;
    std::atomic<std::shared_ptr<const AppSettings>> huidig_;
    std::vector<OpenWijziging> open_;
    std::int64_t laatsteVolgnummer_ = 0;
    bool onleesbaarNietOpzij_ = false; // guarded by schrijfSlot_
    VoorSchrijfHaakType voorSchrijfHaak_;

    Abonnees<GewijzigdHandler> abonnees_;
};

} // namespace vdv
