/*
 * Stateless arithmetic on packed ARGB values: a planet's base colour, its paler form over white,
 * and the label colour that contrasts with a given fill. For a paled block, the result of Bleek
 * goes into TekstKleurOp.
 */
#include "desktop/controls/KlassiekePlaneetKleuren.h"

#include "desktop/retrograde/RetrogradeKleuren.h"

#include <cmath>

namespace vdv {

std::optional<std::uint32_t> KlassiekePlaneetKleuren::Argb(AstroPoint punt)
{
    switch (punt) {
    case AstroPoint::Zon:
        return 0xFFDCA028u;
    case AstroPoint::Maan:
        return 0xFFB4B4C8u;
    case AstroPoint::Mercurius:
    case AstroPoint::Venus:
    case AstroPoint::Mars:
    case AstroPoint::Jupiter:
    case AstroPoint::Saturnus:
        return RetrogradeKleuren::Argb(punt);
    default:
        return std::nullopt;
    }
}

std::uint32_t KlassiekePlaneetKleuren::TekstKleurOp(std::uint32_t argb)
{
    constexpr std::uint32_t donker = 0xFF212121u;
    // Undoes the sRGB gamma of one channel, since the luminance weights hold for linear light
    // only.
    const auto lineair = [&](int verschuiving) {
        const double c = static_cast<double>((argb >> verschuiving) & 0xFFu) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * lineair(16) + 0.7152 * lineair(8) + 0.0722 * lineair(0);
    const double lDonker = 0.2126 * 0.0152 + 0.7152 * 0.0152 + 0.0722 * 0.0152; // #212121
    // The contrast ratio is (lighter + 0.05) / (darker + 0.05). The Sun's colour has a luminance
    // near 0.405: white gives 2.3, dark 7.0, so its label is dark.
    const double metWit = 1.05 / (l + 0.05);
    const double metDonker = (l + 0.05) / (lDonker + 0.05);
    return metDonker > metWit ? donker : 0xFFFFFFFFu;
}

std::uint32_t KlassiekePlaneetKleuren::Bleek(std::uint32_t argb, std::uint8_t dekking)
{
    const auto kanaal = [&](int verschuiving) {
        const std::uint32_t c = (argb >> verschuiving) & 0xFFu;
        // Channel 100 with `dekking` 51 gives (5100 + 52020) / 255 = 224.
        return static_cast<std::uint32_t>(std::lround((c * dekking + 255.0 * (255 - dekking)) / 255.0)) << verschuiving;
    };
    return 0xFF000000u | kanaal(16) | kanaal(8) | kanaal(0);
}

} // namespace vdv
