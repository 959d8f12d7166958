#pragma once

// The short degree text of tables: degrees, minutes and seconds within the sign,
// followed by the sign's glyph or abbreviation ("05°30'00\" Leeuw").
//
// The two sign-text providers are installed once by the application at start-up,
// before the first window opens, and only read afterwards; until then they are empty
// and the built-in Dutch abbreviations are used.

#include "core/enums/Zodiac.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class GraadNotatie {
public:
    // A function from a sign to a text, which may be absent.
    using TekenTekstLeverancier = std::function<std::optional<std::string>(Zodiac)>;

    // Gives the sign's glyph ("♈" …); used by TekenAfkorting.
    static inline TekenTekstLeverancier TekenSymboolLeverancier;
    // Gives the sign's name in the current language; kept for other callers, nothing
    // here reads it.
    static inline TekenTekstLeverancier TekenNaamLeverancier;

    // The text shown for a longitude that is not a number (a lot or event without an
    // answer).
    static constexpr std::string_view Plaatshouder = "\u2014";

    GraadNotatie() = delete;

    // The provider's glyph when it gives one, else the built-in abbreviation ("Ram",
    // "Stier", "Tweel", ...). A sign outside 0..11 without a provider text raises
    // ArgumentBuitenBereikFout.
    static std::string TekenAfkorting(Zodiac teken);

    // "DD°MM'SS\" " and the sign text, rounded to whole seconds with the sign of the rounded
    // longitude (GraadDelen: 29.99999° shows as 00°00'00" of Taurus); the placeholder for NaN
    // or an infinity.
    static std::string FormatteerGraadInTeken(double lengte);

    // An arc's size (an orb, a direction's arc) as "DD°MM'SS\"", degrees with two digits at
    // least, rounded to whole seconds (GraadDelen: 12.345° is 12°20'42"); the sign of the arc
    // is left out. The placeholder for NaN or an infinity.
    static std::string FormatteerBoog(double boog);
};

} // namespace vdv
