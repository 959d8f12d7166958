#include "desktop/kit/WerkPool.h"

#include <QThreadPool>

namespace vdv {

void WerkPool::Voer(std::function<void()> werk)
{
    QThreadPool::globalInstance()->start(std::move(werk));
}

WerkPool& WerkPool::Gedeeld()
{
    static WerkPool pool;
    return pool;
}

} // namespace vdv
