#pragma once

#include "core/base/Record.h"
#include "core/enums/ArabischLotSoort.h"
#include "core/enums/LotTraditie.h"

namespace vdv {

// Which tradition's formula each horary lot uses. Stored in the settings file under
// "uurhoekLoten" ("gelukspunt", "kinderen", ...); a default instance holds the defaults
// below.
struct UurhoekLotTradities {
    LotTraditie Gelukspunt = LotTraditie::Vazud; // read directly by the horary analysis
    LotTraditie Kinderen = LotTraditie::ArabischLatijns;
    LotTraditie Huwelijk = LotTraditie::ArabischLatijns;
    LotTraditie Reis = LotTraditie::ArabischLatijns;
    LotTraditie Vrienden = LotTraditie::ArabischLatijns;
    LotTraditie Vijanden = LotTraditie::ArabischLatijns;

    // The tradition chosen for a lot; ArabischLatijns for every lot without a choice of
    // its own. Never the Gelukspunt field, which has no ArabischLotSoort.
    constexpr LotTraditie Voor(ArabischLotSoort lot) const noexcept
    {
        if (const LotTraditie* veld = Veld(lot)) return *veld;
        return LotTraditie::ArabischLatijns;
    }

    // A copy with the lot's tradition replaced; for a lot without a field of its own the
    // copy equals this instance.
    constexpr UurhoekLotTradities Met(ArabischLotSoort lot, LotTraditie traditie) const noexcept
    {
        UurhoekLotTradities kopie = *this;
        if (LotTraditie* veld = kopie.Veld(lot)) *veld = traditie;
        return kopie;
    }

    VDV_RECORD(UurhoekLotTradities, Gelukspunt, Kinderen, Huwelijk, Reis, Vrienden, Vijanden)

private:
    constexpr const LotTraditie* Veld(ArabischLotSoort lot) const noexcept
    {
        switch (lot) {
        case ArabischLotSoort::Kinderen:
            return &Kinderen;
        case ArabischLotSoort::Huwelijk:
            return &Huwelijk;
        case ArabischLotSoort::Reis:
            return &Reis;
        case ArabischLotSoort::Vrienden:
            return &Vrienden;
        case ArabischLotSoort::Vijanden:
            return &Vijanden;
        default:
            return nullptr;
        }
    }
    constexpr LotTraditie* Veld(ArabischLotSoort lot) noexcept
    {
        return const_cast<LotTraditie*>(static_cast<const UurhoekLotTradities&>(*this).Veld(lot));
    }
};

} // namespace vdv
