#pragma once

// The default interpretive lens of each of the four rulership screens and the heat map
// over the houses. A sub-record of every rulership bundle ("lens").
// An immutable value; JSON builds it in one step (absent keys read as the members with
// value 0: Klassiek and Geen).

#include "core/base/Record.h"
#include "core/enums/HierarchieLensModus.h"
#include "core/enums/HuisHeatMapModus.h"
#include "core/serialization/JsonVelden.h"

namespace vdv {

struct LensInstellingen {
    HierarchieLensModus DefaultHeerschap = HierarchieLensModus::Klassiek;
    HierarchieLensModus DefaultDigniteiten = HierarchieLensModus::Almuten;
    HierarchieLensModus DefaultTijdsheren = HierarchieLensModus::Hellenistisch;
    HierarchieLensModus DefaultArchetypen = HierarchieLensModus::Evolutionair;
    HuisHeatMapModus HeatMap = HuisHeatMapModus::Geen;

    VDV_RECORD(LensInstellingen, DefaultHeerschap, DefaultDigniteiten, DefaultTijdsheren, DefaultArchetypen, HeatMap)

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::InEenStap;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(DefaultHeerschap);
        VDV_JSON_VELD(DefaultDigniteiten);
        VDV_JSON_VELD(DefaultTijdsheren);
        VDV_JSON_VELD(DefaultArchetypen);
        VDV_JSON_VELD(HeatMap);
    }
};

} // namespace vdv
