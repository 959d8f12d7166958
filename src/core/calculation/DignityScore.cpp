/*
 * Builds the readable list of dignities from the seven flags, in table order; IsPeregrine and
 * Score are not consulted.
 */
#include "core/calculation/DignityScore.h"

namespace vdv {

std::string DignityScore::Label() const
{
    const std::pair<bool, const char*> vlaggen[] = {
        {IsEigenTeken, "Domicilie"},
        {IsExaltatie, "Verhoging"},
        {IsTripliciteit, "Tripliciteit"},
        {IsTerm, "Term"},
        {IsGezicht, "Gezicht"},
        {IsDetriment, "Vernietiging"},
        {IsVal, "Val"},
    };
    std::string label;
    for (const auto& [houdt, naam] : vlaggen) {
        if (!houdt) continue;
        if (!label.empty()) label += " + ";
        label += naam;
    }
    // Detriment and fall are labels too, so a planet with just IsVal gives "Val", not "Peregrien".
    return label.empty() ? std::string("Peregrien") : label;
}

} // namespace vdv
