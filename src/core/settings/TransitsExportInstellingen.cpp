/*
 * Cuts the time of day off the current local moment.
 */
#include "core/settings/TransitsExportInstellingen.h"

namespace vdv {

DateTime TransitsExportInstellingen::VandaagLokaal()
{
    return DateTime::Now().Date();
}

} // namespace vdv
