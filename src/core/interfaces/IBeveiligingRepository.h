#pragma once

// The single row of security settings. Every write marks the database as changed.

#include "core/models/entiteiten/BeveiligingInstellingen.h"

#include <functional>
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

    // Reads the row, lets `wijzig` change it and writes its master-password failure count
    // and lock end, all in one write transaction, so a change made meanwhile by another
    // writer is neither lost nor overwritten. Returns the row as written; null, with
    // nothing written, when the database has no security row.
    virtual std::shared_ptr<BeveiligingInstellingen>
    WerkMasterStandBij(const std::function<void(BeveiligingInstellingen&)>& wijzig, std::stop_token ct = {}) = 0;

    // Deletes the row: the master password is then off.
    virtual void Verwijder(std::stop_token ct = {}) = 0;
};

} // namespace vdv
