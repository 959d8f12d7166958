#pragma once

// The worker threads of the screens: Qt's global thread pool.

#include "desktop/kit/ITaakUitvoerder.h"

namespace vdv {

class WerkPool final : public ITaakUitvoerder {
public:
    void Voer(std::function<void()> werk) override;

    // The one pool of the program.
    static WerkPool& Gedeeld();
};

} // namespace vdv
