#pragma once

// What the horary judgement needs of a chart besides its positions, gathered before the
// horary screen opens: the longitudes of the fixed stars the horary rules scan, the
// planetary-day moments at the chart's place, the true obliquity of the ecliptic and the
// ayanamsa (0 for a tropical zodiac). Each is computed on its own with the zodiac of the
// settings (not the chart's stored one); a failure logs one error line tagged
// "[SE][Uurhoek]" and leaves that input absent, so the screen still opens without it. Any
// thread.

#include "core/calculation/PlanetaireUrenBerekening.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"

#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace vdv {

class IEphemerisService;
class ISternwaldLogger;
class VasteSterInstelling;

struct UurhoekInvoer {
    std::optional<std::map<std::string, double>> Sterren;
    std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten> DagMomenten;
    std::optional<double> Obliquiteit;
    std::optional<double> AyanamsaGraden;

    // One after the other: stars, day moments, obliquity, ayanamsa. A later star of a name
    // already present replaces the earlier one.
    static UurhoekInvoer Bereken(IEphemerisService& ephemeris, const Radix& kaart, const AppSettings& instellingen,
                                 const std::vector<VasteSterInstelling>& sterren, ISternwaldLogger& log,
                                 std::stop_token ct = {});
};

} // namespace vdv
