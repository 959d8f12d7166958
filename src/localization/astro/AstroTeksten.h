#pragma once

// Names and glyphs of astrological things in the current language: points, signs, aspects,
// house systems, chart types and Moon phases, and ordinal numbers. Every screen, tooltip and
// report names them through here, so they read the same everywhere.
//
// Names come from the text interface (the current texts unless a text object is given);
// a value without a row of its own gives its enumerator's name (or its digits). Glyphs are
// fixed characters and the same in every language. Nothing here fails.

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/ChartType.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/LunatiePhase.h"
#include "core/enums/MaanKwartaalFase.h"
#include "core/enums/Zodiac.h"
#include "localization/IAppStrings.h"

#include <string>
#include <string_view>

namespace vdv {

class AstroTeksten {
public:
    AstroTeksten() = delete;

    static std::string PuntNaam(AstroPoint punt, const IAppStrings& teksten);
    static std::string PuntNaam(AstroPoint punt);

    // The point's glyph, empty for a point without one. The glyphs U+E101 to U+E10B exist
    // only in the program's own astrological font; while that font is not loaded they give
    // way to what the wheel draws in their place (PuntGlyphTabel: letters or a standard
    // symbol), so a table never shows an empty box.
    static std::string PuntSymbool(AstroPoint punt);

    // Whether the program's own astrological font is loaded (set once at start-up, when the
    // fonts are loaded; false until then).
    static void ZetEigenLettertypeGeladen(bool geladen) noexcept;
    static bool EigenLettertypeGeladen() noexcept;

    // The name with "(waar)" after the true nodes, which share the mean nodes' name.
    static std::string PuntWeergaveNaam(AstroPoint punt);
    static std::string PuntWeergaveNaam(AstroPoint punt, const IAppStrings& teksten);

    static std::string TekenNaam(Zodiac teken);
    static std::string TekenNaam(Zodiac teken, const IAppStrings& teksten);
    // U+2648 + the sign's number for 0..11; for another value the first character of its
    // name or digits.
    static std::string TekenSymbool(Zodiac teken);
    // The sign as it stands after "in" in a sentence: "in Ram", "in Aries", "im Widder",
    // "in den Zwillingen", "en Bélier".
    static std::string InTeken(Zodiac teken, const IAppStrings& teksten);
    // The colon between a label and its value: ": ", in French with a no-break space before it.
    static std::string_view DubbelePunt(const IAppStrings& teksten);

    static std::string AspectNaam(AspectType aspect);
    static std::string AspectNaam(AspectType aspect, const IAppStrings& teksten);
    // The middle dot for an aspect without a glyph.
    static std::string AspectSymbool(AspectType aspect);

    static std::string HuisSysteemNaam(HouseSystem systeem);
    static std::string HuisSysteemNaam(HouseSystem systeem, const IAppStrings& teksten);
    static std::string ChartTypeNaam(ChartType type);
    static std::string ChartTypeNaam(ChartType type, const IAppStrings& teksten);
    static std::string MaanKwartaalFaseNaam(MaanKwartaalFase fase);
    static std::string LunatieFaseNaam(LunatiePhase fase);

    // n in digits with the language's ordinal ending: 1e, 1st, 1. (English and German by
    // the text object's language; Dutch, French and no text object "e").
    static std::string Rangtelwoord(int n, const IAppStrings* teksten);
    // The ordinal word for 1 to 10 (RangtelwoordEerste …), else Rangtelwoord.
    static std::string RangtelwoordVoluit(int n, const IAppStrings* teksten);
    // "st", "nd", "rd" or "th".
    static std::string_view EngelsAchtervoegsel(int n) noexcept;
};

} // namespace vdv
