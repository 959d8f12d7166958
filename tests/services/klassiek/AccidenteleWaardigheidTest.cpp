// Accidental dignities: each flag at the boundary the rules give, and whole scores summed
// by hand from the point table (angular 5, succedent 3, cadent 1; cazimi +5, combust -5,
// under the beams -4, retrograde -5, joy +5, hayyiz +6, peregrine -5, fast +2, slow -2).
#include "services/klassiek/AccidenteleWaardigheidService.h"
#include "services/klassiek/KlassiekeKaart.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using P = AstroPoint;
using S = AccidenteleWaardigheidService;

PuntPositie Pos(P punt, double lengte, double snelheid)
{
    return PuntPositie{.Punt = punt, .Longitude = lengte, .Speed = snelheid};
}

AccidenteleWaardigheid Bepaal(const PuntPositie& p, std::optional<PuntPositie> zon, std::span<const HuisCusp> cusps,
                              bool isDag, bool specifiekeOrb = false)
{
    return S::BepaalWaardigheid(p, zon, cusps, isDag, false, specifiekeOrb, false, false);
}

TEST(AccidenteleWaardigheid, DistanceFromTheSun)
{
    // Houses from 0° Aries; the Sun at 10° Cancer in house 4, a night chart. Mercury,
    // fast (1.5°/day), occidental, in a feminine sign below the horizon, is hayyiz.
    const auto cusps = test::GelijkeHuizen(0);
    const auto zon = Pos(P::Zon, 100, 0.98);
    struct Geval {
        double lengte;
        bool cazimi, verbrand, stralen, peregrien;
        int score;
    };
    for (const Geval g : {
             // 10.2° Cancer: face of Mercury. 5 + 5 (cazimi) + 6 + 2.
             Geval{100.2, true, false, false, false, 18},
             // 15° Cancer: term of Mercury. 5 - 5 + 6 + 2.
             Geval{105, false, true, false, false, 8},
             // 22° Cancer: term Jupiter, face Moon, so peregrine. 5 - 4 + 6 - 5 + 2.
             Geval{112, false, false, true, true, 4},
             // 28° Cancer: peregrine, clear of the Sun. 5 + 6 - 5 + 2.
             Geval{118, false, false, false, true, 8},
         }) {
        const auto w = Bepaal(Pos(P::Mercurius, g.lengte, 1.5), zon, cusps, false);
        EXPECT_EQ(w.IsCazimi, g.cazimi) << g.lengte;
        EXPECT_EQ(w.IsVerbrand, g.verbrand) << g.lengte;
        EXPECT_EQ(w.IsOnderDeStralen, g.stralen) << g.lengte;
        EXPECT_EQ(w.IsPeregrien, g.peregrien) << g.lengte;
        EXPECT_TRUE(w.IsHayyiz) << g.lengte;
        EXPECT_TRUE(w.IsSnel) << g.lengte;
        EXPECT_FALSE(w.IsMercuriusOriental) << g.lengte;
        EXPECT_EQ(w.HuisNummer, 4);
        EXPECT_EQ(w.Score, g.score) << g.lengte;
    }
    // Cazimi ends at 17' (0.28333°): 0.283° is still cazimi, 0.29° is combust.
    EXPECT_TRUE(Bepaal(Pos(P::Mercurius, 100.283, 1.5), zon, cusps, false).IsCazimi);
    EXPECT_TRUE(Bepaal(Pos(P::Mercurius, 100.29, 1.5), zon, cusps, false).IsVerbrand);

    // The Moon 10° from the Sun: combust within her own orb of 12.5°, only under the
    // beams with the common 8.5°.
    EXPECT_TRUE(Bepaal(Pos(P::Maan, 110, 13), zon, cusps, false, true).IsVerbrand);
    const auto gewoon = Bepaal(Pos(P::Maan, 110, 13), zon, cusps, false, false);
    EXPECT_FALSE(gewoon.IsVerbrand);
    EXPECT_TRUE(gewoon.IsOnderDeStralen);

    // The Sun is never its own cazimi; without the Sun nothing is.
    const auto z = Bepaal(zon, zon, cusps, false);
    EXPECT_FALSE(z.IsCazimi || z.IsVerbrand || z.IsOnderDeStralen);
    const auto zonder = Bepaal(Pos(P::Mercurius, 100.1, 1.5), std::nullopt, cusps, false);
    EXPECT_FALSE(zonder.IsCazimi || zonder.IsVerbrand || zonder.IsOnderDeStralen);
}

TEST(AccidenteleWaardigheid, MotionAndSpeed)
{
    const std::vector<HuisCusp> geen;
    // Mars: mean 0.524°/day; fast above 0.5502, slow below 0.4978.
    EXPECT_TRUE(Bepaal(Pos(P::Mars, 10, 0.56), std::nullopt, geen, true).IsSnel);
    EXPECT_TRUE(Bepaal(Pos(P::Mars, 10, 0.49), std::nullopt, geen, true).IsLangzaam);
    const auto gewoon = Bepaal(Pos(P::Mars, 10, 0.52), std::nullopt, geen, true);
    EXPECT_FALSE(gewoon.IsSnel || gewoon.IsLangzaam);
    // Retrograde is never fast or slow; standing still is slow.
    const auto retro = Bepaal(Pos(P::Mars, 10, -0.4), std::nullopt, geen, true);
    EXPECT_TRUE(retro.IsRetrograde);
    EXPECT_FALSE(retro.IsSnel || retro.IsLangzaam);
    const auto stil = Bepaal(Pos(P::Mars, 10, 0.0), std::nullopt, geen, true);
    EXPECT_TRUE(stil.IsStationair);
    EXPECT_TRUE(stil.IsLangzaam);
    // Mars 10° Aries, house 1 (no cusps): 5 (angular), own sign so not peregrine, slow -2.
    EXPECT_EQ(stil.Score, 3);
    // Retrograde: 5 - 5.
    EXPECT_EQ(retro.Score, 0);
}

