#pragma once

// Counts failed PIN and master-password attempts in the user database. The stored count is
// read, raised with the lock-out rule at the clock's time (PincodeHelper) and written back
// in one write transaction of the repository, so two attempts that fail at the same time
// (two dialogs, two windows of the program) both count and neither lock-out is lost.
//
// When the row is gone (the folder deleted, the master password turned off while a dialog
// was open) the copy in hand counts on, so repeated failures of that dialog still add up,
// and nothing is written: a removed folder or master password is not brought back. When
// the row is there, the copy in hand takes what was stored. Blocking: for a worker thread.

#include "core/interfaces/IBeveiligingRepository.h"
#include "core/interfaces/IMapRepository.h"
#include "core/time/DateTime.h"

#include <functional>
#include <optional>
#include <stop_token>

namespace vdv {

struct FoutePogingenTeller {
    FoutePogingenTeller() = delete;

    using Klok = std::function<DateTime()>;

    // The failure count and lock-out end as stored (or as counted on the copy in hand).
    struct Stand {
        int Mislukt = 0;
        std::optional<DateTime> VergrendeldTot;
        friend bool operator==(const Stand&, const Stand&) = default;
    };

    static Stand TelMap(IMapRepository& mappen, PersoonMap& inHand, int aantal, const Klok& nu,
                        std::stop_token ct = {});
    static Stand TelMaster(IBeveiligingRepository& beveiliging, BeveiligingInstellingen& inHand, int aantal,
                           const Klok& nu, std::stop_token ct = {});
};

} // namespace vdv
