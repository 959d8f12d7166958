/*
 * Looks up orbs in one of two fixed tables and derives from them either a single point's moiety or
 * the orb of a pair. OrbOf does the lookup for both, and its caller supplies the value for a point
 * without a row.
 */
#include "core/calculation/OrbTradities.h"

namespace vdv {

namespace {

const std::map<AstroPoint, double>& VazudEigen()
{
    static const std::map<AstroPoint, double> tabel = {
        {AstroPoint::Zon, 17.0},      {AstroPoint::Maan, 12.5},  {AstroPoint::Mercurius, 7.0},
        {AstroPoint::Venus, 8.0},     {AstroPoint::Mars, 7.5},   {AstroPoint::Jupiter, 12.0},
        {AstroPoint::Saturnus, 10.0}, {AstroPoint::Uranus, 5.0}, {AstroPoint::Neptunus, 5.0},
        {AstroPoint::Pluto, 5.0},     {AstroPoint::Chiron, 5.0}};
    return tabel;
}

const std::map<AstroPoint, double>& VolgensAnderen()
{
    static const std::map<AstroPoint, double> tabel = {
        {AstroPoint::Zon, 15.0},     {AstroPoint::Maan, 12.0},  {AstroPoint::Mercurius, 7.0},
        {AstroPoint::Venus, 7.0},    {AstroPoint::Mars, 7.0},   {AstroPoint::Jupiter, 9.0},
        {AstroPoint::Saturnus, 9.0}, {AstroPoint::Uranus, 5.0}, {AstroPoint::Neptunus, 5.0},
        {AstroPoint::Pluto, 5.0},    {AstroPoint::Chiron, 5.0}};
    return tabel;
}

bool IsKlassiek(AstroPoint p)
{
    switch (p) {
    case AstroPoint::Zon:
    case AstroPoint::Maan:
    case AstroPoint::Mercurius:
    case AstroPoint::Venus:
    case AstroPoint::Mars:
    case AstroPoint::Jupiter:
    case AstroPoint::Saturnus:
        return true;
    default:
        return false;
    }
}

double OrbOf(AstroPoint p, VazudOrbKolom kolom, double zonderRij)
{
    // Uses find because the shared table is const and a missing point must not gain a row.
    const auto& tabel = OrbTradities::Tabel(kolom);
    const auto it = tabel.find(p);
    return it == tabel.end() ? zonderRij : it->second;
}

} // namespace

const std::map<AstroPoint, double>& OrbTradities::Tabel(VazudOrbKolom kolom)
{
    return kolom == VazudOrbKolom::VolgensAnderen ? VolgensAnderen() : VazudEigen();
}

double OrbTradities::Moiety(AstroPoint punt, VazudOrbKolom kolom)
{
    // This comes before the table, so Uranus gets 4 here although its row says 5; GecombineerdeOrb
    // does use that row.
    if (!IsKlassiek(punt)) return 4.0;
    return OrbOf(punt, kolom, 0.0) / 2.0;
}

double OrbTradities::GecombineerdeOrb(AstroPoint a, AstroPoint b, VazudOrbKolom kolom)
{
    // Zon and Maan in Vazud's own column give (17 + 12.5) / 2 = 14.75. Zon with the Ascendant,
    // which has no row, gives (17 + 5) / 2 = 11.
    return (OrbOf(a, kolom, 5.0) + OrbOf(b, kolom, 5.0)) / 2.0;
}

double OrbTradities::OrbVolgensStrategie(AstroPoint a, AstroPoint b, AspectOrbStrategie strategie, VazudOrbKolom kolom)
{
    // Outside MoietyVazud the points and the column have no influence.
    return strategie == AspectOrbStrategie::MoietyVazud ? GecombineerdeOrb(a, b, kolom) : 7.0;
}

} // namespace vdv
