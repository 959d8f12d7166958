/*
 * Creates the one notifier on the first call to Instance.
 */
#include "desktop/kit/TijdWeergaveMelder.h"

namespace vdv {

TijdWeergaveMelder& TijdWeergaveMelder::Instance()
{
    static TijdWeergaveMelder melder;
    return melder;
}

} // namespace vdv
