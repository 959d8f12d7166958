/*
 * Compares a label with the natal-chart word of four languages; an exact match gives the current
 * language's word, otherwise the label comes back unchanged.
 */
#include "localization/astro/KaartLabelLokalisatie.h"

#include "localization/LocalizationService.h"

namespace vdv {

std::string KaartLabelLokalisatie::Vertaal(std::string_view label)
{
    for (std::string_view taal : {"nl", "en", "de", "fr"})
        if (label == LocalizationService::StringsFor(taal).LabelRadix())
            return std::string(LocalizationService::Instance().Strings().LabelRadix());
    return std::string(label);
}

} // namespace vdv
