/*
 * Gives callers a usable executor: the one set, else the shared worker pool.
 */
#include "desktop/personen/PersonenBronnen.h"

#include "desktop/kit/WerkPool.h"

namespace vdv {

ITaakUitvoerder& PersonenBronnen::UitvoerderOfPool() const
{
    return Uitvoerder != nullptr ? *Uitvoerder : static_cast<ITaakUitvoerder&>(WerkPool::Gedeeld());
}

} // namespace vdv
