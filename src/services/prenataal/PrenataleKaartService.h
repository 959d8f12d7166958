#pragma once

// The moment a pre-natal chart is cast for: the last syzygy (new or full moon), the last
// lunation (new moon) or the last eclipse (solar or lunar) before a birth.

#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IPrenataleKaartService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "services/astronomie/SyzygyZoeker.h"

#include <memory>

namespace vdv {

class PrenataleKaartService final : public IPrenataleKaartService {
public:
    explicit PrenataleKaartService(std::shared_ptr<IEphemerisService> efemeris,
                                   std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // The syzygy and lunation look back 40 days. Longitudes are tropical. Cancellation
    // is a GeannuleerdFout.
    std::optional<PrenataalMomentResultaat> BerekenMoment(PrenataleVariant variant, const DateTimeOffset& geboorteUtc,
                                                          std::stop_token ct = {}) override;

    static constexpr double VensterDagen = 40.0;

    // The later of the last solar and the last lunar eclipse (the lunar one when both
    // maxima coincide), searched at the same time.
    std::optional<PrenataalMomentResultaat> ZoekVorigeEclips(const DateTimeOffset& geboorteUtc, std::stop_token ct);

private:
    std::shared_ptr<IEphemerisService> efemeris_;
    std::shared_ptr<ISternwaldLogger> logger_;
    SyzygyZoeker zoeker_;
};

} // namespace vdv
