/*
 * Keeps the main window in a QPointer, so a destroyed window reads as null and Resolve warns
 * instead of returning a dangling pointer.
 */
#include "desktop/diensten/DialogOwner.h"

#include "platform/log/SternwaldLog.h"

namespace vdv {

QWindow* DialogOwner::Resolve()
{
    if (venster_.isNull()) {
        SternwaldLog::Warn("[Dialog] Hoofdvenster niet beschikbaar \u2014 dialog kan niet worden getoond.");
        return nullptr;
    }
    return venster_.data();
}

void DialogOwner::ZetHoofdvenster(QWindow* venster)
{
    venster_ = venster;
}

} // namespace vdv
