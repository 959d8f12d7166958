#pragma once

// Opens connections to the user database: one connection per store operation. Both
// kinds are read-write connections; they differ only in the pragmas run after opening
// (the write kind also enforces foreign keys and secure delete).

#include "core/interfaces/IDbVerbinding.h"

#include <cstddef>
#include <memory>
#include <stop_token>
#include <vector>

namespace vdv {

class IDbConnectionFactory {
public:
    virtual ~IDbConnectionFactory() = default;

    virtual std::unique_ptr<IDbVerbinding> OpenRead(std::stop_token ct = {}) = 0;
    virtual std::unique_ptr<IDbVerbinding> OpenWrite(std::stop_token ct = {}) = 0;

    // `aantal` read connections at once, for one operation that reads on several threads.
    // The user database's factory lends them together, so that a restore, which waits
    // until every lent connection is back and meanwhile lets no new one go, never waits
    // for an operation that waits for it. This default opens them one after the other.
    virtual std::vector<std::unique_ptr<IDbVerbinding>> OpenReadMeerdere(std::size_t aantal, std::stop_token ct = {})
    {
        std::vector<std::unique_ptr<IDbVerbinding>> uit;
        for (std::size_t i = 0; i < aantal; ++i) uit.push_back(OpenRead(ct));
        return uit;
    }
};

} // namespace vdv
