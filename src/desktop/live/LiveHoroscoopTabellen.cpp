/*
 * Turns a computed chart into finished table rows. Bouw first picks and orders the points, then
 * fills the position and planet rows side by side, and after them the aspects and the cusps. The
 * cells of the planets table come from small text helpers; those for longitudes, declinations and
 * latitudes split the angle through GraadDelen and fall back to a placeholder or an empty text
 * when there is no split. Nothing is kept between calls, so a worker can build the rows of a new
 * run and the screen can rebuild those of the last one with the same code.
 */
#include "desktop/live/LiveHoroscoopTabellen.h"

#include "core/calculation/HuisPlaatsing.h"
#include "core/calculation/PointCatalog.h"
#include "core/utilities/GraadDelen.h"
#include "core/utilities/GraadNotatie.h"
#include "core/utilities/HoekWiskunde.h"
#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vdv {

namespace {

// Pads with a zero to at least two digits: 7 gives "07", while 123 would pass whole.
std::string TweeCijfers(int n)
{
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%02d", n);
    return tekst;
}

// Listed in the tables: named as shown; a point the settings do not name is not.
bool Getoond(const ChartDisplaySettings& w, AstroPoint p)
{
    // Zoek gives a null pointer for a point without an entry, so the pointer is tested before the
    // value behind it.
    const bool* zichtbaar = w.PlanetVisible.Zoek(p);
    return zichtbaar != nullptr && *zichtbaar;
}

} // namespace

bool LiveHoroscoopTabellen::IsInactieveNode(AstroPoint punt, bool gebruikWareNode, bool gebruikWareZwarteMaan) noexcept
{
    return PointCatalog::IsInactieveKnoopVariant(punt, gebruikWareNode, gebruikWareZwarteMaan);
}

int LiveHoroscoopTabellen::BepaalHuis(std::span<const HuisCusp> huizen, double lengte)
{
    return HuisPlaatsing::HuisVan(huizen, lengte).value_or(1);
}

std::string LiveHoroscoopTabellen::FormatLengteLive(double lengte)
{
    // For example 45.5° lies 15.5° into Taurus and reads 15°30'00".
    const std::optional<LengteDelen> d = GraadDelen::VanLengte(lengte);
    if (!d) return std::string(GraadNotatie::Plaatshouder);
    return TweeCijfers(d->Graden) + "\u00B0" + TweeCijfers(d->Minuten) + "'" + TweeCijfers(d->Seconden) + "\"";
}

std::string LiveHoroscoopTabellen::TekenNaamLive(double lengte)
{
    // The same split as for the degrees text, so the glyph and the degrees pass into the next sign
    // together. Without a split the cell stays empty.
    const std::optional<LengteDelen> d = GraadDelen::VanLengte(lengte);
    return d ? AstroTeksten::TekenSymbool(d->Teken) : std::string();
}

std::string LiveHoroscoopTabellen::FormatDeclLive(double hoek)
{
    // Whole degrees and minutes cut off, not rounded: 23.99999° is 23°59'; zero itself
    // reads " 0°00'".
    if (hoek == 0.0) return " 0\u00B000'";
    // A NaN is not equal to zero, so a missing declination passes the test above and is left to
    // the split.
    const std::optional<BoogDelen> d = GraadDelen::VanBoogAfgekapt(hoek, Boogprecisie::Minuut);
    if (!d) return std::string(GraadNotatie::Plaatshouder);
    // The minus comes from the flag and not from the degrees, which are 0 for an angle such as
    // -0.5°; that one reads "-00°30'". The space in front of a northern value keeps the width the
    // same.
    return (d->Negatief ? "-" : " ") + TweeCijfers(d->Graden) + "\u00B0" + TweeCijfers(d->Minuten) + "'";
}

std::string LiveHoroscoopTabellen::BerekITjingLive(double lengte)
{
    // NaN and the infinities must stop here, since converting them to int below is undefined.
    if (!std::isfinite(lengte)) return std::string(GraadNotatie::Plaatshouder);
    constexpr double Poort = 5.625;
    constexpr double Lijn = Poort / 6.0;
    const int poort = std::min(64, static_cast<int>(lengte / Poort) + 1);
    const int lijn = std::min(6, static_cast<int>(std::fmod(lengte, Poort) / Lijn) + 1);
    return std::to_string(poort) + "/" + std::to_string(lijn);
}

