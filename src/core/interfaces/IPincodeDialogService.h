#pragma once

// The PIN dialogs of the folders. At most one dialog is open per folder at a time.

#include "core/models/entiteiten/PersoonMap.h"

#include <optional>
#include <stop_token>
#include <string>

namespace vdv {

class IPincodeDialogService {
public:
    virtual ~IPincodeDialogService() = default;

    // Asks for a new PIN and returns its hash in PincodeHelper's stored form; none when
    // the user cancels.
    virtual std::optional<std::string> VraagNieuwePincode(int mapId, std::stop_token ct = {}) = 0;

    // True when the folder may be opened: at once when the session has it unlocked,
    // otherwise after the right PIN.
    virtual bool VerifieerPincode(PersoonMap& map, std::stop_token ct = {}) = 0;

    // Asks for the PIN even when the session has the folder unlocked (confirmation of a
    // sensitive action); true when it was entered correctly.
    virtual bool BevestigMetPincode(PersoonMap& map, std::stop_token ct = {}) = 0;

    // Gives the folder a new PIN. When it has one, the current PIN is asked first (always,
    // also when the session has the folder unlocked), then the new one twice. The new hash
    // is stored with the failure count and lock-out cleared, and the folder is locked in the
    // session, so every screen asks for the new PIN. False when the user cancelled, the
    // current PIN was not confirmed, or the folder no longer exists.
    virtual bool StelPincodeIn(int mapId, std::stop_token ct = {}) = 0;
};

} // namespace vdv
