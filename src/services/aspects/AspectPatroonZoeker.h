#pragma once

// Finds the aspect patterns of one chart: figures of three to six points joined by
// aspects, and stelliums. The figures come from the chart's aspect list, so they follow
// the user's aspect types and orbs: a figure whose aspects are not in the list is not
// found. Only the kite's two sextiles are measured on the longitudes (within 8 degrees).
// Mirror-point contacts never count as aspects.
//
// Rows come in detector order (grand sextile, grand trine, wedge, trapezium, T-square,
// grand cross, yod, boomerang, butterfly, double yod key, kite, cradle, minor grand
// trine, mystic rectangle, hard rectangle, Thor's hammer, irritation triangle,
// Pythagorean triangle, the three learning triangles, golden yod, pentagram, stellium),
// and within a detector in the order its point combinations are met (positions in list
// order). One figure is reported once, whichever order its points are met in. After the
// detectors, figures swallowed by a larger one are dropped: yods that lie in a boomerang,
// butterfly or double yod key; grand trines that lie in a kite; wedges that lie in a
// kite, mystic rectangle or cradle. A grand cross keeps its four T-squares.
//
// Pure computation without state: safe to call from any thread.

#include "core/enums/AspecPatroonType.h"
#include "core/enums/AstroPoint.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/PuntPositie.h"
#include "core/rendering/PatroonBoog.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vdv {

// One aspect line of a pattern; `Hoek` is the aspect angle in whole degrees (the value
// of its AspectType). The two points are unordered for every consumer.
struct PatroonLijn {
    AstroPoint A = AstroPoint::Zon;
    AstroPoint B = AstroPoint::Zon;
    int Hoek = 0;
    bool operator==(const PatroonLijn&) const = default;
};

// One pattern found in a chart.
struct AspectPatroon {
    AspecPatroonType Type = AspecPatroonType::TVierkant;
    std::vector<AstroPoint> Punten;     // in the order each kind defines
    std::vector<PatroonLijn> Lijnen;    // empty for a stellium
    std::vector<PatroonBoog> RingBogen; // only a stellium wider than half a degree has one
    std::optional<AstroPoint> Apex;     // the focal point, for figures that have one
};

// Which optional points take part. The ten planets from Sun to Pluto always do; every
// other point (true nodes, black moons, lots, ...) never does.
struct PatroonPuntKeuze {
    bool Chiron = true;
    bool Asteroiden = false; // Ceres, Pallas, Juno, Vesta
    bool Hoeken = false;     // ascendant, descendant, midheaven, imum coeli
    bool Maansknoop = false; // mean north and south node
};

class AspectPatroonZoeker {
public:
    static constexpr double StelliumMaxSpanne = 8.0; // degrees, measured from a group's first point
    static constexpr int StelliumMinPunten = 3;
    static constexpr double VliegerSextielOrb = 8.0; // degrees from 60, on the longitudes

    // Throws std::invalid_argument when a point occurs twice in `posities`.
    static std::vector<AspectPatroon> Detecteer(std::span<const Aspect> aspecten, std::span<const PuntPositie> posities,
                                                PatroonPuntKeuze keuze);

    static bool IsRelevantPunt(AstroPoint punt, PatroonPuntKeuze keuze) noexcept;

    // The duplicate key of a figure: the kind's name, ":", the points' numbers sorted
    // ascending and joined by ",".
    static std::string Sleutel(AspecPatroonType type, std::span<const AstroPoint> punten);
};

} // namespace vdv
