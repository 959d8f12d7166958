#pragma once

// Where the blocking work of a screen runs: never on the user-interface thread. The
// program uses WerkPool; tests pass a uitvoerder that runs the work when they say so.

#include <functional>
#include <stop_token>

namespace vdv {

class ITaakUitvoerder {
public:
    virtual ~ITaakUitvoerder() = default;

    // Runs the work some time later on a thread of its own choosing. The work must not
    // throw (AchtergrondTaak catches for it).
    virtual void Voer(std::function<void()> werk) = 0;

    // Stopped when the uitvoerder winds down (the program ends): a computation or search it
    // runs then is asked to stop as if its own run had been cancelled (AchtergrondTaak does
    // so). Never stopped unless an uitvoerder says otherwise.
    virtual std::stop_token Einde() const noexcept { return {}; }
};

} // namespace vdv
