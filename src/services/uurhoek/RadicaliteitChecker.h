#pragma once

// The single tests that decide whether a horary chart is fit to be judged, and the
// warnings that go with them: the Ascendant's degree, the void-of-course Moon and its
// classical exceptions, the Via Combusta, the Moon in the last degrees of her sign or
// joined to the Sun, the Ascendant and the 7th cusp in one sign, a combust ruler of the
// Ascendant, and the Moon's fertility. The analysis service decides which are run and
// how they are collected. Texts are the Dutch texts the analysis stores.
//
// A non-finite longitude makes a sign test answer 0 or false and a check none.

#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/uurhoek/RadicaliteitCheck.h"
#include "core/models/uurhoek/SignificatorInfo.h"

#include <map>
#include <optional>
#include <span>
#include <string>

namespace vdv {

class RadicaliteitChecker {
public:
    using SterKaart = std::map<std::string, double>;

    RadicaliteitChecker() = delete;

    // 1 fruitful (Cancer, Scorpio, Pisces, Taurus), 2 barren (Leo, Virgo, Gemini), 0
    // otherwise: the values of MoonVruchtbaarheidSoort.
    static int MaanVruchtbaarheid(const PuntPositie& maan) noexcept;

    // Taurus, Cancer, Sagittarius and Pisces, where a void Moon may still bring the
    // matter about.
    static bool IsZachteVoCTeken(const PuntPositie& maan) noexcept;

    // No applying major aspect that the Moon completes before she leaves her sign. Her
    // travel to an aspect of the list is its orb, scaled by her share of the relative
    // speed when the other planet's position is known. With alleenPlaneten only the seven
    // classical planets count as partners, else Uranus, Neptune, Pluto and the other
    // points of the list too. The positions also count on their own: an aspect the Moon
    // completes within her sign but beyond the orbs of the list keeps her from being
    // void. An empty position list stands for none.
    static bool IsMaanVoidOfCourse(const PuntPositie& maan, std::span<const Aspect> aspecten,
                                   std::span<const PuntPositie> posities, bool alleenPlaneten);

    // 15° Libra to 15° Scorpio, except within 1° of Spica (and of Arcturus when asked)
    // when the star map holds it.
    static bool IsViaCombusta(const SterKaart* sterren, bool inclusiefArcturus, double longitude);

    static std::optional<RadicaliteitCheck> CheckAscendant(double asc);
    static std::optional<RadicaliteitCheck> CheckMaanLaatsteGraden(const PuntPositie& maan);
    static std::optional<RadicaliteitCheck> CheckMaanZon(std::span<const Aspect> aspecten);
    static std::optional<RadicaliteitCheck> CheckAscHeerserVerbrand(const std::optional<SignificatorInfo>& vrager);
    static std::optional<RadicaliteitCheck> CheckAscDcZelfdeTeken(std::span<const HuisCusp> huizen, double asc);
};

} // namespace vdv
