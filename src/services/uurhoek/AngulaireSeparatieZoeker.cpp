/*
 * Finds the first chart angle that a significator stands near, and reports the distance and
 * whether it is approaching. The four angle cusps are looked up by house number, so the order of
 * the cusps in the input does not matter.
 */
#include "services/uurhoek/AngulaireSeparatieZoeker.h"

#include "core/models/uurhoek/AngulaireSignificator.h"
#include "services/uurhoek/UurhoekHelpers.h"

#include <algorithm>

namespace vdv {

std::optional<AngulaireSeparatieZoeker::AngulaireBeweging>
AngulaireSeparatieZoeker::Zoek(const SignificatorInfo& significator, std::span<const HuisCusp> huizen)
{
    if (huizen.size() < 12) return std::nullopt;
    const auto cusp = [huizen](int huis) -> const HuisCusp* {
        const auto it =
            std::find_if(huizen.begin(), huizen.end(), [huis](const HuisCusp& c) { return c.Huis == huis; });
        // The pointer refers to the caller's cusp data, which is fine because it is used only
        // during this call.
        return it != huizen.end() ? &*it : nullptr;
    };
    struct Hoek {
        const HuisCusp* Cusp;
        HoekSoort Soort;
        const char* Naam;
    };
    const Hoek hoeken[] = {{cusp(1), HoekSoort::Ascendant, "Ascendant"},
                           {cusp(10), HoekSoort::Midhemel, "Midhemel"},
                           {cusp(7), HoekSoort::Descendant, "Descendant"},
                           {cusp(4), HoekSoort::IC, "IC"}};
    if (std::any_of(std::begin(hoeken), std::end(hoeken), [](const Hoek& h) { return h.Cusp == nullptr; }))
        return std::nullopt;
    for (const Hoek& h : hoeken) {
        const double afstand = UurhoekHelpers::Afstand(significator.Longitude, h.Cusp->Longitude);
        // The limit is inclusive: a distance of exactly 5.0 still counts.
        if (afstand > MaxOrb) continue;
        // Only a negative speed counts as retrograde; a speed of zero is passed on as direct.
        const bool naderend =
            AngulaireSignificator::BepaalNaderend(significator.Longitude, h.Cusp->Longitude, significator.Speed < 0.0);
        return AngulaireBeweging{naderend, h.Naam, afstand, h.Soort};
    }
    return std::nullopt;
}

} // namespace vdv
