#pragma once

// Every dated sky event of one chart and one period that the transit summary lists, in eight
// phases run one after the other: transits of the bodies to the natal points, aspects
// between the bodies (the Moon left out), the bodies' ingresses into the natal houses, their
// sign ingresses, the stations of the slow ones, the lunar phases, and the first lunar and
// the first solar return from the period's start when it falls within the period. Each event
// is wrapped with its category (Maan for the Moon, Persoonlijk for what concerns the chart,
// Mundaan for the rest); the list holds the phases in that order, each in the order the
// ephemeris service returned it, unsorted.
//
// A phase that fails is logged as a warning and adds nothing; the next phase still runs, and
// `mislukt` (when given) receives the failure's text, so a caller can say the list is not
// whole. A stop ends the whole computation with GeannuleerdFout. `voortgang`, when given, receives
// each successful phase's events as soon as the phase is done (on the computing thread).
// Blocking: call it on a worker thread. No state between calls.

#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"
#include "services/levenslijn/TransitSamenvattingOpties.h"

#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace vdv {

class TransitSamenvattingService {
public:
    using Gebeurtenissen = std::vector<std::shared_ptr<const TransitSamenvattingGebeurtenis>>;
    using Voortgang = std::function<void(const Gebeurtenissen&)>;

    // A missing logger writes nowhere.
    explicit TransitSamenvattingService(std::shared_ptr<IEphemerisService> ephemeris,
                                        std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // ArgumentNullFout "opties" for options without settings.
    Gebeurtenissen Bereken(std::span<const PuntPositie> radixPosities, const Radix& radix,
                           const TransitSamenvattingOpties& opties, std::stop_token ct = {},
                           const Voortgang& voortgang = nullptr, std::vector<std::string>* mislukt = nullptr) const;

private:
    std::shared_ptr<IEphemerisService> ephemeris_;
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
