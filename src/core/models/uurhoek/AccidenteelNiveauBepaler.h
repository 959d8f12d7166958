#pragma once

#include "core/enums/AccidenteelNiveau.h"

#include <string_view>

namespace vdv {

// Bands an accidental strength score (the integer sum of a significator's accidental
// dignities and debilities) into a level. Every integer has a level: 0 is a band of its
// own, -5 already falls into the lowest band while the highest needs +10.
class AccidenteelNiveauBepaler {
public:
    static constexpr AccidenteelNiveau Bepaal(int score) noexcept
    {
        if (score >= 10) return AccidenteelNiveau::Sterk;
        if (score >= 5) return AccidenteelNiveau::Bovengemiddeld;
        if (score >= 1) return AccidenteelNiveau::Gemiddeld;
        if (score == 0) return AccidenteelNiveau::Neutraal;
        if (score >= -4) return AccidenteelNiveau::Verzwakt;
        return AccidenteelNiveau::ErnstigVerzwakt;
    }

    // The Dutch label the horary analysis writes for a score's band ("Sterk (acc.)" ...).
    static constexpr std::string_view Label(int score) noexcept
    {
        switch (Bepaal(score)) {
        case AccidenteelNiveau::Sterk:
            return "Sterk (acc.)";
        case AccidenteelNiveau::Bovengemiddeld:
            return "Bovengemiddeld (acc.)";
        case AccidenteelNiveau::Gemiddeld:
            return "Gemiddeld (acc.)";
        case AccidenteelNiveau::Neutraal:
            return "Neutraal (acc.)";
        case AccidenteelNiveau::Verzwakt:
            return "Verzwakt (acc.)";
        case AccidenteelNiveau::ErnstigVerzwakt:
            return "Ernstig verzwakt (acc.)";
        }
        return "Neutraal (acc.)";
    }
};

} // namespace vdv
