#pragma once

// A computed composite or Davison chart: the two source charts at their own moments, the
// new chart, its aspects within itself and between the three charts, the moment and place
// it stands for, and the settings it was computed under.

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/time/DateTimeOffset.h"

#include <cstdint>
#include <string>

namespace vdv {

struct ComposietAspectenResultaat {
    Lijst<Aspect> ResultAspecten;       // within the new chart
    Lijst<Aspect> SynastrieAspecten;    // chart 1 against chart 2
    Lijst<Aspect> SynastrieP1Composiet; // chart 1 against the new chart
    Lijst<Aspect> SynastrieP2Composiet; // chart 2 against the new chart
    VDV_RECORD(ComposietAspectenResultaat, ResultAspecten, SynastrieAspecten, SynastrieP1Composiet,
               SynastrieP2Composiet)
};

struct ComposietResultaat {
    Lijst<PuntPositie> Posities1;
    Lijst<PuntPositie> Posities2;
    Lijst<HuisCusp> Huizen1;
    Lijst<HuisCusp> Huizen2;
    Lijst<PuntPositie> ResultPosities;
    Lijst<HuisCusp> ResultHuizen;
    double ResultAsc = 0.0; // degrees
    double ResultMc = 0.0;  // degrees
    ComposietAspectenResultaat Aspecten;
    DateTimeOffset TijdBerekend;  // offset always zero
    double LatBerekend = 0.0;     // degrees
    double LonBerekend = 0.0;     // degrees, -180 to 180
    double HgtBerekend = 0.0;     // metres; 0 for a composite
    std::string DavisonDatumTijd; // "" for a composite
    std::string DavisonLocatie;   // "" for a composite
    ZodiacSystem ZodiacSysteemGebruikt = ZodiacSystem::Tropisch;
    Ayanamsa AyanamsaGebruikt = Ayanamsa::Lahiri;
    double ZodiacOffsetGebruikt = 0.0;
    std::int32_t HarmonischeFactorGebruikt = 1; // 1 when none; always 1 for Davison
    VDV_RECORD(ComposietResultaat, Posities1, Posities2, Huizen1, Huizen2, ResultPosities, ResultHuizen, ResultAsc,
               ResultMc, Aspecten, TijdBerekend, LatBerekend, LonBerekend, HgtBerekend, DavisonDatumTijd,
               DavisonLocatie, ZodiacSysteemGebruikt, AyanamsaGebruikt, ZodiacOffsetGebruikt, HarmonischeFactorGebruikt)
};

} // namespace vdv
