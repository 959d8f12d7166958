/*
 * Prepares and runs the period searches for transits. Maak turns settings, natal points and chosen
 * bodies into a self-contained question, and Zoek passes that question to the ephemeris in four
 * consecutive searches. Because the question holds its own copies, Zoek never reads the settings,
 * and later changes to them do not touch a run in progress.
 */
#include "services/transits/TransitZoektocht.h"

#include "core/base/Fouten.h"
#include "core/calculation/TransitAspecten.h"

#include <algorithm>
#include <array>
#include <set>

namespace vdv {

namespace {

using P = AstroPoint;

constexpr std::array<AstroPoint, 9> StatieLichamen{P::Mercurius, P::Venus,    P::Mars,  P::Jupiter, P::Saturnus,
                                                   P::Uranus,    P::Neptunus, P::Pluto, P::Chiron};

bool IsHoek(AstroPoint p)
{
    return p == P::Ascendant || p == P::Descendant || p == P::Midhemel || p == P::ImumCoeli;
}

bool IsVertexPunt(AstroPoint p)
{
    return p == P::Vertex || p == P::AntiVertex || p == P::EastPoint;
}

} // namespace

bool TransitZoektocht::IsStatieLichaam(AstroPoint punt) noexcept
{
    return std::find(StatieLichamen.begin(), StatieLichamen.end(), punt) != StatieLichamen.end();
}

std::vector<PuntPositie> TransitZoektocht::NataleDoelen(std::span<const PuntPositie> radix,
                                                        const AppSettings& instellingen, Doelen doelen)
{
    const std::set<AstroPoint> actief = instellingen.ActievePunten();
    std::vector<PuntPositie> uit;
    for (const PuntPositie& p : radix) {
        // For angles and vertex points the flags alone decide and the active set is not consulted:
        // with Hoeken on, an inactive Ascendant is still a target, and with it off an active one
        // is not.
        const bool doel = IsHoek(p.Punt)         ? doelen.Hoeken
                          : IsVertexPunt(p.Punt) ? doelen.Vertex
                                                 : actief.contains(p.Punt);
        if (doel) uit.push_back(p);
    }
    return uit;
}

HuisIngresZoektocht TransitZoektocht::HuisZoektocht(HouseSystem systeem, const AppSettings& instellingen)
{
    return {systeem, instellingen.ZodiacSysteem, instellingen.Ayanamsa, instellingen.ZodiacOffset};
}

TransitZoektocht::Vraag TransitZoektocht::Maak(std::span<const PuntPositie> radix, const AppSettings& instellingen,
                                               Doelen doelen, HouseSystem huisSysteem, std::vector<AstroPoint> lichamen,
                                               const DateTimeOffset& van, const DateTimeOffset& tot)
{
    Vraag v;
    v.NataleDoelen = NataleDoelen(radix, instellingen, doelen);
    // This loop has to run before the move below, which empties the list of bodies.
    for (AstroPoint p : lichamen)
        if (IsStatieLichaam(p)) v.StatieLichamen.push_back(p);
    v.Lichamen = std::move(lichamen);
    v.Van = van;
    v.Tot = tot;
    v.Aspecten = TransitAspecten::Uit(instellingen);
    v.Zodiac = instellingen.ZodiacSysteem;
    v.Soort = instellingen.Ayanamsa;
    v.Offset = instellingen.ZodiacOffset;
    v.Huizen = HuisZoektocht(huisSysteem, instellingen);
    return v;
}

TransitZoektocht::Uitslag TransitZoektocht::Zoek(IEphemerisService& e, const Radix& radix, const Vraag& v,
                                                 std::stop_token ct,
                                                 const IEphemerisService::VoortgangOntvanger& voortgang)
{
    Uitslag u;
    // An error in this search or the next two leaves Zoek and discards the whole result; only the
    // house search has its failure caught.
    u.Transits = e.CalculateTransits(v.NataleDoelen, v.Lichamen, v.Van, v.Tot, v.Aspecten, ct, voortgang, -1, v.Zodiac,
                                     v.Soort, v.Offset);
    u.Staties = e.CalculateStations(v.StatieLichamen, v.Van, v.Tot, ct, voortgang, -1);
    u.Ingressen = e.CalculateIngressen(v.Lichamen, v.Van, v.Tot, ct, voortgang, -1, v.Zodiac, v.Soort, v.Offset);
    try {
        u.HuisIngressen = v.Huizen.Zoek(e, radix, v.Lichamen, v.Van, v.Tot, ct, voortgang);
    } catch (const GeannuleerdFout&) {
        // This handler has to stay ahead of the general one, which would otherwise record a
        // cancellation as a failure of the house search.
        throw;
    } catch (const std::exception&) {
        // A search interrupted by a stop may fail with some other error, so the token is checked
        // before the error counts as a real failure.
        if (ct.stop_requested()) throw GeannuleerdFout();
        // The stored pointer keeps the original exception type for whoever rethrows it.
        // HuisIngressen stays empty, because the assignment never took place.
        u.HuisFout = std::current_exception();
    }
    return u;
}

} // namespace vdv
