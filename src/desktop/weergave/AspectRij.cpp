/*
 * Makes one aspect row, letting the caller's functions choose names or glyphs.
 */
#include "desktop/weergave/AspectRij.h"

#include "core/base/Enum.h"
#include "core/format/Formatteer.h"
#include "desktop/kit/QtTekst.h"

#include <cmath>

namespace vdv {

AspectRij::AspectRij(const Aspect& a, const PuntTekst& punt, const AspectTekst& type)
    : PuntAPoint(a.PuntA), PuntBPoint(a.PuntB), IsSpiegelpunt(a.IsSpiegelpunt())
{
    const auto puntTekst = [&](AstroPoint p) {
        // Tested before the call, because calling an empty std::function throws.
        const std::string t = punt ? punt(p) : std::string();
        return QTekst(t.empty() ? NaamOfGetal(p) : t);
    };
    PuntA = puntTekst(a.PuntA);
    PuntB = puntTekst(a.PuntB);
    const std::string t = type ? type(a.Type) : std::string();
    Type = QTekst(t.empty() ? NaamOfGetal(a.Type) : t);
    // The sign of the orb is dropped: -2.3 and 2.3 give the same text.
    Orb = QTekst(FormatteerGetal(std::fabs(a.Orb), "F1") + "\u00B0");
}

} // namespace vdv
