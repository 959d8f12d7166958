#pragma once

// Points a chart needs that the ephemeris did not give for the moment asked (a body outside
// its file's dates, an angle that does not exist at the place). The computation fails with
// the points named rather than drawing them anywhere; a screen names them in its language.
// A search over a period also names the moment it had no position for.

#include "core/base/Enum.h"
#include "core/base/Lijst.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTimeOffset.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vdv {

class OntbrekendePuntenFout : public std::runtime_error {
public:
    explicit OntbrekendePuntenFout(std::vector<AstroPoint> punten, std::optional<DateTimeOffset> moment = std::nullopt)
        : std::runtime_error(Bericht(punten, moment)), punten_(std::move(punten)), moment_(moment)
    {
    }

    const Lijst<AstroPoint>& Punten() const noexcept { return punten_; }
    // The moment without the points, where a search over a period names it.
    const std::optional<DateTimeOffset>& Moment() const noexcept { return moment_; }

private:
    static std::string Bericht(const std::vector<AstroPoint>& punten, const std::optional<DateTimeOffset>& moment)
    {
        std::string namen;
        for (AstroPoint p : punten) namen += (namen.empty() ? "" : ", ") + NaamOfGetal(p);
        if (moment) return "Niet berekend voor " + moment->ToString() + ": " + namen;
        return "Niet berekend voor dit moment: " + namen;
    }

    Lijst<AstroPoint> punten_;
    std::optional<DateTimeOffset> moment_;
};

} // namespace vdv
