#pragma once

// What the transit summary computes: the settings (aspects in use with their orbs, zodiac,
// house system), the transiting bodies (empty: the standard point list), the period, a house
// system that replaces the settings' one, and how many searches may run at once (-1: no bound).

#include "core/enums/AstroPoint.h"
#include "core/enums/HouseSystem.h"
#include "core/settings/AppSettings.h"
#include "core/time/DateTimeOffset.h"

#include <memory>
#include <optional>
#include <vector>

namespace vdv {

struct TransitSamenvattingOpties {
    std::shared_ptr<const AppSettings> Instellingen;
    std::vector<AstroPoint> Lichamen;
    DateTimeOffset Van;
    DateTimeOffset Naar;
    std::optional<HouseSystem> HuisSysteemOverschrijving;
    int MaxParallelisme = -1;

    HouseSystem EffectiefHuisSysteem() const
    {
        return HuisSysteemOverschrijving ? *HuisSysteemOverschrijving : Instellingen->HuisSysteem;
    }
};

} // namespace vdv
