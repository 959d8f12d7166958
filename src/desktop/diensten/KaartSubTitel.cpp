/*
 * Joins a chart's local time and its translated place label into one line, and logs place names
 * that end in an unknown country code. The warning does not alter the subtitle.
 */
#include "desktop/diensten/KaartSubTitel.h"

#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "localization/plaatsen/Landnamen.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"
#include "platform/log/SternwaldLog.h"

namespace vdv {

namespace {

bool IsHoofdletter(char c) noexcept
{
    return c >= 'A' && c <= 'Z';
}

} // namespace

std::string KaartSubTitel::Bouw(const Radix& radix)
{
    WaarschuwBijOnbekendeIso(radix.Plaatsnaam);
    const KaartTijd tijd = KaartTijdzoneBron::KaartMoment(radix);
    std::string tekst = KaartTijdzone::FormatteerKaartTijd(tijd, DatumOpmaak::DatumTijdPatroon(Cultuur::Huidig()),
                                                           "HH:mm", "  \u2022  ", " ", &Cultuur::Huidig());
    tekst += " \u00B7 ";
    tekst += PlaatsLabelLokalisatie::Vertaal(radix.Plaatsnaam, radix.Latitude, radix.Longitude);
    return tekst;
}

void KaartSubTitel::WaarschuwBijOnbekendeIso(std::string_view plaatsnaam)
{
    if (plaatsnaam.empty()) return;
    // The last comma counts, so "Paris, Texas, US" gives the code "US"; a name without ", " has no
    // code to check.
    const auto komma = plaatsnaam.rfind(", ");
    if (komma == std::string_view::npos) return;
    const std::string_view code = plaatsnaam.substr(komma + 2);
    // Two capitals exactly: "Texas" or "us" is taken for an ordinary part of the name and gives no
    // warning.
    if (code.size() != 2 || !IsHoofdletter(code[0]) || !IsHoofdletter(code[1])) return;
    // Getting the code itself back is taken to mean that no country name was found.
    if (Landnamen::Vertaal(code) != code) return;
    SternwaldLog::Warn("Onbekende ISO 3166-1 landcode '" + std::string(code) +
                       "' \u2014 plaatsnaam ongewijzigd teruggegeven");
}

} // namespace vdv
