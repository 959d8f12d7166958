#pragma once

// What living on a planet's astrocartography line means: one text per point and angle, in
// each of the four languages, for the Sun to Pluto and Chiron. The map's explanation panel
// shows it for the line the user clicks. A point without a text of its own, and every point
// under a language code other than "nl", "en", "de" and "fr", gets a composed line name
// instead ("Ceres MC (Midheaven) line"). Nothing here fails; the tables are made once, on
// first use, and may be read from any thread.

#include "core/astrocartography/LijnType.h"
#include "core/enums/AstroPoint.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace vdv {

class AstrocartografieLijnTeksten {
public:
    using Tabel = std::map<std::pair<AstroPoint, LijnType>, std::string_view>;

    AstrocartografieLijnTeksten() = delete;

    // The explanation of the line in the current language, else StandaardLijnNaam.
    static std::string LijnNaam(AstroPoint punt, LijnType type);
    // "AC (Ascendant)" and the other three in the current texts; another value gives its
    // enumerator's name (or digits).
    static std::string LijnTypeNaam(LijnType type);
    // The table of "nl", "en", "de" or "fr", compared exactly; none for any other code.
    static const Tabel* TekstenVoorTaal(std::string_view taalCode) noexcept;
    // The point's name and the line type's name joined in the pattern of the current language
    // code: "Ceres MC (Midheaven) line", "Ceres-MC (Medium Coeli)-Linie",
    // "Cérès : ligne MC (Milieu du Ciel)" and, for Dutch and every other code,
    // "Ceres MC (Midhemel)-lijn".
    static std::string StandaardLijnNaam(AstroPoint punt, LijnType type);
};

} // namespace vdv
