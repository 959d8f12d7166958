/*
 * Builds a table of callbacks that answer the wheel's requests for text in one fixed language,
 * each passing its arguments on to AstroTeksten, GraadOpmaak or the text object itself.
 */
#include "localization/astro/WielTekstenVoorTaal.h"

#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"

namespace vdv {

WielTeksten WielTekstenVoorTaal(const IAppStrings& teksten)
{
    // The text objects of the four languages live as long as the program.
    const IAppStrings* t = &teksten;
    WielTeksten w;
    // Each lambda copies the pointer, so it doesn't depend on this call's parameter or local
    // variable, only on the text object, which must outlive the table.
    w.PuntWeergaveNaam = [t](AstroPoint p) { return AstroTeksten::PuntWeergaveNaam(p, *t); };
    w.TekenNaam = [t](int i) { return AstroTeksten::TekenNaam(static_cast<Zodiac>(i), *t); };
    w.LengteInTeken = [t](double lengte) { return GraadOpmaak::LengteInTeken(lengte, *t); };
    w.PlaneetTooltip = [t](const std::string& naam, const std::string& positie, const std::string& markering,
                           const std::string& snelheid) {
        return t->TooltipWielPunt(naam, positie, markering, snelheid);
    };
    w.OphiuchusNaam = [t] { return std::string(t->TekenSlangendrager()); };
    w.AntiscionWoord = [t] { return std::string(t->TooltipAntisciaSpiegelpunt()); };
    w.ContraAntiscionWoord = [t] { return std::string(t->TooltipContraAntisciaSpiegelpunt()); };
    return w;
}

} // namespace vdv
