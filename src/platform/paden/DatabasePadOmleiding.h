#pragma once

// A platform service that answers another database path and passes everything else on
// unchanged: the start-up wraps the platform service in it when this run must work on
// the database at the old place (its relocation could not be made).

#include "core/base/Fouten.h"
#include "platform/paden/DoorgeefPlatformService.h"

#include <memory>
#include <string>

namespace vdv {

class DatabasePadOmleiding final : public DoorgeefPlatformService {
public:
    DatabasePadOmleiding(std::shared_ptr<IPlatformService> binnen, std::string databasePad)
        : DoorgeefPlatformService(std::move(binnen)), databasePad_(std::move(databasePad))
    {
        if (databasePad_.empty()) throw ArgumentFout("Leeg pad.", "databasePad");
    }

    std::string GetDatabasePath() override { return databasePad_; }

private:
    std::string databasePad_;
};

} // namespace vdv
