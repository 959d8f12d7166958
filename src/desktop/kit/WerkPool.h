#pragma once

// The worker threads of the screens: a thread pool of their own, apart from Qt's global pool.
// Qt's raster engine spreads large fills over the global pool and waits for them, so long
// blocking work there (searches, a flow waiting for a dialog's answer) would stall painting.

#include "desktop/kit/ITaakUitvoerder.h"

class QThreadPool;

namespace vdv {

class WerkPool final : public ITaakUitvoerder {
public:
    void Voer(std::function<void()> werk) override;

    // The one pool of the program.
    static WerkPool& Gedeeld();

    // The threads behind it, for work that must give its place back while it waits.
    static QThreadPool& Draden();
};

} // namespace vdv
