/*
 * Bundles the stores from the service container and the window's security services into one
 * record. The pool is held by address, so it must outlive the record; without one,
 * UitvoerderOfPool falls back on WerkPool::Gedeeld().
 */
#include "desktop/diensten/PersonenBronnen.h"

#include "desktop/kit/WerkPool.h"

namespace vdv {

PersonenBronnen PersonenBronnen::Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging,
                                     ITaakUitvoerder& uitvoerder)
{
    return {diensten.Geef<IPersonRepository>(),
            diensten.Geef<IRadixRepository>(),
            diensten.Geef<IMapRepository>(),
            beveiliging.Pincode,
            beveiliging.Sessie,
            &uitvoerder};
}

ITaakUitvoerder& PersonenBronnen::UitvoerderOfPool() const
{
    return Uitvoerder != nullptr ? *Uitvoerder : static_cast<ITaakUitvoerder&>(WerkPool::Gedeeld());
}

} // namespace vdv
