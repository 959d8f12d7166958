#pragma once

// The almuten figuris options: the significator set, the prenatal syzygy and what the
// dignities screen shows. A sub-record of every rulership bundle ("almuten").
// An immutable value; JSON builds it in one step (absent keys read as zero values).

#include "core/base/Record.h"
#include "core/enums/AlmutenSignificatorenSet.h"
#include "core/enums/SyzygyOppositieRegel.h"
#include "core/serialization/JsonVelden.h"

#include <optional>

namespace vdv {

struct AlmutenInstellingen {
    AlmutenSignificatorenSet Set = AlmutenSignificatorenSet::IbnEzra5Punts;
    bool ToonScoreDetail = true;
    bool ToonIbnEzraBonusModifiers = false;
    bool ToonAccidenteel = true;
    bool ToonAlmutenPerCusp = true;
    bool ToonLordOfGeniture = true;
    // false turns the exact prenatal syzygy off; unset leaves the choice to the technique.
    std::optional<bool> GebruikExacteSyzygy;
    SyzygyOppositieRegel OppositieRegel = SyzygyOppositieRegel::IbnEzraBonatti;

    VDV_RECORD(AlmutenInstellingen, Set, ToonScoreDetail, ToonIbnEzraBonusModifiers, ToonAccidenteel,
               ToonAlmutenPerCusp, ToonLordOfGeniture, GebruikExacteSyzygy, OppositieRegel)

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::InEenStap;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Set);
        VDV_JSON_VELD(ToonScoreDetail);
        VDV_JSON_VELD(ToonIbnEzraBonusModifiers);
        VDV_JSON_VELD(ToonAccidenteel);
        VDV_JSON_VELD(ToonAlmutenPerCusp);
        VDV_JSON_VELD(ToonLordOfGeniture);
        VDV_JSON_VELD(GebruikExacteSyzygy);
        VDV_JSON_VELD(OppositieRegel);
    }
};

} // namespace vdv
