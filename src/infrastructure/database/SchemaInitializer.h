#pragma once

// Brings the user database to schema version 21 at every start. The start-up calls,
// in this order:
//   1. MigratieNodig, only when the database file exists (then, when it answers yes,
//      the start-up checks integrity and makes a pre-migration backup);
//   2. CreateSchemaIfMissing(stempelVersie = not needed): the embedded script, which
//      creates whatever is missing;
//   3. MigreerSchema, when needed: one transaction that brings every older generation
//      to the current tables and columns, or changes nothing;
//   4. PasWalToePersistent: write-ahead log, and the indexes the script cannot create
//      on older files.
// What an old database lacks is found by probing tables and columns, never by reading
// its version number. A database whose user_version is above 21 (written by a newer
// build) keeps its version: it is never lowered.

#include "core/interfaces/IDbConnectionFactory.h"
#include "core/interfaces/IDbVerbinding.h"
#include "core/interfaces/ISternwaldLogger.h"

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

namespace vdv {

class SchemaInitializer {
public:
    static constexpr std::int64_t HuidigSchemaVersie = 21;
    static constexpr std::string_view SchemaResourceNaam = "Vededuvezi.Infrastructure.Database.Schema.sql";

    // A null factory is an ArgumentNullFout naming "factory"; a null logger discards.
    explicit SchemaInitializer(std::shared_ptr<IDbConnectionFactory> factory,
                               std::shared_ptr<ISternwaldLogger> logger = nullptr);

    void CreateSchemaIfMissing(std::stop_token ct = {}, bool stempelVersie = true);
    bool MigratieNodig(std::stop_token ct = {});
    void MigreerSchema(std::stop_token ct = {});
    void PasWalToePersistent(std::stop_token ct = {});

    // The embedded script as text (a leading byte-order mark dropped).
    static std::string LeesSchemaResource();

    // Column and table probes: the count of matches (0 when absent).
    static int KolomProbe(const IDbVerbinding& conn, std::string_view tabel, std::string_view kolom);
    static int TabelProbe(const IDbVerbinding& conn, std::string_view tabel);

private:
    static void TryAlterAddColumn(const IDbVerbinding& conn, std::string_view tabel, std::string_view definitie);
    // Writes HuidigSchemaVersie unless the database already has that or a newer one.
    void StempelVersie(const IDbVerbinding& conn);

    std::shared_ptr<IDbConnectionFactory> factory_;
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
