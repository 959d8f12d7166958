#pragma once

// A user database in a temporary folder, created by the start-up's schema sequence,
// with the factory, logger and change tracker the stores are built from. Rows can be
// put in directly through Direct() (no foreign-key enforcement), to build states the
// stores themselves would not write.

#include "infrastructure/database/DatabaseWijzigingTracker.h"
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteConnectionFactory.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace vdv::testhulp {

class TestDatabase {
public:
    TestDatabase()
    {
        SchemaInitializer schema(factory, logger);
        schema.CreateSchemaIfMissing();
        schema.PasWalToePersistent();
        logger->Wis();
    }

    std::string Pad() const { return platform->GetDatabasePath(); }
    std::unique_ptr<SqliteVerbinding> Direct() const { return OpenTest(Pad()); }
    void Voer(const std::string& sql) const { Direct()->Exec(sql); }

    // The raw bytes of the database file and its write-ahead log, for tests that show
    // that removed data is gone from disk.
    std::string RuweBytes() const
    {
        std::string alles;
        for (const auto& p : {Pad(), Pad() + "-wal"}) {
            std::ifstream in(p, std::ios::binary);
            alles.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return alles;
    }

    test::TijdelijkeMap map;
    std::shared_ptr<test::TestPlatform> platform = std::make_shared<test::TestPlatform>(map.Pad());
    std::shared_ptr<test::VastleggendeLogger> logger = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<SqliteConnectionFactory> factory = std::make_shared<SqliteConnectionFactory>(platform, logger);
    std::shared_ptr<DatabaseWijzigingTracker> tracker = std::make_shared<DatabaseWijzigingTracker>();
};

} // namespace vdv::testhulp
