/*
 * Builds the Dutch text table from lambdas that capture nothing, so the returned value depends on
 * no local state.
 */
#include "core/rendering/WielTeksten.h"

#include "core/base/Enum.h"
#include "core/enums/Zodiac.h"
#include "core/utilities/GraadNotatie.h"

namespace vdv {

WielTeksten WielTeksten::Nederlands()
{
    WielTeksten t;
    t.PuntWeergaveNaam = [](AstroPoint p) { return NaamOfGetal(p); };
    t.TekenNaam = [](int i) { return NaamOfGetal(static_cast<Zodiac>(i)); };
    t.LengteInTeken = [](double l) { return GraadNotatie::FormatteerGraadInTeken(l); };
    // The mark is joined to the name without a space, so any gap must come with `teken`: "Mars"
    // and " R" give the first line "Mars R".
    t.PlaneetTooltip = [](const std::string& naam, const std::string& positie, const std::string& teken,
                          const std::string& snelheid) {
        return naam + teken + "\n" + positie + "\nSnelheid: " + snelheid;
    };
    t.OphiuchusNaam = [] { return std::string("Slangendrager"); };
    t.AntiscionWoord = [] { return std::string("Antiscion"); };
    t.ContraAntiscionWoord = [] { return std::string("Contra-antiscion"); };
    return t;
}

} // namespace vdv
