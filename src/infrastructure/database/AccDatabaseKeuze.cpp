/*
 * Chooses a database by comparing the shared file's schema number with the build's, before the
 * program works on either. Bepaal rejects blank paths first, then reads the version through
 * LeesVersie, and only in the older-schema case clears and refills the build's own copy. A blank
 * path leaves as ArgumentFout, whereas an IoFout or filesystem error from the later steps is
 * logged and becomes the outcome Onleesbaar.
 */
#include "infrastructure/database/AccDatabaseKeuze.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/database/SqliteKopie.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteVerbinding.h"

#include <algorithm>
#include <filesystem>

namespace vdv {

namespace fs = std::filesystem;

namespace {

bool IsLeeg(const std::string& s)
{
    // An empty string counts as blank too, because all_of holds for an empty range. The test is
    // fixed to the space and the codes 9 to 13, so the locale plays no part.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::int64_t LeesVersie(const std::string& pad)
{
    // A file in which no version was ever set reports 0 and so counts as older than a build with a
    // positive version. A lock held by another process is waited for up to 5000 ms before the read
    // fails.
    const auto c = SqliteVerbinding::OpenDirect(pad, SqliteVerbinding::Modus::LeesAlleen);
    c->Exec("PRAGMA busy_timeout=5000;");
    return SqliteOpdracht(*c, "PRAGMA user_version;").ScalarInt64();
}

} // namespace

AccDatabaseUitkomst AccDatabaseKeuze::Bepaal(const std::string& gedeeldPad, const std::string& eigenMap,
                                             std::int64_t buildVersie, std::shared_ptr<ISternwaldLogger> logger)
{
    if (IsLeeg(gedeeldPad)) throw ArgumentFout("Leeg pad.", "gedeeldPad");
    if (IsLeeg(eigenMap)) throw ArgumentFout("Leeg pad.", "eigenMap");
    logger = NullSternwaldLogger::OfNull(std::move(logger));
    // Only the file name of the shared path is kept: /data/a.db with own folder /acc gives
    // /acc/databasekopie/a.db.
    const std::string eigenPad = (fs::path(eigenMap) / "databasekopie" / fs::path(gedeeldPad).filename()).string();
    try {
        // This overload throws when the status cannot be determined, so such a path ends as
        // Onleesbaar and is not taken for a missing file.
        if (!fs::exists(gedeeldPad)) {
            fs::create_directories(fs::path(eigenPad).parent_path());
            logger->Waarschuwing("[Acc] geen gedeelde database: eigen database in de eigen map: " + eigenPad);
            return {AccDatabaseSoort::EigenNieuw, eigenPad, std::nullopt};
        }
        // With build version 7, a shared 7 is used directly, 8 is refused and 6 leads to a copy.
        const auto gedeeld = LeesVersie(gedeeldPad);
        if (gedeeld == buildVersie) {
            logger->Info("[Acc] gedeelde database (schema " + std::to_string(buildVersie) + "): " + gedeeldPad);
            return {AccDatabaseSoort::Gedeeld, gedeeldPad, gedeeld};
        }
        if (gedeeld > buildVersie) {
            logger->Waarschuwing("[Acc] de gedeelde database heeft schema " + std::to_string(gedeeld) +
                                 ", deze build " + std::to_string(buildVersie) + ": de Acc-build start niet");
            return {AccDatabaseSoort::SchemaTeOud, gedeeldPad, gedeeld};
        }
        fs::create_directories(fs::path(eigenPad).parent_path());
        // The empty part is the database file itself. Its side files go as well, since SQLite
        // could otherwise apply a log of the previous copy to the new one. A file that is absent
        // is no error here.
        for (const char* deel : {"", "-wal", "-shm", "-journal"}) fs::remove(eigenPad + deel);
        SqliteKopie::OnlineKopie(gedeeldPad, eigenPad);
        logger->Waarschuwing("[Acc] schema van deze build (" + std::to_string(buildVersie) +
                             ") is nieuwer dan de gedeelde database (" + std::to_string(gedeeld) +
                             "): werkt op een kopie, de gedeelde database blijft ongemoeid: " + eigenPad);
        return {AccDatabaseSoort::Kopie, eigenPad, gedeeld};
    } catch (const IoFout&) {
        logger->Fout("[Acc] de databasekeuze kon de gedeelde database of de eigen map niet lezen: " + gedeeldPad,
                     std::current_exception());
    } catch (const fs::filesystem_error&) {
        logger->Fout("[Acc] de databasekeuze kon de gedeelde database of de eigen map niet lezen: " + gedeeldPad,
                     std::current_exception());
    }
    // Reached only after a logged failure. The version stays empty even if it was read before the
    // copying failed.
    return {AccDatabaseSoort::Onleesbaar, gedeeldPad, std::nullopt};
}

} // namespace vdv