TEST(AccidenteleWaardigheid, HousesAnglesAndJoy)
{
    const auto cusps = test::GelijkeHuizen(0);
    // Jupiter 3° before the Ascendant, in cadent house 12: counts as angular.
    const auto voor = Bepaal(Pos(P::Jupiter, 357, 0.05), std::nullopt, cusps, true);
    EXPECT_EQ(voor.HuisNummer, 12);
    EXPECT_EQ(voor.Huispositie, HuisType::Cadent);
    EXPECT_TRUE(voor.IsNabijHoekig);
    EXPECT_TRUE(voor.IsBovenHorizon);
    // 27° Pisces, own sign; 0.05°/day is slow (below 0.079): 5 - 2.
    EXPECT_EQ(voor.Score, 3);
    // 3° after the cusp it is in the angular house itself.
    const auto na = Bepaal(Pos(P::Jupiter, 3, 0.05), std::nullopt, cusps, true);
    EXPECT_EQ(na.Huispositie, HuisType::Hoekig);
    EXPECT_FALSE(na.IsNabijHoekig);
    // 3° Aries: Jupiter's own term. 5 - 2.
    EXPECT_EQ(na.Score, 3);
    // Jupiter 6° before the cusp is too far.
    EXPECT_FALSE(Bepaal(Pos(P::Jupiter, 354, 0.05), std::nullopt, cusps, true).IsNabijHoekig);

    // Joy: Jupiter in house 11 (300..330).
    EXPECT_TRUE(Bepaal(Pos(P::Jupiter, 310, 0.08), std::nullopt, cusps, true).IsInVreugde);
    EXPECT_EQ(S::BepaalHuisType(5), HuisType::Succedeent);
    EXPECT_EQ(S::BepaalHuisType(13), HuisType::Cadent);

    // Without cusps every planet is in house 1: only Mercury rejoices there.
    const auto posities = test::Posities({{P::Zon, 200}, {P::Mercurius, 215}, {P::Venus, 240}, {P::Pluto, 100}});
    const auto alle = S::BerekenVoorPlaneten(posities, {}, true, false, false, false, false);
    ASSERT_EQ(alle.size(), 4u);
    for (const auto& w : alle) {
        EXPECT_EQ(w.HuisNummer, 1);
        EXPECT_EQ(w.IsInVreugde, w.Punt == P::Mercurius) << NaamOfGetal(w.Punt);
    }
    EXPECT_EQ(alle[1].Punt, P::Mercurius);
    // Pluto is always peregrine: 5 - 5 + 2 (0.5°/day is fast for Pluto).
    EXPECT_TRUE(alle[3].IsPeregrien);
    EXPECT_EQ(alle[3].Score, 2);
}

TEST(AccidenteleWaardigheid, Hayyiz)
{
    // Saturn at 15° Libra (exalted) in house 10 of houses from 0° Capricorn.
    const auto cusps = test::GelijkeHuizen(270);
    const auto saturnus = Pos(P::Saturnus, 195, 0.05);
    const auto dag = Bepaal(saturnus, Pos(P::Zon, 230, 1), cusps, true);
    EXPECT_TRUE(dag.IsHayyiz);
    EXPECT_EQ(dag.HuisNummer, 10);
    // 5 (angular) + 6 (hayyiz) + 2 (0.05 is fast for Saturn).
    EXPECT_EQ(dag.Score, 13);
    const auto nacht = Bepaal(saturnus, Pos(P::Zon, 80, 1), cusps, false);
    EXPECT_FALSE(nacht.IsHayyiz);
    EXPECT_EQ(nacht.Score, 7);

    // Without the Sun Mercury may follow either rule: at night in feminine Taurus below
    // the horizon it is hayyiz, in masculine Aries it is not.
    EXPECT_TRUE(Bepaal(Pos(P::Mercurius, 40, 1), std::nullopt, {}, false).IsHayyiz);
    EXPECT_FALSE(Bepaal(Pos(P::Mercurius, 10, 1), std::nullopt, {}, false).IsHayyiz);
    // Oriental Mercury (behind the Sun) follows the Sun's rule only.
    EXPECT_TRUE(S::IsOriental(80, 100));
    EXPECT_FALSE(S::IsOriental(280, 100)); // exactly 180 behind is not oriental
    const auto oriental = Bepaal(Pos(P::Mercurius, 40, 1), Pos(P::Zon, 60, 1), {}, false);
    EXPECT_TRUE(oriental.IsMercuriusOriental);
    EXPECT_FALSE(oriental.IsHayyiz);
}

} // namespace
} // namespace vdv
