#pragma once

// Degree texts: a longitude within its sign, and geographic latitudes and longitudes. The
// longitude texts take their parts from GraadDelen (rounded to whole arc-seconds first, the
// sign that of the rounded value), so a position never reads 30° of a sign; the coordinate
// texts truncate to whole minutes.
// A value that is not a number (a lot without an answer) gives the placeholder "—".

#include "localization/IAppStrings.h"

#include <string>

namespace vdv {

// A longitude within its sign for a table that shows the sign in a column of its own:
// "05°30'00\"" and the sign's glyph, both from the one rounded longitude.
struct GraadEnTeken {
    std::string Graad;
    std::string Teken;
    friend bool operator==(const GraadEnTeken&, const GraadEnTeken&) = default;
};

class GraadOpmaak {
public:
    GraadOpmaak() = delete;

    // The sign's glyph, a space and its name ("♉ Stier"), by the unrounded longitude.
    static std::string TekenEnNaamVoorLengte(double lengte);
    // "15° Stier 15' 00\"" in the current texts, or in those given.
    static std::string LengteInTeken(double lengte);
    static std::string LengteInTeken(double lengte, const IAppStrings& teksten);
    // "15°15'00\" ♉", the same in every language.
    static std::string GraadMinSecMetTeken(double lengte);
    // The same parts apart: {"15°15'00\"", "♉"}; {"—", ""} for a value that is not a number.
    static GraadEnTeken GraadMinSecEnTeken(double lengte);
    // Whole degrees within the sign and the sign's name ("5° Kreeft"): rounded to the whole
    // degree first, so 29.7° of Virgo reads "0° Weegschaal"; the placeholder for NaN.
    static std::string GradenInTeken(double lengte, const IAppStrings& teksten);
    // An arc in whole degrees ("248°"), rounded half to even; the placeholder for NaN.
    static std::string HeleGraden(double boog);
    // "52°22' Noorderbreedte": degrees with two digits at least.
    static std::string Breedtegraad(double breedte);
    // "004°53' Oosterlengte": degrees with three digits at least.
    static std::string Lengtegraad(double lengte);
};

} // namespace vdv
