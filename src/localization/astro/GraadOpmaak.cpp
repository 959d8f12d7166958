/*
 * Turns angles into display text, with one dash for a value that can't be shown. The sign and arc
 * texts get their parts from GraadDelen, which rounds before it splits, while the geographic texts
 * go through GraadMinuut, which truncates. Names and hemisphere words come from the given or
 * current texts.
 */
#include "localization/astro/GraadOpmaak.h"

#include "core/utilities/GraadDelen.h"
#include "core/utilities/HoekWiskunde.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"

#include <cmath>

namespace vdv {
namespace {

constexpr std::string_view kPlaatshouder = "\u2014";

std::string Cijfers(int n, std::size_t minimum)
{
    // The value is widened before it is negated, because the lowest int has no positive
    // counterpart. Padding comes before the minus, so -5 with a minimum of 2 gives "-05".
    std::string s = std::to_string(n < 0 ? -static_cast<long long>(n) : n);
    if (s.size() < minimum) s.insert(0, minimum - s.size(), '0');
    return n < 0 ? "-" + s : s;
}

std::string GraadMinuut(double waarde, std::size_t cijfers, std::string_view positief, std::string_view negatief)
{
    if (!std::isfinite(waarde)) return std::string(kPlaatshouder);
    const double a = std::fabs(waarde);
    const int graden = static_cast<int>(std::trunc(a));
    // Truncation keeps the minutes below 60, so no carry into the degrees is needed: 52.375 gives
    // 52 and 22.
    const int minuten = static_cast<int>(std::trunc((a - graden) * 60.0));
    std::string s = Cijfers(graden, cijfers);
    s.append("\u00B0").append(Cijfers(minuten, 2)).append("' ");
    // The word follows the input's sign, since zero degrees can't carry one: -0.5 gives 00°30' and
    // the negative word. Zero takes the positive word.
    s.append(waarde >= 0 ? positief : negatief);
    return s;
}

} // namespace

std::string GraadOpmaak::TekenEnNaamVoorLengte(double lengte)
{
    // No rounding here: 29.9999 stays in the first sign, while LengteInTeken rounds it to 0° of
    // the second.
    const auto index = HoekWiskunde::TekenIndex(lengte);
    if (!index) return std::string(kPlaatshouder);
    const auto teken = static_cast<Zodiac>(*index);
    return AstroTeksten::TekenSymbool(teken) + " " + AstroTeksten::TekenNaam(teken);
}

std::string GraadOpmaak::LengteInTeken(double lengte)
{
    return LengteInTeken(lengte, LocalizationService::Instance().Strings());
}

std::string GraadOpmaak::LengteInTeken(double lengte, const IAppStrings& t)
{
    const auto g = GraadDelen::VanLengte(lengte);
    if (!g) return std::string(kPlaatshouder);
    return t.GraadInTekenOpmaak(g->Graden, AstroTeksten::TekenNaam(g->Teken, t), g->Minuten, g->Seconden);
}

std::string GraadOpmaak::GraadMinSecMetTeken(double lengte)
{
    const GraadEnTeken g = GraadMinSecEnTeken(lengte);
    // The sign is empty only with the placeholder, which then gets no trailing space.
    return g.Teken.empty() ? g.Graad : g.Graad + " " + g.Teken;
}

GraadEnTeken GraadOpmaak::GraadMinSecEnTeken(double lengte)
{
    const auto g = GraadDelen::VanLengte(lengte);
    if (!g) return {std::string(kPlaatshouder), {}};
    std::string s = Cijfers(g->Graden, 2);
    s.append("\u00B0").append(Cijfers(g->Minuten, 2)).append("'").append(Cijfers(g->Seconden, 2)).append("\"");
    return {std::move(s), AstroTeksten::TekenSymbool(g->Teken)};
}

std::string GraadOpmaak::GradenInTeken(double lengte, const IAppStrings& t)
{
    const auto g = GraadDelen::VanLengte(lengte, Boogprecisie::Graad);
    if (!g) return std::string(kPlaatshouder);
    return std::to_string(g->Graden) + "\u00B0 " + AstroTeksten::TekenNaam(g->Teken, t);
}

std::string GraadOpmaak::HeleGraden(double boog)
{
    const auto g = GraadDelen::VanBoog(boog, Boogprecisie::Graad);
    if (!g) return std::string(kPlaatshouder);
    return (g->Negatief ? "-" : "") + std::to_string(g->Graden) + "\u00B0";
}

std::string GraadOpmaak::Breedtegraad(double breedte)
{
    const IAppStrings& t = LocalizationService::Instance().Strings();
    return GraadMinuut(breedte, 2, t.BreedteNoord(), t.BreedteZuid());
}

std::string GraadOpmaak::Lengtegraad(double lengte)
{
    const IAppStrings& t = LocalizationService::Instance().Strings();
    return GraadMinuut(lengte, 3, t.LengteOost(), t.LengteWest());
}

} // namespace vdv
