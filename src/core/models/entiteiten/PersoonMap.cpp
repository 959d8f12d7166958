#include "core/models/entiteiten/PersoonMap.h"

#include "core/base/Fouten.h"
#include "core/text/Unicode.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vdv {

void PersoonMap::ZetPincode(const std::optional<std::string>& nieuweHash)
{
    if (!nieuweHash.has_value()) throw ArgumentNullFout("nieuweHash");
    if (Trim(*nieuweHash).empty()) throw ArgumentFout("De pincode-hash mag niet leeg zijn.", "nieuweHash");
    PincodeHash = *nieuweHash;
    ResetLockout();
}

void PersoonMap::VerwijderPincode() noexcept
{
    PincodeHash.reset();
    ResetLockout();
}

void PersoonMap::RegistreerFoutePogingen(int aantal,
                                         const std::function<std::optional<DateTime>(int)>& berekenVergrendeldTot)
{
    if (!berekenVergrendeldTot) throw ArgumentNullFout("berekenVergrendeldTot");
    if (aantal < 0) throw ArgumentBuitenBereikFout("Aantal foute pogingen kan niet negatief zijn.", "aantal");
    if (aantal == 0) return;
    // Ask the policy before touching the folder, so a failing policy leaves it as it was.
    // The count saturates at the largest int: a total that wrapped round to a negative
    // number would read as "no failures" and unlock the folder.
    const int totaal = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{PincodeMislukt} + aantal, std::numeric_limits<int>::max()));
    auto tot = berekenVergrendeldTot(totaal);
    PincodeMislukt = totaal;
    PincodeVergrendeldTot = tot;
}

void PersoonMap::ResetLockout() noexcept
{
    PincodeMislukt = 0;
    PincodeVergrendeldTot.reset();
}

} // namespace vdv
