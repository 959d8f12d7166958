#pragma once

// The evolutionary reading of a computed chart: Pluto's polarity point with the rulers of
// Pluto's sign and of the polarity sign, Pluto's aspects to the lunar nodes and to the
// planets, the nodal axis with its rulers and the planets on each node, the skipped steps
// (planets square the axis) and the planets on the short arc between the nodes.
//
// Pure functions of their arguments: no ephemeris, no files, no settings storage; any
// thread may call them. House numbers come from HuisHeerschappij::BepaalHuis without a
// logger (a longitude outside every cusp range, or an empty cusp list, is house 1). Signs
// are ruled by the modern or the traditional ruler as `instellingen.Essentieel`'s
// GebruikModerneHeersers says. Result lists keep the order of the positions.
//
// Node variants: `MaansknoopVariant::Waar` takes NoordknoopWaar and ZuidknoopWaar, every
// other value Knoop and Zuidknoop. A chart that holds both variants still gives each
// Pluto-node aspect once, for the variant asked for.

#include "core/enums/AstroPoint.h"
#include "core/enums/MaansknoopVariant.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/KnoopAsAnalyse.h"
#include "core/models/technieken/KortBoogPlaneet.h"
#include "core/models/technieken/PlutoPolariteit.h"
#include "core/models/technieken/SkippedStep.h"
#include "core/settings/HeersersInstellingen.h"

#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace vdv {

class EvolutionaireAnalyseService {
public:
    // A missing logger writes nowhere (the analysis never logs).
    explicit EvolutionaireAnalyseService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // Pluto's polarity point and contacts. `pluto` is Pluto's position; the aspects to the
    // nodes use the larger of the two node orbs and are then split: PlutoVierkantKnopen is
    // a square within `plutoVierkantKnopenOrb`, AspectenNaarMaansknopen every aspect within
    // `plutoNaarKnoopOrb`. The nodes are the north and south node of `variant` (a missing
    // south node stands opposite the north node). Angles take part in the planet aspects
    // only with `toonAscMc`, the 135 and 150 degree aspects only with `toonMinorAspecten`.
    PlutoPolariteit BerekenPlutoPolariteit(const PuntPositie& pluto, std::span<const HuisCusp> huizen,
                                           std::span<const PuntPositie> allePosities,
                                           const HeersersInstellingen& instellingen, bool toonMinorAspecten,
                                           bool toonAscMc, double plutoNaarKnoopOrb, double plutoNaarPlaneetOrb,
                                           double plutoVierkantKnopenOrb,
                                           MaansknoopVariant variant = MaansknoopVariant::Gemiddeld) const;

    // The north node of `variant` (1 true, every other value mean): found, the variant as
    // given (0 when not found), and the position (all zero when not found).
    static std::tuple<bool, int, PuntPositie> ZoekMaansknoop(std::span<const PuntPositie> positieLijst, int variant);

    // The axis through `noordKnoop`: the south node of the same variant (derived opposite
    // the north node when the chart lacks it), both rulers, and the planets or Chiron
    // within `orb` (negative: 0) of either node.
    KnoopAsAnalyse AnalyseerKnoopAs(const PuntPositie& noordKnoop, std::span<const HuisCusp> huizen,
                                    std::span<const PuntPositie> allePosities, const HeersersInstellingen& instellingen,
                                    int variant, double orb) const;

    // Planets or Chiron within `orb` (not finite or at most 0: 10) of a square to the
    // north node; empty when the nodes stand within a degree of each other.
    std::vector<SkippedStep> ZoekSkippedSteps(const PuntPositie& zuidKnoop, const PuntPositie& noordKnoop,
                                              std::span<const HuisCusp> huizen,
                                              std::span<const PuntPositie> allePosities, double orb) const;

    // Planets or Chiron on the shorter arc between the nodes (with exactly opposite nodes:
    // the half from the south node forward, the south node included, the north node not).
    std::vector<KortBoogPlaneet> ZoekKortBoogPlaneten(const PuntPositie& zuidKnoop, const PuntPositie& noordKnoop,
                                                      std::span<const HuisCusp> huizen,
                                                      std::span<const PuntPositie> allePosities) const;

    // Whether the aspect lies in the waxing half of the cycle of Pluto and the point: the
    // point less than 180 degrees ahead of Pluto. The same test for every point, the Sun
    // included (`punt` does not change it).
    static bool IsBoogKleinerDan180(AstroPoint punt, double plutoLongitude, double andereLongitude) noexcept;

    // The aspect of a to b by the first match of 0, 60, 90, 120, 180 within `orb`, then
    // (with `metMineure`) 135 and 150 within the smaller of `orb` and 4; bounds inclusive.
    // Applying when the separation one day later is strictly closer to exact.
    static std::optional<Aspect> BepaalAspect(const PuntPositie& a, const PuntPositie& b, bool metMineure,
                                              double orb) noexcept;

    static bool IsNoordKnoop(AstroPoint p) noexcept;
    static bool IsZuidKnoop(AstroPoint p) noexcept;
    static bool IsPlaneetOfChiron(AstroPoint p) noexcept;
    static bool IsPlaneetOfHoekpunt(AstroPoint punt, bool metHoekpunten) noexcept;

    // The two node points of a variant, north first.
    static std::pair<AstroPoint, AstroPoint> KnoopPuntenVoor(MaansknoopVariant variant) noexcept;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
