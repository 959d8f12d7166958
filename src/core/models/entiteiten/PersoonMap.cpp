#include "core/models/entiteiten/PersoonMap.h"

#include "core/base/Fouten.h"
#include "core/text/Unicode.h"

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
    const int totaal = PincodeMislukt + aantal;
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
