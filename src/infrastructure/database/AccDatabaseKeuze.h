#pragma once

// Decides, before anything is opened, which user database an acceptance build uses, so
// that its schema never touches a shared database of another version:
//   shared version == build version  -> Gedeeld (the shared file itself);
//   shared version  > build version  -> SchemaTeOud (the build must not start);
//   shared version  < build version  -> Kopie: a fresh online copy at every start in
//                                       <eigenMap>/databasekopie/<file name>;
//   no shared file                   -> EigenNieuw (that own path, created on first open);
//   a read or copy failure           -> Onleesbaar.

#include "core/interfaces/ISternwaldLogger.h"
#include "infrastructure/database/AccDatabaseUitkomst.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vdv {

class AccDatabaseKeuze {
public:
    AccDatabaseKeuze() = delete;

    // A missing or blank path is an ArgumentFout naming "gedeeldPad" or "eigenMap".
    static AccDatabaseUitkomst Bepaal(const std::string& gedeeldPad, const std::string& eigenMap,
                                      std::int64_t buildVersie, std::shared_ptr<ISternwaldLogger> logger = nullptr);
};

} // namespace vdv
