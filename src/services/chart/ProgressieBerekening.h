#pragma once

// The progressed or directed positions of a natal chart at an age, with their aspects to the
// natal positions: secondary, tertiary and minor progressions from the ephemeris; solar arc
// and primary directions through DirectieTransformatie from the natal houses, the angles, the
// Vertex pair and the lots then worked out anew from the directed angles.
//
// Only the points asked are kept, sorted by point. A point asked without a number, or without
// a natal position to aspect, fails the computation (OntbrekendePuntenFout): it never becomes
// a row at 0°. Blocking, for a worker thread; a stop ends it with GeannuleerdFout.

#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/GedirigeerdMcMethode.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/PrimaireDirectieMethode.h"
#include "core/enums/ZodiacSystem.h"
#include "core/enums/ZonneboogHuizenMethode.h"
#include "core/interfaces/AspectConfiguration.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/PuntPositie.h"

#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

class IAspectEngine;
class IEphemerisService;
class Radix;

enum class ProgressieType { Secundair = 0, SolaireArc = 1, Primair = 2, Tertiair = 3, MinEen = 4 };

struct ProgressieOpdracht {
    ProgressieType Type = ProgressieType::Secundair;
    double Leeftijd = 0.0; // years; negative for a converse progression
    std::vector<AstroPoint> Punten;
    HouseSystem HuisSysteem = HouseSystem::Placidus;
    PrimaireDirectieMethode Methode = PrimaireDirectieMethode::Ptolemaeisch;
    ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
    Ayanamsa AyanamsaKeuze = Ayanamsa::Lahiri;
    double ZodiacOffset = 0.0;
    ZonneboogHuizenMethode ZonneboogHuizen = ZonneboogHuizenMethode::Verschuiven;
    GedirigeerdMcMethode GedirigeerdMc = GedirigeerdMcMethode::MetDirectiemethode;
    AspectConfiguration Configuratie;
};

struct ProgressieUitslag {
    std::vector<PuntPositie> Posities; // sorted by point
    std::vector<Aspect> Aspecten;      // progressed to natal
};

class ProgressieBerekening {
public:
    ProgressieBerekening() = delete;

    static ProgressieUitslag Bereken(IEphemerisService& ephemeris, IAspectEngine& aspecten, const Radix& radix,
                                     std::span<const PuntPositie> natal, const ProgressieOpdracht& opdracht,
                                     std::stop_token ct = {});

    // The positions alone, as the ephemeris or the direction gives them (unfiltered).
    static std::vector<PuntPositie> BerekenPosities(IEphemerisService& ephemeris, const Radix& radix,
                                                    std::span<const PuntPositie> natal,
                                                    const ProgressieOpdracht& opdracht, std::stop_token ct = {});
};

} // namespace vdv
