#pragma once

// Points a chart needs that the ephemeris did not give for the moment asked (a body outside
// its file's dates, an angle that does not exist at the place). The computation fails with
// the points named rather than drawing them anywhere; a screen names them in its language.

#include "core/base/Enum.h"
#include "core/base/Lijst.h"
#include "core/enums/AstroPoint.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vdv {

class OntbrekendePuntenFout : public std::runtime_error {
public:
    explicit OntbrekendePuntenFout(std::vector<AstroPoint> punten)
        : std::runtime_error(Bericht(punten)), punten_(std::move(punten))
    {
    }

    const Lijst<AstroPoint>& Punten() const noexcept { return punten_; }

private:
    static std::string Bericht(const std::vector<AstroPoint>& punten)
    {
        std::string namen;
        for (AstroPoint p : punten) namen += (namen.empty() ? "" : ", ") + NaamOfGetal(p);
        return "Niet berekend voor dit moment: " + namen;
    }

    Lijst<AstroPoint> punten_;
};

} // namespace vdv
