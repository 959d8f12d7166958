#pragma once

// The aspects the period searches look for: every aspect of the settings' major and then
// minor list whose GebruikAspect is set, with its one orb (GlobaleOrb), in that order. An
// unset list counts as empty.

#include "core/enums/AspectType.h"
#include "core/settings/AppSettings.h"

#include <utility>
#include <vector>

namespace vdv {

struct TransitAspecten {
    static std::vector<std::pair<AspectType, double>> Uit(const AppSettings& instellingen)
    {
        std::vector<std::pair<AspectType, double>> uit;
        for (const auto* lijst : {&instellingen.MajeureAspecten, &instellingen.MineureAspecten}) {
            if (!lijst->has_value()) continue;
            for (const AspectInstelling& a : **lijst)
                if (a.GebruikAspect) uit.emplace_back(a.Type, a.GlobaleOrb());
        }
        return uit;
    }
};

} // namespace vdv
