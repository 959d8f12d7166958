#pragma once

// Where the blocking work of a screen runs: never on the user-interface thread. The
// program uses WerkPool; tests pass a uitvoerder that runs the work when they say so.

#include <functional>

namespace vdv {

class ITaakUitvoerder {
public:
    virtual ~ITaakUitvoerder() = default;

    // Runs the work some time later on a thread of its own choosing. The work must not
    // throw (AchtergrondTaak catches for it).
    virtual void Voer(std::function<void()> werk) = 0;
};

} // namespace vdv
