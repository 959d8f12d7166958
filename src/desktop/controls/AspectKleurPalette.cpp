/*
 * Gives an aspect type its fixed colour and finds which aspect two longitudes form. The colour
 * table exists once, as text; the QColor form parses that text, so the two cannot drift apart.
 */
#include "desktop/controls/AspectKleurPalette.h"

#include "core/rendering/KleurTekst.h"

#include <cmath>

namespace vdv {

std::string AspectKleurPalette::HexVoorType(AspectType type)
{
    switch (type) {
    case AspectType::Conjunctie:
        return "#D0FFB300";
    case AspectType::Sextiel:
        return "#C04CAF50";
    case AspectType::Kwadrant:
        return "#C0C62828";
    case AspectType::Trigon:
        return "#D000C853";
    case AspectType::Quincunx:
        return "#B0FF8000";
    case AspectType::Oppositie:
        return "#E0D32F2F";
    default:
        return "#A0909090";
    }
}

QColor AspectKleurPalette::VoorType(AspectType type)
{
    // The fallback equals the grey of the table's default case.
    return QColor::fromRgba(KleurTekst::Parse(HexVoorType(type)).value_or(0xA0909090u));
}

std::optional<AspectType> AspectKleurPalette::DetecteerAspect(double lon1, double lon2, double orb)
{
    // Longitudes within one turn need a single fold: 350 and 10 differ by 340, which becomes 20.
    double d = std::fabs(lon1 - lon2);
    if (d > 180.0) d = 360.0 - d;
    // The first match wins, not the nearest: with an orb of 20, a separation of 70 gives Kwadrant,
    // though Sextiel is closer.
    for (auto [type, hoek] : {std::pair{AspectType::Oppositie, 180.0},
                              {AspectType::Conjunctie, 0.0},
                              {AspectType::Kwadrant, 90.0},
                              {AspectType::Trigon, 120.0},
                              {AspectType::Sextiel, 60.0},
                              {AspectType::Quincunx, 150.0}})
        if (std::fabs(d - hoek) <= orb) return type;
    return std::nullopt;
}

} // namespace vdv
