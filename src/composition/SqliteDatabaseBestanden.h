#pragma once

// The SQLite side of the backup service: online copies, the integrity check, the schema
// version, the schema check and the check of a restored file's rows, stopping the connections
// of the pool and merging the write-ahead log.

#include "services/backup/IDatabaseBestanden.h"

namespace vdv {

class SqliteDatabaseBestanden final : public IDatabaseBestanden {
public:
    void OnlineKopie(const std::string& bron, const std::string& doel, std::stop_token ct) override;
    // A candidate with a "-wal" or "-journal" beside it is copied with that journal into the
    // folder `doel` + WerkmapAchtervoegsel (mode 0700), opened there as SQLite opens any
    // database, and copied from there; the folder goes again when the copy ends. One that a
    // stopped process left is removed at the next start.
    void KopieerKandidaat(const std::string& bron, const std::string& doel, std::stop_token ct) override;
    static constexpr const char* WerkmapAchtervoegsel = "-bron";
    IntegriteitsMeting ControleerIntegriteit(const std::string& pad) override;
    std::int64_t LeesUserVersion(const std::string& pad) override;
    std::optional<std::string> SchemaAfwijking(const std::string& pad) override;
    void BrengOpSchema(const std::string& pad) override;
    std::optional<InhoudsAfwijking> InhoudAfwijking(const std::string& pad) override;

    // The largest AUTOINCREMENT counter and id a restored file may hold: the program reads
    // ids as 32-bit numbers, and a counter there leaves room for 2^20 more rows.
    static constexpr std::int64_t GrootsteTeller = 0x7FFFFFFF - (std::int64_t{1} << 20);
    std::unique_ptr<Verbindingsstop> StopVerbindingen(const std::string& pad,
                                                      std::chrono::milliseconds wachttijd) override;
    void Checkpoint(const std::string& pad) override;
};

} // namespace vdv
