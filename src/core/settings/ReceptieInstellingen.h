#pragma once

// Which receptions the rulership screen shows and how wide the reception and antiscion
// orbs are. A sub-record of every rulership bundle ("recepties").
// An immutable value; JSON builds it in one step (absent keys read as zero values).

#include "core/base/Record.h"
#include "core/enums/OrbStrictheid.h"
#include "core/serialization/JsonVelden.h"

namespace vdv {

struct ReceptieInstellingen {
    bool ToonEenzijdig = true;
    bool ToonAntiscion = false;
    bool ToonSterkteScore = true;
    bool ToonNetwerkGraph = true;
    bool ToonOnderschepteTekens = true;
    vdv::OrbStrictheid OrbStrictheid = vdv::OrbStrictheid::Standaard;
    double AntiscionOrb = 1.0; // degrees

    VDV_RECORD(ReceptieInstellingen, ToonEenzijdig, ToonAntiscion, ToonSterkteScore, ToonNetwerkGraph,
               ToonOnderschepteTekens, OrbStrictheid, AntiscionOrb)

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::InEenStap;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(ToonEenzijdig);
        VDV_JSON_VELD(ToonAntiscion);
        VDV_JSON_VELD(ToonSterkteScore);
        VDV_JSON_VELD(ToonNetwerkGraph);
        VDV_JSON_VELD(ToonOnderschepteTekens);
        VDV_JSON_VELD(OrbStrictheid);
        VDV_JSON_VELD(AntiscionOrb);
    }
};

} // namespace vdv
