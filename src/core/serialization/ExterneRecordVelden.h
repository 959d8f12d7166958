#pragma once

// Field lists of the records of other areas that the JSON contract stores: the chart
// columns' positions and cusps, the horary lot traditions and the evolutionary analysis
// records. All are immutable values built in one step: an absent key reads as the zero
// value of its member, except a position's distance, which reads as 1 (the default of
// the stored form).

#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/LunatieAnalyse.h"
#include "core/models/technieken/PlutoReturnProxy.h"
#include "core/models/technieken/UurhoekLotTradities.h"
#include "core/models/technieken/WereldcyclusAspect.h"
#include "core/models/technieken/WereldcyclusPaar.h"
#include "core/serialization/JsonVelden.h"

namespace vdv::json {

template <class T> struct EenStapVelden {
    static constexpr bool Bestaat = true;
    static constexpr RecordSoort Soort = RecordSoort::InEenStap;
};

// The derived members (Beweging, IsRetrograde, Antiscion, ContraAntiscion) are not
// stored; keys of those names in stored text are skipped.
template <> struct JsonVelden<PuntPositie> : EenStapVelden<PuntPositie> {
    template <class Zelf, class V> static void Bezoek(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Punt);
        VDV_JSON_VELD(Longitude);
        VDV_JSON_VELD(Latitude);
        VDV_JSON_VELD(Distance);
        VDV_JSON_VELD(Speed);
    }
    static void ParameterStandaarden(PuntPositie& p) { p.Distance = PuntPositie::OpgeslagenAfstandStandaard; }
};

template <> struct JsonVelden<HuisCusp> : EenStapVelden<HuisCusp> {
    template <class Zelf, class V> static void Bezoek(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Huis);
        VDV_JSON_VELD(Longitude);
    }
};

template <> struct JsonVelden<UurhoekLotTradities> : EenStapVelden<UurhoekLotTradities> {
    template <class Zelf, class V> static void Bezoek(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Gelukspunt);
        VDV_JSON_VELD(Kinderen);
        VDV_JSON_VELD(Huwelijk);
        VDV_JSON_VELD(Reis);
        VDV_JSON_VELD(Vrienden);
        VDV_JSON_VELD(Vijanden);
    }
};

template <> struct JsonVelden<LunatieAnalyse> : EenStapVelden<LunatieAnalyse> {
    template <class Zelf, class V> static void Bezoek(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Phase);
        VDV_JSON_VELD(SeparatieGraden);
        VDV_JSON_VELD(Voortgang);
    }
};

template <> struct JsonVelden<PlutoReturnProxy> : EenStapVelden<PlutoReturnProxy> {
    template <class Zelf, class V> static void Bezoek(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Soort);
        VDV_JSON_VELD(Datum);
        VDV_JSON_VELD(LeeftijdJaren);
    }
};

template <> struct JsonVelden<WereldcyclusAspect> : EenStapVelden<WereldcyclusAspect> {
    template <class Zelf, class V> static void Bezoek(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Datum);
        VDV_JSON_VELD(Fase);
    }
};

template <> struct JsonVelden<WereldcyclusPaar> : EenStapVelden<WereldcyclusPaar> {
    template <class Zelf, class V> static void Bezoek(Zelf& r, V& v)
    {
        VDV_JSON_VELD(PlaneetA);
        VDV_JSON_VELD(PlaneetB);
        VDV_JSON_VELD(HuidigeFase);
        VDV_JSON_VELD(HuidigOrb);
        VDV_JSON_VELD(Tijdlijn);
    }
};

} // namespace vdv::json
