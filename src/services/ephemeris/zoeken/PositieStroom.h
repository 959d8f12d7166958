#pragma once

// A stream of one body's tropical positions at regular moments, from `from` up to and
// including `totMoment`, handed to a sink one at a time on the calling thread. The
// stream ends when the next moment would pass `totMoment`, when the sink returns false,
// or quietly when the token is set. A moment at which the position cannot be computed
// is skipped.
//
// A step of zero or less would never reach `totMoment`: it is rejected with
// ArgumentBuitenBereikFout before anything is computed.

#include "core/enums/AstroPoint.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"

#include <stop_token>

namespace vdv {

class PositieStroom {
public:
    using PositieOntvanger = IEphemerisService::PositieOntvanger;

    explicit PositieStroom(IEphemerisService& efemeris) : efemeris_(efemeris) {}

    void Stroom(AstroPoint punt, const DateTimeOffset& from, const DateTimeOffset& totMoment, TimeSpan stap,
                const PositieOntvanger& ontvanger, std::stop_token ct = {});

private:
    IEphemerisService& efemeris_;
};

} // namespace vdv
