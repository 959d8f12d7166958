/*
 * Turns a computed point position into the values and texts of one table row. For a sidereal chart
 * the longitude is first taken back to the tropical zodiac, where the mirror points and the
 * declination are computed; the mirror points are then shifted into the shown zodiac again. Angles
 * are in degrees, with radians only inside BerekenDeclinatie.
 */
#include "desktop/weergave/PuntPositieRij.h"

#include "core/base/Enum.h"
#include "core/enums/PuntBeweging.h"
#include "core/utilities/GraadDelen.h"
#include "core/utilities/GraadNotatie.h"
#include "core/utilities/HoekWiskunde.h"
#include "core/values/Spiegelpunten.h"
#include "desktop/kit/QtTekst.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vdv {

PuntPositieRij::PuntPositieRij(const PuntPositie& p, const Tekst& naam, const Tekst& symbool, ZodiacSystem zodiac,
                               double obliquiteit, double ayanamsa, double offset)
    : Punt(p.Punt), Longitude(p.Longitude)
{
    // Both callbacks may be empty. A missing or empty name falls back to NaamOfGetal, a missing
    // symbol gives an empty text.
    const std::string n = naam ? naam(p.Punt) : std::string();
    PuntNaam = QTekst(n.empty() ? NaamOfGetal(p.Punt) : n);
    PuntSymbool = symbool ? QTekst(symbool(p.Punt)) : QString();
    // The angles, lots and other computed points have no motion of their own: no mark.
    if (HeeftEigenBeweging(p.Punt)) {
        switch (p.Beweging()) {
        case MotionType::Retrograde:
            Motion = QStringLiteral("\u211E");
            break;
        case MotionType::Stationair:
            Motion = QStringLiteral("St");
            break;
        default:
            Motion = QStringLiteral("D");
            break;
        }
    }
    LengteTekst = QTekst(GraadNotatie::FormatteerGraadInTeken(Longitude));

    // The mirror points and the declination belong to the tropical longitude.
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;
    // With offset 0 and ayanamsa 24, a sidereal 350 becomes 374 and wraps to 14. `terug` applies
    // the opposite shift, so the two must be changed together.
    const double h = siderisch ? HoekWiskunde::Normaliseer360(Longitude - offset + ayanamsa) : Longitude;
    const auto terug = [&](double x) { return siderisch ? HoekWiskunde::Normaliseer360(x + offset - ayanamsa) : x; };
    Antiscion = terug(Spiegelpunten::Antiscion(h));
    // For h = 0 the difference is 360, which fmod brings back to 0.
    ContraAntiscion = terug(std::fmod(360.0 - h, 360.0));
    AntiscionTekst = QTekst(GraadNotatie::FormatteerGraadInTeken(Antiscion));
    ContraAntiscionTekst = QTekst(GraadNotatie::FormatteerGraadInTeken(ContraAntiscion));
    const double d = BerekenDeclinatie(h, p.Latitude, obliquiteit);
    DeclinatieTekst = QTekst(FormatDeclinatie(d));
    // Compares the unrounded declination on either side of the equator: with an obliquity of
    // 23.44, -24.1 is out of bounds and 23.0 is not.
    IsOutOfBounds = std::fabs(d) > obliquiteit;
}

double PuntPositieRij::BerekenDeclinatie(double lengte, double breedte, double obliquiteit) noexcept
{
    constexpr double Rad = 0.017453292519943295;
    const double l = lengte * Rad, b = breedte * Rad, e = obliquiteit * Rad;
    // At longitude 90 and latitude 0 this is sin(e), so the declination equals the obliquity. The
    // clamp catches rounding just past 1 or -1, where asin would return NaN.
    const double s = std::clamp(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l), -1.0, 1.0);
    return std::asin(s) * 57.29577951308232;
}

std::string PuntPositieRij::FormatDeclinatie(double declinatie)
{
    const auto d = GraadDelen::VanBoog(declinatie, Boogprecisie::Minuut);
    if (!d) return std::string(GraadNotatie::Plaatshouder);
    char tekst[32];
    // The sign is printed apart from the degrees, so that -0.5 shows as -00°30' and does not lose
    // its minus on a zero.
    std::snprintf(tekst, sizeof tekst, "%c%02d\u00B0%02d'", d->Negatief ? '-' : '+', d->Graden, d->Minuten);
    return tekst;
}

} // namespace vdv
