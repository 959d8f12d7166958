/*
 * Keeps one hand-written table of chart points and derives three lookup views from it: by point,
 * by category and by ephemeris number. Those views are function-local statics that walk Alle() on
 * their first call, so a changed table row reaches them without further edits. The short point
 * lists are written out separately and do not follow the table. Zoek and ZoekTekst hand out a
 * pointer or reference into these statics, which stays valid while the program runs. The axis and
 * node-variant tests at the end use fixed rules and never touch the table.
 */
#include "core/calculation/PointCatalog.h"

#include "core/calculation/PuntGlyphTabel.h"

#include <utility>

namespace vdv {

namespace {

using Def = PointCatalog::PointDefinition;
using MidpointDef = PointCatalog::MidpointDef;

// The symbols come from the one glyph table (PuntGlyphTabel).
std::vector<Def> BouwAlle()
{
    // The values are positional and follow the field order of PointDefinition, so inserting a
    // field in the struct shifts the meaning of the rows. Row order matters too, because Alle()
    // and PerCategorie() pass it on. Uranus, Neptunus and Pluto carry the category
    // KlassiekePlaneten here, although the list KlassiekePlaneten() stops at Saturnus: category
    // and list are not interchangeable. MidpointZonMaan and Caduceuspunt have the same pair, so a
    // pair does not identify a point.
    std::vector<Def> alle = {
        {AstroPoint::Zon, PointCategory::KlassiekePlaneten, {}, "Zo", 0, false, std::nullopt, false},
        {AstroPoint::Maan, PointCategory::KlassiekePlaneten, {}, "Ma", 1, false, std::nullopt, false},
        {AstroPoint::Mercurius, PointCategory::KlassiekePlaneten, {}, "Me", 2, false, std::nullopt, false},
        {AstroPoint::Venus, PointCategory::KlassiekePlaneten, {}, "Ve", 3, false, std::nullopt, false},
        {AstroPoint::Mars, PointCategory::KlassiekePlaneten, {}, "Ma", 4, false, std::nullopt, false},
        {AstroPoint::Jupiter, PointCategory::KlassiekePlaneten, {}, "Ju", 5, false, std::nullopt, false},
        {AstroPoint::Saturnus, PointCategory::KlassiekePlaneten, {}, "Sa", 6, false, std::nullopt, false},
        {AstroPoint::Uranus, PointCategory::KlassiekePlaneten, {}, "Ur", 7, false, std::nullopt, false},
        {AstroPoint::Neptunus, PointCategory::KlassiekePlaneten, {}, "Ne", 8, false, std::nullopt, false},
        {AstroPoint::Pluto, PointCategory::KlassiekePlaneten, {}, "Pl", 9, false, std::nullopt, false},
        {AstroPoint::Knoop, PointCategory::Maansknopen, {}, "NK", 10, false, std::nullopt, false},
        {AstroPoint::NoordknoopWaar, PointCategory::Maansknopen, {}, "NK", 11, false, std::nullopt, false},
        {AstroPoint::Zuidknoop, PointCategory::Maansknopen, {}, "ZK", std::nullopt, false, std::nullopt, false},
        {AstroPoint::ZuidknoopWaar, PointCategory::Maansknopen, {}, "ZK", std::nullopt, false, std::nullopt, false},
        {AstroPoint::Chiron, PointCategory::Centauren, {}, "Ch", 15, false, std::nullopt, false},
        {AstroPoint::Pholus, PointCategory::Centauren, {}, "Ph", 16, false, std::nullopt, false},
        {AstroPoint::Nessus, PointCategory::Centauren, {}, "Ns", 7066, true, std::nullopt, false},
        {AstroPoint::ZwarteMaanGemiddeld, PointCategory::MaanApsiden, {}, "ZMg", 12, false, std::nullopt, false},
        {AstroPoint::ZwarteMaanWaar, PointCategory::MaanApsiden, {}, "ZMw", 13, false, std::nullopt, false},
        {AstroPoint::ZwarteMaanGecorrigeerd, PointCategory::MaanApsiden, {}, "ZMc", 21, false, std::nullopt, true},
        {AstroPoint::Priapus, PointCategory::MaanApsiden, {}, "Pr", std::nullopt, false, std::nullopt, true},
        {AstroPoint::WitteMaan, PointCategory::MaanApsiden, {}, "WM", std::nullopt, false, std::nullopt, true},
        {AstroPoint::Lilith, PointCategory::OverigeAsteroiden, {}, "Li", 1181, true, std::nullopt, false},
        {AstroPoint::Eris, PointCategory::Plutoiden, {}, "Er", 136199, true, std::nullopt, false},
        {AstroPoint::Haumea, PointCategory::Plutoiden, {}, "Hm", 136108, true, std::nullopt, false},
        {AstroPoint::Makemake, PointCategory::Plutoiden, {}, "Mk", 136472, true, std::nullopt, false},
        {AstroPoint::Vertex, PointCategory::Vertex, {}, "Vx", std::nullopt, false, std::nullopt, false},
        {AstroPoint::AntiVertex, PointCategory::Vertex, {}, "AV", std::nullopt, false, std::nullopt, false},
        {AstroPoint::EastPoint, PointCategory::Vertex, {}, "EP", std::nullopt, false, std::nullopt, false},
        {AstroPoint::Ceres, PointCategory::GroteSterrenbeelden, {}, "Ce", 17, false, std::nullopt, false},
        {AstroPoint::Pallas, PointCategory::GroteSterrenbeelden, {}, "Pa", 18, false, std::nullopt, false},
        {AstroPoint::Juno, PointCategory::GroteSterrenbeelden, {}, "Jn", 19, false, std::nullopt, false},
        {AstroPoint::Vesta, PointCategory::GroteSterrenbeelden, {}, "Vs", 20, false, std::nullopt, false},
        {AstroPoint::Hygiea, PointCategory::OverigeAsteroiden, {}, "Hy", 10, true, std::nullopt, false},
        {AstroPoint::Eros, PointCategory::OverigeAsteroiden, {}, "Er", 433, true, std::nullopt, false},
        {AstroPoint::Ascendant, PointCategory::Huispunten, {}, "Ac", std::nullopt, false, std::nullopt, false},
        {AstroPoint::Descendant, PointCategory::Huispunten, {}, "Dc", std::nullopt, false, std::nullopt, false},
        {AstroPoint::Midhemel, PointCategory::Huispunten, {}, "MC", std::nullopt, false, std::nullopt, false},
        {AstroPoint::ImumCoeli, PointCategory::Huispunten, {}, "IC", std::nullopt, false, std::nullopt, false},
        {AstroPoint::ParsFortunae, PointCategory::ArabischePunten, {}, "PF", std::nullopt, false, std::nullopt, false},
        {AstroPoint::NachtPars, PointCategory::ArabischePunten, {}, "NP", std::nullopt, false, std::nullopt, true},
        {AstroPoint::ParsSpiritus, PointCategory::ArabischePunten, {}, "PS", std::nullopt, false, std::nullopt, true},
        {AstroPoint::ParsSpiritusnacht,
         PointCategory::ArabischePunten,
         {},
         "PSn",
         std::nullopt,
         false,
         std::nullopt,
         true},
        {AstroPoint::ParsHilaritas, PointCategory::ArabischePunten, {}, "PH", std::nullopt, false, std::nullopt, false},
        {AstroPoint::ParsOccasio, PointCategory::ArabischePunten, {}, "PO", std::nullopt, false, std::nullopt, false},
        {AstroPoint::ParsVirtutis, PointCategory::Lots, {}, "PV", std::nullopt, false, std::nullopt, false},
        {AstroPoint::LotLiefde, PointCategory::Lots, {}, "LL", std::nullopt, false, std::nullopt, false},
        {AstroPoint::LotFamilie, PointCategory::Lots, {}, "LF", std::nullopt, false, std::nullopt, false},
        {AstroPoint::LotCarriere, PointCategory::Lots, {}, "LC", std::nullopt, false, std::nullopt, false},
        {AstroPoint::LotGezondheid, PointCategory::Lots, {}, "LG", std::nullopt, false, std::nullopt, false},
        {AstroPoint::LotSpiritualiteit, PointCategory::Lots, {}, "LS", std::nullopt, false, std::nullopt, false},
        {AstroPoint::LotVriendschap, PointCategory::Lots, {}, "LV", std::nullopt, false, std::nullopt, false},
        {AstroPoint::MidpointZonMaan,
         PointCategory::Midpoints,
         {},
         "ZM",
         std::nullopt,
         false,
         MidpointDef{AstroPoint::Zon, AstroPoint::Maan},
         false},
        {AstroPoint::MidpointVenusMars,
         PointCategory::Midpoints,
         {},
         "VM",
         std::nullopt,
         false,
         MidpointDef{AstroPoint::Venus, AstroPoint::Mars},
         false},
        {AstroPoint::MidpointJupiterSaturnus,
         PointCategory::Midpoints,
         {},
         "JS",
         std::nullopt,
         false,
         MidpointDef{AstroPoint::Jupiter, AstroPoint::Saturnus},
         false},
        {AstroPoint::MidpointMercuriusVenus,
         PointCategory::Midpoints,
         {},
         "MV",
         std::nullopt,
         false,
         MidpointDef{AstroPoint::Mercurius, AstroPoint::Venus},
         false},
        {AstroPoint::MidpointMaanChiron,
         PointCategory::Midpoints,
         {},
         "MC",
         std::nullopt,
         false,
         MidpointDef{AstroPoint::Maan, AstroPoint::Chiron},
         false},
        {AstroPoint::Caduceuspunt,
         PointCategory::Midpoints,
         {},
         "Cd",
         std::nullopt,
         false,
         MidpointDef{AstroPoint::Zon, AstroPoint::Maan},
         false},
    };
    // The rows leave Symbol empty and it is filled in here. The lookup result is dereferenced
    // without a test, so a point may only join the table when the glyph table has an entry for it.
    for (Def& d : alle) d.Symbol = std::string(ZoekPuntGlyph(d.Point)->Symbool);
    return alle;
}

} // namespace

// Membership is listed by hand and differs from having no SeId: Priapus, WitteMaan and most lots
// have no body number either, yet are not in this set. Of the midpoints only Caduceuspunt is in
// it.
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
    // Built under the language's guarantee that a local static is initialised once, even when
    // threads arrive together. BouwAlle must not call Zoek, PerPunt or another view, because that
    // would re-enter this initialisation while it is still running.
    static const std::vector<PointDefinition> alle = BouwAlle();
    return alle;
}

