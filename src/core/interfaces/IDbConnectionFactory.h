#pragma once

// Opens connections to the user database: one connection per store operation. Both
// kinds are read-write connections; they differ only in the pragmas run after opening
// (the write kind also enforces foreign keys and secure delete).

#include "core/interfaces/IDbVerbinding.h"

#include <memory>
#include <stop_token>

namespace vdv {

class IDbConnectionFactory {
public:
    virtual ~IDbConnectionFactory() = default;

    virtual std::unique_ptr<IDbVerbinding> OpenRead(std::stop_token ct = {}) = 0;
    virtual std::unique_ptr<IDbVerbinding> OpenWrite(std::stop_token ct = {}) = 0;
};

} // namespace vdv
