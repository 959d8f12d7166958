#pragma once

// The single row of database-wide security settings: the master-password hash with its
// salt and iteration count, and the master-password lock-out. A mutable object held by
// std::shared_ptr and compared by identity. Changes are made in memory; the caller
// stores them through IBeveiligingRepository::Upsert.

#include "core/time/DateTime.h"

#include <functional>
#include <optional>
#include <string>

namespace vdv {

class BeveiligingInstellingen {
public:
    int Id = 0;
    std::optional<std::string> MasterWachtwoordHash;
    std::optional<std::string> MasterWachtwoordSalt;
    // Recorded with the hash. A new row holds 600000; the table's column default of
    // 100000 only applies to a row written without a value.
    int Iteraties = 600000;
    DateTime AangemaaktOp = DateTime::UtcNow();
    int MasterMislukt = 0;                        // failed attempts since the last reset
    std::optional<DateTime> MasterVergrendeldTot; // UTC; entry refused until then

    // True while `nu` (default: now, UTC) lies strictly before the lock end. Only the
    // clock ticks count, not the kind; at the end moment itself the lock is over.
    bool IsMasterVergrendeld(std::optional<DateTime> nu = std::nullopt) const;

    // For `aantal` > 0: adds it and takes the lock end for the new total from the policy.
    // A count of 0 or less changes nothing and is not an error.
    void RegistreerMasterFouten(int aantal, const std::function<std::optional<DateTime>(int)>& berekenVergrendeldTot);

    // Failure count to 0, no lock; hash, salt and iterations stay.
    void ResetMasterLockout() noexcept;
};

} // namespace vdv
