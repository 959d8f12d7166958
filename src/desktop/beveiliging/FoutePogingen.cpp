#include "desktop/beveiliging/FoutePogingen.h"

#include "core/security/PincodeHelper.h"

namespace vdv {

PogingDialogViewModel::FoutStand FoutePogingen::LegMapVast(IMapRepository& mappen, PersoonMap& inHand, int aantal,
                                                           const PogingDialogViewModel::Klok& nu, std::stop_token ct)
{
    auto vers = mappen.GetById(inHand.Id, ct);
    PersoonMap& doel = vers ? *vers : inHand;
    doel.RegistreerFoutePogingen(aantal, [&nu](int n) { return PincodeHelper::BerekenVergrendelingTot(n, nu); });
    mappen.Update(doel, ct);
    if (vers) inHand = *vers;
    return {doel.PincodeMislukt, doel.PincodeVergrendeldTot};
}

PogingDialogViewModel::FoutStand FoutePogingen::LegMasterVast(IBeveiligingRepository& beveiliging,
                                                              BeveiligingInstellingen& inHand, int aantal,
                                                              const PogingDialogViewModel::Klok& nu, std::stop_token ct)
{
    auto vers = beveiliging.Get(ct);
    BeveiligingInstellingen& doel = vers ? *vers : inHand;
    doel.RegistreerMasterFouten(aantal, [&nu](int n) { return PincodeHelper::BerekenVergrendelingTot(n, nu); });
    beveiliging.Upsert(doel, ct);
    if (vers) inHand = *vers;
    return {doel.MasterMislukt, doel.MasterVergrendeldTot};
}

PogingDialogViewModel::RegistreerFout FoutePogingen::VoorMap(std::shared_ptr<IMapRepository> mappen,
                                                             std::shared_ptr<PersoonMap> inHand,
                                                             PogingDialogViewModel::Klok nu)
{
    return [mappen = std::move(mappen), inHand = std::move(inHand), nu = std::move(nu)](std::stop_token ct) {
        return LegMapVast(*mappen, *inHand, 1, nu, ct);
    };
}

PogingDialogViewModel::RegistreerFout FoutePogingen::VoorMaster(std::shared_ptr<IBeveiligingRepository> beveiliging,
                                                                std::shared_ptr<BeveiligingInstellingen> inHand,
                                                                PogingDialogViewModel::Klok nu)
{
    return [beveiliging = std::move(beveiliging), inHand = std::move(inHand), nu = std::move(nu)](std::stop_token ct) {
        return LegMasterVast(*beveiliging, *inHand, 1, nu, ct);
    };
}

} // namespace vdv
