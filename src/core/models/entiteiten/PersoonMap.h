#pragma once

// A folder of persons: one row of the table Mappen. Folders nest through ParentMapId.
// A folder may carry a PIN; failed PIN entries accumulate until a reset and lock the
// folder for a time that grows with the total. A mutable object held by std::shared_ptr
// and compared by identity. Every change is made in memory only; the caller stores it.

#include "core/time/DateTime.h"

#include <functional>
#include <optional>
#include <string>

namespace vdv {

class PersoonMap {
public:
    int Id = 0;
    std::string Naam;
    std::optional<int> ParentMapId;                // none: a top-level folder
    std::optional<std::string> PincodeHash;        // PincodeHelper's stored form; none: no PIN
    int PincodeMislukt = 0;                        // failed attempts since the last reset
    std::optional<DateTime> PincodeVergrendeldTot; // UTC; PIN entry refused until then

    // Sets a PIN and clears the lock-out. A null hash is an ArgumentNullFout, an empty
    // or blank one an ArgumentFout, both naming "nieuweHash"; the folder is then unchanged.
    void ZetPincode(const std::optional<std::string>& nieuweHash);

    // Removes the PIN and clears the lock-out.
    void VerwijderPincode() noexcept;

    // Adds `aantal` failures and asks the policy for the lock end that belongs to the new
    // total (none: no lock). A missing policy or a negative count is rejected before
    // anything changes; a count of 0 changes nothing, not even the lock end.
    void RegistreerFoutePogingen(int aantal, const std::function<std::optional<DateTime>(int)>& berekenVergrendeldTot);

    // Failure count to 0, no lock; the PIN itself stays.
    void ResetLockout() noexcept;
};

} // namespace vdv
