/*
 * Makes, lists, cleans up, exports and restores copies of the SQLite database. The public
 * operations that copy, move or clean up backups take one lock and then do their work through
 * methods that take none, because the lock is not recursive. A copy is written under a temporary
 * name, checked and then renamed, so an unfinished copy does not pass for a backup. The file name
 * carries a backup's time, reason and marks, and listing parses them back from it. A restore
 * checks and migrates a private copy, makes a safety backup while the connections are stopped, and
 * then swaps the files.
 */
#include "services/backup/BackupService.h"

#include "core/base/BestandOpslaanFout.h"
#include "core/base/Fouten.h"
#include "core/base/IsBestandsfout.h"
#include "core/bestanden/Bestandsbewerking.h"
#include "core/bestanden/PriveOpslag.h"
#include "core/bestanden/TijdelijkeBestanden.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "services/backup/HerstelWeigering.h"
#include "services/settings/FoutTypeNaam.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace vdv {

namespace fs = std::filesystem;

namespace {

// The file name a refusal shows the user (the full path goes to the log).
std::string BestandsNaam(const std::string& pad)
{
    return fs::path(pad).filename().string();
}

// Fixed width with the date before the time, so stamps sorted as text are sorted by time.
// ParseStempel reads the same 15 characters back, so the two must change together. The resolution
// is one second: two backups within the same second share a stamp and are told apart by the
// counter of UniekeBackupNaam.
std::string Stempel(DateTime t)
{
    int j = 0, m = 0, d = 0;
    t.DatumDelen(j, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d_%02d%02d%02d", j, m, d, t.Hour(), t.Minute(), t.Second());
    return buf;
}

// The universal sortable form "yyyy-MM-dd HH:mm:ssZ".
std::string Sorteerbaar(DateTime t)
{
    int j = 0, m = 0, d = 0;
    t.DatumDelen(j, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02dZ", j, m, d, t.Hour(), t.Minute(), t.Second());
    return buf;
}

// A temporary file of its own beside `doel` ("<doel>.tmp", else "<doel>.1.tmp" ...), made
// empty and for the user alone: an existing file of that name (the user's) is never taken,
// and the copy written into it is private from its first byte, whatever the umask.
std::string EigenTmpNaast(const std::string& doel)
{
    // For "kopie.db" attempt 0 gives "kopie.db.tmp" and attempt 1 gives "kopie.db.1.tmp". O_EXCL
    // makes the test for an existing name and the creation one step, so a name that another
    // process takes first just moves the loop on.
    for (int poging = 0; poging < 100; ++poging) {
        std::string tmp = doel + (poging == 0 ? std::string() : "." + std::to_string(poging)) + ".tmp";
        const int fd =
            ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, PriveOpslag::BestandModus);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw BestandOpslaanFout(doel, errno);
        }
        // The umask can take bits away from the mode passed to open, so the mode is set once more
        // on the descriptor. errno is saved before close, which may overwrite it.
        const int rc = ::fchmod(fd, PriveOpslag::BestandModus);
        const int fout = errno;
        ::close(fd);
        if (rc != 0) {
            ::unlink(tmp.c_str());
            throw IoFout("Tijdelijk exportbestand kon niet privé worden gemaakt: " + tmp + " (" + std::strerror(fout) +
                         ")");
        }
        return tmp;
    }
    throw IoFout("Geen vrije naam voor het tijdelijke exportbestand naast " + doel);
}

// Reads the form that Stempel writes and nothing else: 15 characters, an underscore at index 8,
// digits elsewhere. "20240229_235959" gives a time, "20230229_235959" gives none, because the day
// is tested against the month of that year.
std::optional<DateTime> ParseStempel(std::string_view s)
{
    if (s.size() != 15 || s[8] != '_') return std::nullopt;
    int v[6] = {};
    const int lengte[6] = {4, 2, 2, 2, 2, 2};
    std::size_t i = 0;
    for (int k = 0; k < 6; ++k) {
        if (k == 3) ++i; // the underscore
        for (int n = 0; n < lengte[k]; ++n, ++i) {
            if (s[i] < '0' || s[i] > '9') return std::nullopt;
            v[k] = v[k] * 10 + (s[i] - '0');
        }
    }
    // The order matters: year and month are tested first, so DaysInMonth is never asked about year
    // 0 or month 13, and the constructor below gets only parts within range.
    if (v[0] < 1 || v[1] < 1 || v[1] > 12 || v[2] < 1 || v[2] > DateTime::DaysInMonth(v[0], v[1]) || v[3] > 23 ||
        v[4] > 59 || v[5] > 59) {
        return std::nullopt;
    }
    return DateTime(v[0], v[1], v[2], v[3], v[4], v[5]);
}

// Lower case byte by byte. The lambda takes an unsigned char because tolower is undefined for most
// negative values, which the bytes of a UTF-8 name can be where char is signed.
std::string Klein(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Accepts a reason by its name in any case, or else as a plain number; none for other text.
// LeesBackupBestand decides what an unknown reason then counts as.
std::optional<BackupReden> RedenUitTekst(const std::string& tekst)
{
    const auto klein = Klein(tekst);
    for (const auto& lid : LedenVan<BackupReden>()) {
        if (Klein(std::string(lid.Naam)) == klein) return lid.Waarde;
    }
    // Fewer than 10 digits fit an int (at most 999999999), so stoi cannot overflow here.
    if (!tekst.empty() && std::all_of(tekst.begin(), tekst.end(), [](unsigned char c) { return std::isdigit(c); }) &&
        tekst.size() < 10) {
        return static_cast<BackupReden>(std::stoi(tekst));
    }
    return std::nullopt;
}

// The modification time in UTC; none when the file does not exist.
std::optional<DateTime> LaatstGewijzigdUtc(const std::string& pad)
{
    struct stat st {};
    if (::stat(pad.c_str(), &st) != 0) return std::nullopt;
    // A tick is 100 nanoseconds: seconds times 10,000,000 plus nanoseconds divided by 100, added
    // to the tick value of the Unix epoch. A file time 1.5 seconds after the epoch adds 15,000,000
    // ticks.
    const std::int64_t ticks = DateTime::UnixEpochTicks + static_cast<std::int64_t>(st.st_mtim.tv_sec) * 10'000'000 +
                               static_cast<std::int64_t>(st.st_mtim.tv_nsec) / 100;
    return DateTime::FromTicks(ticks, DateTimeKind::Utc);
}

// Device and inode, to tell a second name of a file from another file.
std::optional<std::pair<std::uint64_t, std::uint64_t>> BestandId(const std::string& pad)
{
    struct stat st {};
    if (::stat(pad.c_str(), &st) != 0) return std::nullopt;
    return std::pair{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// Gives 0 for a file that is missing or cannot be measured, so a caller that tests for a minimum
// size rejects it without a separate check.
std::int64_t Grootte(const std::string& pad)
{
    std::error_code ec;
    const auto g = fs::file_size(pad, ec);
    return ec ? 0 : static_cast<std::int64_t>(g);
}

// A cheap test of size and header; whether the content is intact is for ControleerIntegriteit. The
// 16 bytes compared are the 15 characters of the text plus its terminating zero, which is part of
// the SQLite header. A short read puts the stream in its fail state and gives false.
bool LijktDatabase(const std::string& pad)
{
    if (Grootte(pad) < 1024) return false;
    std::ifstream in(pad, std::ios::binary);
    std::array<char, 16> kop{};
    in.read(kop.data(), kop.size());
    return in && std::memcmp(kop.data(), "SQLite format 3", 16) == 0;
}

bool Bevat(const std::vector<BackupBestand>& lijst, const std::string& pad)
{
    const auto klein = Klein(pad);
    return std::any_of(lijst.begin(), lijst.end(), [&](const BackupBestand& b) { return Klein(b.Pad) == klein; });
}

// With suffix ".db" the name "vededuvezi_x.db" matches and "vededuvezi_x.db.tmp" does not, so an
// unfinished copy is not listed as a backup. Files without the prefix are left alone by listing
// and clean-up alike.
bool IsBackupNaam(const std::string& naam, std::string_view achtervoegsel)
{
    return naam.starts_with("vededuvezi_") && naam.ends_with(achtervoegsel) &&
           naam.size() >= std::string_view("vededuvezi_").size() + achtervoegsel.size();
}

// Full paths of the matching regular files in the folder itself, not in its subfolders. A missing
// folder gives an empty list. The sort is there because a directory iterator has no specified
// order.
std::vector<std::string> Bestanden(const std::string& map, std::string_view achtervoegsel)
{
    std::vector<std::string> uit;
    std::error_code ec;
    if (!fs::is_directory(map, ec)) return uit;
    for (const auto& e : fs::directory_iterator(map, ec)) {
        if (e.is_regular_file(ec) && IsBackupNaam(e.path().filename().string(), achtervoegsel)) {
            uit.push_back(e.path().string());
        }
    }
    std::sort(uit.begin(), uit.end());
    return uit;
}

// Makes the path absolute and resolves "." and ".." by text, without following links. On an error
// the path comes back as it was given.
std::string VolledigPad(const std::string& pad)
{
    std::error_code ec;
    auto p = fs::absolute(pad, ec);
    return ec ? pad : p.lexically_normal().string();
}

// Whether two paths name one file: the same text once made absolute and normal (in any
// case, for file systems that ignore it), through links included, or the same file.
bool HetzelfdePad(const std::string& a, const std::string& b)
{
    // From cheap to costly. The text comparison also works for a target that does not exist yet;
    // next, links are resolved as far as the path exists; the last test finds a hard link, one
    // file under two unrelated names.
    if (Klein(VolledigPad(a)) == Klein(VolledigPad(b))) return true;
    std::error_code ec;
    const auto echtA = fs::weakly_canonical(a, ec);
    if (ec) return false;
    const auto echtB = fs::weakly_canonical(b, ec);
    if (ec) return false;
    if (Klein(echtA.string()) == Klein(echtB.string())) return true;
    return fs::equivalent(a, b, ec) && !ec;
}

} // namespace

// HerstelUit throws this when no safety copy of the current database could be made. The cause goes
// at the end of the fixed text. The swap has not begun at that point, so the live name still holds
// the old database.
VeiligheidsBackupMisluktFout::VeiligheidsBackupMisluktFout(const std::string& oorzaak)
    : OngeldigeBewerkingFout("Pre-restore backup mislukt: zonder veiligheidsbackup van de huidige database wordt "
                             "niets hersteld. Herstel afgebroken. Fout: " +
                             oorzaak)
{
}

// The tests below read the members, because the parameters have been moved from. A null tracker is
// allowed: MaakBackupKern then makes the closing backup without asking whether anything changed.
// The logger passes through OfNull because the rest of the class calls it without a test.
BackupService::BackupService(std::shared_ptr<IPlatformService> platform, std::shared_ptr<AppSettingsService> settings,
                             Tijdbron tijd, std::shared_ptr<IDatabaseBestanden> bestanden,
                             std::shared_ptr<ISternwaldLogger> logger,
                             std::shared_ptr<IDatabaseWijzigingTracker> tracker)
    : platform_(std::move(platform)), settings_(std::move(settings)), tijd_(std::move(tijd)),
      bestanden_(std::move(bestanden)), logger_(std::move(logger)), tracker_(std::move(tracker))
{
    if (!platform_) throw ArgumentNullFout("platform");
    if (!settings_) throw ArgumentNullFout("settings");
    if (!tijd_) throw ArgumentNullFout("tijd");
    if (!bestanden_) throw ArgumentNullFout("bestanden");
    logger_ = NullSternwaldLogger::OfNull(std::move(logger_));
}

// Waits in slices of 20 ms so that a set token is noticed while another operation holds the lock.
// A free lock is taken even when the token is already set, so a caller that cares tests it again.
// The mutex is not recursive: code that holds the slot must call the methods that take none, such
// as MaakBackupKern, and not MaakBackup.
std::unique_lock<std::timed_mutex> BackupService::NeemSlot(const std::stop_token& ct)
{
    std::unique_lock slot(slot_, std::defer_lock);
    while (!slot.try_lock_for(std::chrono::milliseconds(20))) {
        if (ct.stop_requested()) throw GeannuleerdFout();
    }
    return slot;
}

// The folder from the saved settings, or the platform's own when none is set or the text is empty.
// Nothing is cached here: each call asks the settings again.
std::string BackupService::BackupMap()
{
    const auto opgeslagen = settings_->Opgeslagen();
    if (opgeslagen->Backup && opgeslagen->Backup->AangepasteLocatie &&
        !opgeslagen->Backup->AangepasteLocatie->empty()) {
        return *opgeslagen->Backup->AangepasteLocatie;
    }
    return platform_->GetBackupsPath();
}

// Tries basis.db, then basis_2.db, basis_3.db and so on, and as a last resort the milliseconds of
// `nu`. The answer holds only at the moment of the test, so whoever uses the name must move the
// file in without overwriting. The suffix is one extra part after an underscore, which is what
// LeesBackupBestand allows for.
std::string BackupService::UniekeBackupNaam(const std::string& map, const std::string& basis, DateTime nu)
{
    const auto vrij = [&](const std::string& naam) { return !fs::exists(fs::path(map) / naam); };
    if (vrij(basis + ".db")) return basis + ".db";
    for (int teller = 2; teller <= 9999; ++teller) {
        const auto naam = basis + "_" + std::to_string(teller) + ".db";
        if (vrij(naam)) return naam;
    }
    char ms[8];
    std::snprintf(ms, sizeof ms, "%03d", nu.Millisecond());
    const auto naam = basis + "_" + ms + ".db";
    if (vrij(naam)) return naam;
    throw OngeldigeBewerkingFout("Kan geen unieke backupnaam aanmaken na 10000 pogingen in: " + map);
}

// Rebuilds the record from the file name; only the size is read from disk.
// "vededuvezi_20240131_235959_Handmatig_2.db" splits into five parts: four fixed ones and a
// counter. A name of another shape gives none, as does an exception, so one odd file cannot break
// the whole list.
std::optional<BackupBestand> BackupService::LeesBackupBestand(const std::string& pad)
{
    try {
        const auto stam = fs::path(pad).stem().string();
        std::vector<std::string> delen;
        std::size_t begin = 0;
        while (true) {
            const auto streep = stam.find('_', begin);
            delen.push_back(stam.substr(begin, streep == std::string::npos ? std::string::npos : streep - begin));
            if (streep == std::string::npos) break;
            begin = streep + 1;
        }
        // vededuvezi, date, time, reason, then the mark of a damaged source, the mark of an
        // adopted file and a counter, each optional.
        std::size_t vast = 4;
        // The marks are matched as whole parts and in this order. The damaged mark must therefore
        // be written before the adopted one, and neither may contain an underscore. Each mark
        // found raises the expected number of parts by one.
        const bool beschadigd = delen.size() > vast && delen[vast] == BeschadigdMerk;
        if (beschadigd) ++vast;
        const bool geadopteerd = delen.size() > vast && delen[vast] == GeadopteerdMerk;
        if (geadopteerd) ++vast;
        // This test also guards the reads below: past it there are at least four parts, so indexes
        // 1 to 3 exist.
        if (delen.size() != vast && delen.size() != vast + 1) return std::nullopt;
        const auto tijdstip = ParseStempel(delen[1] + "_" + delen[2]);
        if (!tijdstip) return std::nullopt;
        // An unknown reason does not hide the backup from the list; it counts as one made by hand.
        const auto reden = RedenUitTekst(delen[3]).value_or(BackupReden::Handmatig);
        return BackupBestand{pad, *tijdstip, Grootte(pad), reden, beschadigd, geadopteerd};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Shows that the folder can take a file by writing one byte and syncing it, because permission
// bits say nothing of a full disk or a read-only mount. Returns silently on success and throws
// otherwise.
void BackupService::ToetsBackupMap(const std::string& map)
{
    try {
        PriveOpslag::MaakMap(map);
    } catch (...) {
        GooiSchrijfFout(map);
    }
    // A file of its own that no one else has: made, written, removed.
    for (int poging = 0; poging < 100; ++poging) {
        // The leading dot keeps the probe outside the pattern of IsBackupNaam, so a listing at the
        // same moment does not pick it up. The process number keeps two running programs apart,
        // the attempt number steps over a leftover.
        const std::string proef =
            (fs::path(map) / (".vededuvezi-schrijfproef-" + std::to_string(::getpid()) + "-" + std::to_string(poging)))
                .string();
        const int fd = ::open(proef.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw BestandOpslaanFout(map, errno);
        }
        const char byte = 0;
        const bool geschreven = ::write(fd, &byte, 1) == 1 && ::fsync(fd) == 0;
        // Saved here because close and unlink can change errno. The probe is removed whether or
        // not the write worked.
        const int fout = errno;
        ::close(fd);
        ::unlink(proef.c_str());
        if (!geschreven) throw BestandOpslaanFout(map, fout);
        return;
    }
    throw BestandOpslaanFout(map, EEXIST);
}

// A file with a name of its own still gives a record, with its modification time as the moment and
// Handmatig as the reason. Nothing of the content is checked here; HerstelUit does that.
BackupBestand BackupService::KandidaatVoorHerstel(const std::string& pad)
{
    if (auto b = LeesBackupBestand(pad)) return *b;
    return BackupBestand{pad, LaatstGewijzigdUtc(pad).value_or(DateTime::UtcNow()), Grootte(pad),
                         BackupReden::Handmatig};
}

int BackupService::TelBackups(const std::string& map)
{
    return static_cast<int>(Bestanden(map, ".db").size());
}

// Newest first, an order OpruimenKern relies on to keep the first three. The stable sort leaves
// backups of the same second in name order, as Bestanden returned them. Names that cannot be
// parsed are left out, so the list can be shorter than the number TelBackups gives, which counts
// by pattern alone.
std::vector<BackupBestand> BackupService::LijstBackups()
{
    std::vector<BackupBestand> lijst;
    for (const auto& pad : Bestanden(BackupMap(), ".db")) {
        if (auto b = LeesBackupBestand(pad)) lijst.push_back(std::move(*b));
    }
    std::stable_sort(lijst.begin(), lijst.end(),
                     [](const BackupBestand& a, const BackupBestand& b) { return a.Tijdstip > b.Tijdstip; });
    return lijst;
}

// Deletes without passing file errors on: true when a file was there and has been removed, false
// when there was none or the deletion failed, which is logged. That is why it can be used in catch
// blocks and in the destructor in HerstelUit, where a second exception would hide the first or end
// the program.
bool BackupService::VeiligVerwijder(const std::string& pad, std::string_view reden)
{
    try {
        if (!fs::exists(pad)) return false;
        fs::remove(pad);
        return true;
    } catch (const fs::filesystem_error& e) {
        logger_->Waarschuwing("[Backup] Verwijderen mislukt (" + std::string(reden) +
                              "): " + fs::path(pad).filename().string() + " — " + FoutTypeNaam(e) + ": " + e.what());
        return false;
    }
}

// SQLite names its side files after the whole database file name, so the suffix is simply appended
// to the path. A leftover log beside a name that is used again could be taken for the log of the
// new file.
void BackupService::VerwijderBegeleiders(const std::string& pad, std::string_view reden)
{
    for (const char* deel : {"-wal", "-shm", "-journal"}) VeiligVerwijder(pad + deel, reden);
}

// The callers create `tmp` first, empty and private, and this fills it. On a failure, cancellation
// included, the copy and its side files are deleted and the same exception goes on, so callers
// have nothing to clean up after this call.
void BackupService::KopieerNaarTmp(const std::string& bron, const std::string& tmp, const std::stop_token& ct,
                                   std::string_view reden)
{
    try {
        bestanden_->OnlineKopie(bron, tmp, ct);
    } catch (...) {
        // What a failed copy wrote goes with it.
        VeiligVerwijder(tmp, "tmp na mislukte kopie");
        VerwijderBegeleiders(tmp, "companion na mislukte kopie");
        throw;
    }
    VerwijderBegeleiders(tmp, reden);
}

// Handlers run one after another on the calling thread. An exception from one is logged and the
// next still gets its call: the backup is already on disk and must not count as failed because of
// a listener.
void BackupService::MeldBackupGemaakt(const BackupBestand& b)
{
    for (const auto& h : backupAbonnees_.Momentopname()) {
        try {
            h(*this, b);
        } catch (const std::exception& e) {
            logger_->Waarschuwing("[Backup] BackupGemaakt-abonnee gooide een fout: " + FoutTypeNaam(e) + ": " +
                                  e.what());
        }
    }
}

void BackupService::MeldHerstelVoltooid()
{
    for (const auto& h : herstelAbonnees_.Momentopname()) {
        try {
            h(*this);
        } catch (const std::exception& e) {
            logger_->Waarschuwing("[Backup] HerstelVoltooid-abonnee gooide een fout (herstel zelf is geslaagd): " +
                                  FoutTypeNaam(e) + ": " + e.what());
        }
    }
}

// None means skipped, not failed: there was nothing new to save. A cancellation passes on without
// a record. Other failures are rethrown too, after those of the two automatic reasons have been
// noted in the settings.
std::optional<BackupBestand> BackupService::MaakBackup(BackupReden reden, std::stop_token ct)
{
    const auto slot = NeemSlot(ct);
    try {
        return MaakBackupKern(reden, ct, std::nullopt);
    } catch (const GeannuleerdFout&) {
        throw;
    } catch (...) {
        // An automatic backup has no window to say it failed: the next start tells it.
        if (reden == BackupReden::BijAfsluiten || reden == BackupReden::Dagelijks)
            OnthoudMisluktAutomatisch(reden, std::current_exception());
        throw;
    }
}

// Runs inside the catch block of MaakBackup, so nothing may escape it: when the note cannot be
// stored that is logged, and the caller still sees the original exception. The exception is
// rethrown here just to learn its type, since a BestandOpslaanFout brings its own path and system
// code; for another type the backup folder is looked up.
void BackupService::OnthoudMisluktAutomatisch(BackupReden reden, const std::exception_ptr& fout) noexcept
{
    try {
        MisluktAutomatischeBackup m;
        m.Reden = reden;
        m.TijdstipUtc = tijd_();
        try {
            std::rethrow_exception(fout);
        } catch (const BestandOpslaanFout& e) {
            m.Map = e.Pad();
            m.SysteemCode = e.SysteemCode();
        } catch (...) {
            m.Map = BackupMap();
        }
        settings_->MarkeerAutomatischeBackupMislukt(std::move(m));
    } catch (const std::exception& e) {
        logger_->Waarschuwing(std::string("[Backup] Mislukte automatische backup niet vastgelegd: ") + e.what());
    } catch (...) {
        logger_->Waarschuwing("[Backup] Mislukte automatische backup niet vastgelegd");
    }
}

// What kept a copy from being written into `map` (the folder not there or not writable, a
// full disk): the chosen folder and the system's reason; any other failure as it is.
[[noreturn]] void BackupService::GooiSchrijfFout(const std::string& map)
{
    // The bare throw picks up the exception the caller is handling, so this method may be called
    // only from within a catch block; elsewhere it would end the program. Types not caught below
    // pass through unchanged.
    try {
        throw;
    } catch (const BestandOpslaanFout& e) {
        if (e.Pad() == map) throw;
        throw BestandOpslaanFout(map, e.SysteemCode());
    } catch (const fs::filesystem_error& e) {
        // Codes of these two categories are errno values on POSIX and can be handed on as the
        // system's reason. A number from another category would mean something else there.
        if (e.code().category() != std::generic_category() && e.code().category() != std::system_category()) throw;
        // A name that is already taken says nothing about whether the folder can be written, so
        // this error stays as it is.
        if (e.code() == std::errc::file_exists) throw;
        throw BestandOpslaanFout(map, e.code().value());
    }
}

// The caller holds the slot. `doelMap` replaces the configured folder, which the restore uses for
// its safety backup, and `meld` false leaves the notice to the caller. None comes back only for
// the two automatic reasons; for the others the result is a record or an exception.
std::optional<BackupBestand> BackupService::MaakBackupKern(BackupReden reden, const std::stop_token& ct,
                                                           const std::optional<std::string>& doelMap, bool meld)
{
    const std::string map = doelMap ? *doelMap : BackupMap();
    try {
        PriveOpslag::MaakMap(map);
    } catch (...) {
        GooiSchrijfFout(map);
    }
    const std::string redenNaam = NaamOfGetal(reden);
    logger_->Info("[Backup] Start: reden=" + redenNaam + ", locatie=" + map);
    // One moment for the name, the record and the settings. It is taken before the copy, so a save
    // that lands during the copy is newer than the stored mark and the next daily backup is not
    // skipped.
    const DateTime nu = tijd_();
    std::string basis = "vededuvezi_" + Stempel(nu) + "_" + redenNaam;
    std::string pad = (fs::path(map) / UniekeBackupNaam(map, basis, nu)).string();
    std::string tmp = pad + ".tmp";
    const std::string live = platform_->GetDatabasePath();
    if (!fs::exists(live)) throw IoFout("Database niet gevonden: " + live);

    // Skips only when a tracker is present and reports no change; without a tracker the backup is
    // made.
    if (reden == BackupReden::BijAfsluiten && tracker_ && !tracker_->IsGewijzigd()) {
        logger_->Info("[Backup] Overgeslagen (BijAfsluiten): geen database-wijzigingen in deze sessie");
        return std::nullopt;
    }
    if (reden == BackupReden::Dagelijks) {
        const auto huidig = settings_->Huidig();
        const auto laatste = huidig->Backup ? huidig->Backup->LaatsteAutomatischeBackupUtc : std::nullopt;
        // The database's last change: the newer of the file and its write-ahead log.
        auto gewijzigd = LaatstGewijzigdUtc(live);
        // With write-ahead logging a commit may touch only the log. File 09:00, log 11:00 and last
        // backup 10:00 means there is something new to save, which the file's own time would not
        // show.
        if (const auto wal = LaatstGewijzigdUtc(live + "-wal"); wal && (!gewijzigd || *wal > *gewijzigd))
            gewijzigd = wal;
        if (laatste && gewijzigd && *laatste >= *gewijzigd) {
            logger_->Info("[Backup] Overgeslagen (Dagelijks): database niet gewijzigd sinds " + Sorteerbaar(*laatste));
            return std::nullopt;
        }
    }
    if (ct.stop_requested()) throw GeannuleerdFout();

    // A copy of a damaged database is still worth keeping (it may hold what a repair
    // needs), but it must not pass for a sound one: its name carries the mark, and the
    // record and the log say so.
    const bool beschadigd = ControleerIntegriteit() == IntegriteitResultaat::Corrupt;
    if (beschadigd) {
        // The mark changes the base name, so the free name and the temporary name worked out above
        // no longer apply and are determined again. It comes directly after the reason, where
        // LeesBackupBestand expects it.
        basis += std::string("_") + BeschadigdMerk;
        pad = (fs::path(map) / UniekeBackupNaam(map, basis, nu)).string();
        tmp = pad + ".tmp";
    }

    // The copy is the user's data: a file for the user alone from its first byte.
    VeiligVerwijder(tmp, "oude tmp met dezelfde naam");
    try {
        PriveOpslag::MaakBestand(tmp);
        KopieerNaarTmp(live, tmp, ct, "WAL/SHM-companion na backup");
    } catch (const GeannuleerdFout&) {
        throw;
    } catch (...) {
        GooiSchrijfFout(map);
    }
    // A copy that reported no error still has to pass the test of size and header before it may
    // take the name of a backup. The size is read before the deletion, for the message.
    if (!LijktDatabase(tmp)) {
        const auto grootte = Grootte(tmp);
        VeiligVerwijder(tmp, "ongeldige tmp na verificatie");
        throw OngeldigeBewerkingFout("Backup-verificatie mislukt: bestand ongeldig na schrijven (" +
                                     std::to_string(grootte) + " bytes): " + tmp);
    }
    // Another process can take the name between the test in UniekeBackupNaam and this move. For
    // file_exists a new name is sought, at most twice; the third failure is final. `tmp` keeps its
    // first name throughout. GooiSchrijfFout does not return, so the loop ends there as well.
    for (int poging = 1;; ++poging) {
        try {
            Bestandsbewerking::VerplaatsZonderOverschrijven(tmp, pad);
            break;
        } catch (const fs::filesystem_error& e) {
            if (e.code() == std::errc::file_exists && poging < 3) {
                pad = (fs::path(map) / UniekeBackupNaam(map, basis, nu)).string();
                continue;
            }
            VeiligVerwijder(tmp, "tmp na rename-fout");
            GooiSchrijfFout(map);
        }
    }
    Bestandsbewerking::SynchroniseerMap(map);
    BackupBestand b{pad, nu, Grootte(pad), reden, beschadigd};
    logger_->Info("[Backup] Aangemaakt: " + pad + " (" + std::to_string(b.GrootteBytes / 1024) + " KB)");
    if (beschadigd) {
        logger_->Waarschuwing("[Backup] De database is niet intact: de backup is een kopie van een beschadigde "
                              "database en als zodanig gemarkeerd: " +
                              pad);
    }
    if (meld) MeldBackupGemaakt(b);
    if (reden == BackupReden::BijAfsluiten || reden == BackupReden::Dagelijks) {
        try {
            // The backup is in place by now, so a file error while storing its time is logged and
            // does not turn the result into a failure. Errors of other kinds do go on.
            settings_->MarkeerAutomatischeBackupGedaan(nu, ct);
        } catch (const std::exception& e) {
            if (!IsBestandsfout(e)) throw;
            logger_->Waarschuwing(std::string("[Backup] Bijwerken LaatsteAutomatischeBackup mislukt: ") + e.what());
        }
    }
    return b;
}

// The target is not touched until a complete, checked copy lies beside it, so an existing file
// there survives every failure before the rename. The refusals of an unfit path come before the
// wait for the slot.
void BackupService::ExporteerNaar(std::string_view doelPadTekst, std::stop_token ct)
{
    const std::string doel(doelPadTekst);
    if (fs::is_directory(doel)) throw ArgumentFout("Het exportpad is een map, geen bestand: " + doel, "doelPad");
    // The live database and the files SQLite keeps beside it: a copy over its log or its
    // journal would take committed saves with it.
    const std::string actief = platform_->GetDatabasePath();
    // The empty suffix stands for the database itself. In the message `achtervoegsel + 1` skips
    // the hyphen, so "-wal" is shown as "wal".
    for (const char* achtervoegsel : {"", "-wal", "-shm", "-journal"}) {
        if (HetzelfdePad(doel, actief + achtervoegsel)) {
            throw ArgumentFout(*achtervoegsel == '\0'
                                   ? std::string("Het exportpad mag niet gelijk zijn aan de actieve database.")
                                   : "Het exportpad mag niet gelijk zijn aan het " + std::string(achtervoegsel + 1) +
                                         "-bestand van de actieve database.",
                               "doelPad");
        }
    }
    const auto slot = NeemSlot(ct);
    const std::string live = platform_->GetDatabasePath();
    if (!fs::exists(live)) throw IoFout("Database niet gevonden: " + live);
    if (ct.stop_requested()) throw GeannuleerdFout();
    // The copy holds every person and the PIN hashes: mode 0600, as the program's own files.
    std::string tmp;
    try {
        // Made beside the target so that the rename below stays within one file system; across two
        // it would fail.
        tmp = EigenTmpNaast(doel);
    } catch (...) {
        GooiSchrijfFout(doel);
    }
    const TijdelijkeBestanden::Aanmelding aanmelding(tmp);
    try {
        KopieerNaarTmp(live, tmp, ct, "WAL/SHM-companion na export");
    } catch (const GeannuleerdFout&) {
        throw;
    } catch (...) {
        GooiSchrijfFout(doel);
    }
    if (!LijktDatabase(tmp)) {
        const auto grootte = Grootte(tmp);
        VeiligVerwijder(tmp, "ongeldige export-tmp");
        throw OngeldigeBewerkingFout("Export-verificatie mislukt: bestand ongeldig na schrijven (" +
                                     std::to_string(grootte) + " bytes)");
    }
    try {
        // On POSIX this replaces an existing file in one step: another program that opens the
        // target gets the old export or the new one, not half of one.
        fs::rename(tmp, doel);
    } catch (const fs::filesystem_error&) {
        VeiligVerwijder(tmp, "export-tmp na rename-fout");
        GooiSchrijfFout(doel);
    }
    Bestandsbewerking::SynchroniseerMap(fs::path(doel).parent_path().string());
    logger_->Info("[Backup] Geëxporteerd naar: " + doel);
}

// Moves the file instead of copying it, so afterwards nothing is left at the source path. A source
// that does not exist gives none, not an error. The stamp is the file's own modification time, so
// its age counts from when it was last written. The adopted mark lets OpruimenKern remove it by
// age even when its reason is one that is otherwise kept.
std::optional<BackupBestand> BackupService::AdopteerBestaandBestand(std::string_view bronPadTekst, BackupReden reden,
                                                                    std::stop_token ct)
{
    const std::string bron(bronPadTekst);
    if (!fs::exists(bron)) return std::nullopt;
    const auto slot = NeemSlot(ct);
    const std::string map = BackupMap();
    PriveOpslag::MaakMap(map);
    const DateTime tijd = LaatstGewijzigdUtc(bron).value_or(tijd_());
    const std::string basis = "vededuvezi_" + Stempel(tijd) + "_" + NaamOfGetal(reden) + "_" + GeadopteerdMerk;
    const std::string pad = (fs::path(map) / UniekeBackupNaam(map, basis, tijd)).string();
    Bestandsbewerking::VerplaatsZonderOverschrijven(bron, pad);
    // A move keeps the mode the file already had, so it is made private at its new place.
    PriveOpslag::MaakPrive(pad);
    BackupBestand b{pad, tijd, Grootte(pad), reden, false, true};
    logger_->Info("[Backup] Bestaand bestand geadopteerd als backup: " + bron + " → " + pad);
    MeldBackupGemaakt(b);
    return b;
}

// A missing or locked file is NietBereikbaar, because nothing was learned about its content. An
// answer other than "ok", no answer at all and an exception from the check itself count as
// Corrupt. MaakBackupKern marks its copy by this result, and HerstelUit uses it to choose the byte
// copy.
IntegriteitResultaat BackupService::ControleerIntegriteit()
{
    const std::string live = platform_->GetDatabasePath();
    if (!fs::exists(live)) return IntegriteitResultaat::NietBereikbaar;
    try {
        const auto meting = bestanden_->ControleerIntegriteit(live);
        if (meting.VergrendeldCode != 0) {
            logger_->Waarschuwing("[Backup] Integriteitscontrole: database vergrendeld (code " +
                                  std::to_string(meting.VergrendeldCode) + ")");
            return IntegriteitResultaat::NietBereikbaar;
        }
        return meting.Resultaat == std::optional<std::string>("ok") ? IntegriteitResultaat::Ok
                                                                    : IntegriteitResultaat::Corrupt;
    } catch (const std::exception& e) {
        logger_->Waarschuwing("[Backup] Integriteitscontrole mislukt: " + FoutTypeNaam(e) + ": " + e.what());
        return IntegriteitResultaat::Corrupt;
    }
}

void BackupService::Opruimen(std::stop_token ct)
{
    const auto slot = NeemSlot(ct);
    OpruimenKern();
}

void BackupService::RuimOnderbrokenKopieenOp() noexcept
{
    // Never in the way of the start: a folder that cannot be read is only logged.
    try {
        const auto slot = NeemSlot({});
        // A set, so a safety folder with the same path as the backup folder is cleaned once. The
        // empty token passed above never asks to stop, so this waits for as long as another
        // operation holds the slot.
        std::set<std::string> mappen{BackupMap()};
        if (const auto vangnet = platform_->GetHerstelVangnetPath()) mappen.insert(*vangnet);
        for (const auto& map : mappen) RuimOnderbrokenKopieenOpKern(map);
    } catch (const std::exception& e) {
        logger_->Waarschuwing(std::string("[Backup] Achtergebleven kopieën niet opgeruimd: ") + e.what());
    } catch (...) {
        logger_->Waarschuwing("[Backup] Achtergebleven kopieën niet opgeruimd");
    }
}

void BackupService::RuimOnderbrokenKopieenOpKern(const std::string& map)
{
    // A copy is written as "<backup>.db.tmp" and SQLite keeps its journal (or log) beside
    // it; with the lock held no copy is under way, so whatever of them lies here is what a
    // stopped process left.
    for (const char* deel : {".db.tmp", ".db.tmp-journal", ".db.tmp-wal", ".db.tmp-shm"}) {
        // The suffix is compared with the end of the name, so ".db.tmp" does not find
        // ".db.tmp-wal": each form needs a pass of its own.
        for (const auto& tmp : Bestanden(map, deel)) {
            if (VeiligVerwijder(tmp, "oud tmp-artefact")) {
                logger_->Info("[Backup] Oud .tmp artefact verwijderd: " + fs::path(tmp).filename().string());
            }
        }
    }
}

// The caller holds the slot. Three rules protect a recognised backup: the newest three stay
// whatever their age, nothing within the retention period goes, and one made before a migration or
// a restore stays unless it was adopted.
void BackupService::OpruimenKern()
{
    const std::string map = BackupMap();
    if (!fs::is_directory(map)) return;
    const auto lijst = LijstBackups();
    RuimOnderbrokenKopieenOpKern(map);
    const auto opgeslagen = settings_->Opgeslagen();
    const int dagen = opgeslagen->Backup ? opgeslagen->Backup->BewaarDagen.Waarde() : 30;
    // The limit is a midnight, so the first day counts in full. With 30 days on 31 March it is 1
    // March 00:00: a backup of 1 March 08:00 stays, one of the last day of February goes.
    const DateTime grens = tijd_().Date().AddDays(-dagen);
    if (lijst.size() > 3) {
        for (std::size_t i = 3; i < lijst.size(); ++i) {
            const auto& b = lijst[i];
            const bool vangnet = b.Reden == BackupReden::VoorMigratie || b.Reden == BackupReden::VoorHerstel;
            if (!(b.Tijdstip < grens) || (vangnet && !b.Geadopteerd)) continue;
            // A file that cannot be removed is logged and the loop goes on, so one failure does
            // not keep the other old backups in place.
            try {
                fs::remove(b.Pad);
                logger_->Info("[Backup] Verouderd verwijderd: " + b.Pad);
            } catch (const fs::filesystem_error& e) {
                logger_->Waarschuwing("[Backup] Verwijderen mislukt: " + fs::path(b.Pad).filename().string() + " — " +
                                      FoutTypeNaam(e));
            }
        }
    }
    for (const char* deel : {".db-wal", ".db-shm"}) {
        for (const auto& wees : Bestanden(map, deel)) {
            if (VeiligVerwijder(wees, "wees-companion")) {
                logger_->Info("[Backup] Wees-companion verwijderd: " + fs::path(wees).filename().string());
            }
        }
    }
    // This pass is for names with the right prefix and suffix that LeesBackupBestand could not
    // read. The list from the start excludes the recognised ones, also those the first pass chose
    // to keep. As the name gives no time, the age comes from the modification time, and a file
    // without one stays.
    for (const auto& pad : Bestanden(map, ".db")) {
        if (Bevat(lijst, pad)) continue;
        const auto stam = Klein(fs::path(pad).stem().string());
        // Even in a name that cannot be parsed, these words point to a copy made before a restore
        // or a migration, so it stays whatever its age.
        if (stam.find("voorherstel") != std::string::npos || stam.find("voormigratie") != std::string::npos) continue;
        const auto tijd = LaatstGewijzigdUtc(pad);
        if (!tijd || !(*tijd < grens)) continue;
        try {
            fs::remove(pad);
            logger_->Info("[Backup] Onherkenbaar verouderd bestand verwijderd: " + fs::path(pad).filename().string());
        } catch (const fs::filesystem_error& e) {
            logger_->Waarschuwing("[Backup] Opruimen onherkenbaar bestand mislukt: " +
                                  fs::path(pad).filename().string() + " — " + FoutTypeNaam(e));
        }
    }
}

// This only logs; a difference in version does not refuse the restore here. With 5 in the backup
// and 7 in the live file it announces the migration that BrengOpSchema carries out on the copy
// later. File errors and OngeldigeBewerkingFout while reading the versions are logged too; other
// exceptions go on.
void BackupService::ValideerSchemaVersieBackup(const std::string& backupPad)
{
    try {
        const auto backup = bestanden_->LeesUserVersion(backupPad);
        const std::string live = platform_->GetDatabasePath();
        const std::int64_t actief = fs::exists(live) ? bestanden_->LeesUserVersion(live) : 0;
        if (backup > actief) {
            logger_->Waarschuwing("[Backup] Herstel-waarschuwing: backup heeft schema-versie " +
                                  std::to_string(backup) + ", actieve database heeft versie " + std::to_string(actief) +
                                  ". De backup is van een NIEUWERE versie van Sternwald. Restore doorgezet — kolommen "
                                  "die de huidige versie niet kent worden genegeerd. Overweeg te upgraden.");
        } else if (backup < actief) {
            logger_->Info("[Backup] Herstel van schema-versie " + std::to_string(backup) + " naar " +
                          std::to_string(actief) +
                          ": SchemaInitializer past de up-migratie toe op de kopie, voor de restore.");
        }
    } catch (const std::exception& e) {
        if (!IsBestandsfout(e) && dynamic_cast<const OngeldigeBewerkingFout*>(&e) == nullptr) throw;
        logger_->Waarschuwing(std::string("[Backup] Schema-versie kon niet worden gecontroleerd: ") + e.what() +
                              " — restore gaat door");
    }
}

// Gives each way in which a candidate can be unfit a refusal of its own. `kopie` is what is read,
// `backupPad` only serves the messages, so the user sees the file that was chosen. The refusals
// run from coarse to fine: unreadable, locked, damaged, not the program's schema.
void BackupService::ControleerBackupVoorHerstel(const std::string& kopie, const std::string& backupPad)
{
    // Every check reads the private copy of the backup, before anything of the live
    // database is touched.
    IDatabaseBestanden::IntegriteitsMeting meting;
    std::optional<std::string> afwijking;
    try {
        meting = bestanden_->ControleerIntegriteit(kopie);
        // The schema is compared only for an intact file; for any other the refusals below deal
        // with the lock or the damage first.
        if (meting.Resultaat == std::optional<std::string>("ok")) afwijking = bestanden_->SchemaAfwijking(kopie);
    } catch (const std::exception& e) {
        if (!IsBestandsfout(e)) throw;
        throw HerstelGeweigerdFout(HerstelWeigering::Onleesbaar,
                                   "Herstel geweigerd: de backup is geen leesbare database (" + std::string(e.what()) +
                                       "): " + backupPad,
                                   {BestandsNaam(backupPad)});
    }
    // Comes before the test for "ok", because a locked file need not have a result and would
    // otherwise be reported as damaged.
    if (meting.VergrendeldCode != 0) {
        throw HerstelIoFout(HerstelWeigering::BackupVergrendeld,
                            "Herstel geweigerd: de backup is vergrendeld door een ander programma (code " +
                                std::to_string(meting.VergrendeldCode) + "): " + backupPad,
                            {BestandsNaam(backupPad)});
    }
    if (meting.Resultaat != std::optional<std::string>("ok")) {
        throw HerstelGeweigerdFout(HerstelWeigering::Beschadigd,
                                   "Herstel geweigerd: de backup is beschadigd (integriteitscontrole: " +
                                       meting.Resultaat.value_or("geen antwoord") + "): " + backupPad,
                                   {BestandsNaam(backupPad)});
    }
    // A file with a schema of its own (a trigger that deletes rows on every save, a table
    // too few) would run as the user database: only the program's own is taken.
    if (afwijking) {
        throw HerstelGeweigerdFout(HerstelWeigering::VreemdeDatabase,
                                   "Herstel geweigerd: de backup is geen database van Vededuvezi (" + *afwijking +
                                       "): " + backupPad,
                                   {BestandsNaam(backupPad)});
    }
    ValideerSchemaVersieBackup(kopie);
}

// No deviation means the rows are fit and the method returns silently. Otherwise the kind chooses
// the refusal: Teller for a counter out of range, anything else for a reference to a row that is
// not there. HerstelUit calls it after the migration, so the rows are read in the current schema.
void BackupService::ControleerInhoudVoorHerstel(const std::string& kopie, const std::string& backupPad)
{
    std::optional<IDatabaseBestanden::InhoudsAfwijking> afwijking;
    try {
        afwijking = bestanden_->InhoudAfwijking(kopie);
    } catch (const std::exception& e) {
        if (!IsBestandsfout(e)) throw;
        throw HerstelGeweigerdFout(HerstelWeigering::Onleesbaar,
                                   "Herstel geweigerd: de rijen van de backup zijn niet te lezen (" +
                                       std::string(e.what()) + "): " + backupPad,
                                   {BestandsNaam(backupPad)});
    }
    if (!afwijking) return;
    const bool teller = afwijking->Soort_ == IDatabaseBestanden::InhoudsAfwijking::Soort::Teller;
    throw HerstelGeweigerdFout(teller ? HerstelWeigering::TellerBuitenBereik : HerstelWeigering::LosseVerwijzing,
                               std::string("Herstel geweigerd: ") +
                                   (teller ? "een teller van de backup staat buiten bereik ("
                                           : "de backup bevat een verwijzing naar een rij die er niet is (") +
                                   afwijking->Tekst + "): " + backupPad,
                               {BestandsNaam(backupPad)});
}

// The name extends the live path and so lies in the same folder, as it must: HerstelUit makes a
// hard link under it, and a hard link cannot cross file systems. For "x.db" the first choice is
// "x.db.pre-restore-20240131_235959.db", the next ends in "_2.db".
std::string BackupService::VrijeOpzijNaam(const std::string& live, DateTime nu)
{
    const std::string basis = live + ".pre-restore-" + Stempel(nu);
    if (!fs::exists(basis + ".db")) return basis + ".db";
    for (int teller = 2;; ++teller) {
        const auto naam = basis + "_" + std::to_string(teller) + ".db";
        if (!fs::exists(naam)) return naam;
    }
}

// A plain byte copy for a file that SQLite can no longer copy itself. Nothing here arranges a
// consistent view, so nothing may write the file meanwhile; HerstelUit calls it with the
// connections stopped. The name gets the reason VoorHerstel and the damaged mark, and that reason
// also keeps it out of the removal by age.
BackupBestand BackupService::KopieerBeschadigdeDatabase(const std::string& live,
                                                        const std::optional<std::string>& doelMap)
{
    const std::string map = doelMap ? *doelMap : BackupMap();
    PriveOpslag::MaakMap(map);
    const DateTime nu = tijd_();
    const std::string basis =
        "vededuvezi_" + Stempel(nu) + "_" + NaamOfGetal(BackupReden::VoorHerstel) + "_" + BeschadigdMerk;
    const std::string pad = (fs::path(map) / UniekeBackupNaam(map, basis, nu)).string();
    const std::string tmp = pad + ".tmp";
    VeiligVerwijder(tmp, "oude tmp met dezelfde naam");
    PriveOpslag::MaakBestand(tmp);
    try {
        {
            // The inner block closes both streams before the file is moved. Inserting no
            // characters at all sets the fail bit of the output stream, so an empty or unopened
            // source is caught by the test below as well.
            std::ifstream in(live, std::ios::binary);
            std::ofstream uit(tmp, std::ios::binary | std::ios::trunc);
            uit << in.rdbuf();
            uit.flush();
            if (!in || !uit) throw IoFout("Kopie van " + live + " naar " + tmp + " mislukt");
        }
        Bestandsbewerking::VerplaatsZonderOverschrijven(tmp, pad);
        Bestandsbewerking::SynchroniseerMap(map);
    } catch (...) {
        VeiligVerwijder(tmp, "mislukte kopie van een beschadigde database");
        throw;
    }
    // The record is read back from the new name, which sets its damaged flag and shows at once
    // that the listing will recognise the file.
    auto b = LeesBackupBestand(pad);
    if (!b) throw IoFout("Kopie van de beschadigde database onleesbaar: " + pad);
    return *b;
}

// The checks that can refuse the backup come before the connections are stopped, so a refusal does
// not hold up other users of the database. The content of the backup reaches the live name only
// with the rename in step 4. A failure before that discards the working copy and is rethrown.
void BackupService::HerstelUit(const BackupBestand& backup, std::stop_token ct)
{
    if (!fs::exists(backup.Pad))
        throw HerstelIoFout(HerstelWeigering::BackupNietGevonden, "Backup niet gevonden: " + backup.Pad,
                            {BestandsNaam(backup.Pad)});
    const auto slot = NeemSlot(ct);
    // Reading a backup in write-ahead mode makes its "-wal" and "-shm" beside it; those
    // that were not there before the restore go again when it ends, however it ends.
    std::vector<std::string> nieuweBegeleiders;
    for (const char* deel : {"-wal", "-shm"}) {
        if (!fs::exists(backup.Pad + deel)) nieuweBegeleiders.push_back(backup.Pad + deel);
    }
    // Locals are destroyed in reverse order, so this runs while the slot is still held and the
    // list it refers to still exists. A removal that fails is logged by VeiligVerwijder and does
    // not disturb an exception on its way out.
    struct Opruimer {
        BackupService& Service;
        const std::vector<std::string>& Paden;
        ~Opruimer()
        {
            for (const auto& pad : Paden) Service.VeiligVerwijder(pad, "WAL/SHM-companion van bron-backup");
        }
    } opruimer{*this, nieuweBegeleiders};
    try {
        // 1. The backup is copied beside the live file, read once, read-only and as a file
        //    nothing changes (so a backup on a read-only medium restores, and nothing is made
        //    beside it); every check reads that copy. Nothing of the live database has been
        //    touched yet.
        const auto bronGrootte = Grootte(backup.Pad);
        if (bronGrootte < 1024) {
            throw HerstelGeweigerdFout(HerstelWeigering::TeKlein,
                                       "Herstel-verificatie mislukt: bronbestand te klein voor een geldige database (" +
                                           std::to_string(bronGrootte) + " bytes): " + backup.Pad,
                                       {BestandsNaam(backup.Pad)});
        }
        const std::string live = platform_->GetDatabasePath();
        // Placed beside the live file so that the final rename stays within one file system. The
        // name is fixed, so a remnant of an earlier restore is removed first, and the last catch
        // block can build the same name again.
        const std::string tmp = live + ".restore.tmp";
        VeiligVerwijder(tmp, "oude restore-tmp");
        PriveOpslag::MaakBestand(tmp);
        try {
            // The order of the handlers counts: damage, cancellation and a failed write are caught
            // before the general handler, which could otherwise report them as an unreadable
            // backup.
            bestanden_->KopieerKandidaat(backup.Pad, tmp, ct);
        } catch (const BeschadigdeDatabaseFout& e) {
            throw HerstelGeweigerdFout(HerstelWeigering::Beschadigd,
                                       "Herstel geweigerd: de backup is beschadigd (" + std::string(e.what()) +
                                           "): " + backup.Pad,
                                       {BestandsNaam(backup.Pad)});
        } catch (const GeannuleerdFout&) {
            throw;
        } catch (const BestandOpslaanFout&) {
            // The copy beside the live file could not be written (a full disk): nothing of
            // the backup's doing.
            throw;
        } catch (const std::exception& e) {
            if (!IsBestandsfout(e)) throw;
            throw HerstelGeweigerdFout(HerstelWeigering::Onleesbaar,
                                       "Herstel geweigerd: de backup is geen leesbare database (" +
                                           std::string(e.what()) + "): " + backup.Pad,
                                       {BestandsNaam(backup.Pad)});
        }
        VerwijderBegeleiders(tmp, "WAL/SHM-companion van bron-backup");
        if (!LijktDatabase(tmp)) {
            throw OngeldigeBewerkingFout("Herstel-verificatie mislukt: gekopieerd bestand ongeldig (" +
                                         std::to_string(Grootte(tmp)) + " bytes): " + tmp);
        }
        ControleerBackupVoorHerstel(tmp, backup.Pad);
        // The rename in step 4 moves only the main file, so side files that a check leaves beside
        // the copy are removed after each stage.
        VerwijderBegeleiders(tmp, "WAL/SHM na controle van restore-tmp");
        if (ct.stop_requested()) throw GeannuleerdFout();
        // A backup of an older schema version is migrated here, on the copy, with the
        // start-up's own steps: the program only ever opens the restored file at its own
        // schema. The backup itself is the copy to go back to.
        const auto versieVoor = bestanden_->LeesUserVersion(tmp);
        bestanden_->BrengOpSchema(tmp);
        const auto versieNa = bestanden_->LeesUserVersion(tmp);
        // Reading the copy (in write-ahead mode) left its "-wal" and "-shm" beside it.
        VerwijderBegeleiders(tmp, "WAL/SHM na migratie van restore-tmp");
        if (versieNa != versieVoor) {
            logger_->Info("[Backup] Herstelde backup van schema-versie " + std::to_string(versieVoor) +
                          " gemigreerd naar " + std::to_string(versieNa));
        }
        // Rows the program could not go on with: a counter at its limit, a chart of a person
        // who is not there. Read at the program's own schema, whatever the backup's version.
        ControleerInhoudVoorHerstel(tmp, backup.Pad);
        VerwijderBegeleiders(tmp, "WAL/SHM na controle van restore-tmp");
        if (ct.stop_requested()) throw GeannuleerdFout();

        // 2. Every connection of this process to the live file stopped (new requests wait
        //    until the swap is done, so no write reaches the old file after it), its log
        //    merged into it, the file kept under a second name.
        std::unique_ptr<IDatabaseBestanden::Verbindingsstop> stop;
        // Stays empty until the live file has a second name. The later steps use it to decide
        // whether there is something to move back, to remove or to keep.
        std::optional<std::string> opzij;
        // A damaged file's log cannot be merged; a log that holds something then stays with
        // the kept file instead of being dropped.
        bool logBewaren = false;
        // Stopping, checkpoint and link count as one attempt, and a file error repeats all three,
        // up to ten times. `stop` is released before the wait so that others can finish their work
        // meanwhile. The link is the last step, so a failed attempt leaves no second name behind.
        for (int poging = 1;; ++poging) {
            try {
                stop = bestanden_->StopVerbindingen(live, verbindingsWachttijd_);
                if (!fs::exists(live)) break;
                try {
                    bestanden_->Checkpoint(live);
                } catch (const BeschadigdeDatabaseFout& e) {
                    std::error_code ec;
                    // On an error file_size returns the largest possible value, which is above 0;
                    // the test of `ec` is what keeps a missing log from counting as one to save.
                    logBewaren = fs::file_size(live + "-wal", ec) > 0 && !ec;
                    logger_->Waarschuwing(std::string("[Backup] Log van de beschadigde database niet samengevoegd") +
                                          (logBewaren ? ", blijft bij het bewaarde bestand: " : ": ") + e.what());
                }
                opzij = VrijeOpzijNaam(live, tijd_());
                // A hard link instead of a copy or a rename: it takes no space for the data, and
                // the live name does not disappear for a moment. errno is read at once, before
                // another call can change it.
                if (::link(live.c_str(), opzij->c_str()) != 0) {
                    const int fout = errno;
                    opzij.reset();
                    throw fs::filesystem_error("Opzij zetten mislukt", live,
                                               std::error_code(fout, std::generic_category()));
                }
                break;
            } catch (const std::exception& e) {
                stop.reset();
                if (!IsBestandsfout(e)) throw;
                if (poging >= 10) {
                    throw HerstelIoFout(HerstelWeigering::DatabaseVergrendeld,
                                        std::string("Database vergrendeld na 10 pogingen. Sluit alle andere "
                                                    "tabbladen of vensters die de database gebruiken en probeer "
                                                    "opnieuw. (") +
                                            e.what() + ")");
                }
                // Sleeps in slices of 10 ms so that a cancellation is noticed during the wait and
                // not only at its end.
                const auto einde = std::chrono::steady_clock::now() + herstelWachttijd_;
                while (std::chrono::steady_clock::now() < einde) {
                    if (ct.stop_requested()) throw GeannuleerdFout();
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
        }
        // From here the kept name must go again when the restore stops before the swap: it
        // is only a second name of the live file.
        const auto ruimOpzijOp = [&] {
            if (opzij) ::unlink(opzij->c_str());
        };

        // 3. The safety backup, made while nothing can write: it holds every save that
        //    returned before the restore. Without it nothing is restored: the current data
        //    would be gone with the next restore or clean-up.
        std::optional<BackupBestand> veiligheidsBackup;
        try {
            const auto opgeslagen = settings_->Opgeslagen();
            const bool eigenLocatie = opgeslagen->Backup && opgeslagen->Backup->AangepasteLocatie &&
                                      !opgeslagen->Backup->AangepasteLocatie->empty();
            // A folder chosen by the user also holds for the safety backup. Without one the
            // platform's safety folder is used, and when that is none either, MaakBackupKern falls
            // back on BackupMap.
            const std::optional<std::string> vangnet = eigenLocatie ? std::nullopt : platform_->GetHerstelVangnetPath();
            try {
                // Called directly because MaakBackup would ask for the slot this thread already
                // holds. The last argument holds the notice back until the connections are free
                // again.
                veiligheidsBackup = MaakBackupKern(BackupReden::VoorHerstel, ct, vangnet, false);
                if (!veiligheidsBackup) throw IoFout("de backup is niet gemaakt");
            } catch (const GeannuleerdFout&) {
                throw;
            } catch (const std::exception& e) {
                // A file too damaged for SQLite to copy is kept byte for byte: nothing
                // writes it now, and it is all the user has.
                if (ControleerIntegriteit() != IntegriteitResultaat::Corrupt)
                    throw VeiligheidsBackupMisluktFout(e.what());
                // The database has just been found Corrupt, so a byte copy is the remaining way to
                // keep it. If that fails too the error names both causes, since the first explains
                // why the second was tried.
                try {
                    veiligheidsBackup = KopieerBeschadigdeDatabase(live, vangnet);
                } catch (const std::exception& tweede) {
                    throw VeiligheidsBackupMisluktFout(std::string(e.what()) + "; " + tweede.what());
                }
                logger_->Waarschuwing("[Backup] Beschadigde database byte voor byte bewaard (" + std::string(e.what()) +
                                      "): " + veiligheidsBackup->Pad);
            }
        } catch (...) {
            ruimOpzijOp();
            throw;
        }

        // 4. The log is merged; what remains of it must not be applied to the new file.
        //    Then one atomic rename: the live name holds either the old or the new file.
        if (opzij) {
            if (logBewaren) {
                try {
                    // SQLite looks for a log under the database's own name plus "-wal", so the log
                    // has to follow the kept file to its new name to stay of use. If the move
                    // fails, the second name goes and the restore stops before the swap.
                    Bestandsbewerking::VerplaatsZonderOverschrijven(live + "-wal", *opzij + "-wal");
                } catch (...) {
                    ruimOpzijOp();
                    throw;
                }
            }
            VeiligVerwijder(live + "-wal", "stale WAL/SHM na herstel");
            VeiligVerwijder(live + "-shm", "stale WAL/SHM na herstel");
            Bestandsbewerking::SynchroniseerMap(fs::path(live).parent_path().string());
        }
        try {
            fs::rename(tmp, live);
        } catch (const fs::filesystem_error& eerste) {
            if (opzij) logger_->Info("[Backup] Originele database bevindt zich op: " + *opzij);
            if (opzij && fs::exists(*opzij)) {
                try {
                    // The live name still holds the original unless the rename went half
                    // way; then the kept name brings it back. A kept name that is only a
                    // second name of the live file goes again.
                    if (BestandId(*opzij) == BestandId(live)) {
                        // Both names lead to one file, so the live name still has its content. A
                        // rename would not do here: on POSIX it does nothing when both names are
                        // links to the same file, and the extra name would stay.
                        fs::remove(*opzij);
                    } else {
                        fs::rename(*opzij, live);
                    }
                } catch (const fs::filesystem_error&) {
                    // The live name cannot be relied on now, so the user is told where the
                    // original lies. The text includes the first error, because this exception
                    // takes its place.
                    logger_->Fout("[Backup] Rollback mislukt — originele database staat op: " + *opzij,
                                  std::current_exception());
                    throw HerstelIoFout(HerstelWeigering::TerugzettenMislukt,
                                        "Herstel mislukt én rollback mislukt. Originele database staat op: " + *opzij +
                                            ". Herstel fout: " + eerste.what(),
                                        {*opzij});
                }
            }
            // Rethrows the first rename error, also when the original was put back: the restore
            // has failed either way.
            throw;
        }
        Bestandsbewerking::SynchroniseerMap(fs::path(live).parent_path().string());
        VeiligVerwijder(live + "-wal", "stale WAL/SHM na herstel");
        VeiligVerwijder(live + "-shm", "stale WAL/SHM na herstel");
        // 5. The connections go on, on the restored file. Subscribers hear of the safety
        //    backup only now: one that used the database would otherwise wait for itself.
        stop.reset();
        MeldBackupGemaakt(*veiligheidsBackup);
        // A log that could not be merged may hold saves the safety copy lacks, so file and log
        // stay together. In the other case the safety backup makes the second name redundant and
        // it is removed.
        if (opzij && logBewaren) {
            logger_->Info("[Backup] Beschadigde database met zijn log bewaard op: " + *opzij);
        } else if (opzij) {
            VeiligVerwijder(*opzij, "redundante veiligheidsKopie na herstel");
        }
        logger_->Info("[Backup] Herstel voltooid vanuit: " + backup.Pad);
        MeldHerstelVoltooid();
    } catch (...) {
        // The names from the try block no longer exist here, so the path is built again. Unwinding
        // has already let go of `stop`, so the connections are not held during this clean-up.
        // After a completed rename there is no file of this name and the deletion returns quietly.
        const std::string tmp = platform_->GetDatabasePath() + ".restore.tmp";
        VeiligVerwijder(tmp, "restore-tmp na herstel-fout");
        VerwijderBegeleiders(tmp, "companion van restore-tmp na herstel-fout");
        logger_->Fout("[Backup] Herstel mislukt", std::current_exception());
        throw;
    }
}

// The id returned is what OpzeggenHerstelVoltooid takes to remove the handler. HerstelUit calls
// the handlers on its own thread while it still holds the slot, so a handler must not itself call
// an operation that takes the slot.
IBackupService::AbonnementId BackupService::AbonneerHerstelVoltooid(HerstelVoltooidHandler handler)
{
    return herstelAbonnees_.Voeg(std::move(handler));
}

void BackupService::OpzeggenHerstelVoltooid(AbonnementId id)
{
    herstelAbonnees_.Verwijder(id);
}

// These handlers hear of a new backup, of an adopted file and, near the end of a restore, of its
// safety backup; an export gives no notice. They too run while the slot is held.
IBackupService::AbonnementId BackupService::AbonneerBackupGemaakt(BackupGemaaktHandler handler)
{
    return backupAbonnees_.Voeg(std::move(handler));
}

void BackupService::OpzeggenBackupGemaakt(AbonnementId id)
{
    backupAbonnees_.Verwijder(id);
}

} // namespace vdv