const std::map<AstroPoint, PointCatalog::PointDefinition>& PointCatalog::PerPunt()
{
    // Holds copies of the definitions, so a definition found here has another address than the
    // same one in Alle() or PerCategorie(). Compare definitions by Point or by value, not by
    // pointer.
    static const std::map<AstroPoint, PointDefinition> perPunt = [] {
        std::map<AstroPoint, PointDefinition> m;
        // emplace leaves an existing key alone: if a point stood in the table twice, the first row
        // would win here while Alle() would still list both.
        for (const auto& d : Alle()) m.emplace(d.Point, d);
        return m;
    }();
    return perPunt;
}

const PointCatalog::CategorieGroepen& PointCatalog::PerCategorie()
{
    // A vector with a linear search replaces a map because a map would sort the categories by enum
    // value and lose the order of first appearance. Rows of one category need not be adjacent:
    // Lilith opens the group OverigeAsteroiden, and Hygiea and Eros, which come after other
    // categories in the table, are still appended to it.
    static const CategorieGroepen groepen = [] {
        CategorieGroepen g;
        for (const auto& d : Alle()) {
            auto it = g.begin();
            while (it != g.end() && it->first != d.Category) ++it;
            // Inserting may reallocate the vector and invalidate iterators, so `it` is taken anew
            // from the return value before the definition is appended through it.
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
        // The offset keeps catalogue numbers apart from the built-in body numbers. Hygiea has
        // catalogue number 10 and becomes 10010; without the offset it would coincide with Knoop,
        // which is body 10. Chiron and Ceres have their own built-in numbers (15 and 17) and so
        // stay unflagged and unshifted. Points without a SeId get no entry at all.
        for (const auto& d : Alle())
            if (d.SeId) m.emplace(d.Point, d.IsAsteroid ? *d.SeId + 10000 : *d.SeId);
        return m;
    }();
    return ids;
}

// The seven bodies up to Saturnus, a narrower selection than the table category of the same name.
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

// The three points of ModernePlaneten() plus Chiron, as a set for membership tests; its iteration
// order is that of the enum values.
const std::set<AstroPoint>& PointCatalog::ModerneLichamen()
{
    static const std::set<AstroPoint> punten = {AstroPoint::Uranus, AstroPoint::Neptunus, AstroPoint::Pluto,
                                                AstroPoint::Chiron};
    return punten;
}

// Equals KlassiekePlaneten() followed by ModernePlaneten(). The three lists are written out
// independently, so a change to one has to be repeated in the others.
const std::vector<AstroPoint>& PointCatalog::Planeten()
{
    static const std::vector<AstroPoint> punten = {
        AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
        AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,    AstroPoint::Neptunus, AstroPoint::Pluto};
    return punten;
}

// Contains both the mean and the true variant of the nodes and of the Black Moon; narrowing them
// to the chosen variant is what IsInactieveKnoopVariant can be used for. EastPoint, the midpoints,
// the Lots category and the Arabic parts other than ParsFortunae and NachtPars are in the
// catalogue but not here. The order differs from the table: Lilith, for example, comes after Eros.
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

// Despite its name this searches by category, not by text, scanning the few groups of
// PerCategorie() in turn.
const std::vector<PointCatalog::PointDefinition>& PointCatalog::ZoekTekst(PointCategory categorie)
{
    // Static, so that the reference returned for a category without points does not dangle.
    static const std::vector<PointDefinition> leeg;
    for (const auto& [cat, defs] : PerCategorie())
        if (cat == categorie) return defs;
    return leeg;
}

const PointCatalog::PointDefinition* PointCatalog::Zoek(AstroPoint punt)
{
    const auto& m = PerPunt();
    auto it = m.find(punt);
    // The pointer refers to a node of the static map: the caller does not own it and must test it
    // for null before use.
    return it == m.end() ? nullptr : &it->second;
}

// The number already includes the asteroid offset, so callers must not add it again: Eros, 433 in
// the table, comes back as 10433.
std::optional<int> PointCatalog::SwissEphNummers(AstroPoint punt)
{
    const auto& ids = EphemerisIds();
    auto it = ids.find(punt);
    if (it == ids.end()) return std::nullopt;
    return it->second;
}

// The order of the arguments does not matter, and a point paired with itself is no axis. Nodes
// only match within one variant: Knoop with Zuidknoop is true, Knoop with ZuidknoopWaar is false.
bool PointCatalog::IsEenAs(AstroPoint a, AstroPoint b) noexcept
{
    using P = AstroPoint;
    constexpr std::pair<P, P> assen[] = {{P::Ascendant, P::Descendant},
                                         {P::Midhemel, P::ImumCoeli},
                                         {P::Vertex, P::AntiVertex},
                                         {P::Knoop, P::Zuidknoop},
                                         {P::NoordknoopWaar, P::ZuidknoopWaar}};
    for (const auto& [x, y] : assen)
        if ((a == x && b == y) || (a == y && b == x)) return true;
    return false;
}

// Suited to dropping points from a list, since points without variants give false and are kept.
// With gebruikWareKnoop true, Knoop and Zuidknoop are inactive and the two true nodes are not; the
// Black Moon follows its own flag.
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
    // ZwarteMaanGecorrigeerd and Priapus also end up here, so neither flag ever makes them
    // inactive.
    default:
        return false;
    }
}

// Not the negation of IsInactieveKnoopVariant: for a point without variants, such as Zon, both
// return false. Keeping only the points for which this is true would therefore drop the planets.
// The two switches must list the same points with opposite answers.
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
