/*
 * Sets a moved point beside its natal position as ready texts and two change flags. The
 * constructor does all the work: number, glyph and sign change go through the split of GraadDelen,
 * while the house change compares the unrounded longitudes through HuisVoor.
 */
#include "desktop/progressies/ProgressieRij.h"

#include "core/calculation/HuisPlaatsing.h"
#include "core/utilities/GraadDelen.h"
#include "core/utilities/GraadNotatie.h"
#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"

#include <QChar>
#include <algorithm>
#include <vector>

namespace vdv {

namespace {

QString Twee(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

std::optional<Zodiac> TekenVan(double lengte)
{
    // No sign when the longitude cannot be split; FormatTeken then gives an empty text and
    // FormatGetal the placeholder.
    const auto delen = GraadDelen::VanLengte(lengte);
    if (!delen) return std::nullopt;
    return delen->Teken;
}

} // namespace

ProgressieRij::ProgressieRij(const PuntPositie& positie, double radixLengte, std::span<const HuisCusp> huisCusps,
                             const IAppStrings& teksten)
    : Punt(positie.Punt), PuntNaam(QTekst(AstroTeksten::PuntNaam(positie.Punt, teksten))),
      PuntSymbool(QTekst(AstroTeksten::PuntSymbool(positie.Punt))), LengteTekst(FormatGetal(positie.Longitude)),
      LengteTeken(FormatTeken(positie.Longitude)), RadixLengte(FormatGetal(radixLengte)),
      RadixTeken(FormatTeken(radixLengte)), Longitude(positie.Longitude)
{
    // Two longitudes without a sign compare as equal, so that is no change; one without beside one
    // with a sign does count as a change.
    IsTekenwissel = TekenVan(positie.Longitude) != TekenVan(radixLengte);
    if (!huisCusps.empty()) IsHuiswissel = HuisVoor(positie.Longitude, huisCusps) != HuisVoor(radixLengte, huisCusps);
}

QString ProgressieRij::FormatGetal(double lengte)
{
    const auto delen = GraadDelen::VanLengte(lengte);
    if (!delen) return QTekst(GraadNotatie::Plaatshouder);
    // For example 45.5 lies 15.5 degrees into its sign and reads 15°30'00".
    return Twee(delen->Graden) + QChar(0x00B0) + Twee(delen->Minuten) + QLatin1Char('\'') + Twee(delen->Seconden) +
           QLatin1Char('"');
}

QString ProgressieRij::FormatTeken(double lengte)
{
    const auto teken = TekenVan(lengte);
    return teken ? QTekst(AstroTeksten::TekenSymbool(*teken)) : QString();
}

int ProgressieRij::HuisVoor(double lengte, std::span<const HuisCusp> huisCusps)
{
    if (huisCusps.empty()) return 0;
    // HuisVan may find no house, so the result is tested before the fallback.
    if (const auto huis = HuisPlaatsing::HuisVan(huisCusps, lengte)) return *huis;
    return std::min_element(huisCusps.begin(), huisCusps.end(),
                            [](const HuisCusp& a, const HuisCusp& b) { return a.Huis < b.Huis; })
        ->Huis;
}

} // namespace vdv
