#include "core/utilities/GraadNotatie.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/values/ZodiacHelper.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace vdv {

namespace {

constexpr std::array<std::string_view, 12> Afkortingen = {
    "Ram", "Stier", "Tweel", "Kreeft", "Leeuw", "Maagd", "Weeg", "Scorp", "Boogsch", "Steen", "Water", "Vissen",
};

} // namespace

std::string GraadNotatie::TekenAfkorting(Zodiac teken)
{
    if (TekenSymboolLeverancier) {
        if (auto symbool = TekenSymboolLeverancier(teken)) return *symbool;
    }
    const int n = AlsGetal(teken);
    if (n < 0 || n > 11) throw ArgumentBuitenBereikFout("Geen teken: " + std::to_string(n), "teken");
    return std::string(Afkortingen[static_cast<std::size_t>(n)]);
}

std::string GraadNotatie::FormatteerGraadInTeken(double lengte)
{
    // Lots and events hand in NaN when the geometry has no answer; converting that to
    // an integer would be undefined.
    const auto teken = ZodiacHelper::TekenVan(lengte);
    if (!teken) return std::string(Plaatshouder);

    const double g = std::fmod(std::fmod(lengte, 30.0) + 30.0, 30.0);
    const auto graden = static_cast<std::int64_t>(g);
    const double m = (g - static_cast<double>(graden)) * 60.0;
    const auto minuten = static_cast<std::int64_t>(m);
    const auto seconden = static_cast<std::int64_t>((m - static_cast<double>(minuten)) * 60.0);

    const Cultuur& cultuur = Cultuur::Huidig();
    std::string tekst = FormatteerGetal(graden, "D2", cultuur);
    tekst += "\u00B0";
    tekst += FormatteerGetal(minuten, "D2", cultuur);
    tekst += "'";
    tekst += FormatteerGetal(seconden, "D2", cultuur);
    tekst += "\" ";
    tekst += TekenAfkorting(*teken);
    return tekst;
}

} // namespace vdv
