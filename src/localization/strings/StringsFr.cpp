/*
 * Picks the French form of "new" for a chart type and takes the wording of the first lunar return
 * from a text of its own.
 */
#include "localization/strings/StringsFr.h"

namespace vdv {

std::string StringsFr::NieuweVoor(ChartType type) const
{
    switch (type) {
    case ChartType::Geboortekaart:
    case ChartType::Transit:
    case ChartType::Composiet:
    case ChartType::Horary:
    case ChartType::Harmonisch:
    case ChartType::Combine:
        return "Nouveau";
    // "Nouvel" is the masculine form before a vowel sound, so these two stand apart from the
    // "Nouveau" group.
    case ChartType::SolaireArc:
    case ChartType::Ingres:
        return "Nouvel";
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
        return "Nouvelle";
    }
    // Only a value outside the listed enumerators gets past the switch.
    return std::string(HandCel("NieuweVoor"));
}

std::string StringsFr::LunaarEerste() const
{
    // French writes the first as "1re", which the numeric ordinal ("1e") does not give.
    return std::string(HandCel("LunaarEerste"));
}

} // namespace vdv
