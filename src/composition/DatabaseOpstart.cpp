#include "composition/DatabaseOpstart.h"

#include "composition/MigratieZonderKopieFout.h"
#include "composition/PriveGegevens.h"
#include "composition/SqliteDatabaseBestanden.h"
#include "composition/SternwaldKernRegistratie.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/bestanden/PriveOpslag.h"
#include "core/bestanden/TijdelijkeBestanden.h"
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IDatabaseStatusService.h"
#include "core/interfaces/IMapRepository.h"
#include "core/security/PincodeHelper.h"
#include "infrastructure/database/DatabaseLocationMigrator.h"
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteFout.h"
#include "platform/paden/DatabasePadOmleiding.h"
#include "services/backup/BackupService.h"
#include "services/backup/IDatabaseBestanden.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vdv {

namespace fs = std::filesystem;

namespace {

bool IsToegangGeweigerd(int systeemFout)
{
    return systeemFout == EACCES || systeemFout == EPERM || systeemFout == EROFS;
}

// "yyyyMMdd_HHmmss" of the current UTC time.
std::string UtcStempel()
{
    const DateTime nu = DateTime::UtcNow();
    int j = 0, m = 0, d = 0;
    nu.DatumDelen(j, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d_%02d%02d%02d", j, m, d, nu.Hour(), nu.Minute(), nu.Second());
    return buf;
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> BestandId(const std::string& pad)
{
    struct stat st {};
    if (::stat(pad.c_str(), &st) != 0) return std::nullopt;
    return std::pair{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// SQLite deletes a "-wal" file it finds beside a missing or empty database, and with it
// every transaction that was committed to it and not yet merged. Such a file is moved to
// a name SQLite does not look at, with its "-shm", and kept.
void ZetVerweesdLogOpzij(const std::string& pad, ISternwaldLogger& logger)
{
    std::error_code ec;
    const std::string wal = pad + "-wal";
    if (!fs::is_regular_file(wal, ec) || fs::file_size(wal, ec) == 0 || ec) return;
    const bool database = fs::exists(pad, ec) && fs::file_size(pad, ec) > 0 && !ec;
    if (database) return;
    std::string doel = wal + ".verweesd-" + UtcStempel();
    for (int teller = 2; fs::exists(doel, ec); ++teller)
        doel = wal + ".verweesd-" + UtcStempel() + "_" + std::to_string(teller);
    fs::rename(wal, doel);
    if (fs::exists(pad + "-shm", ec)) fs::rename(pad + "-shm", doel + "-shm", ec);
    logger.Waarschuwing("[DB] Write-ahead log zonder database gevonden: bewaard als " + doel +
                        " — de transacties erin staan niet in de nieuwe, lege database");
}

// What a restore that was killed midway left beside the database: "<db>.pre-restore-*"
// files. One that is only a second name of the live file (the restore died before its
// swap) goes; any other holds the data from before a restore and is taken into the
// backup folder as a backup of that kind.
void RuimHerstelRestantenOp(const std::string& pad, IBackupService& backup, ISternwaldLogger& logger)
{
    std::error_code ec;
    const fs::path map = fs::path(pad).parent_path();
    const std::string voorvoegsel = fs::path(pad).filename().string() + ".pre-restore-";
    std::vector<std::string> restanten;
    for (const auto& e : fs::directory_iterator(map.empty() ? fs::path(".") : map, ec)) {
        const auto naam = e.path().filename().string();
        if (naam.starts_with(voorvoegsel) && naam.ends_with(".db") && e.is_regular_file(ec)) {
            restanten.push_back(e.path().string());
        }
    }
    const auto live = BestandId(pad);
    for (const auto& restant : restanten) {
        try {
            if (live && BestandId(restant) == live) {
                fs::remove(restant);
                logger.Info("[DB] Tweede naam van de database uit een afgebroken herstel verwijderd: " + restant);
            } else if (const auto b = backup.AdopteerBestaandBestand(restant, BackupReden::VoorHerstel)) {
                logger.Info("[DB] Database van vóór een afgebroken herstel bewaard als backup: " + b->Pad);
            }
        } catch (const std::exception& e) {
            logger.Waarschuwing("[DB] Bestand van een afgebroken herstel kon niet worden opgeruimd: " + restant +
                                " — " + e.what());
        }
    }
}

// A database file shorter than its own header says lost pages at its end (a copy cut off,
// a full disk): SQLite would read the missing pages as zeros and fail only when a query
// reaches them. Without a write-ahead log nothing can hold those pages; with one, the
// pages may lie in the log (a checkpoint that was cut off), and the integrity check decides.
// The header's page count counts only while its "valid for" stamp matches the change counter.
void ControleerVolledigheid(ServiceContainer& d, const std::string& pad, ISternwaldLogger& logger)
{
    std::error_code ec;
    const auto grootte = fs::file_size(pad, ec);
    if (ec || grootte < 100) return;
    unsigned char kop[100] = {};
    {
        std::FILE* f = std::fopen(pad.c_str(), "rb");
        if (f == nullptr) return;
        const std::size_t gelezen = std::fread(kop, 1, sizeof kop, f);
        std::fclose(f);
        if (gelezen != sizeof kop) return;
    }
    if (std::memcmp(kop, "SQLite format 3\0", 16) != 0) return;
    const auto be32 = [&](int i) {
        return (std::uint32_t{kop[i]} << 24) | (std::uint32_t{kop[i + 1]} << 16) | (std::uint32_t{kop[i + 2]} << 8) |
               std::uint32_t{kop[i + 3]};
    };
    const std::uint32_t paginaVeld = (std::uint32_t{kop[16]} << 8) | kop[17];
    const std::uint64_t pagina = paginaVeld == 1 ? 65536 : paginaVeld;
    const std::uint32_t paginas = be32(28);
    if (pagina < 512 || paginas == 0 || be32(92) != be32(24)) return;
    const std::uint64_t verwacht = pagina * paginas;
    if (grootte >= verwacht) return;
    const std::string afgekapt =
        "Databasebestand is afgekapt: " + std::to_string(grootte) + " van " + std::to_string(verwacht) + " bytes";
    const auto log = fs::file_size(pad + "-wal", ec);
    if (!ec && log > 0) {
        const auto meting = d.Geef<IDatabaseBestanden>()->ControleerIntegriteit(pad);
        if (meting.VergrendeldCode != 0) throw SqliteFout(meting.VergrendeldCode, afgekapt);
        if (meting.Resultaat == std::optional<std::string>("ok")) {
            logger.Info("[DB] " + afgekapt + "; de ontbrekende pagina's staan in het logbestand");
            return;
        }
        throw IoFout(afgekapt + " (integriteitscontrole: " + meting.Resultaat.value_or("geen uitslag") + ")");
    }
    throw IoFout(afgekapt);
}

// The pre-migration backup, checked: the copy must pass its own integrity check and carry
// the version of the file it was taken from.
void MaakGeverifieerdeKopie(ServiceContainer& d, const std::string& pad, ISternwaldLogger& logger)
{
    auto backup = d.Geef<IBackupService>();
    const auto integriteit = backup->ControleerIntegriteit();
    if (integriteit != IntegriteitResultaat::Ok) {
        logger.Waarschuwing("[DB] Pre-migratie backup overgeslagen: database niet intact (" + NaamOfGetal(integriteit) +
                            ")");
        const MigratieZonderKopieFout fout(MigratieZonderKopieFout::Oorzaak::DatabaseNietIntact,
                                           "integriteitscontrole: " + NaamOfGetal(integriteit));
        if (integriteit == IntegriteitResultaat::NietBereikbaar) {
            // The check could not get at the file: another program holds it.
            throw SqliteFout(5, fout.what());
        }
        throw fout;
    }
    std::optional<BackupBestand> kopie;
    try {
        kopie = backup->MaakBackup(BackupReden::VoorMigratie);
        if (!kopie) throw IoFout("de backup is niet gemaakt");
        auto bestanden = d.Geef<IDatabaseBestanden>();
        const auto meting = bestanden->ControleerIntegriteit(kopie->Pad);
        if (meting.Resultaat != std::optional<std::string>("ok")) {
            throw IoFout("de kopie " + kopie->Pad + " doorstaat de integriteitscontrole niet");
        }
        if (bestanden->LeesUserVersion(kopie->Pad) != bestanden->LeesUserVersion(pad)) {
            throw IoFout("de kopie " + kopie->Pad + " heeft een andere schemaversie dan de database");
        }
    } catch (const SqliteFout& f) {
        if (f.Code() != 5 && f.Code() != 6)
            throw MigratieZonderKopieFout(MigratieZonderKopieFout::Oorzaak::KopieMislukt, f.what());
        logger.Waarschuwing("Pre-migratie backup: database vergrendeld (code " + std::to_string(f.Code()) +
                            ") — doorgeven aan bootstrap-guard");
        throw;
    } catch (const GeannuleerdFout&) {
        throw;
    } catch (const std::exception& e) {
        logger.Waarschuwing(std::string("Pre-migratie backup mislukt: ") + e.what() + " — er wordt niet gemigreerd");
        throw MigratieZonderKopieFout(MigratieZonderKopieFout::Oorzaak::KopieMislukt, e.what());
    }
    logger.Info("Pre-migratie backup aangemaakt");
}

// Folders whose PIN is still stored in the unsalted form of older versions: each is
// rewritten after its next correct PIN, and until then the log says how many are left.
void ControleerVerouderdePincodes(ServiceContainer& d, ISternwaldLogger& logger)
{
    try {
        int aantal = 0;
        for (const auto& map : d.Geef<IMapRepository>()->GetAll()) {
            if (map && map->PincodeHash && PincodeHelper::IsVerouderdeHash(*map->PincodeHash)) ++aantal;
        }
        if (aantal > 0) {
            logger.Waarschuwing("[Pincode] Waarschuwing: " + std::to_string(aantal) +
                                " mappen hebben nog v1-SHA256-hash");
        }
    } catch (const std::exception& e) {
        logger.Waarschuwing(std::string("[Pincode] v1-hash-check mislukt (niet-fataal): ") + e.what());
    }
}

} // namespace

DatabaseStatus DatabaseOpstart::StatusVoor(const std::exception_ptr& fout)
{
    try {
        std::rethrow_exception(fout);
    } catch (const SqliteFout& f) {
        switch (f.Code()) {
        case 5: // SQLITE_BUSY
        case 6: // SQLITE_LOCKED
            return DatabaseStatus::Vergrendeld;
        case 3:  // SQLITE_PERM
        case 8:  // SQLITE_READONLY: the user may not write the file
        case 23: // SQLITE_AUTH
            return DatabaseStatus::GeenToegang;
        case 14: // SQLITE_CANTOPEN: the system call says why
            if (IsToegangGeweigerd(f.SysteemFout())) return DatabaseStatus::GeenToegang;
            if (f.SysteemFout() == ENOENT) return DatabaseStatus::NietGevonden;
            return DatabaseStatus::Corrupt;
        default:
            return DatabaseStatus::Corrupt;
        }
    } catch (const fs::filesystem_error& f) {
        if (IsToegangGeweigerd(f.code().value())) return DatabaseStatus::GeenToegang;
        if (f.code() == std::errc::no_such_file_or_directory) return DatabaseStatus::NietGevonden;
        return DatabaseStatus::Corrupt;
    } catch (...) {
        return DatabaseStatus::Corrupt;
    }
}

namespace {

// Whether the folder of the database cannot be written while the file, if there, can be read.
bool IsMapAlleenLezen(const std::string& pad)
{
    const fs::path map = fs::path(pad).parent_path();
    if (map.empty() || ::access(map.c_str(), W_OK) == 0) return false;
    if (!IsToegangGeweigerd(errno)) return false;
    return ::access(pad.c_str(), F_OK) != 0 || ::access(pad.c_str(), R_OK) == 0;
}

// The log line of a failed initialisation, one per kind of failure.
std::string FoutRegel(const std::exception_ptr& fout, DatabaseStatus status)
{
    try {
        std::rethrow_exception(fout);
    } catch (const SqliteFout& f) {
        const auto code = std::to_string(f.Code());
        if (status == DatabaseStatus::Vergrendeld) return "[DB] Database vergrendeld (code " + code + ")";
        if (status == DatabaseStatus::GeenToegang) return "[DB] Geen toegang tot database";
        if (status == DatabaseStatus::NietGevonden) return "[DB] Database niet gevonden";
        if (f.Code() == 11 || f.Code() == 26) return "[DB] Database corrupt (code " + code + ")";
        return "[DB] SQLite-fout (code " + code + ")";
    } catch (const MigratieZonderKopieFout&) {
        return "[DB] Migratie niet uitgevoerd: geen geverifieerde kopie van vóór de migratie";
    } catch (...) {
    }
    if (status == DatabaseStatus::GeenToegang) return "[DB] Geen toegang tot database";
    if (status == DatabaseStatus::NietGevonden) return "[DB] Database niet gevonden";
    return "[DB] Onverwachte fout bij database-initialisatie";
}

} // namespace

DatabaseToestand DatabaseOpstart::Initialiseer(ServiceContainer& d)
{
    auto platform = d.Geef<IPlatformService>();
    auto logger = d.Geef<ISternwaldLogger>();
    auto status = d.Geef<IDatabaseStatusService>();
    std::string pad;
    try {
        pad = platform->GetDatabasePath();
        logger->Info("[DB] Database initialiseren: " + pad);
        if (const auto map = fs::path(pad).parent_path(); !map.empty()) PriveOpslag::MaakMap(map.string());
        {
            std::error_code ec;
            if (fs::remove(pad + ".restore.tmp", ec)) logger->Info("[DB] Oud .restore.tmp artefact verwijderd");
            if (ec && ec != std::errc::no_such_file_or_directory) {
                logger->Waarschuwing("[DB] .restore.tmp kon niet worden verwijderd: " + ec.message());
            }
            // A copy that was killed midway leaves its rollback journal (and maybe a log)
            // beside it; without the copy they mean nothing.
            for (const char* deel : {"-journal", "-wal", "-shm"}) {
                const std::string begeleider = pad + ".restore.tmp" + deel;
                if (fs::remove(begeleider, ec))
                    logger->Info("[DB] Oud artefact van een herstel verwijderd: " + begeleider);
                if (ec && ec != std::errc::no_such_file_or_directory) {
                    logger->Waarschuwing("[DB] " + begeleider + " kon niet worden verwijderd: " + ec.message());
                }
            }
            // The private folder where a candidate was read with its journal.
            const std::string werkmap = pad + ".restore.tmp" + SqliteDatabaseBestanden::WerkmapAchtervoegsel;
            if (fs::is_directory(fs::symlink_status(werkmap, ec)) && fs::remove_all(werkmap, ec) > 0)
                logger->Info("[DB] Oud artefact van een herstel verwijderd: " + werkmap);
            if (ec && ec != std::errc::no_such_file_or_directory) {
                logger->Waarschuwing("[DB] " + werkmap + " kon niet worden verwijderd: " + ec.message());
            }
        }
        auto backup = d.Geef<IBackupService>();
        RuimHerstelRestantenOp(pad, *backup, *logger);
        if (const auto eigen = std::dynamic_pointer_cast<BackupService>(backup)) eigen->RuimOnderbrokenKopieenOp();
        ZetVerweesdLogOpzij(pad, *logger);

        auto schema = d.Geef<SchemaInitializer>();
        logger->Info("[DB] Verbinding: Data Source=" + pad);
        const auto bewaard = (fs::path(platform->GetUserDataPath()) / "vededuvezi.db.pre-migration.db").string();
        if (fs::exists(bewaard)) {
            try {
                if (const auto b = backup->AdopteerBestaandBestand(bewaard, BackupReden::VoorMigratie)) {
                    logger->Info("[Migratie] Pre-migratie-bestand geadopteerd als backup: " + b->Pad);
                }
            } catch (const std::exception& e) {
                logger->Waarschuwing(
                    std::string("[Migratie] Adoptie van pre-migratie-bestand mislukt (niet-fataal): ") + e.what());
            }
        }
        if (fs::exists(pad)) ControleerVolledigheid(d, pad, *logger);
        const bool nodig = fs::exists(pad) && schema->MigratieNodig();
        if (nodig) {
            // A migration rewrites tables in place: it runs only with a verified copy of
            // the file as it is now to go back to.
            MaakGeverifieerdeKopie(d, pad, *logger);
        } else {
            logger->Info("[DB] Schema al up-to-date — geen pre-migratie backup nodig");
        }
        // A new database starts as an empty file for the user alone; SQLite gives its log
        // files the same mode.
        if (!fs::exists(pad)) PriveOpslag::MaakBestand(pad);
        schema->CreateSchemaIfMissing({}, !nodig);
        if (nodig) schema->MigreerSchema();
        schema->PasWalToePersistent();
        status->Registreer(DatabaseStatus::Ok, nullptr, pad);
        logger->Info("[DB] Initialisatie geslaagd");
        ControleerVerouderdePincodes(d, *logger);
    } catch (...) {
        const auto fout = std::current_exception();
        auto soort = StatusVoor(fout);
        // A database in a folder that cannot be written (a read-only disk, a folder without
        // write permission) is no damaged one: SQLite cannot make its log beside it, and
        // the file itself may be sound.
        if (soort != DatabaseStatus::Vergrendeld && !pad.empty() && IsMapAlleenLezen(pad)) {
            soort = DatabaseStatus::MapAlleenLezen;
            logger->Fout("[DB] Map van de database niet beschrijfbaar: " + fs::path(pad).parent_path().string(), fout);
        } else {
            logger->Fout(FoutRegel(fout, soort), fout);
        }
        status->Registreer(soort, fout, pad);
    }
    return status->Toestand();
}

DatabaseOpstartResultaat DatabaseOpstart::Start(std::shared_ptr<IPlatformService> platform,
                                                std::shared_ptr<ISternwaldLogger> logger, DatabaseOpstartOpties opties)
{
    if (!platform) throw ArgumentNullFout("platform");
    if (!logger) throw ArgumentNullFout("logger");
    if (opties.Relocatie) {
        if (auto oud = DatabaseLocationMigrator(logger).MigreerIndienNodig(*platform)) {
            platform = std::make_shared<DatabasePadOmleiding>(platform, *oud);
        }
    }
    auto diensten = std::make_shared<ServiceContainer>();
    SternwaldKernRegistratie::AddSternwaldKern(*diensten, platform, logger, opties.SchemaBewaking_);
    PriveGegevens::ScherpAan(*diensten, opties.LogMap);
    // The temporary files of exports and reports that a stopped process left in the
    // user's folders, before this process writes any.
    try {
        TijdelijkeBestanden::ZetLijst(fs::path(platform->GetUserDataPath()) / TijdelijkeBestandenLijst);
        for (const auto& weg : TijdelijkeBestanden::RuimOp())
            logger->Info("[Opstart] Achtergebleven tijdelijk bestand verwijderd: " + weg.string());
    } catch (const std::exception& e) {
        logger->Waarschuwing(std::string("[Opstart] Tijdelijke bestanden niet opgeruimd: ") + e.what());
    }
    auto toestand = Initialiseer(*diensten);
    return {std::move(diensten), std::move(platform), std::move(toestand)};
}

} // namespace vdv
