/*
 * Holds the fixed table of life themes and answers lookups in it. The first lookup builds the
 * table; after that it is only read, and the caller gets its own record.
 */
#include "core/models/analyse/ThemaSignificator.h"

#include <map>

namespace vdv {

namespace {

std::map<DuidingThema, ThemaSignificator> BouwTabel()
{
    using P = AstroPoint;
    using T = DuidingThema;
    // The inner braces follow the field order Huizen, Significatoren, Assen. The last two have the
    // same type, so swapping them still compiles. House 8 stands under two themes, so a house does
    // not identify one theme.
    return {
        {T::ZelfVoorkomen, {{1}, {P::Zon, P::Mars, P::Mercurius}, {P::Ascendant}}},
        {T::GeldBezit, {{2, 8}, {P::Jupiter, P::Venus}, {}}},
        {T::CommunicatieLeren, {{3}, {P::Mercurius}, {}}},
        {T::ThuisFamilie, {{4}, {P::Maan, P::Zon, P::Saturnus}, {}}},
        {T::KinderenCreativiteit, {{5}, {P::Venus, P::Jupiter, P::Zon}, {}}},
        {T::WerkGezondheid, {{6}, {P::Mars, P::Saturnus, P::Mercurius}, {}}},
        {T::LiefdeRelaties, {{7}, {P::Venus, P::Mars}, {}}},
        {T::TransformatieIntimiteit, {{8}, {P::Pluto, P::Mars, P::Saturnus}, {}}},
        {T::ReizenLevensvisie, {{9}, {P::Jupiter}, {}}},
        {T::CarriereRoeping, {{10}, {P::Zon, P::Saturnus, P::Mars}, {P::Midhemel}}},
        {T::VriendschapIdealen, {{11}, {P::Jupiter, P::Venus, P::Uranus}, {}}},
        {T::SpiritualiteitInnerlijk, {{12}, {P::Neptunus, P::Jupiter, P::Saturnus}, {}}},
    };
}

} // namespace

std::optional<ThemaSignificator> ThemaSignificator::VoorThema(DuidingThema thema)
{
    // Built on first use; a function-local static is initialised once, thread-safely.
    static const std::map<DuidingThema, ThemaSignificator> tabel = BouwTabel();
    const auto it = tabel.find(thema);
    // `Volledig` has no row and ends here.
    if (it == tabel.end()) return std::nullopt;
    return it->second;
}

} // namespace vdv
