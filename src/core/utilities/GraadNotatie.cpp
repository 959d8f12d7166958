/*
 * Builds the degree texts by taking rounded parts from GraadDelen and formatting them with the
 * current culture. A position within a sign also gets that sign's text, from the installed
 * provider or the built-in table; a missing split becomes the placeholder.
 */
#include "core/utilities/GraadNotatie.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/utilities/GraadDelen.h"

#include <array>
#include <cstdint>

namespace vdv {

namespace {

// Indexed by the numeric value of the sign, so the order must follow the enum.
constexpr std::array<std::string_view, 12> Afkortingen = {
    "Ram", "Stier", "Tweel", "Kreeft", "Leeuw", "Maagd", "Weeg", "Scorp", "Boogsch", "Steen", "Water", "Vissen",
};

} // namespace

std::string GraadNotatie::TekenAfkorting(Zodiac teken)
{
    // The provider is asked before the range check, so its text wins even for a value outside
    // 0..11. An empty result falls through to the table.
    if (TekenSymboolLeverancier) {
        if (auto symbool = TekenSymboolLeverancier(teken)) return *symbool;
    }
    const int n = AlsGetal(teken);
    if (n < 0 || n > 11) throw ArgumentBuitenBereikFout("Geen teken: " + std::to_string(n), "teken");
    return std::string(Afkortingen[static_cast<std::size_t>(n)]);
}

std::string GraadNotatie::FormatteerGraadInTeken(double lengte)
{
    // Lots and events hand in NaN when the geometry has no answer.
    const auto delen = GraadDelen::VanLengte(lengte);
    // Tested before any part is read, since an absent split has none. A longitude of 125.5 splits
    // into sign 4 and 5°30'00".
    if (!delen) return std::string(Plaatshouder);

    const Cultuur& cultuur = Cultuur::Huidig();
    std::string tekst = FormatteerGetal(std::int64_t{delen->Graden}, "D2", cultuur);
    tekst += "\u00B0";
    tekst += FormatteerGetal(std::int64_t{delen->Minuten}, "D2", cultuur);
    tekst += "'";
    tekst += FormatteerGetal(std::int64_t{delen->Seconden}, "D2", cultuur);
    tekst += "\" ";
    tekst += TekenAfkorting(delen->Teken);
    return tekst;
}

std::string GraadNotatie::FormatteerBoog(double boog)
{
    const auto delen = GraadDelen::VanBoog(boog);
    // VanBoog also gives nothing for arcs of a billion degrees or more, so these show the
    // placeholder too.
    if (!delen) return std::string(Plaatshouder);
    const Cultuur& cultuur = Cultuur::Huidig();
    std::string tekst = FormatteerGetal(std::int64_t{delen->Graden}, "D2", cultuur);
    tekst += "\u00B0";
    tekst += FormatteerGetal(std::int64_t{delen->Minuten}, "D2", cultuur);
    tekst += "'";
    tekst += FormatteerGetal(std::int64_t{delen->Seconden}, "D2", cultuur);
    tekst += "\"";
    return tekst;
}

} // namespace vdv
