#include "core/models/entiteiten/BeveiligingInstellingen.h"

#include "core/base/Fouten.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vdv {

bool BeveiligingInstellingen::IsMasterVergrendeld(std::optional<DateTime> nu) const
{
    if (!MasterVergrendeldTot.has_value()) return false;
    const DateTime moment = nu.has_value() ? *nu : DateTime::UtcNow();
    return moment.Ticks() < MasterVergrendeldTot->Ticks();
}

void BeveiligingInstellingen::RegistreerMasterFouten(
    int aantal, const std::function<std::optional<DateTime>(int)>& berekenVergrendeldTot)
{
    if (aantal <= 0) return;
    // Counting failures without a policy would leave the row unlocked however often the
    // password was wrong; refuse before anything changes.
    if (!berekenVergrendeldTot) throw ArgumentNullFout("berekenVergrendeldTot");
    // Saturates like the folder count: a wrapped total would unlock.
    const int totaal =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{MasterMislukt} + aantal, std::numeric_limits<int>::max()));
    auto tot = berekenVergrendeldTot(totaal);
    MasterMislukt = totaal;
    MasterVergrendeldTot = tot;
}

void BeveiligingInstellingen::ResetMasterLockout() noexcept
{
    MasterMislukt = 0;
    MasterVergrendeldTot.reset();
}

} // namespace vdv
