#pragma once

// The pattern kinds as the aspect patterns screen lists them: the order of its filter list
// (grand trine, minor grand trine, T-square, grand cross, hard rectangle, kite, yod,
// boomerang, mystic rectangle, stellium, Thor's hammer, irritation triangle, Pythagorean
// triangle, the three learning triangles, golden yod, cradle, butterfly, double yod key,
// grand sextile, pentagram, wedge, trapezium), which is not the order of the stored values,
// each kind's name in the current language, and whether it is made of Ptolemaic aspects
// alone (conjunction, sextile, square, trine, opposition).
//
// The Ptolemaic school keeps the grand trine, minor grand trine, T-square, grand cross,
// kite, mystic rectangle, stellium, cradle, grand sextile and wedge. The trapezium is not
// among them: its legs are semi-sextiles and its diagonals quincunxes.

#include "core/enums/AspecPatroonType.h"

#include <span>
#include <string>
#include <string_view>

namespace vdv {

class AppTekstLeden;

struct PatroonSoort {
    AspecPatroonType Type;
    bool Ptolemaeisch;
    std::string_view (AppTekstLeden::*Naam)() const;
};

// Every kind once, in the order of the filter list.
std::span<const PatroonSoort> PatroonSoorten() noexcept;

// The kind's name in those texts; a value outside the kinds gives its number.
std::string PatroonNaam(AspecPatroonType type, const AppTekstLeden& teksten);

// False for a value outside the kinds.
bool IsPtolemaeischPatroon(AspecPatroonType type) noexcept;

} // namespace vdv
