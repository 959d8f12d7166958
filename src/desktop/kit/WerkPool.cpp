#include "desktop/kit/WerkPool.h"

#include <QThread>
#include <QThreadPool>

namespace vdv {

WerkPool::WerkPool() : draden_(std::make_unique<QThreadPool>()) {}

WerkPool::~WerkPool() = default;

void WerkPool::Voer(std::function<void()> werk)
{
    // Under the lock: a start either comes before the closing (and Sluit waits for it) or
    // not at all.
    std::lock_guard slot(slot_);
    if (gesloten_) return;
    draden_->start(std::move(werk));
}

bool WerkPool::Sluit(int maxMs)
{
    {
        std::lock_guard slot(slot_);
        gesloten_ = true;
    }
    draden_->clear();
    einde_.request_stop();
    // (Qt's waitForDone also ends the threads once nothing runs.)
    return draden_->waitForDone(maxMs);
}

bool WerkPool::IsGesloten() const
{
    std::lock_guard slot(slot_);
    return gesloten_;
}

WerkPool& WerkPool::Gedeeld()
{
    static WerkPool pool;
    return pool;
}

} // namespace vdv
