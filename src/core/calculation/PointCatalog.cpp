#include "core/calculation/PointCatalog.h"

namespace vdv {

namespace {

using Def = PointCatalog::PointDefinition;
using MidpointDef = PointCatalog::MidpointDef;

// Glyphs are UTF-8; U+E101..U+E107 are private-use code points of the astrological
// glyph font, and a midpoint shows its two planet glyphs around a solidus.
std::vector<Def> BouwAlle()
{
    return {
        {AstroPoint::Zon, PointCategory::KlassiekePlaneten, "\u2609", "Zo", 0, false, std::nullopt, false},
        {AstroPoint::Maan, PointCategory::KlassiekePlaneten, "\u263D", "Ma", 1, false, std::nullopt, false},
        {AstroPoint::Mercurius, PointCategory::KlassiekePlaneten, "\u263F", "Me", 2, false, std::nullopt, false},
        {AstroPoint::Venus, PointCategory::KlassiekePlaneten, "\u2640", "Ve", 3, false, std::nullopt, false},
        {AstroPoint::Mars, PointCategory::KlassiekePlaneten, "\u2642", "Ma", 4, false, std::nullopt, false},
        {AstroPoint::Jupiter, PointCategory::KlassiekePlaneten, "\u2643", "Ju", 5, false, std::nullopt, false},
        {AstroPoint::Saturnus, PointCategory::KlassiekePlaneten, "\u2644", "Sa", 6, false, std::nullopt, false},
        {AstroPoint::Uranus, PointCategory::KlassiekePlaneten, "\u2645", "Ur", 7, false, std::nullopt, false},
        {AstroPoint::Neptunus, PointCategory::KlassiekePlaneten, "\u2646", "Ne", 8, false, std::nullopt, false},
        {AstroPoint::Pluto, PointCategory::KlassiekePlaneten, "\u2647", "Pl", 9, false, std::nullopt, false},
        {AstroPoint::Knoop, PointCategory::Maansknopen, "\u260A", "NK", 10, false, std::nullopt, false},
        {AstroPoint::NoordknoopWaar, PointCategory::Maansknopen, "\u260A", "NK", 11, false, std::nullopt, false},
        {AstroPoint::Zuidknoop, PointCategory::Maansknopen, "\u260B", "ZK", std::nullopt, false, std::nullopt, false},
        {AstroPoint::ZuidknoopWaar, PointCategory::Maansknopen, "\u260B", "ZK", std::nullopt, false, std::nullopt,
         false},
        {AstroPoint::Chiron, PointCategory::Centauren, "\u26B7", "Ch", 15, false, std::nullopt, false},
        {AstroPoint::Pholus, PointCategory::Centauren, "\uE102", "Ph", 16, false, std::nullopt, false},
        {AstroPoint::Nessus, PointCategory::Centauren, "\uE103", "Ns", 7066, true, std::nullopt, false},
        {AstroPoint::ZwarteMaanGemiddeld, PointCategory::MaanApsiden, "\u26B8", "ZMg", 12, false, std::nullopt, false},
        {AstroPoint::ZwarteMaanWaar, PointCategory::MaanApsiden, "\u26B8", "ZMw", 13, false, std::nullopt, false},
        {AstroPoint::ZwarteMaanGecorrigeerd, PointCategory::MaanApsiden, "\uE104", "ZMc", 21, false, std::nullopt,
         true},
        {AstroPoint::Priapus, PointCategory::MaanApsiden, "\uE101", "Pr", std::nullopt, false, std::nullopt, true},
        {AstroPoint::WitteMaan, PointCategory::MaanApsiden, "\uE105", "WM", std::nullopt, false, std::nullopt, true},
        {AstroPoint::Lilith, PointCategory::OverigeAsteroiden, "Li", "Li", 1181, true, std::nullopt, false},
        {AstroPoint::Eris, PointCategory::Plutoiden, "\u2BF0", "Er", 136199, true, std::nullopt, false},
        {AstroPoint::Haumea, PointCategory::Plutoiden, "Hm", "Hm", 136108, true, std::nullopt, false},
        {AstroPoint::Makemake, PointCategory::Plutoiden, "Mk", "Mk", 136472, true, std::nullopt, false},
        {AstroPoint::Vertex, PointCategory::Vertex, "\uE106", "Vx", std::nullopt, false, std::nullopt, false},
        {AstroPoint::AntiVertex, PointCategory::Vertex, "\uE107", "AV", std::nullopt, false, std::nullopt, false},
        {AstroPoint::EastPoint, PointCategory::Vertex, "EP", "EP", std::nullopt, false, std::nullopt, false},
        {AstroPoint::Ceres, PointCategory::GroteSterrenbeelden, "\u26B3", "Ce", 17, false, std::nullopt, false},
        {AstroPoint::Pallas, PointCategory::GroteSterrenbeelden, "\u26B4", "Pa", 18, false, std::nullopt, false},
        {AstroPoint::Juno, PointCategory::GroteSterrenbeelden, "\u26B5", "Jn", 19, false, std::nullopt, false},
        {AstroPoint::Vesta, PointCategory::GroteSterrenbeelden, "\u26B6", "Vs", 20, false, std::nullopt, false},
        {AstroPoint::Hygiea, PointCategory::OverigeAsteroiden, "Hy", "Hy", 10, true, std::nullopt, false},
        {AstroPoint::Eros, PointCategory::OverigeAsteroiden, "Er", "Er", 433, true, std::nullopt, false},
        {AstroPoint::Ascendant, PointCategory::Huispunten, "Asc", "Ac", std::nullopt, false, std::nullopt, false},
        {AstroPoint::Descendant, PointCategory::Huispunten, "Dsc", "Dc", std::nullopt, false, std::nullopt, false},
        {AstroPoint::Midhemel, PointCategory::Huispunten, "MC", "MC", std::nullopt, false, std::nullopt, false},
        {AstroPoint::ImumCoeli, PointCategory::Huispunten, "IC", "IC", std::nullopt, false, std::nullopt, false},
        {AstroPoint::ParsFortunae, PointCategory::ArabischePunten, "\u2295", "PF", std::nullopt, false, std::nullopt,
         false},
        {AstroPoint::NachtPars, PointCategory::ArabischePunten, "\u2295\u202F\u25D4", "NP", std::nullopt, false,
         std::nullopt, true},
        {AstroPoint::ParsSpiritus, PointCategory::ArabischePunten, "Sp", "PS", std::nullopt, false, std::nullopt, true},
        {AstroPoint::ParsSpiritusnacht, PointCategory::ArabischePunten, "Spn", "PSn", std::nullopt, false, std::nullopt,
         true},
        {AstroPoint::ParsHilaritas, PointCategory::ArabischePunten, "Hi", "PH", std::nullopt, false, std::nullopt,
         false},
        {AstroPoint::ParsOccasio, PointCategory::ArabischePunten, "Oc", "PO", std::nullopt, false, std::nullopt, false},
        {AstroPoint::ParsVirtutis, PointCategory::Lots, "Vi", "PV", std::nullopt, false, std::nullopt, false},
        {AstroPoint::LotLiefde, PointCategory::Lots, "Li", "LL", std::nullopt, false, std::nullopt, false},
        {AstroPoint::LotFamilie, PointCategory::Lots, "Fa", "LF", std::nullopt, false, std::nullopt, false},
        {AstroPoint::LotCarriere, PointCategory::Lots, "Ca", "LC", std::nullopt, false, std::nullopt, false},
        {AstroPoint::LotGezondheid, PointCategory::Lots, "Ge", "LG", std::nullopt, false, std::nullopt, false},
        {AstroPoint::LotSpiritualiteit, PointCategory::Lots, "Sp", "LS", std::nullopt, false, std::nullopt, false},
        {AstroPoint::LotVriendschap, PointCategory::Lots, "Vr", "LV", std::nullopt, false, std::nullopt, false},
        {AstroPoint::MidpointZonMaan, PointCategory::Midpoints, "\u2609/\u263D", "ZM", std::nullopt, false,
         MidpointDef{AstroPoint::Zon, AstroPoint::Maan}, false},
        {AstroPoint::MidpointVenusMars, PointCategory::Midpoints, "\u2640/\u2642", "VM", std::nullopt, false,
         MidpointDef{AstroPoint::Venus, AstroPoint::Mars}, false},
        {AstroPoint::MidpointJupiterSaturnus, PointCategory::Midpoints, "\u2643/\u2644", "JS", std::nullopt, false,
         MidpointDef{AstroPoint::Jupiter, AstroPoint::Saturnus}, false},
        {AstroPoint::MidpointMercuriusVenus, PointCategory::Midpoints, "\u263F/\u2640", "MV", std::nullopt, false,
         MidpointDef{AstroPoint::Mercurius, AstroPoint::Venus}, false},
        {AstroPoint::MidpointMaanChiron, PointCategory::Midpoints, "\u263D/\u26B7", "MC", std::nullopt, false,
         MidpointDef{AstroPoint::Maan, AstroPoint::Chiron}, false},
        {AstroPoint::Caduceuspunt, PointCategory::Midpoints, "\u2624", "Cd", std::nullopt, false,
         MidpointDef{AstroPoint::Zon, AstroPoint::Maan}, false},
    };
}

} // namespace

const std::set<AstroPoint>& PointCatalog::AfgeleidePunten()
{
    static const std::set<AstroPoint> punten = {
        AstroPoint::Ascendant, AstroPoint::Descendant,   AstroPoint::Midhemel,  AstroPoint::ImumCoeli,
        AstroPoint::Vertex,    AstroPoint::AntiVertex,   AstroPoint::EastPoint, AstroPoint::ParsFortunae,
        AstroPoint::NachtPars, AstroPoint::Caduceuspunt, AstroPoint::Zuidknoop, AstroPoint::ZuidknoopWaar,
    };
    return punten;
}

const std::vector<PointCatalog::PointDefinition>& PointCatalog::Alle()
{
    static const std::vector<PointDefinition> alle = BouwAlle();
    return alle;
}

const std::map<AstroPoint, PointCatalog::PointDefinition>& PointCatalog::PerPunt()
{
    static const std::map<AstroPoint, PointDefinition> perPunt = [] {
        std::map<AstroPoint, PointDefinition> m;
        for (const auto& d : Alle()) m.emplace(d.Point, d);
        return m;
    }();
    return perPunt;
}

const PointCatalog::CategorieGroepen& PointCatalog::PerCategorie()
{
    static const CategorieGroepen groepen = [] {
        CategorieGroepen g;
        for (const auto& d : Alle()) {
            auto it = g.begin();
            while (it != g.end() && it->first != d.Category) ++it;
            if (it == g.end()) it = g.insert(g.end(), {d.Category, {}});
            it->second.push_back(d);
        }
        return g;
    }();
    return groepen;
}

const std::map<AstroPoint, int>& PointCatalog::EphemerisIds()
{
    // Swiss Ephemeris numbers minor planets as catalogue number + SE_AST_OFFSET (10000).
    static const std::map<AstroPoint, int> ids = [] {
        std::map<AstroPoint, int> m;
        for (const auto& d : Alle())
            if (d.SeId) m.emplace(d.Point, d.IsAsteroid ? *d.SeId + 10000 : *d.SeId);
        return m;
    }();
    return ids;
}

const std::vector<AstroPoint>& PointCatalog::KlassiekePlaneten()
{
    static const std::vector<AstroPoint> punten = {AstroPoint::Zon,     AstroPoint::Maan, AstroPoint::Mercurius,
                                                   AstroPoint::Venus,   AstroPoint::Mars, AstroPoint::Jupiter,
                                                   AstroPoint::Saturnus};
    return punten;
}

const std::vector<AstroPoint>& PointCatalog::ModernePlaneten()
{
    static const std::vector<AstroPoint> punten = {AstroPoint::Uranus, AstroPoint::Neptunus, AstroPoint::Pluto};
    return punten;
}

const std::set<AstroPoint>& PointCatalog::ModerneLichamen()
{
    static const std::set<AstroPoint> punten = {AstroPoint::Uranus, AstroPoint::Neptunus, AstroPoint::Pluto,
                                                AstroPoint::Chiron};
    return punten;
}

const std::vector<AstroPoint>& PointCatalog::Planeten()
{
    static const std::vector<AstroPoint> punten = {
        AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
        AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,    AstroPoint::Neptunus, AstroPoint::Pluto};
    return punten;
}

const std::vector<AstroPoint>& PointCatalog::StandaardPunten()
{
    static const std::vector<AstroPoint> punten = {
        AstroPoint::Zon,
        AstroPoint::Maan,
        AstroPoint::Mercurius,
        AstroPoint::Venus,
        AstroPoint::Mars,
        AstroPoint::Jupiter,
        AstroPoint::Saturnus,
        AstroPoint::Uranus,
        AstroPoint::Neptunus,
        AstroPoint::Pluto,
        AstroPoint::Knoop,
        AstroPoint::NoordknoopWaar,
        AstroPoint::Zuidknoop,
        AstroPoint::ZuidknoopWaar,
        AstroPoint::Chiron,
        AstroPoint::Pholus,
        AstroPoint::Nessus,
        AstroPoint::ZwarteMaanGemiddeld,
        AstroPoint::ZwarteMaanWaar,
        AstroPoint::ZwarteMaanGecorrigeerd,
        AstroPoint::Priapus,
        AstroPoint::WitteMaan,
        AstroPoint::Vertex,
        AstroPoint::AntiVertex,
        AstroPoint::Ceres,
        AstroPoint::Pallas,
        AstroPoint::Juno,
        AstroPoint::Vesta,
        AstroPoint::Hygiea,
        AstroPoint::Eros,
        AstroPoint::Lilith,
        AstroPoint::Eris,
        AstroPoint::Haumea,
        AstroPoint::Makemake,
        AstroPoint::Ascendant,
        AstroPoint::Descendant,
        AstroPoint::Midhemel,
        AstroPoint::ImumCoeli,
        AstroPoint::ParsFortunae,
        AstroPoint::NachtPars,
    };
    return punten;
}

const std::vector<PointCatalog::PointDefinition>& PointCatalog::ZoekTekst(PointCategory categorie)
{
    static const std::vector<PointDefinition> leeg;
    for (const auto& [cat, defs] : PerCategorie())
        if (cat == categorie) return defs;
    return leeg;
}

const PointCatalog::PointDefinition* PointCatalog::Zoek(AstroPoint punt)
{
    const auto& m = PerPunt();
    auto it = m.find(punt);
    return it == m.end() ? nullptr : &it->second;
}

std::optional<int> PointCatalog::SwissEphNummers(AstroPoint punt)
{
    const auto& ids = EphemerisIds();
    auto it = ids.find(punt);
    if (it == ids.end()) return std::nullopt;
    return it->second;
}

bool PointCatalog::IsInactieveKnoopVariant(AstroPoint punt, bool gebruikWareKnoop, bool gebruikWareZwarteMaan) noexcept
{
    switch (punt) {
    case AstroPoint::Knoop:
    case AstroPoint::Zuidknoop:
        return gebruikWareKnoop;
    case AstroPoint::NoordknoopWaar:
    case AstroPoint::ZuidknoopWaar:
        return !gebruikWareKnoop;
    case AstroPoint::ZwarteMaanGemiddeld:
        return gebruikWareZwarteMaan;
    case AstroPoint::ZwarteMaanWaar:
        return !gebruikWareZwarteMaan;
    default:
        return false;
    }
}

bool PointCatalog::IsActieveKnoopVariant(AstroPoint punt, bool gebruikWareKnoop, bool gebruikWareZwarteMaan) noexcept
{
    switch (punt) {
    case AstroPoint::Knoop:
    case AstroPoint::Zuidknoop:
        return !gebruikWareKnoop;
    case AstroPoint::NoordknoopWaar:
    case AstroPoint::ZuidknoopWaar:
        return gebruikWareKnoop;
    case AstroPoint::ZwarteMaanGemiddeld:
        return !gebruikWareZwarteMaan;
    case AstroPoint::ZwarteMaanWaar:
        return gebruikWareZwarteMaan;
    default:
        return false;
    }
}

} // namespace vdv
