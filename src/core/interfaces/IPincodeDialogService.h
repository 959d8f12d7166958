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
};

} // namespace vdv
