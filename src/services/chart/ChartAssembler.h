#pragma once

// Turns a stored chart and the settings into one chart ready for display: positions
// with their provenance, cusps and angles, Arabic parts, aspects in two passes
// (ordinary aspects, then mirror-point contacts) and the fixed stars shown. Progressed,
// directed and harmonic kinds are first computed as the birth chart and then moved by
// DirectieTransformatie; a composite is rebuilt from its stored positions or refused.
//
// Holds no state between calls and writes no log lines: every failure reaches the
// caller as an exception, and no partial result is made. Safe to call concurrently.

#include "core/interfaces/AspectConfiguration.h"
#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"
#include "core/time/DateTimeOffset.h"
#include "core/values/GeoLocation.h"
#include "services/chart/ChartBerekeningResultaat.h"

#include <memory>
#include <optional>
#include <stop_token>

namespace vdv {

class ChartAssembler {
public:
    ChartAssembler(std::shared_ptr<IEphemerisService> ephemeris, std::shared_ptr<IAspectEngine> aspectEngine);

    // `moment` and `plaats` replace the chart's own moment and place for the
    // progressed, directed and harmonic kinds only. `ct` reaches the position, house
    // and fixed-star calls of the birth chart.
    ChartBerekeningResultaat Build(const Radix& radix, const AppSettings& instellingen,
                                   const AspectConfiguration& configuratie,
                                   std::optional<DateTimeOffset> moment = std::nullopt, std::stop_token ct = {},
                                   std::optional<GeoLocation> plaats = std::nullopt) const;

    // A composite from its stored positions, cusps and angles; raises
    // ComposietNietBeschikbaarException when they are missing or were made in another
    // zodiac frame.
    ChartBerekeningResultaat BouwComposiet(const Radix& radix, const AppSettings& instellingen,
                                           const AspectConfiguration& configuratie) const;

    // True for the kinds that are moved after the birth chart is computed.
    static bool IsGetransformeerd(ChartType type) noexcept;

private:
    std::shared_ptr<IEphemerisService> ephemeris_;
    std::shared_ptr<IAspectEngine> aspectEngine_;
};

} // namespace vdv
