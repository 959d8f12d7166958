#pragma once

// The milestones of a person's life line.

#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/models/entiteiten/Radix.h"
#include "core/models/technieken/LevenslijnMijlpaal.h"

#include <stop_token>
#include <vector>

namespace vdv {

class ILevenslijnService {
public:
    virtual ~ILevenslijnService() = default;

    // The milestones of the `aantalJaren` years after birth. A chart without a generating
    // moment of its own (a composite chart) or with an untrusted calculation context
    // raises LevenslijnNietBeschikbaarException.
    virtual std::vector<LevenslijnMijlpaal> Bereken(const Radix& thema, int aantalJaren = 90,
                                                    ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                    Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                                    std::stop_token ct = {}) = 0;
};

} // namespace vdv
