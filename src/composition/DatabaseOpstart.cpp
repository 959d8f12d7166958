#include "composition/DatabaseOpstart.h"

#include "composition/SternwaldKernRegistratie.h"
#include "core/base/Fouten.h"
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IDatabaseStatusService.h"
#include "infrastructure/database/DatabaseLocationMigrator.h"
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteFout.h"
#include "platform/paden/DatabasePadOmleiding.h"

#include <filesystem>

namespace vdv {

namespace fs = std::filesystem;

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
        case 8:  // SQLITE_READONLY
        case 23: // SQLITE_AUTH
            return DatabaseStatus::GeenToegang;
        case 14: // SQLITE_CANTOPEN
            return DatabaseStatus::NietGevonden;
        default:
            return DatabaseStatus::Corrupt;
        }
    } catch (const fs::filesystem_error& f) {
        if (f.code() == std::errc::permission_denied || f.code() == std::errc::operation_not_permitted) {
            return DatabaseStatus::GeenToegang;
        }
        if (f.code() == std::errc::no_such_file_or_directory) return DatabaseStatus::NietGevonden;
        return DatabaseStatus::Corrupt;
    } catch (...) {
        return DatabaseStatus::Corrupt;
    }
}

DatabaseToestand DatabaseOpstart::Initialiseer(ServiceContainer& d)
{
    auto platform = d.Geef<IPlatformService>();
    auto logger = d.Geef<ISternwaldLogger>();
    auto status = d.Geef<IDatabaseStatusService>();
    std::string pad;
    try {
        pad = platform->GetDatabasePath();
        {
            std::error_code ec;
            fs::remove(pad + ".restore.tmp", ec);
        }
        auto backup = d.Geef<IBackupService>();
        const auto bewaard = (fs::path(platform->GetUserDataPath()) / "vededuvezi.db.pre-migration.db").string();
        if (fs::exists(bewaard)) {
            try {
                backup->AdopteerBestaandBestand(bewaard, BackupReden::VoorMigratie);
            } catch (const std::exception&) {
                logger->Fout("[DB] Oude database kon niet als backup worden overgenomen: " + bewaard,
                             std::current_exception());
            }
        }
        auto schema = d.Geef<SchemaInitializer>();
        const bool nodig = fs::exists(pad) && schema->MigratieNodig();
        if (nodig) {
            if (backup->ControleerIntegriteit() == IntegriteitResultaat::Ok) {
                try {
                    backup->MaakBackup(BackupReden::VoorMigratie);
                } catch (const std::exception&) {
                    logger->Fout("[DB] Backup voor de migratie mislukt", std::current_exception());
                }
            } else {
                logger->Waarschuwing("[DB] Database niet intact: geen backup voor de migratie");
            }
        }
        schema->CreateSchemaIfMissing({}, !nodig);
        if (nodig) schema->MigreerSchema();
        schema->PasWalToePersistent();
        status->Registreer(DatabaseStatus::Ok, nullptr, pad);
    } catch (...) {
        const auto fout = std::current_exception();
        const auto soort = StatusVoor(fout);
        logger->Fout("[DB] Database-initialisatie mislukt (" + NaamOfGetal(soort) + "): " + pad, fout);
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
    auto toestand = Initialiseer(*diensten);
    return {std::move(diensten), std::move(platform), std::move(toestand)};
}

} // namespace vdv
