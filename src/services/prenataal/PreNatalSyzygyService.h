#pragma once

// The pre-natal syzygy: the last new or full moon before a birth, and which light's
// degree serves as its significator (the Sun's at a new moon; at a full moon the Moon's,
// or under the rule of Ibn Ezra and Bonatti the light above the horizon at that moment).

#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IPreNatalSyzygyService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "services/astronomie/SyzygyZoeker.h"

#include <memory>

namespace vdv {

class PreNatalSyzygyService final : public IPreNatalSyzygyService {
public:
    explicit PreNatalSyzygyService(std::shared_ptr<IEphemerisService> efemeris,
                                   std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // Searches 31 days back. The longitudes are in the chart's zodiac; the horizon test
    // uses the search's tropical Sun. Cancellation is a GeannuleerdFout.
    std::optional<PreNatalSyzygyResultaat> Bereken(const DateTimeOffset& geboorteUtc, double geboorteLatitude,
                                                   double geboorteLongitude, bool isDag,
                                                   SyzygyOppositieRegel regel = SyzygyOppositieRegel::IbnEzraBonatti,
                                                   ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                   Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                                   std::stop_token ct = {}) override;

    // The Sun above the geometric horizon (no refraction) at the moment and place.
    bool IsZonBovenHorizon(const DateTimeOffset& moment, double zonLengte, double breedte, double lengte,
                           std::stop_token ct = {});

    static constexpr double VensterDagen = 31.0;

private:
    std::shared_ptr<IEphemerisService> efemeris_;
    std::shared_ptr<ISternwaldLogger> logger_;
    SyzygyZoeker zoeker_;
};

} // namespace vdv
