/*
 * Moves a birth chart by copying it into a working set, letting one branch per chart kind
 * overwrite parts of it, and returning whatever the set then holds. The progressions ask for
 * positions and houses anew at a shifted moment. Primary directions, and solar arcs when so set,
 * work out a new meridian angle and have the houses computed from it. A harmonic chart only
 * multiplies longitudes. The two equatorial helpers supply the spherical steps for the meridian
 * angle.
 */
#include "services/chart/DirectieTransformatie.h"

#include "core/base/Fouten.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/HoekWiskunde.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace vdv {

namespace {

// Multiply by it to go from degrees to radians, divide by it to go back.
constexpr double Rad = std::numbers::pi / 180.0;

double Norm(double x)
{
    return HoekWiskunde::Normaliseer360(x);
}

// The working values of one transformation.
struct Werk {
    // Starts as a copy of the birth chart, so a field that a branch does not touch comes out with
    // its birth value.
    std::vector<PuntPositie> posities;
    std::vector<HuisCusp> huizen;
    double asc = 0, mc = 0, vertex = 0, eastPoint = 0;

    // Replaces cusps and all four angles together, so that they belong to one moment and meridian;
    // the positions are left alone.
    void ZetHuizen(const HuizenResultaat& h)
    {
        huizen = h.Huizen.Vector();
        asc = h.Asc;
        mc = h.Mc;
        vertex = h.Vertex;
        eastPoint = h.EastPoint;
    }
    // The tuple is read by position: cusps, ascendant, midheaven, vertex, east point. The last
    // four are all numbers, so a mistaken index would go unnoticed by the compiler.
    void ZetHuizen(const IEphemerisService::ArmcHuizen& h)
    {
        huizen = std::get<0>(h);
        asc = std::get<1>(h);
        mc = std::get<2>(h);
        vertex = std::get<3>(h);
        eastPoint = std::get<4>(h);
    }
};

} // namespace

// With an obliquity of 23.44, longitude 45 gives right ascension 42.54 and declination 16.34;
// longitude 90 gives 90 and 23.44.
std::pair<double, double> DirectieTransformatie::LengteNaarEquatoriaal(double lengte, double obliquiteit)
{
    const double l = lengte * Rad;
    const double e = obliquiteit * Rad;
    // Rounding may push the product just past 1, for which asin would return NaN.
    const double sinDec = std::clamp(std::sin(l) * std::sin(e), -1.0, 1.0);
    const double dec = std::asin(sinDec) / Rad;
    // atan2 keeps the quadrant, which a plain arctangent of the quotient would lose for longitudes
    // between 90 and 270.
    const double ra = Norm(std::atan2(std::sin(l) * std::cos(e), std::cos(l)) / Rad);
    return {ra, dec};
}

double DirectieTransformatie::RektascensieOpDeclinatie(double lengte, double declinatie, double obliquiteit)
{
    // Written as a negated comparison so that NaN is refused too. With an obliquity of 23.44 the
    // limit is 66.56, while a midheaven's declination stays within 23.44.
    if (!(std::fabs(declinatie) < 90.0 - obliquiteit))
        throw ArgumentBuitenBereikFout(
            "De wortelkeuze is alleen eenduidig voor |declinatie| < 90° − eps (een MC voldoet altijd).", "declinatie");
    const double l = lengte * Rad;
    const double d0 = declinatie * Rad;
    const double e0 = obliquiteit * Rad;
    const double sl = std::sin(l), cl = std::cos(l);
    const double sd = std::sin(d0), cd = std::cos(d0);
    const double se = std::sin(e0), ce = std::cos(e0);
    const double ce2 = ce * ce;
    // cos β = f solves e·f² + d·f + k = 0.
    const double d = -2.0 * sl * sd * se / ce2;
    // Never below 1, because cos² of the obliquity is at most 1; the division by 2e is therefore
    // always possible.
    const double e = sl * sl / ce2 + cl * cl;
    // Negative within the range checked above, which gives the two roots opposite signs. Only the
    // larger one can be the cosine of a latitude.
    const double k = sd * sd * se * se / ce2 - cd * cd;
    // The max guards the root against a discriminant that rounding made negative. For longitude 90
    // with declination and obliquity both 23.44, d is -0.376 and e is 1.188, so f becomes 1: the
    // point lies on the ecliptic, at right ascension 90.
    double f = (std::sqrt(std::max(d * d - 4.0 * e * k, 0.0)) - d) / (2.0 * e);
    f = std::clamp(f, 0.0, 1.0);
    return Norm(std::atan2((f * sl - sd * se) / ce, f * cl) / Rad);
}

