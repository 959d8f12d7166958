#pragma once

// The SQLite side of the backup service: online copies, the integrity check, the schema
// version, the schema check and the check of a restored file's rows, stopping the connections
// of the pool and merging the write-ahead log.

#include "services/backup/IDatabaseBestanden.h"

namespace vdv {

class SqliteDatabaseBestanden final : public IDatabaseBestanden {
public:
    void OnlineKopie(const std::string& bron, const std::string& doel, std::stop_token ct) override;
    void KopieerKandidaat(const std::string& bron, const std::string& doel, std::stop_token ct) override;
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
