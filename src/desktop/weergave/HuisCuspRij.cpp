/*
 * Builds one row of cusp data, formatting the position text once from the longitude, so a later
 * change to Longitude leaves Position as it was.
 */
#include "desktop/weergave/HuisCuspRij.h"

#include "core/utilities/GraadNotatie.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

HuisCuspRij::HuisCuspRij(int huis, QString label, QString modernHeerser, QString klassiekHeerser, bool toonModern,
                         bool toonKlassiek, double longitude)
    : Huis(huis), Label(std::move(label)), Longitude(longitude),
      Position(QTekst(GraadNotatie::FormatteerGraadInTeken(longitude))), ModernHeerser(std::move(modernHeerser)),
      KlassiekHeerser(std::move(klassiekHeerser)), ToonKlassiekHeerser(toonKlassiek), ToonModernHeerser(toonModern)
{
}

} // namespace vdv