// The positions, cusps and angles must already be in the zodiac passed along, and the moment is
// that of birth. Only the three progressions use punten; the other kinds start from the given
// positions.
DirectieResultaat DirectieTransformatie::PasToeMetHoekpunten(
    IEphemerisService& ephemeris, ChartType type, std::span<const PuntPositie> posities,
    std::span<const HuisCusp> huizen, double asc, double mc, const DateTimeOffset& moment, double directieWaarde,
    std::span<const AstroPoint> punten, double breedte, double lengte, HouseSystem huisSysteem,
    PrimaireDirectieMethode methode, ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
    std::optional<double> armc, double vertex, double eastPoint, ZonneboogHuizenMethode zonneboogHuizen,
    GedirigeerdMcMethode gedirigeerdMc)
{
    Werk w{std::vector<PuntPositie>(posities.begin(), posities.end()),
           std::vector<HuisCusp>(huizen.begin(), huizen.end()),
           asc,
           mc,
           vertex,
           eastPoint};
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;
    const GeoLocation plaats{breedte, lengte, 0.0, std::nullopt};
    auto huizenOp = [&](const DateTimeOffset& t) {
        w.ZetHuizen(ephemeris.CalculateHouses(t, plaats, huisSysteem, zodiac, ayanamsa, zodiacOffset));
    };
    // Siderial longitudes back to tropical ones, for the spherical work.
    auto naarTropisch = [&](double x, double ayanamsaGraden) {
        // With ayanamsa 24 and offset 0, sidereal 10 becomes tropical 34. In the tropical zodiac
        // the value passes through unchanged.
        return siderisch ? Norm(x - zodiacOffset + ayanamsaGraden) : x;
    };

    switch (type) {
    case ChartType::SecundaireProgressie:
        w.posities =
            ephemeris.CalculateSecundaireProgressies(moment, directieWaarde, punten, zodiac, ayanamsa, zodiacOffset);
        // Houses need the shifted moment itself, whereas the position call takes the age: 30 years
        // means 30 days after birth.
        huizenOp(moment.AddDays(directieWaarde * DagenPerJaarSecundair));
        break;

    case ChartType::SolaireArc: {
        w.posities = ephemeris.CalculateSolaireArc(moment, posities, directieWaarde);
        const AstroPoint zon[] = {AstroPoint::Zon};
        const DateTimeOffset geprogresseerd = moment.AddDays(directieWaarde * DagenPerJaarSecundair);
        // Both Suns are taken in the tropical zodiac, so the drift of the ayanamsa between the two
        // moments does not enter the arc.
        const auto natalZon = PuntPositieExtensions::FindByPunt(
            ephemeris.CalculatePositions(moment, zon, ZodiacSystem::Tropisch, static_cast<Ayanamsa>(0), 0.0),
            AstroPoint::Zon);
        const auto progZon = PuntPositieExtensions::FindByPunt(
            ephemeris.CalculatePositions(geprogresseerd, zon, ZodiacSystem::Tropisch, static_cast<Ayanamsa>(0), 0.0),
            AstroPoint::Zon);
        // Without both Suns there is no arc. Keeping the birth houses under directed
        // planets would show a chart that is neither natal nor directed, so this fails.
        if (!natalZon || !progZon)
            throw OngeldigeBewerkingFout(std::string("Zonneboog niet te berekenen: geen positie van de zon op ") +
                                         (natalZon ? "het geprogresseerde moment" : "het geboortemoment") + ".");
        // Normalising handles the step over 0 degrees: from 359.5 to 0.5 is an arc of 1, not -359.
        // A backward arc of -1 becomes 359, which gives the same place once added and normalised.
        const double boog = Norm(progZon->Longitude - natalZon->Longitude);
        if (zonneboogHuizen == ZonneboogHuizenMethode::VanuitMc) {
            const double natalAyanamsa =
                siderisch ? ephemeris.BerekenAyanamsaGraden(moment.ToUniversalTime(), ayanamsa) : 0.0;
            const double progAyanamsa =
                siderisch ? ephemeris.BerekenAyanamsaGraden(geprogresseerd.ToUniversalTime(), ayanamsa) : 0.0;
            // The birth midheaven is converted with the birth ayanamsa, since the arc to be added
            // is tropical.
            const double mcGedirigeerd = Norm(naarTropisch(mc, natalAyanamsa) + boog);
            const double eps = ephemeris.BerekenWareObliquiteit(geprogresseerd);
            const double nieuweArmc = LengteNaarEquatoriaal(mcGedirigeerd, eps).first;
            // Makes up for the houses being asked at the progressed moment: with ayanamsas of
            // 24.00 and 24.01 and no offset of the user, it is 0.01. Without it the directed
            // midheaven would fall short by that drift.
            const double huisOffset = siderisch ? zodiacOffset + (progAyanamsa - natalAyanamsa) : zodiacOffset;
            w.ZetHuizen(ephemeris.CalculateHousesFromArmc(nieuweArmc, geprogresseerd, breedte, huisSysteem, zodiac,
                                                          ayanamsa, huisOffset));
        } else {
            // Every angle and cusp shifts by the same arc, so the houses keep their birth sizes.
            w.asc = Norm(w.asc + boog);
            w.mc = Norm(w.mc + boog);
            w.vertex = Norm(w.vertex + boog);
            w.eastPoint = Norm(w.eastPoint + boog);
            for (HuisCusp& c : w.huizen) c = HuisCusp{c.Huis, Norm(c.Longitude + boog)};
        }
        break;
    }

    case ChartType::PrimaireDirectie: {
        double ramc = 0.0;
        if (armc) {
            ramc = *armc;
        } else {
            ramc = LengteNaarEquatoriaal(mc, ephemeris.BerekenWareObliquiteit(moment)).first;
        }
        std::vector<PuntPositie> invoer(posities.begin(), posities.end());
        // The midheaven travels along as an extra point, so that its directed longitude can be
        // read back below.
        invoer.push_back(PuntPositie{AstroPoint::Midhemel, mc, 0.0, 0.0, 0.0});
        const std::vector<PuntPositie> gedirigeerd = ephemeris.BerekenPrimaireDirectiePosities(
            invoer, directieWaarde, moment, methode, breedte, ramc, zodiac, ayanamsa, zodiacOffset);
        w.posities.clear();
        // The two angles are left out of the positions; Build derives its angle entries from the
        // asc and mc returned here.
        for (const PuntPositie& p : gedirigeerd)
            if (p.Punt != AstroPoint::Ascendant && p.Punt != AstroPoint::Midhemel) w.posities.push_back(p);
        const auto mcGedirigeerd = PuntPositieExtensions::FindByPunt(gedirigeerd, AstroPoint::Midhemel);
        double ramcGedirigeerd = 0.0;
        // Also the way out when the service returned no directed midheaven. At age 30 the meridian
        // moves 29.57 degrees, so 350 becomes 19.57.
        if (gedirigeerdMc == GedirigeerdMcMethode::Klassiek || !mcGedirigeerd) {
            ramcGedirigeerd = Norm(ramc + directieWaarde * NaibodGradenPerJaar);
        } else {
            const double eps = ephemeris.BerekenWareObliquiteit(moment);
            const double ayanamsaGraden =
                siderisch ? ephemeris.BerekenAyanamsaGraden(moment.ToUniversalTime(), ayanamsa) : 0.0;
            const double mcTropisch = naarTropisch(mc, ayanamsaGraden);
            const double mcGedirigeerdTropisch = naarTropisch(mcGedirigeerd->Longitude, ayanamsaGraden);
            // The birth midheaven's declination is held while its longitude moves. It never
            // exceeds the obliquity, so the range check in RektascensieOpDeclinatie is met.
            const double declinatie =
                std::asin(std::clamp(std::sin(eps * Rad) * std::sin(mcTropisch * Rad), -1.0, 1.0)) / Rad;
            ramcGedirigeerd = RektascensieOpDeclinatie(mcGedirigeerdTropisch, declinatie, eps);
        }
        w.ZetHuizen(ephemeris.CalculateHousesFromArmc(ramcGedirigeerd, moment, breedte, huisSysteem, zodiac, ayanamsa,
                                                      zodiacOffset));
        break;
    }

    case ChartType::Harmonisch:
        // The fifth harmonic takes 100 to 500, so 140. Cusps and angles keep their birth values.
        for (PuntPositie& p : w.posities) p.Longitude = Norm(p.Longitude * directieWaarde);
        break;

    case ChartType::TertiaireProgressie:
        w.posities =
            ephemeris.CalculateTertiaireProgressies(moment, directieWaarde, punten, zodiac, ayanamsa, zodiacOffset);
        // Age 30 falls about 371.05 days after birth.
        huizenOp(moment.AddDays(directieWaarde * DagenPerJaarTertiair));
        break;

    case ChartType::MinEenProgressie:
        w.posities =
            ephemeris.CalculateMinEenProgressies(moment, directieWaarde, punten, zodiac, ayanamsa, zodiacOffset);
        // Age 30 falls about 819.65 days after birth.
        huizenOp(moment.AddDays(directieWaarde * DagenPerJaarMinor));
        break;

    // Any other kind returns the birth chart unchanged and ignores the direction value.
    default:
        break;
    }

    return DirectieResultaat{Lijst<PuntPositie>(std::move(w.posities)),
                             Lijst<HuisCusp>(std::move(w.huizen)),
                             w.asc,
                             w.mc,
                             w.vertex,
                             w.eastPoint};
}

} // namespace vdv
