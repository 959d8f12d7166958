/*
 * Passes failed attempts to FoutePogingenTeller and turns the count and lock-out end it returns
 * into the form the attempt dialogs use. The two `Leg` functions write a given number at once, and
 * the two `Voor` functions wrap them as callbacks that write one failure per call.
 */
#include "desktop/beveiliging/FoutePogingen.h"

#include "services/beveiliging/FoutePogingenTeller.h"

namespace vdv {

// `inHand` is passed by reference, so the caller's own copy can carry the count when the folder is
// gone.
PogingDialogViewModel::FoutStand FoutePogingen::LegMapVast(IMapRepository& mappen, PersoonMap& inHand, int aantal,
                                                           const PogingDialogViewModel::Klok& nu, std::stop_token ct)
{
    const auto stand = FoutePogingenTeller::TelMap(mappen, inHand, aantal, nu, ct);
    return {stand.Mislukt, stand.VergrendeldTot};
}

PogingDialogViewModel::FoutStand FoutePogingen::LegMasterVast(IBeveiligingRepository& beveiliging,
                                                              BeveiligingInstellingen& inHand, int aantal,
                                                              const PogingDialogViewModel::Klok& nu, std::stop_token ct)
{
    const auto stand = FoutePogingenTeller::TelMaster(beveiliging, inHand, aantal, nu, ct);
    return {stand.Mislukt, stand.VergrendeldTot};
}

// The callback shares ownership of the repository and inHand, so it can run on a worker
// independently of its creator's scope. The stop token comes with each call and is not fixed here.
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
    // The captured pointers are const inside the callback, but the settings they point to are not,
    // so successive calls keep counting on the same inHand.
    return [beveiliging = std::move(beveiliging), inHand = std::move(inHand), nu = std::move(nu)](std::stop_token ct) {
        return LegMasterVast(*beveiliging, *inHand, 1, nu, ct);
    };
}

} // namespace vdv
