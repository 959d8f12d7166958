#include "core/values/ZodiacHelper.h"

#include "core/utilities/HoekWiskunde.h"

#include <cmath>

namespace vdv {

std::optional<Zodiac> ZodiacHelper::TekenVan(double lengte) noexcept
{
    if (!std::isfinite(lengte)) return std::nullopt;
    // Normaliseer360 keeps the value below 360, so the quotient is 0..11; the mod 12
    // only guards the rounding of values a hair below 360.
    const int index = static_cast<int>(HoekWiskunde::Normaliseer360(lengte) / 30.0) % 12;
    return static_cast<Zodiac>(index);
}

Element ZodiacHelper::ElementVan(Zodiac teken) noexcept
{
    const int n = AlsGetal(teken);
    if (n < 0 || n > 11) return Element::Vuur;
    return static_cast<Element>(n % 4);
}

Modaliteit ZodiacHelper::ModaliteitVan(Zodiac teken) noexcept
{
    const int n = AlsGetal(teken);
    if (n < 0 || n > 11) return Modaliteit::Cardinaal;
    return static_cast<Modaliteit>(n % 3);
}

} // namespace vdv
