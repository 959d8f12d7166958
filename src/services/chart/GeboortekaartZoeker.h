#pragma once

// The natal chart behind a chart, for the techniques that work from the birth chart
// (transits, progressions, harmonics, notes): the first natal chart of the chart's person,
// after that chart's PINs, with its positions computed anew with the current settings
// (planets, then the angles, the Vertex pair and the lots from its houses).
//
// Blocking: it runs on a worker thread (the PIN question of `toegang` waits for the user there).

#include "core/base/Lijst.h"
#include "core/models/chart/PuntPositie.h"
#include "core/rendering/ChartRenderData.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/chart/ChartBerekeningResultaat.h"

#include <functional>
#include <memory>
#include <stop_token>

namespace vdv {

class AppSettings;
class IEphemerisService;
class IRadixRepository;
class Radix;

class GeboortekaartZoeker {
public:
    GeboortekaartZoeker() = delete;

    // The access proof of a chart, or null when it is refused (the PIN question).
    using KaartToegang =
        std::function<std::shared_ptr<const VrijgegevenKaart>(const std::shared_ptr<Radix>&, std::stop_token)>;

    // The person's first natal chart in the repository's order; null when there is none.
    static std::shared_ptr<Radix> EersteVan(IRadixRepository& kaarten, int persoonId, std::stop_token ct = {});

    // The natal chart that `actief` belongs to when it is not one itself: the first natal
    // chart of its person, after that chart's PINs. Null when `actief` is a natal chart, has
    // no person, its person has no natal chart, or the access is refused: the caller then
    // works from the active chart.
    static std::shared_ptr<const VrijgegevenKaart> Volg(const Radix& actief, IRadixRepository& kaarten,
                                                        const KaartToegang& toegang, std::stop_token ct = {});

    // The planets of the full point list at the chart's moment, then what its houses give
    // (the angles, the Vertex pair, the lots) where the planets do not already hold them, in
    // the settings' zodiac and house system.
    static Lijst<PuntPositie> BerekenPosities(const Radix& kaart, IEphemerisService& ephemeris,
                                              const AppSettings& instellingen, std::stop_token ct = {});

    // The natal wheel of a computed chart: its positions, houses, aspects and angles, as the
    // chart screen would draw them.
    static std::shared_ptr<const ChartRenderData> Wiel(const ChartBerekeningResultaat& kaart);
};

} // namespace vdv
