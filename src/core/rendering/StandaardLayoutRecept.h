#pragma once

// The fixed places of the wheel and its small panels on the chart dashboard's canvas, as
// fractions of the canvas (mode Vast). The wheel fills the canvas; the aspect grid sits 8
// pixels from the left and bottom edges; the element, modality and polarity bars stack
// upwards in a column 160s wide 8 pixels from the right and bottom edges with gaps of 4s;
// the planet distribution panel sits 8 pixels left of that column. s is Schaal: the
// smaller side over 700, kept between 0.5 and 1.5.
//
// Every recipe but WielVast gives Leeg for a canvas without a positive width and height.

#include "core/settings/display/LosseObjectLayout.h"

namespace vdv {

class StandaardLayoutRecept {
public:
    StandaardLayoutRecept() = delete;

    static double Schaal(double breedte, double hoogte) noexcept;
    static double Rel(double waarde) noexcept;
    static LosseObjectLayout Leeg() noexcept { return LosseObjectLayout{}; }

    static LosseObjectLayout WielVast(double breedte, double hoogte) noexcept;
    static LosseObjectLayout GridVast(double breedte, double hoogte, double grootte) noexcept;
    static LosseObjectLayout ElementenVast(double breedte, double hoogte, bool modaliteitenZichtbaar) noexcept;
    static LosseObjectLayout ModaliteitenVast(double breedte, double hoogte) noexcept;
    static LosseObjectLayout PolariteitenVast(double breedte, double hoogte, bool elementenZichtbaar,
                                              bool modaliteitenZichtbaar) noexcept;
    static LosseObjectLayout PlaneetverdelingMiniVast(double breedte, double hoogte, bool verticaal) noexcept;
};

} // namespace vdv
