/*
 * Turns longitudes, declinations and hours into column texts, leaving rounding and splitting to
 * GraadDelen. A value that cannot be split gives a dash, or an empty text for a glyph.
 */
#include "desktop/kaartgegevens/KaartgegevensOpmaak.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/enums/Zodiac.h"
#include "core/utilities/GraadDelen.h"
#include "core/utilities/HoekWiskunde.h"
#include "localization/astro/AstroTeksten.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace vdv {

namespace {

// The first fmod keeps the sign of its input, so the circle is added and the remainder taken
// again: -1.5 on a circle of 24 becomes 22.5, and 25 becomes 1.
double Normaliseer(double graden, double kring) noexcept
{
    return std::fmod(std::fmod(graden, kring) + kring, kring);
}

std::string TweeCijfers(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

} // namespace

std::pair<std::string, std::string> KaartgegevensOpmaak::HuisHeersers(double lengte)
{
    const std::optional<int> teken = HoekWiskunde::TekenIndex(lengte);
    // Without a sign both names are empty.
    if (!teken) return {};
    const auto z = static_cast<Zodiac>(*teken);
    const auto naam = [](std::optional<AstroPoint> p) { return p ? AstroTeksten::PuntNaam(*p) : std::string(); };
    return {naam(EssentieleDigniteiten::TraditioneleHeerser(z)), naam(EssentieleDigniteiten::ModerneHeerser(z))};
}

std::string KaartgegevensOpmaak::FormatLengte(double lengte)
{
    const std::optional<LengteDelen> d = GraadDelen::VanLengte(lengte);
    if (!d) return "\u2014";
    return TweeCijfers(d->Graden) + "\u00B0" + TweeCijfers(d->Minuten) + "'" + TweeCijfers(d->Seconden) + "\"";
}

std::string KaartgegevensOpmaak::TekenSymbool(double lengte)
{
    const std::optional<LengteDelen> d = GraadDelen::VanLengte(lengte);
    return d ? AstroTeksten::TekenSymbool(d->Teken) : std::string();
}

std::string KaartgegevensOpmaak::FormatDecl(double hoek)
{
    const std::optional<BoogDelen> d = GraadDelen::VanBoog(hoek, Boogprecisie::Minuut);
    if (!d) return "\u2014";
    // The leading space takes the place of the minus, so both forms have the same number of
    // characters.
    return (d->Negatief ? "-" : " ") + TweeCijfers(d->Graden) + "\u00B0" + TweeCijfers(d->Minuten) + "'";
}

std::string KaartgegevensOpmaak::FormatUren(double uren)
{
    const std::optional<BoogDelen> d = GraadDelen::VanBoog(Normaliseer(uren, 24.0));
    if (!d) return "\u2014";
    // Normalising comes before rounding, so 23.99999 hours can still split into 24:00:00; the
    // remainder turns that 24 into 00.
    return TweeCijfers(d->Graden % 24) + ":" + TweeCijfers(d->Minuten) + ":" + TweeCijfers(d->Seconden);
}

} // namespace vdv
