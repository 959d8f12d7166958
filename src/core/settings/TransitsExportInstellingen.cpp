#include "core/settings/TransitsExportInstellingen.h"

#include "core/serialization/LokaleTijd.h"

namespace vdv {

DateTime TransitsExportInstellingen::VandaagLokaal()
{
    return json::LokaleNu().Date();
}

} // namespace vdv
