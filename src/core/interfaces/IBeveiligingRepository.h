#pragma once

// The single row of security settings. Every write marks the database as changed.

#include "core/models/entiteiten/BeveiligingInstellingen.h"

#include <memory>
#include <stop_token>

namespace vdv {

class IBeveiligingRepository {
public:
    virtual ~IBeveiligingRepository() = default;

    // Null when the database has no security row.
    virtual std::shared_ptr<BeveiligingInstellingen> Get(std::stop_token ct = {}) = 0;

    // Updates the existing row, or inserts one; writes hash, salt, iterations, failure
    // count and lock end.
    virtual void Upsert(const BeveiligingInstellingen& instellingen, std::stop_token ct = {}) = 0;

    // Deletes the row: the master password is then off.
    virtual void Verwijder(std::stop_token ct = {}) = 0;
};

} // namespace vdv
