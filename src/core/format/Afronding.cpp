/*
 * Both public functions check the decimals through Schaal, let huge and non-finite values pass,
 * and otherwise scale, round with their own tie rule and scale back.
 */
#include "core/format/Afronding.h"

#include "core/base/Fouten.h"

#include <cmath>

namespace vdv {

namespace {

constexpr double Machten[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr double GeheelGrens = 1e16;

double Schaal(int decimalen)
{
    if (decimalen < 0 || decimalen > 15) {
        throw ArgumentBuitenBereikFout("Het aantal decimalen moet tussen 0 en 15 liggen.", "digits");
    }
    return Machten[decimalen];
}

double NaarEven(double x) noexcept
{
    // Explicit rather than nearbyint, so the result does not hang on the FPU rounding mode.
    const double onder = std::floor(x);
    const double verschil = x - onder;
    if (verschil > 0.5) return onder + 1.0;
    if (verschil < 0.5) return onder;
    // An exact tie: 2.5 has floor 2, which is even and stays; -2.5 has floor -3, which is odd, and
    // gives -2.
    return std::fmod(onder, 2.0) == 0.0 ? onder : onder + 1.0;
}

double WegVanNul(double x) noexcept
{
    double geheel = 0.0;
    const double fractie = std::modf(x, &geheel);
    if (std::fabs(fractie) >= 0.5) geheel += std::copysign(1.0, fractie);
    return geheel;
}

} // namespace

double RondAf(double waarde, int decimalen)
{
    const double macht = Schaal(decimalen);
    // Written as a negated "less than" so that NaN, which fails every comparison, also returns
    // here.
    if (!(std::fabs(waarde) < GeheelGrens)) return waarde;
    // Restores the sign of a zero: -0.4 rounds to +0.0 and comes back as -0.0.
    return std::copysign(NaarEven(waarde * macht) / macht, waarde);
}

double RondAfwegVanNul(double waarde, int decimalen)
{
    const double macht = Schaal(decimalen);
    if (!(std::fabs(waarde) < GeheelGrens)) return waarde;
    return std::copysign(WegVanNul(waarde * macht) / macht, waarde);
}

} // namespace vdv
