/*
 * Both functions hand the repository a change to run on the stored row, then copy the result into
 * the caller's object, or run the same change on that object when no row comes back.
 */
#include "services/beveiliging/FoutePogingenTeller.h"

#include "core/security/PincodeHelper.h"

namespace vdv {

FoutePogingenTeller::Stand FoutePogingenTeller::TelMap(IMapRepository& mappen, PersoonMap& inHand, int aantal,
                                                       const Klok& nu, std::stop_token ct)
{
    // Turns a count into a lock-out end. It refers to the caller's clock, so the repository has to
    // run the change before it returns and may not keep it.
    const auto regel = [&nu](int n) { return PincodeHelper::BerekenVergrendelingTot(n, nu); };
    auto opgeslagen = mappen.WerkPincodeStandBij(
        inHand.Id, [&](PersoonMap& m) { m.RegistreerFoutePogingen(aantal, regel); }, ct);
    if (!opgeslagen) {
        inHand.RegistreerFoutePogingen(aantal, regel);
        return {inHand.PincodeMislukt, inHand.PincodeVergrendeldTot};
    }
    // The whole object is replaced, so other fields changed since the caller read it arrive too.
    inHand = *opgeslagen;
    return {opgeslagen->PincodeMislukt, opgeslagen->PincodeVergrendeldTot};
}

FoutePogingenTeller::Stand FoutePogingenTeller::TelMaster(IBeveiligingRepository& beveiliging,
                                                          BeveiligingInstellingen& inHand, int aantal, const Klok& nu,
                                                          std::stop_token ct)
{
    const auto regel = [&nu](int n) { return PincodeHelper::BerekenVergrendelingTot(n, nu); };
    auto opgeslagen = beveiliging.WerkMasterStandBij(
        [&](BeveiligingInstellingen& b) { b.RegistreerMasterFouten(aantal, regel); }, ct);
    if (!opgeslagen) {
        inHand.RegistreerMasterFouten(aantal, regel);
        return {inHand.MasterMislukt, inHand.MasterVergrendeldTot};
    }
    inHand = *opgeslagen;
    return {opgeslagen->MasterMislukt, opgeslagen->MasterVergrendeldTot};
}

} // namespace vdv
