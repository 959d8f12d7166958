#include "desktop/controls/RetrogradeKleuren.h"

#include "services/astronomie/RetrogradeBerekening.h"

#include <cstdio>

namespace vdv {

namespace {

struct PlaneetKleur {
    AstroPoint Punt;
    RgbKleur Kleur;
};

// The colour of each lane: far enough apart in hue that the eight lanes stay
// distinguishable side by side, dark enough that a light shadow of each still shows.
constexpr std::array<PlaneetKleur, 8> tabel{{
    {AstroPoint::Mercurius, {120, 140, 160}},
    {AstroPoint::Venus, {60, 160, 100}},
    {AstroPoint::Mars, {200, 60, 60}},
    {AstroPoint::Jupiter, {60, 100, 180}},
    {AstroPoint::Saturnus, {90, 60, 120}},
    {AstroPoint::Uranus, {70, 170, 180}},
    {AstroPoint::Neptunus, {90, 90, 200}},
    {AstroPoint::Pluto, {140, 50, 70}},
}};

} // namespace

std::span<const AstroPoint> RetrogradeKleuren::Volgorde()
{
    return RetrogradeBerekening::Planeten();
}

RgbKleur RetrogradeKleuren::Kleur(AstroPoint punt)
{
    for (const PlaneetKleur& k : tabel)
        if (k.Punt == punt) return k.Kleur;
    return {};
}

std::string RetrogradeKleuren::Hex(AstroPoint punt)
{
    const RgbKleur k = Kleur(punt);
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", k.R, k.G, k.B);
    return buf;
}

std::uint32_t RetrogradeKleuren::Argb(AstroPoint punt)
{
    const RgbKleur k = Kleur(punt);
    return 0xFF000000u | (static_cast<std::uint32_t>(k.R) << 16) | (static_cast<std::uint32_t>(k.G) << 8) |
           static_cast<std::uint32_t>(k.B);
}

} // namespace vdv
