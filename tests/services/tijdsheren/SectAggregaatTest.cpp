// The total of the sect tab: in sect +1, in hayyiz one more, contrary to sect −1, the neutral
// points nothing.
#include "services/tijdsheren/SectAggregaat.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using P = AstroPoint;
using S = SectStatus;

TEST(SectAggregaat, CountsThePlanetsInAndAgainstTheSectAndTheHayyiz)
{
    const struct {
        const char* Naam;
        std::vector<SectPlanetStatus> Planeten;
        SectAggregaat Verwacht;
    } gevallen[] = {
        // A day chart: Sun, Jupiter, Saturn and Mercury (a morning star) in sect, the Sun and
        // Saturn also in hayyiz; Moon, Venus and Mars against it; Uranus and the Ascendant
        // neutral. 4 + 2 − 3 = 3.
        {"dag",
         {{P::Zon, S::InSekte, true},
          {P::Maan, S::ContraSekte, false},
          {P::Mercurius, S::InSekte, false},
          {P::Venus, S::ContraSekte, false},
          {P::Mars, S::ContraSekte, false},
          {P::Jupiter, S::InSekte, false},
          {P::Saturnus, S::InSekte, true},
          {P::Uranus, S::Neutraal, false},
          {P::Ascendant, S::Neutraal, false}},
         {4, 2, 3, 3}},
        // Mercury without the Sun is neutral: three against, three in sect, none in hayyiz.
        {"nacht zonder Mercurius",
         {{P::Maan, S::InSekte, false},
          {P::Venus, S::InSekte, false},
          {P::Mars, S::InSekte, false},
          {P::Jupiter, S::ContraSekte, false},
          {P::Saturnus, S::ContraSekte, false},
          {P::Zon, S::ContraSekte, false},
          {P::Mercurius, S::Neutraal, false}},
         {3, 0, 3, 0}},
        {"leeg", {}, {0, 0, 0, 0}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        SectSamenvatting sect;
        sect.Planeten = Lijst<SectPlanetStatus>(g.Planeten);
        EXPECT_EQ(SectAggregaat::Van(sect), g.Verwacht);
    }
}

} // namespace
} // namespace vdv
