/*
 * Looks up the planets that naturally signify a house in a fixed table of twelve rows. VoorHuis
 * checks the house number and returns a view on one row, without copying it.
 */
#include "services/uurhoek/NatuurlijkeSignificatoren.h"

#include <array>
#include <vector>

namespace vdv {

namespace {

using P = AstroPoint;
using R = NatuurlijkeSignificatoren::Rol;

// Row 0 is the first house. The rows differ in length, and their order is the order callers see.
// The static local is built once and must stay unchanged, since the returned spans point into it.
const std::array<std::vector<R>, 12>& Tabel()
{
    static const std::array<std::vector<R>, 12> tabel{{
        {{P::Zon, "vitaliteit/levensenergie"},
         {P::Mars, "lichamelijke conditie/energie"},
         {P::Mercurius, "zenuwen/ledematen/communicatie"}},
        {{P::Jupiter, "welvaart/uitbreiding"}, {P::Venus, "bezit/genot"}},
        {{P::Mercurius, "communicatie/broers & zussen"}},
        {{P::Zon, "vader (dagkaart)"}, {P::Saturnus, "land/eindigheid/vastgoed"}},
        {{P::Venus, "liefde/plezier"}, {P::Jupiter, "kinderen/groei"}},
        {{P::Mars, "acute ziekte/chirurg"}, {P::Saturnus, "chronische ziekte/dienaar"}},
        {{P::Venus, "partner/huwelijk"}, {P::Mars, "open vijand/strijd"}},
        {{P::Saturnus, "dood/einde"}, {P::Mars, "gewelddadig einde/schuld"}},
        {{P::Jupiter, "religie/wijsheid/verre reis"}},
        {{P::Zon, "reputatie/autoriteit"}, {P::Mars, "beroep van strijd/chirurgie"}, {P::Maan, "moeder (nachtkaart)"}},
        {{P::Jupiter, "vriend/bondgenoot"}, {P::Venus, "hartelijkheid/steun"}},
        {{P::Saturnus, "verborgen vijand/opsluiting"}},
    }};
    return tabel;
}

} // namespace

std::span<const NatuurlijkeSignificatoren::Rol> NatuurlijkeSignificatoren::VoorHuis(int huis)
{
    // The check must precede the cast: house 0 would give -1, which becomes a huge unsigned index.
    // House 4 reads row 3, with the Sun and Saturn.
    if (huis < 1 || huis > 12) return {};
    return Tabel()[static_cast<std::size_t>(huis - 1)];
}

} // namespace vdv
