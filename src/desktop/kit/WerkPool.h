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

    // Before the program (or a test program) leaves main: drops work that has not started and
    // waits, at most `maxMs`, for running work, so no worker outlives the objects it uses.
    // Returns false when work was still running after that time.
    static bool RondAf(int maxMs = 10000);
};

} // namespace vdv
