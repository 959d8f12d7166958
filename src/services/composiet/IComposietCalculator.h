#pragma once

// Composite and Davison charts of two stored charts. Blocking; safe to call from any
// thread and for several calculations at once.

#include "core/models/entiteiten/Radix.h"
#include "services/composiet/ComposietBerekenOpties.h"
#include "services/composiet/ComposietResultaat.h"

#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

class IComposietCalculator {
public:
    virtual ~IComposietCalculator() = default;

    // The Davison chart when the options ask for one, else the composite.
    virtual ComposietResultaat Bereken(const Radix& kaart1, const Radix& kaart2, const ComposietBerekenOpties& opties,
                                       std::stop_token ct = {}) = 0;

    // Only the aspect step, on positions computed before (no ephemeris work).
    virtual ComposietAspectenResultaat
    HerberekenAspecten(std::span<const PuntPositie> posities1, std::span<const PuntPositie> posities2,
                       std::span<const PuntPositie> nieuwePosities, std::span<const HuisCusp> nieuweHuizen,
                       const ComposietBerekenOpties& opties, double asc, double mc) = 0;

    // The cusps of one chart at its own moment and place, in the current zodiac.
    virtual std::vector<HuisCusp> BerekenHuizen(const Radix& kaart, HouseSystem huisSysteem,
                                                std::stop_token ct = {}) = 0;
};

} // namespace vdv
