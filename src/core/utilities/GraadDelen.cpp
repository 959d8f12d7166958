#include "core/utilities/GraadDelen.h"

#include "core/utilities/HoekWiskunde.h"

#include <cmath>
#include <cstdint>

namespace vdv {
namespace {

// Whole units per degree at a precision.
std::int64_t PerGraad(Boogprecisie precisie) noexcept
{
    switch (precisie) {
    case Boogprecisie::Graad:
        return 1;
    case Boogprecisie::Minuut:
        return 60;
    case Boogprecisie::Seconde:
        break;
    }
    return 3600;
}

// Splits a count of whole units into degrees, minutes and seconds (in integers, so the carry
// is exact).
void Splits(std::int64_t eenheden, Boogprecisie precisie, int& graden, int& minuten, int& seconden) noexcept
{
    seconden = 0;
    minuten = 0;
    if (precisie == Boogprecisie::Graad) {
        graden = static_cast<int>(eenheden);
        return;
    }
    if (precisie == Boogprecisie::Seconde) {
        seconden = static_cast<int>(eenheden % 60);
        eenheden /= 60;
    }
    minuten = static_cast<int>(eenheden % 60);
    graden = static_cast<int>(eenheden / 60);
}

} // namespace

std::optional<BoogDelen> GraadDelen::VanBoog(double hoek, Boogprecisie precisie) noexcept
{
    if (!std::isfinite(hoek) || std::fabs(hoek) >= 1e9) return std::nullopt;
    const auto eenheden =
        static_cast<std::int64_t>(std::nearbyint(std::fabs(hoek) * static_cast<double>(PerGraad(precisie))));
    BoogDelen d;
    d.Negatief = hoek < 0.0 && eenheden != 0;
    Splits(eenheden, precisie, d.Graden, d.Minuten, d.Seconden);
    return d;
}

std::optional<BoogDelen> GraadDelen::VanBoogAfgekapt(double hoek, Boogprecisie precisie) noexcept
{
    if (!std::isfinite(hoek) || std::fabs(hoek) >= 1e9) return std::nullopt;
    // A hair over the product keeps a value meant to be whole (a typed 23.45°, 1407') from
    // falling a unit short through its binary form.
    const auto eenheden =
        static_cast<std::int64_t>(std::floor(std::fabs(hoek) * static_cast<double>(PerGraad(precisie)) + 1e-9));
    BoogDelen d;
    d.Negatief = hoek < 0.0;
    Splits(eenheden, precisie, d.Graden, d.Minuten, d.Seconden);
    return d;
}

std::optional<LengteDelen> GraadDelen::VanLengte(double lengte, Boogprecisie precisie) noexcept
{
    if (!std::isfinite(lengte)) return std::nullopt;
    const std::int64_t per = PerGraad(precisie);
    // Only a longitude outside the circle is brought into it: adding 360 to a small one
    // would cost it the bits that decide its last second.
    const double inCirkel = lengte >= 0.0 && lengte < 360.0 ? lengte : HoekWiskunde::Normaliseer360(lengte);
    const auto eenheden = static_cast<std::int64_t>(std::nearbyint(inCirkel * static_cast<double>(per))) % (360 * per);
    LengteDelen d;
    d.Teken = static_cast<Zodiac>(eenheden / (30 * per));
    Splits(eenheden % (30 * per), precisie, d.Graden, d.Minuten, d.Seconden);
    return d;
}

} // namespace vdv
