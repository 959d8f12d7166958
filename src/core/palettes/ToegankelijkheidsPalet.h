#pragma once

// Colours of meaning (reception kinds, planets, a 0..1 scale) for users with a colour-vision
// deficiency or who need high contrast. High contrast always wins over the colour-blind
// mode. Colours are "#" and six uppercase hexadecimal digits, as the drawing layer parses.

#include "core/enums/AstroPoint.h"
#include "core/enums/KleurenblindModus.h"
#include "core/enums/ReceptieType.h"
#include "core/settings/ToegankelijkheidsInstellingen.h"

#include <string>
#include <string_view>

namespace vdv {

class ToegankelijkheidsPalet {
public:
    struct Rgb {
        int R = 0;
        int G = 0;
        int B = 0;
        friend bool operator==(const Rgb&, const Rgb&) = default;
    };

    // "#808080" for a reception type outside the six kinds.
    static std::string ReceptieKleur(ReceptieType type, KleurenblindModus modus, bool hoogContrast);
    // "#808080" for any point without a colour of its own (angles, lots, asteroids...).
    static std::string PlaneetKleur(AstroPoint punt, KleurenblindModus modus, bool hoogContrast);
    // A two-colour scale; the fraction is clamped to 0..1.
    static std::string KleurVoorFractie(KleurenblindModus modus, bool hoogContrast, double fractie);

    // The same choices taken from the accessibility settings.
    static std::string ReceptieKleur(ReceptieType type, const ToegankelijkheidsInstellingen& instellingen)
    {
        return ReceptieKleur(type, instellingen.KleurenblindModus, instellingen.HoogContrast);
    }
    static std::string PlaneetKleur(AstroPoint punt, const ToegankelijkheidsInstellingen& instellingen)
    {
        return PlaneetKleur(punt, instellingen.KleurenblindModus, instellingen.HoogContrast);
    }
    static std::string KleurVoorFractie(const ToegankelijkheidsInstellingen& instellingen, double fractie)
    {
        return KleurVoorFractie(instellingen.KleurenblindModus, instellingen.HoogContrast, fractie);
    }

    // Each channel round(van + (naar - van) * fractie), ties to even.
    static std::string Interpoleer(std::string_view van, std::string_view naar, double fractie);
    // Leading "#" characters are skipped; anything but six hexadecimal digits after them
    // fails with FormaatFout.
    static Rgb LeesHex(std::string_view kleur);
};

} // namespace vdv
