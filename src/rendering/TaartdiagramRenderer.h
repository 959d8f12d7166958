#pragma once

// A pie of shares (elements, modalities, polarities) in fixed colours: slices clockwise
// from twelve o'clock in list order, each its share of 360°, without labels, legend or
// outline. Nothing at all below 10 pixels; a faint grey disc when nothing is counted.
// Drawn through a wheel drawing surface, each slice a filled ring segment from the centre.

#include "core/rendering/IWielTekenVlak.h"
#include "core/rendering/WielPunt.h"

#include <array>
#include <cstdint>
#include <span>

namespace vdv {

class TaartdiagramRenderer {
public:
    TaartdiagramRenderer() = delete;

    struct Segment {
        double Waarde = 0;
        std::uint32_t Kleur = 0; // ARGB
    };

    // The fixed colours, in the order of the controls' values.
    static constexpr std::array<std::uint32_t, 4> ElementKleuren{0xFFD93C3Cu, 0xFF6B9E52u, 0xFFD4C43Cu, 0xFF3C7ED9u};
    static constexpr std::array<std::uint32_t, 3> ModaliteitKleuren{0xFFE74C3Cu, 0xFF9B59B6u, 0xFF27AE60u};
    static constexpr std::array<std::uint32_t, 2> PolariteitKleuren{0xFFF39C12u, 0xFF2980B9u};
    static constexpr std::uint32_t LeegKleur = 0x3C808080u; // alpha 60, grey 128

    // The point at `hoekGraden` (clockwise on screen from the positive x axis) on the circle.
    static WielPunt ArcPunt(WielPunt centrum, float straal, float hoekGraden) noexcept;
    static void Teken(IWielTekenVlak& vlak, float breedte, float hoogte, std::span<const Segment> segmenten);
};

} // namespace vdv
