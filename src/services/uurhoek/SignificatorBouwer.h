#pragma once

// Turns a planet's position into the significator record every later step of the
// horary analysis reads: its names, essential dignity, solar phase, accidental strength
// with its label, sect, joy and role. Also the almuten of a degree.
//
// Solar phase: cazimi within 17' of the Sun, combust within 8.5°, under the beams within
// 17°; oriental or occidental for every planet but the Sun and the Moon.
// Accidental score: angular +5, succedent +3, cadent 0, the planet's joy +2; retrograde
// -5, direct or stationary +4; under the beams -2; the superiors +2 oriental and -2
// occidental, Mercury and Venus the other way round; faster than 1.05 times the mean
// daily motion +2, slower than 0.95 times -2 (not when retrograde); and the closeness
// of Jupiter (+5), Venus (+3), Mars (-5) and Saturn (-3) within 8°, of the North Node
// (+4) and the South Node (-4) within 3°.

#include "core/enums/AstroPoint.h"
#include "core/enums/SignificatorRol.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/uurhoek/SignificatorInfo.h"

#include <optional>
#include <span>
#include <string>

namespace vdv {

class SignificatorBouwer {
public:
    struct ZonneFaseUitkomst {
        bool IsCazimi = false;
        bool IsCombust = false;
        bool IsOnderDeStralen = false;
        bool IsOrientaal = false;
        bool IsOccidentaal = false;
    };

    struct AccidenteleUitkomst {
        std::string Label;
        int Score = 0;
        bool IsInJoy = false;
    };

    struct AlmutenUitkomst {
        std::string Naam; // empty when there is no almuten
        bool VerschiltVanHeerser = false;
        std::optional<AstroPoint> Almuten;
    };

    SignificatorBouwer() = delete;

    // An empty cusp or position list stands for none: without cusps the house counts
    // nothing, without positions the closeness to other bodies counts nothing.
    static SignificatorInfo Bouw(const PuntPositie& positie, std::string rol, const std::optional<PuntPositie>& zon,
                                 bool isDag, std::span<const HuisCusp> huizen, std::span<const PuntPositie> posities,
                                 bool ptolemaeischeTripliciteit, bool indischeDecanaten, SignificatorRol rolSoort,
                                 int rolHuis);

    static ZonneFaseUitkomst ZonneFase(const PuntPositie& positie, const std::optional<PuntPositie>& zon);

    static AccidenteleUitkomst AccidenteleScore(const PuntPositie& positie, std::span<const HuisCusp> huizen,
                                                std::span<const PuntPositie> posities, bool orientaal, bool occidentaal,
                                                bool onderDeStralen);

    static int ConjunctieScore(const PuntPositie& positie, std::span<const PuntPositie> posities);

    // Sun, Jupiter and Saturn are of the day, Moon, Venus and Mars of the night; Mercury
    // is of the day when oriental and of the night when occidental, and in sect when
    // neither.
    static bool IsInSekte(AstroPoint planeet, bool isDag, bool orientaal, bool occidentaal) noexcept;

    // The classical planet with the highest dignity score at the longitude (the first of
    // equal scores in the order Sun to Saturn), among those in the positions.
    static AlmutenUitkomst AlmutenVan(std::optional<AstroPoint> heerser, std::span<const PuntPositie> posities,
                                      bool isDag, double longitude);
};

} // namespace vdv