LiveHoroscoopTabellen::Rijen LiveHoroscoopTabellen::Bouw(const LiveHoroscoopBerekening::Uitslag& u,
                                                         const ChartDisplaySettings& w, const AppSettings& s,
                                                         const IAppStrings& t)
{
    const auto puntNaam = [&t](AstroPoint p) { return AstroTeksten::PuntNaam(p, t); };
    const auto puntSymbool = [](AstroPoint p) { return AstroTeksten::PuntSymbool(p); };
    const auto aspectNaam = [&t](AspectType a) { return AstroTeksten::AspectNaam(a, t); };

    // The points shown, by point value, each with its declination.
    std::vector<std::size_t> getoond;
    // Indices are kept instead of positions, because the declinations stand in a list of their own
    // under the same index and must still be found after the sort.
    for (std::size_t i = 0; i < u.Posities.size(); ++i)
        if (Getoond(w, u.Posities[i].Punt)) getoond.push_back(i);
    std::stable_sort(getoond.begin(), getoond.end(), [&u](std::size_t a, std::size_t b) {
        return static_cast<int>(u.Posities[a].Punt) < static_cast<int>(u.Posities[b].Punt);
    });

    Rijen r;
    r.Posities.reserve(getoond.size());
    r.Planeten.reserve(getoond.size());
    for (std::size_t i : getoond) {
        const PuntPositie& p = u.Posities[i];
        r.Posities.emplace_back(p, puntNaam, puntSymbool, s.ZodiacSysteem, u.WareObliquiteit, u.AyanamsaGraden,
                                s.ZodiacOffset);
        const int huis = BepaalHuis(u.Huizen.Vector(), p.Longitude);
        // A missing declination becomes NaN. Every comparison with NaN is false, so such a point
        // is not marked out of bounds. With an obliquity of 23.44° a declination of -25.1° is
        // marked, as the absolute value counts.
        const double declinatie = i < u.Declinaties.size() ? u.Declinaties[i] : std::nan("");
        // The Sun defines the bounds: its own latitude of a fraction of an arc-second takes its
        // declination a hair past the obliquity at a solstice, which is no out of bounds.
        const bool buitenGrenzen = p.Punt != AstroPoint::Zon && std::fabs(declinatie) > u.WareObliquiteit;
        r.Planeten.emplace_back(
            p.Punt, QTekst(puntNaam(p.Punt)), QTekst(puntSymbool(p.Punt)), QTekst(FormatLengteLive(p.Longitude)),
            QTekst(TekenNaamLive(p.Longitude)), huis > 0 ? QString::number(huis) : QString(),
            p.IsRetrograde() ? QStringLiteral("R") : QString(), QTekst(FormatDeclLive(declinatie)), buitenGrenzen,
            QTekst(FormatDeclLive(p.Latitude)), QTekst(BerekITjingLive(p.Longitude)));
    }

    // The aspects come heaviest first from the computation.
    for (const Aspect& a : u.Aspecten) {
        // A type without an entry is hidden just like one set to false, the rule Getoond keeps for
        // points.
        const bool* type = w.AspectVisible.Zoek(a.Type);
        if (type == nullptr || !*type) continue;
        if (!Getoond(w, a.PuntA) || !Getoond(w, a.PuntB)) continue;
        r.Aspecten.emplace_back(a, puntSymbool, aspectNaam);
    }

    r.Huizen.reserve(u.Huizen.size());
    // No display setting filters the houses: each cusp of the chart gets a row.
    for (const HuisCusp& c : u.Huizen)
        r.Huizen.emplace_back(c.Huis, QTekst(std::string(t.LabelHuisRij()) + " " + std::to_string(c.Huis)), QString(),
                              QString(), false, false, c.Longitude);
    return r;
}

} // namespace vdv
