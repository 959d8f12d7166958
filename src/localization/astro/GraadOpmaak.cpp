#include "localization/astro/GraadOpmaak.h"

#include "core/utilities/HoekWiskunde.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"

#include <cmath>

namespace vdv {
namespace {

constexpr std::string_view kPlaatshouder = "\u2014";

struct GraadInTeken {
    int Teken = 0;
    int Graden = 0;
    int Minuten = 0;
    int Seconden = 0;
};

// The steps of every longitude text: whole arc-seconds (ties to even), the sign of the
// rounded value, then degrees and minutes truncated and seconds rounded, with the carry.
GraadInTeken Splits(double lengte)
{
    const double afgerond = std::nearbyint(lengte * 3600.0) / 3600.0;
    GraadInTeken g;
    g.Teken = HoekWiskunde::TekenIndex(afgerond).value_or(0);
    const double inTeken = std::fmod(afgerond, 30.0);
    g.Graden = static_cast<int>(std::trunc(inTeken));
    const double minuten = (inTeken - g.Graden) * 60.0;
    g.Minuten = static_cast<int>(std::trunc(minuten));
    g.Seconden = static_cast<int>(std::nearbyint((minuten - g.Minuten) * 60.0));
    if (g.Seconden >= 60) {
        g.Seconden = 0;
        ++g.Minuten;
    }
    if (g.Minuten >= 60) {
        g.Minuten = 0;
        ++g.Graden;
    }
    return g;
}

std::string Cijfers(int n, std::size_t minimum)
{
    std::string s = std::to_string(n < 0 ? -static_cast<long long>(n) : n);
    if (s.size() < minimum) s.insert(0, minimum - s.size(), '0');
    return n < 0 ? "-" + s : s;
}

std::string GraadMinuut(double waarde, std::size_t cijfers, std::string_view positief, std::string_view negatief)
{
    if (!std::isfinite(waarde)) return std::string(kPlaatshouder);
    const double a = std::fabs(waarde);
    const int graden = static_cast<int>(std::trunc(a));
    const int minuten = static_cast<int>(std::trunc((a - graden) * 60.0));
    std::string s = Cijfers(graden, cijfers);
    s.append("\u00B0").append(Cijfers(minuten, 2)).append("' ");
    s.append(waarde >= 0 ? positief : negatief);
    return s;
}

} // namespace

std::string GraadOpmaak::TekenEnNaamVoorLengte(double lengte)
{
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
    if (!std::isfinite(lengte)) return std::string(kPlaatshouder);
    const GraadInTeken g = Splits(lengte);
    return t.GraadInTekenOpmaak(g.Graden, AstroTeksten::TekenNaam(static_cast<Zodiac>(g.Teken), t), g.Minuten,
                                g.Seconden);
}

std::string GraadOpmaak::GraadMinSecMetTeken(double lengte)
{
    if (!std::isfinite(lengte)) return std::string(kPlaatshouder);
    const GraadInTeken g = Splits(lengte);
    std::string s = Cijfers(g.Graden, 2);
    s.append("\u00B0").append(Cijfers(g.Minuten, 2)).append("'").append(Cijfers(g.Seconden, 2)).append("\" ");
    s.append(AstroTeksten::TekenSymbool(static_cast<Zodiac>(g.Teken)));
    return s;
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
