// Hayz as the accidental score, the sect table and the column's tooltip state it: a planet of
// the chart's sect, in a sign of that sect's gender, on that sect's side of the horizon (by day
// a diurnal planet in a masculine sign above the horizon, by night a nocturnal planet in a
// feminine sign below it). The cases are judged by hand from that rule; several are in hayz by
// the wider rule some authors teach and must not be here.

#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "localization/LocalizationService.h"
#include "services/klassiek/AccidenteleWaardigheidService.h"
#include "services/tijdsheren/SectService.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using P = AstroPoint;

// Equal houses from 0° Capricorn: houses 1 to 6 (below the horizon) run from Capricorn to
// the end of Gemini, houses 7 to 12 (above) from Cancer to the end of Sagittarius.
std::vector<HuisCusp> Huizen()
{
    std::vector<HuisCusp> c;
    for (int h = 1; h <= 12; ++h) c.push_back({h, std::fmod(270.0 + (h - 1) * 30.0, 360.0)});
    return c;
}

struct Geval {
    const char* wat;
    P punt;
    double lengte;
    bool isDag;
    bool isDagPlaneet; // the planet's own sect (Mercury's by its phase)
    bool mannelijk;    // the sign's gender
    bool boven;        // above the horizon
    bool hayz;
};

// By day the Sun at 20° Libra (house 10), by night at 0° Taurus (house 5).
constexpr double ZonDag = 200.0;
constexpr double ZonNacht = 30.0;

const Geval Gevallen[] = {
    {"Moon in Cancer above the horizon by night", P::Maan, 100, false, false, false, true, false},
    {"Moon in Taurus below the horizon by night", P::Maan, 50, false, false, false, false, true},
    {"Venus in Aquarius below the horizon by night", P::Venus, 320, false, false, true, false, false},
    {"Mars in Capricorn below the horizon by night", P::Mars, 280, false, false, false, false, true},
    {"Mars in Aries below the horizon by night", P::Mars, 10, false, false, true, false, false},
    {"Saturn in Gemini below the horizon by night", P::Saturnus, 70, false, true, true, false, false},
    {"Saturn in Libra above the horizon by day", P::Saturnus, 195, true, true, true, true, true},
    {"Jupiter in Gemini below the horizon by day", P::Jupiter, 70, true, true, true, false, false},
    {"Jupiter in Leo above the horizon by day", P::Jupiter, 130, true, true, true, true, true},
    {"Venus in Libra above the horizon by day", P::Venus, 200, true, false, true, true, false},
    {"Mercury as morning star in Libra above the horizon by day", P::Mercurius, 185, true, true, true, true, true},
    {"Mercury as evening star in Scorpio above the horizon by day", P::Mercurius, 215, true, false, false, true, false},
};

TEST(HayzRegel, ScoreAndSectTableCountTheRule)
{
    const auto cusps = Huizen();
    for (const Geval& g : Gevallen) {
        const PuntPositie zon{.Punt = P::Zon, .Longitude = g.isDag ? ZonDag : ZonNacht, .Speed = 1.0};
        const PuntPositie planeet{.Punt = g.punt, .Longitude = g.lengte, .Speed = 0.5};
        const auto w =
            AccidenteleWaardigheidService::BepaalWaardigheid(planeet, zon, cusps, g.isDag, false, false, false, false);
        EXPECT_EQ(w.IsHayyiz, g.hayz) << g.wat;
        EXPECT_EQ(w.IsBovenHorizon, g.boven) << g.wat;

        const std::vector<PuntPositie> posities{zon, planeet};
        const auto sekte = SectService().Bereken(posities, g.isDag, SectLightOverride::Auto, cusps);
        const auto it = std::find_if(sekte.Planeten.begin(), sekte.Planeten.end(),
                                     [&](const SectPlanetStatus& s) { return s.Punt == g.punt; });
        ASSERT_NE(it, sekte.Planeten.end()) << g.wat;
        EXPECT_EQ(it->IsHayyiz, g.hayz) << g.wat;
    }
}

// The words of the tooltip in one language: the two clauses begin with the day and the
// night word; each must name the sect, the sign's gender and the side of the horizon.
struct Woorden {
    const char* taal;
    const char* dag;
    const char* nacht;
    const char* dagPlaneet;
    const char* nachtPlaneet;
    const char* mannelijk;
    const char* vrouwelijk;
    const char* boven;
    const char* onder;
};

const Woorden Talen[] = {
    {"nl", "overdag", "'s nachts", "dagplaneet", "nachtplaneet", "mannelijk", "vrouwelijk", "boven", "onder"},
    {"en", "by day", "by night", "diurnal", "nocturnal", "masculine", "feminine", "above", "below"},
    {"de", "bei Tag", "bei Nacht", "Tagplanet", "Nachtplanet", "männlich", "weiblich", "über", "unter"},
    {"fr", "de jour", "de nuit", "diurne", "nocturne", "masculin", "féminin", "au-dessus", "au-dessous"},
};

bool Heeft(const std::string& tekst, const char* woord)
{
    return tekst.find(woord) != std::string::npos;
}

TEST(HayzRegel, TooltipStatesTheRuleTheScoreCounts)
{
    for (const Woorden& t : Talen) {
        const std::string tip(LocalizationService::StringsFor(t.taal).AccidenteelHayyizTooltip());
        const auto dag = tip.find(t.dag);
        const auto nacht = tip.find(t.nacht);
        ASSERT_NE(dag, std::string::npos) << t.taal << ": " << tip;
        ASSERT_NE(nacht, std::string::npos) << t.taal << ": " << tip;
        ASSERT_LT(dag, nacht) << t.taal << ": " << tip;
        const std::string dagDeel = tip.substr(dag, nacht - dag);
        const std::string nachtDeel = tip.substr(nacht, tip.find(')', nacht) - nacht);
        for (const Geval& g : Gevallen) {
            const std::string& deel = g.isDag ? dagDeel : nachtDeel;
            const bool zegtHayz = Heeft(deel, g.isDagPlaneet ? t.dagPlaneet : t.nachtPlaneet) &&
                                  Heeft(deel, g.mannelijk ? t.mannelijk : t.vrouwelijk) &&
                                  Heeft(deel, g.boven ? t.boven : t.onder);
            EXPECT_EQ(zegtHayz, g.hayz) << t.taal << ", " << g.wat << ": " << tip;
        }
    }
}

} // namespace
} // namespace vdv
