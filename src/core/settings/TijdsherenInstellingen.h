#pragma once

// The options of the time-lord techniques: profections, chronocrators, zodiacal
// releasing, decennials, firdaria, ages of man, quarters of the Moon, sect and
// circumambulation. Every rulership bundle carries one under "tijdsheren".
//
// An immutable value: a change is a copy with members assigned. Two members keep an
// invariant on every assignment: the releaser list is never null (LoslaterLijst) and the
// maximum age is greater than 0 (MaxLeeftijdJaren).
//
// JSON: built in one step, so a key that is absent reads as the zero value of its type
// (false, 0, the first enumeration member, no date), not as the default below; the two
// checked members then turn "no list" into the four default releasers and 0 into 90.

#include "core/base/Record.h"
#include "core/enums/CircumambulatieModus.h"
#include "core/enums/CircumambulatieSleutel.h"
#include "core/enums/DecennialsKlok.h"
#include "core/enums/DirectieCoordinaat.h"
#include "core/enums/GrensZodiak.h"
#include "core/enums/PartnerStralen.h"
#include "core/enums/ProfectiesResolutie.h"
#include "core/enums/ProfectiesSysteem.h"
#include "core/enums/SectLightOverride.h"
#include "core/enums/TermenSysteem.h"
#include "core/enums/ZRLotsSet.h"
#include "core/enums/ZodiacalReleasingBron.h"
#include "core/serialization/JsonVelden.h"
#include "core/settings/LoslaterLijst.h"
#include "core/settings/MaxLeeftijdJaren.h"
#include "core/time/DateTime.h"

#include <cstdint>
#include <optional>

namespace vdv {

struct TijdsherenInstellingen {
    vdv::ProfectiesResolutie Profecties = vdv::ProfectiesResolutie::Jaar;
    vdv::ProfectiesSysteem ProfectiesHuisSysteem = vdv::ProfectiesSysteem::WholeSignTraditioneel;
    bool ChronocratorsGeboorte = true;
    bool ChronocratorsHuidig = true;
    vdv::ZodiacalReleasingBron ZRBron = vdv::ZodiacalReleasingBron::LotVanGeest;
    bool ZRTonen = true;
    std::int32_t ZRNiveauDiepte = 3; // number of period levels
    bool ZRLBOpL3L4 = false;         // loosing of the bond on levels 3 and 4
    vdv::ZRLotsSet ZRLots = vdv::ZRLotsSet::GeestEnFortuin;
    bool DecennialsTonen = false;
    vdv::DecennialsKlok DecennialsKlok = vdv::DecennialsKlok::DavuviDertigDagen;
    bool FirdariaTonen = false;
    bool AgesOfManTonen = false;
    bool QuartersOfMoonTonen = false;
    vdv::SectLightOverride SectLightOverride = vdv::SectLightOverride::Auto;
    bool ToonSekteTab = true;
    std::optional<DateTime> SimulatieDatum; // the time-lords screen's simulation date
    bool ToonSectAggregaatScore = false;
    bool CircumambulatieTonen = false;
    LoslaterLijst CircumambulatieLoslaters; // Ascendant, Zon, Maan, LotVanFortuin
    vdv::TermenSysteem CircumambulatieGrenzen = vdv::TermenSysteem::Egyptisch;
    vdv::CircumambulatieSleutel CircumambulatieSleutel = vdv::CircumambulatieSleutel::Ptolemeisch;
    vdv::DirectieCoordinaat CircumambulatieCoordinaat = vdv::DirectieCoordinaat::InZodiaco;
    vdv::PartnerStralen CircumambulatieStralen = vdv::PartnerStralen::Zodiakaal;
    bool CircumambulatieToonPartners = true;
    vdv::CircumambulatieModus CircumambulatieModus = vdv::CircumambulatieModus::Thema;
    vdv::GrensZodiak CircumambulatieZodiak = vdv::GrensZodiak::Tropisch;
    bool CircumambulatieToonGenesteRonden = false;
    MaxLeeftijdJaren CircumambulatieMaxLeeftijd = 90.0; // years

    VDV_RECORD(TijdsherenInstellingen, Profecties, ProfectiesHuisSysteem, ChronocratorsGeboorte, ChronocratorsHuidig,
               ZRBron, ZRTonen, ZRNiveauDiepte, ZRLBOpL3L4, ZRLots, DecennialsTonen, DecennialsKlok, FirdariaTonen,
               AgesOfManTonen, QuartersOfMoonTonen, SectLightOverride, ToonSekteTab, SimulatieDatum,
               ToonSectAggregaatScore, CircumambulatieTonen, CircumambulatieLoslaters, CircumambulatieGrenzen,
               CircumambulatieSleutel, CircumambulatieCoordinaat, CircumambulatieStralen, CircumambulatieToonPartners,
               CircumambulatieModus, CircumambulatieZodiak, CircumambulatieToonGenesteRonden,
               CircumambulatieMaxLeeftijd)

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::InEenStap;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Profecties);
        VDV_JSON_VELD(ProfectiesHuisSysteem);
        VDV_JSON_VELD(ChronocratorsGeboorte);
        VDV_JSON_VELD(ChronocratorsHuidig);
        VDV_JSON_VELD(ZRBron);
        VDV_JSON_VELD(ZRTonen);
        VDV_JSON_VELD(ZRNiveauDiepte);
        VDV_JSON_VELD(ZRLBOpL3L4);
        VDV_JSON_VELD(ZRLots);
        VDV_JSON_VELD(DecennialsTonen);
        VDV_JSON_VELD(DecennialsKlok);
        VDV_JSON_VELD(FirdariaTonen);
        VDV_JSON_VELD(AgesOfManTonen);
        VDV_JSON_VELD(QuartersOfMoonTonen);
        VDV_JSON_VELD(SectLightOverride);
        VDV_JSON_VELD(ToonSekteTab);
        VDV_JSON_VELD(SimulatieDatum);
        VDV_JSON_VELD(ToonSectAggregaatScore);
        VDV_JSON_VELD(CircumambulatieTonen);
        VDV_JSON_VELD(CircumambulatieLoslaters);
        VDV_JSON_VELD(CircumambulatieGrenzen);
        VDV_JSON_VELD(CircumambulatieSleutel);
        VDV_JSON_VELD(CircumambulatieCoordinaat);
        VDV_JSON_VELD(CircumambulatieStralen);
        VDV_JSON_VELD(CircumambulatieToonPartners);
        VDV_JSON_VELD(CircumambulatieModus);
        VDV_JSON_VELD(CircumambulatieZodiak);
        VDV_JSON_VELD(CircumambulatieToonGenesteRonden);
        VDV_JSON_VELD(CircumambulatieMaxLeeftijd);
    }
};

} // namespace vdv
