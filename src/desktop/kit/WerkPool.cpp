#include "desktop/kit/WerkPool.h"

#include <QThread>
#include <QThreadPool>

namespace vdv {

void WerkPool::Voer(std::function<void()> werk)
{
    Draden().start(std::move(werk));
}

WerkPool& WerkPool::Gedeeld()
{
    static WerkPool pool;
    return pool;
}

QThreadPool& WerkPool::Draden()
{
    // As many threads as the global pool would have; its destructor waits for running work.
    static QThreadPool draden;
    return draden;
}

bool WerkPool::RondAf(int maxMs)
{
    Draden().clear();
    return Draden().waitForDone(maxMs);
}

} // namespace vdv
