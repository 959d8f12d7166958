/*
 * Supplies the German wording that depends on grammar: the form of "new" that agrees with the noun
 * for a chart type, and ordinals written out as words.
 */
#include "localization/strings/StringsDe.h"

#include "core/format/Formatteer.h"

#include <array>

namespace vdv {

std::string StringsDe::NieuweVoor(ChartType type) const
{
    switch (type) {
    case ChartType::Geboortekaart:
    case ChartType::Composiet:
    case ChartType::Horary:
    case ChartType::Harmonisch:
    case ChartType::Combine:
        return "Neues";
    case ChartType::Transit:
    case ChartType::SolaireArc:
    case ChartType::Ingres:
        return "Neuer";
    case ChartType::SecundaireProgressie:
    case ChartType::ZonneReturn:
    case ChartType::MaanReturn:
    case ChartType::Synastrie:
    case ChartType::Mundaan:
    case ChartType::PrimaireDirectie:
    case ChartType::TertiaireProgressie:
    case ChartType::MinEenProgressie:
    case ChartType::PrenatalSyzygie:
    case ChartType::PrenatalLunatie:
    case ChartType::PrenatalEclips:
        return "Neue";
    }
    // The switch has no default, so this is reached only for a value outside the listed
    // enumerators; HandCel then supplies the text.
    return std::string(HandCel("NieuweVoor"));
}

std::string StringsDe::RangtelwoordVoluitVoor(int n) const
{
    static constexpr std::array<const char*, 10> kWoorden = {"Erster",       "Zweiter",  "Dritter", "Vierter",
                                                             "F\u00FCnfter", "Sechster", "Siebter", "Achter",
                                                             "Neunter",      "Zehnter"};
    // The table starts at "Erster", so 3 reads index 2, "Dritter". Zero, negatives and numbers
    // from 11 up are written in digits.
    if (n >= 1 && n <= 10) return kWoorden[static_cast<std::size_t>(n - 1)];
    return FormatteerGetal(n) + ".";
}

} // namespace vdv
