#pragma once

#include "core/calculation/ComposietVertrouwenReden.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/models/entiteiten/Radix.h"

namespace vdv {

// Decides whether the positions stored with a composite chart were computed in the
// frame of the current settings.
class ComposietVertrouwen {
public:
    ComposietVertrouwen() = delete;

    // Missing frame first, then a harmonic factor other than 1, then another zodiac
    // system, and for a sidereal zodiac another ayanamsa or offset (compared exactly).
    static ComposietVertrouwenReden BepaalReden(const Radix& radix, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                double offset);
};

} // namespace vdv
