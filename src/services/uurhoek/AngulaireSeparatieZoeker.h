#pragma once

// Whether a significator stands within 5° of an angle and moves towards it.

#include "core/base/Record.h"
#include "core/enums/HoekSoort.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/uurhoek/SignificatorInfo.h"

#include <optional>
#include <span>
#include <string>

namespace vdv {

class AngulaireSeparatieZoeker {
public:
    struct AngulaireBeweging {
        bool IsNaderend = false;
        std::string HoekNaam; // "Ascendant", "Midhemel", "Descendant" or "IC"
        double OrbTotHoek = 0.0;
        HoekSoort Hoek = HoekSoort::Ascendant;
        VDV_RECORD(AngulaireBeweging, IsNaderend, HoekNaam, OrbTotHoek, Hoek)
    };

    static constexpr double MaxOrb = 5.0;

    AngulaireSeparatieZoeker() = delete;

    // The angles are tried in the order Ascendant, Midheaven, Descendant, IC, and the
    // first within 5° is taken even when a later one is closer. None without twelve
    // cusps or without one of the four angle cusps.
    static std::optional<AngulaireBeweging> Zoek(const SignificatorInfo& significator,
                                                 std::span<const HuisCusp> huizen);
};

} // namespace vdv
