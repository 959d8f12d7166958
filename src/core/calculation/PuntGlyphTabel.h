#pragma once

// The glyphs of the 58 chart points, in one table so that the catalogue's symbol and what
// the wheel draws are reviewed side by side. Three texts per point (UTF-8):
//
//   Symbool     the catalogue's glyph or short text (PointCatalog, tables and lists); a
//               private-use character needs the program's own glyph font
//   Wiel        what the wheel draws when the program's own font is not loaded or has no
//               character for the point; empty: the first two letters of the member name
//   EigenTeken  the private-use character of the program's own font ("SternwaldAstro"),
//               which the wheel draws when that font is loaded; empty when it has none
//
// The two glyph texts differ on purpose where the wheel has a standard symbol that the
// tables do not use (Hygiea ⚕, Eros ❤, the night lot ⊖) and where the tables use the
// program's own characters unconditionally.

#include "core/enums/AstroPoint.h"

#include <array>
#include <string_view>

namespace vdv {

struct PuntGlyph {
    AstroPoint Punt;
    std::string_view Symbool;
    std::string_view Wiel;
    std::string_view EigenTeken;
};

inline constexpr std::array<PuntGlyph, 58> PuntGlyphTabel = {{
    {AstroPoint::Zon, "\u2609", "\u2609", ""},
    {AstroPoint::Maan, "\u263D", "\u263D", ""},
    {AstroPoint::Mercurius, "\u263F", "\u263F", ""},
    {AstroPoint::Venus, "\u2640", "\u2640", ""},
    {AstroPoint::Mars, "\u2642", "\u2642", ""},
    {AstroPoint::Jupiter, "\u2643", "\u2643", ""},
    {AstroPoint::Saturnus, "\u2644", "\u2644", ""},
    {AstroPoint::Uranus, "\u2645", "\u2645", ""},
    {AstroPoint::Neptunus, "\u2646", "\u2646", ""},
    {AstroPoint::Pluto, "\u2647", "\u2647", ""},
    {AstroPoint::Knoop, "\u260A", "\u260A", ""},
    {AstroPoint::NoordknoopWaar, "\u260A", "\u260A", ""},
    {AstroPoint::Zuidknoop, "\u260B", "\u260B", ""},
    {AstroPoint::ZuidknoopWaar, "\u260B", "\u260B", ""},
    {AstroPoint::Chiron, "\u26B7", "\u26B7", ""},
    {AstroPoint::Pholus, "\uE102", "", "\uE102"},
    {AstroPoint::Nessus, "\uE103", "", "\uE103"},
    {AstroPoint::ZwarteMaanGemiddeld, "\u26B8", "\u26B8", ""},
    {AstroPoint::ZwarteMaanWaar, "\u26B8", "\u26B8", ""},
    {AstroPoint::ZwarteMaanGecorrigeerd, "\uE104", "\u26B8", "\uE104"},
    {AstroPoint::Priapus, "\uE101", "Pr", "\uE101"},
    {AstroPoint::WitteMaan, "\uE105", "WM", "\uE105"},
    {AstroPoint::Lilith, "Li", "Li", "\uE10B"},
    {AstroPoint::Eris, "\u2BF0", "\u2BF0", ""},
    {AstroPoint::Haumea, "Hm", "Hm", "\uE109"},
    {AstroPoint::Makemake, "Mk", "Mk", "\uE10A"},
    {AstroPoint::Vertex, "\uE106", "Vx", "\uE106"},
    {AstroPoint::AntiVertex, "\uE107", "Av", "\uE107"},
    {AstroPoint::EastPoint, "EP", "", ""},
    {AstroPoint::Ceres, "\u26B3", "\u26B3", ""},
    {AstroPoint::Pallas, "\u26B4", "\u26B4", ""},
    {AstroPoint::Juno, "\u26B5", "\u26B5", ""},
    {AstroPoint::Vesta, "\u26B6", "\u26B6", ""},
    {AstroPoint::Hygiea, "Hy", "\u2695", ""},
    {AstroPoint::Eros, "Er", "\u2764", ""},
    {AstroPoint::Ascendant, "Asc", "Asc", ""},
    {AstroPoint::Descendant, "Dsc", "Dsc", ""},
    {AstroPoint::Midhemel, "MC", "MC", ""},
    {AstroPoint::ImumCoeli, "IC", "IC", ""},
    {AstroPoint::ParsFortunae, "\u2295", "\u2295", ""},
    {AstroPoint::NachtPars, "\u2295\u202F\u25D4", "\u2296", "\uE108"},
    {AstroPoint::ParsSpiritus, "Sp", "", ""},
    {AstroPoint::ParsSpiritusnacht, "Spn", "", ""},
    {AstroPoint::ParsHilaritas, "Hi", "", ""},
    {AstroPoint::ParsOccasio, "Oc", "", ""},
    {AstroPoint::ParsVirtutis, "Vi", "", ""},
    {AstroPoint::LotLiefde, "Li", "", ""},
    {AstroPoint::LotFamilie, "Fa", "", ""},
    {AstroPoint::LotCarriere, "Ca", "", ""},
    {AstroPoint::LotGezondheid, "Ge", "", ""},
    {AstroPoint::LotSpiritualiteit, "Sp", "", ""},
    {AstroPoint::LotVriendschap, "Vr", "", ""},
    // A midpoint shows its two planet glyphs around a solidus.
    {AstroPoint::MidpointZonMaan, "\u2609/\u263D", "", ""},
    {AstroPoint::MidpointVenusMars, "\u2640/\u2642", "", ""},
    {AstroPoint::MidpointJupiterSaturnus, "\u2643/\u2644", "", ""},
    {AstroPoint::MidpointMercuriusVenus, "\u263F/\u2640", "", ""},
    {AstroPoint::MidpointMaanChiron, "\u263D/\u26B7", "", ""},
    {AstroPoint::Caduceuspunt, "\u2624", "\u2624", ""},
}};

// The row of a point; null for a value that is no point.
constexpr const PuntGlyph* ZoekPuntGlyph(AstroPoint punt) noexcept
{
    for (const PuntGlyph& g : PuntGlyphTabel)
        if (g.Punt == punt) return &g;
    return nullptr;
}

} // namespace vdv
