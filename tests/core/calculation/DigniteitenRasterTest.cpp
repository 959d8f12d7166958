// Terms and faces at every half degree of the zodiac against the published tables, as
// widths in degrees per sign: Ptolemy's terms from Tetrabiblos I.21 (Robbins's
// translation), the Egyptian terms as Ptolemy reports them in the same book, and the
// faces in the Chaldean order from Mars at 0° Aries.
#include "core/calculation/EssentieleDigniteiten.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

using P = AstroPoint;

struct Term {
    P Heerser;
    int Breedte;
};
using Teken = std::array<Term, 5>;

constexpr P J = P::Jupiter, V = P::Venus, Me = P::Mercurius, Ma = P::Mars, S = P::Saturnus;

constexpr std::array<Teken, 12> Ptolemaeus = {{
    {{{J, 6}, {V, 8}, {Me, 7}, {Ma, 5}, {S, 4}}},
    {{{V, 8}, {Me, 7}, {J, 7}, {S, 2}, {Ma, 6}}},
    {{{Me, 7}, {J, 6}, {V, 7}, {Ma, 6}, {S, 4}}},
    {{{Ma, 6}, {J, 7}, {Me, 7}, {V, 7}, {S, 3}}},
    {{{J, 6}, {Me, 7}, {S, 6}, {V, 6}, {Ma, 5}}},
    {{{Me, 7}, {V, 6}, {J, 5}, {S, 6}, {Ma, 6}}},
    {{{S, 6}, {V, 5}, {Me, 5}, {J, 8}, {Ma, 6}}},
    {{{Ma, 6}, {V, 7}, {J, 8}, {Me, 6}, {S, 3}}},
    {{{J, 8}, {V, 6}, {Me, 5}, {S, 6}, {Ma, 5}}},
    {{{V, 6}, {Me, 6}, {J, 7}, {S, 6}, {Ma, 5}}},
    {{{S, 6}, {Me, 6}, {V, 8}, {J, 5}, {Ma, 5}}},
    {{{V, 8}, {J, 6}, {Me, 6}, {Ma, 5}, {S, 5}}},
}};

constexpr std::array<Teken, 12> Egyptenaren = {{
    {{{J, 6}, {V, 6}, {Me, 8}, {Ma, 5}, {S, 5}}},
    {{{V, 8}, {Me, 6}, {J, 8}, {S, 5}, {Ma, 3}}},
    {{{Me, 6}, {J, 6}, {V, 5}, {Ma, 7}, {S, 6}}},
    {{{Ma, 7}, {V, 6}, {Me, 6}, {J, 7}, {S, 4}}},
    {{{J, 6}, {V, 5}, {S, 7}, {Me, 6}, {Ma, 6}}},
    {{{Me, 7}, {V, 10}, {J, 4}, {Ma, 7}, {S, 2}}},
    {{{S, 6}, {Me, 8}, {J, 7}, {V, 7}, {Ma, 2}}},
    {{{Ma, 7}, {V, 4}, {Me, 8}, {J, 5}, {S, 6}}},
    {{{J, 12}, {V, 5}, {Me, 4}, {S, 5}, {Ma, 4}}},
    {{{Me, 7}, {J, 7}, {V, 8}, {S, 4}, {Ma, 4}}},
    {{{Me, 7}, {V, 6}, {J, 7}, {Ma, 5}, {S, 5}}},
    {{{V, 12}, {J, 4}, {Me, 3}, {Ma, 9}, {S, 2}}},
}};

P TermVan(const std::array<Teken, 12>& tabel, double lengte)
{
    const auto& t = tabel[static_cast<std::size_t>(lengte / 30)];
    double einde = 0;
    for (const auto& term : t) {
        einde += term.Breedte;
        if (lengte - 30 * static_cast<int>(lengte / 30) < einde) return term.Heerser;
    }
    return P::Zon;
}

// The 36 faces follow Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon round from Mars.
P GezichtVan(double lengte)
{
    constexpr P chaldeeuws[] = {S, J, Ma, P::Zon, V, Me, P::Maan};
    return chaldeeuws[(2 + static_cast<int>(lengte / 10)) % 7];
}

TEST(EssentieleDigniteiten, TermsAndFacesOverTheWholeZodiac)
{
    for (int i = 0; i < 720; ++i) {
        const double lengte = i * 0.5 + 0.25;
        for (int p = 0; p <= 6; ++p) {
            const auto planeet = static_cast<P>(p);
            for (bool ptolemaeisch : {false, true}) {
                const auto s =
                    EssentieleDigniteiten::BerekenScore(planeet, true, false, false, ptolemaeisch, false, lengte);
                const P term = TermVan(ptolemaeisch ? Ptolemaeus : Egyptenaren, lengte);
                ASSERT_EQ(s.TermHeerser, term) << lengte << (ptolemaeisch ? " Ptolemy" : " Egyptian");
                ASSERT_EQ(s.IsTerm, term == planeet) << lengte;
                ASSERT_EQ(s.GezichtHeerser, GezichtVan(lengte)) << lengte;
                ASSERT_EQ(s.IsGezicht, GezichtVan(lengte) == planeet) << lengte;
            }
        }
    }
}

TEST(EssentieleDigniteiten, ScoresOfTheSunAcrossLeo)
{
    // Own sign 5 and the fire triplicity 3 by day (Jupiter by night); the Egyptian terms
    // of Leo give the Sun none; the faces are Saturn, Jupiter, Mars.
    for (int g = 0; g < 30; ++g) {
        const double lengte = 120 + g + 0.5;
        EXPECT_EQ(EssentieleDigniteiten::BerekenScore(P::Zon, true, false, false, false, false, lengte).Score, 8) << g;
        EXPECT_EQ(EssentieleDigniteiten::BerekenScore(P::Zon, false, false, false, false, false, lengte).Score, 5) << g;
    }
}

} // namespace
} // namespace vdv
