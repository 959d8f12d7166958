#pragma once

// What the compass direction of a point means in the local-space chart: three sentences per
// point (what the direction stirs, what lies favourably that way, a practical hint) for the
// Sun to Pluto, Chiron and the four main asteroids, in each of the four languages. Nothing
// here fails; the tables are made once, on first use, and may be read from any thread.

#include "core/enums/AstroPoint.h"

#include <map>
#include <string>
#include <string_view>

namespace vdv {

class LocalSpaceRichtingTeksten {
public:
    using Tabel = std::map<AstroPoint, std::string_view>;

    LocalSpaceRichtingTeksten() = delete;

    // The text of the current language; without a table or a row for the point, the point's
    // name alone.
    static std::string Omschrijving(AstroPoint punt);
    // The table of "nl", "en", "de" or "fr", compared exactly; none for any other code.
    static const Tabel* TekstenVoorTaal(std::string_view taalCode) noexcept;
};

} // namespace vdv
