#pragma once

// The one split of an angle into whole degrees, minutes and seconds for a text. The angle is
// first rounded to the precision shown (a half goes to the even neighbour) and the parts are
// taken from the rounded value, so they carry: 29°59'59.6" of Virgo is 0°00'00" of Libra, and
// an orb of 12.345° is 12°20'42". Every text of a longitude, an orb or an arc takes its parts
// from here; nothing splits an angle on its own.

#include "core/enums/Zodiac.h"

#include <optional>

namespace vdv {

// The smallest part a text shows; at whole degrees the minutes and seconds stay 0.
enum class Boogprecisie { Graad, Minuut, Seconde };

// An arc (an orb, a declination, a distance along the zodiac): whole degrees without bound,
// minutes and seconds 0..59; seconds stay 0 at minute precision. Negatief is false for an
// angle that rounds to zero, so no text reads "-00°00'".
struct BoogDelen {
    bool Negatief = false;
    int Graden = 0;
    int Minuten = 0;
    int Seconden = 0;
    friend bool operator==(const BoogDelen&, const BoogDelen&) = default;
};

// A longitude within its sign: the sign of the rounded longitude and degrees 0..29.
struct LengteDelen {
    Zodiac Teken = Zodiac::Ram;
    int Graden = 0;
    int Minuten = 0;
    int Seconden = 0;
    // The rounded longitude itself, 0..360: what a table beside the text looks up (a decan,
    // a ruler) so that it goes with the sign shown.
    double AlsLengte() const noexcept
    {
        return static_cast<int>(Teken) * 30.0 + Graden + Minuten / 60.0 + Seconden / 3600.0;
    }
    friend bool operator==(const LengteDelen&, const LengteDelen&) = default;
};

class GraadDelen {
public:
    GraadDelen() = delete;

    // Absent for NaN, an infinity, or an arc of a billion degrees or more.
    static std::optional<BoogDelen> VanBoog(double hoek, Boogprecisie precisie = Boogprecisie::Seconde) noexcept;
    // The parts cut off at the precision instead of rounded (23.99999° reads 23°59'), for
    // the one table that shows its declinations so (the live chart's); Negatief is then the
    // sign of the angle itself, so -0.01° reads "-00°00'". Absent as for VanBoog.
    static std::optional<BoogDelen> VanBoogAfgekapt(double hoek,
                                                    Boogprecisie precisie = Boogprecisie::Seconde) noexcept;
    // The longitude is brought into 0..360 first; 359°59'59.6" carries into 0° Aries.
    // Absent for NaN or an infinity.
    static std::optional<LengteDelen> VanLengte(double lengte, Boogprecisie precisie = Boogprecisie::Seconde) noexcept;
};

} // namespace vdv
