#pragma once

// The natal chart behind the active chart, for the screens that work from the birth chart
// (transits, progressions): the active chart itself when it is a natal chart; otherwise the
// first natal chart of its person, after that chart's PINs, with its positions computed
// anew with the current settings (GeboortekaartZoeker, with the orchestrator's PIN question).
// Without such a chart, or when its PIN is refused, the active chart.
//
// Blocking: it runs on a worker thread (the PIN question waits for the user there).

#include "core/base/Lijst.h"
#include "core/models/chart/PuntPositie.h"
#include "core/rendering/ChartRenderData.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/chart/ChartBerekeningResultaat.h"

#include <memory>
#include <stop_token>

namespace vdv {

class IRadixRepository;
class ISecurityOrchestrator;
class IEphemerisService;
class AppSettings;

class Radix;

// The natal chart that `actief` belongs to when it is not one itself: the first natal chart
// of its person, after that chart's PINs. Null when `actief` is a natal chart, has no
// person, its person has no natal chart, or the PIN is refused: the caller then works from
// the active chart.
std::shared_ptr<const VrijgegevenKaart> VolgGeboortekaart(const Radix& actief, IRadixRepository& kaarten,
                                                          ISecurityOrchestrator& toegang, std::stop_token ct = {});

// The natal wheel of a followed birth chart: its positions, houses, aspects and angles, as
// the chart screen would draw them.
std::shared_ptr<const ChartRenderData> GeboorteWiel(const ChartBerekeningResultaat& kaart);

struct GeboortekaartMetPosities {
    std::shared_ptr<const VrijgegevenKaart> Kaart;
    Lijst<PuntPositie> Posities;
};

// Fails with SchermFout GeenActieveKaart ("Geen actieve horoscoop.") without an active chart.
GeboortekaartMetPosities ZoekGeboortekaart(const std::shared_ptr<const VrijgegevenKaart>& actief,
                                           const Lijst<PuntPositie>& actievePosities, IRadixRepository& kaarten,
                                           ISecurityOrchestrator& toegang, IEphemerisService& ephemeris,
                                           const AppSettings& instellingen, std::stop_token ct = {});

} // namespace vdv
