#pragma once

// The moment from which a prenatal chart is cast: the last syzygy, lunation or eclipse
// before the birth.

#include "core/enums/PrenataleVariant.h"
#include "core/interfaces/PrenataalMomentResultaat.h"
#include "core/time/DateTimeOffset.h"

#include <optional>
#include <stop_token>

namespace vdv {

class IPrenataleKaartService {
public:
    virtual ~IPrenataleKaartService() = default;

    // None when the search finds nothing before the birth.
    virtual std::optional<PrenataalMomentResultaat>
    BerekenMoment(PrenataleVariant variant, const DateTimeOffset& geboorteUtc, std::stop_token ct = {}) = 0;
};

} // namespace vdv
