#pragma once

// The remembered options of the composite and Davison screen. A plain mutable record:
// values are stored unchanged; ranges are the screen's and the calculation's business.

#include "core/serialization/JsonVelden.h"

#include <cstdint>

namespace vdv {

class ComposietInstellingen {
public:
    std::int32_t OrbReductie = 40; // percent applied to every orb of the screen
    bool GebruikMcMiddelpuntMethode = false;
    bool GebruikGrootCirkelMiddelpunt = false;
    bool HerberekeningArabischeDelen = true;
    bool ToonMidpoints = false;
    bool AlleenMajeureAspectenSynastrie = false;
    bool ToonBronkaartenInWiel = false;
    std::int32_t HarmonischeFactor = 0; // below 2: no harmonic
    double GewichtP1 = 0.5;             // weight of the first chart in the Davison chart

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(OrbReductie);
        VDV_JSON_VELD(GebruikMcMiddelpuntMethode);
        VDV_JSON_VELD(GebruikGrootCirkelMiddelpunt);
        VDV_JSON_VELD(HerberekeningArabischeDelen);
        VDV_JSON_VELD(ToonMidpoints);
        VDV_JSON_VELD(AlleenMajeureAspectenSynastrie);
        VDV_JSON_VELD(ToonBronkaartenInWiel);
        VDV_JSON_VELD(HarmonischeFactor);
        VDV_JSON_VELD(GewichtP1);
    }
};

} // namespace vdv
