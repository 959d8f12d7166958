// One run of the time-lords screen's techniques: the house rulers with the sect of their
// ruler, the chart's angles, which releasers circumambulation directs, its options, and
// what a run without the sect or a stopped run leaves out. Expected values worked by hand
// from the rulership and sect tables.
#include "services/tijdsheren/TijdsherenBerekening.h"

#include "core/time/TimeSpan.h"
#include "services/klassiek/KlassiekeKaart.h"
#include "services/tijdsheren/TijdsheerTijd.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using P = AstroPoint;
using L = CircumambulatieLoslater;
using Z = Zodiac;

// A day chart: Sun 10° Cancer, Moon 20° Scorpio, Mercury 0° Cancer (behind the Sun: a
// morning star), Venus 15° Gemini, Mars 5° Aries, Jupiter 12° Taurus, Saturn 25° Taurus,
// Uranus 3° Aquarius, Ascendant 5° Libra; equal houses from the Ascendant.
TijdsherenInvoer DagKaart()
{
    TijdsherenInvoer in;
    in.Posities = test::Posities({{P::Zon, 100},
                                  {P::Maan, 230},
                                  {P::Mercurius, 90},
                                  {P::Venus, 75},
                                  {P::Mars, 5},
                                  {P::Jupiter, 42},
                                  {P::Saturnus, 55},
                                  {P::Uranus, 303},
                                  {P::Ascendant, 185}});
    in.Huizen = test::GelijkeHuizen(185);
    in.IsDag = in.IsDagVoorLoten = in.SectBekend = true;
    in.Geboorte = DateTimeOffset(2000, 1, 1, 0, 30, 0, TimeSpan::Zero());
    in.Referentie = DateTimeOffset(2024, 1, 6, 1, 30, 0, TimeSpan::Zero());
    return in;
}

TEST(TijdsherenBerekening, HouseRulersWithTheSectOfTheirRuler)
{
    const TijdsherenInvoer in = DagKaart();
    // The cusps in any order come back by house.
    std::vector<HuisCusp> cusps = in.Huizen;
    std::reverse(cusps.begin(), cusps.end());
    cusps = TijdsherenBerekening::OpHuisVolgorde(cusps);
    ASSERT_EQ(cusps.size(), 12u);
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(cusps[static_cast<std::size_t>(h - 1)].Huis, h);

    struct Geval {
        int huis;
        Z teken;
        P heerser;
        std::optional<P> modern;
        SectStatus dag;
    };
    // Libra from house 1 on; by day the Sun, Jupiter and Saturn are of the sect, the Moon,
    // Venus and Mars against it, Mercury as a morning star with the Sun.
    const Geval gevallen[] = {
        {1, Z::Weegschaal, P::Venus, P::Venus, SectStatus::ContraSekte},
        {2, Z::Schorpioen, P::Mars, P::Pluto, SectStatus::ContraSekte},
        {3, Z::Boogschutter, P::Jupiter, P::Jupiter, SectStatus::InSekte},
        {4, Z::Steenbok, P::Saturnus, P::Saturnus, SectStatus::InSekte},
        {5, Z::Waterman, P::Saturnus, P::Uranus, SectStatus::InSekte},
        {6, Z::Vissen, P::Jupiter, P::Neptunus, SectStatus::InSekte},
        {9, Z::Tweelingen, P::Mercurius, P::Mercurius, SectStatus::InSekte},
        {10, Z::Kreeft, P::Maan, P::Maan, SectStatus::ContraSekte},
        {11, Z::Leeuw, P::Zon, P::Zon, SectStatus::InSekte},
    };
    const auto dag = TijdsherenBerekening::HuisHeersers(cusps, in.Posities, true, true, true);
    const auto zonderSekte = TijdsherenBerekening::HuisHeersers(cusps, in.Posities, true, false, false);
    ASSERT_EQ(dag.size(), 12u);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.huis);
        const auto& r = dag[static_cast<std::size_t>(g.huis - 1)];
        EXPECT_EQ(r.HuisNummer, g.huis);
        EXPECT_EQ(r.CuspTeken, g.teken);
        EXPECT_EQ(r.KlassiekHeerser, g.heerser);
        EXPECT_EQ(r.ModernHeerser, g.modern);
        EXPECT_EQ(r.SectGewicht, g.dag);
        // Without the sect every ruler is neutral; without modern rulers there are none.
        EXPECT_EQ(zonderSekte[static_cast<std::size_t>(g.huis - 1)].SectGewicht, SectStatus::Neutraal);
        EXPECT_EQ(zonderSekte[static_cast<std::size_t>(g.huis - 1)].ModernHeerser, std::nullopt);
    }
    // By night the lights change places in the sect.
    const auto nacht = TijdsherenBerekening::HuisHeersers(cusps, in.Posities, false, true, false);
    EXPECT_EQ(nacht[9].SectGewicht, SectStatus::InSekte);      // the Moon
    EXPECT_EQ(nacht[10].SectGewicht, SectStatus::ContraSekte); // the Sun
}

TEST(TijdsherenBerekening, TheAnglesFallBackToTheCuspsOfHouses1And10)
{
    const auto cusps = test::GelijkeHuizen(185);
    const auto terug = TijdsherenBerekening::HoekenVan(0.0, 0.0, cusps);
    EXPECT_DOUBLE_EQ(terug.Ascendant, 185.0);
    EXPECT_DOUBLE_EQ(terug.Midhemel, 95.0); // 185° + 9 × 30° − 360°
    const auto eigen = TijdsherenBerekening::HoekenVan(0.0, 271.5, cusps);
    EXPECT_DOUBLE_EQ(eigen.Ascendant, 0.0);
    EXPECT_DOUBLE_EQ(eigen.Midhemel, 271.5);
}

TEST(TijdsherenBerekening, CircumambulationWithoutTheSectOnlyWhereItNeedsNone)
{
    struct Geval {
        bool aan;
        bool sekte;
        TermenSysteem grenzen;
        CircumambulatieModus modus;
        bool verwacht;
    };
    const Geval gevallen[] = {
        {false, true, TermenSysteem::Egyptisch, CircumambulatieModus::Thema, false},
        {true, true, TermenSysteem::Chaldeeuws, CircumambulatieModus::Levensduur, true},
        {true, false, TermenSysteem::Egyptisch, CircumambulatieModus::Thema, true},
        {true, false, TermenSysteem::Ptolemaeisch, CircumambulatieModus::Thema, true},
        {true, false, TermenSysteem::Chaldeeuws, CircumambulatieModus::Thema, false},
        {true, false, TermenSysteem::Egyptisch, CircumambulatieModus::Levensduur, false},
    };
    for (const Geval& g : gevallen) {
        TijdsherenInstellingen o;
        o.CircumambulatieTonen = g.aan;
        o.CircumambulatieGrenzen = g.grenzen;
        o.CircumambulatieModus = g.modus;
        EXPECT_EQ(TijdsherenBerekening::CircumambulatieMogelijk(o, g.sekte), g.verwacht)
            << g.aan << g.sekte << static_cast<int>(g.grenzen) << static_cast<int>(g.modus);
    }
}

TEST(TijdsherenBerekening, TheReleasersInTheirOrderAndTheLotsOnlyWithTheSect)
{
    TijdsherenInstellingen o;
    o.CircumambulatieLoslaters = LoslaterLijst(
        Lijst<L>(std::vector<L>{L::LotVanGeest, L::Maan, L::LotVanFortuin, L::Midhemel, L::Zon, L::Ascendant}));
    EXPECT_EQ(TijdsherenBerekening::Loslaters(o, true),
              (std::vector<L>{L::Ascendant, L::Midhemel, L::Zon, L::Maan, L::LotVanFortuin, L::LotVanGeest}));
    EXPECT_EQ(TijdsherenBerekening::Loslaters(o, false), (std::vector<L>{L::Ascendant, L::Midhemel, L::Zon, L::Maan}));
    o.CircumambulatieLoslaters = LoslaterLijst(Lijst<L>(std::vector<L>{L::LotVanFortuin}));
    EXPECT_TRUE(TijdsherenBerekening::Loslaters(o, false).empty());
}

TEST(TijdsherenBerekening, CircumambulationOptionsFromTheScreens)
{
    TijdsherenInvoer in = DagKaart();
    in.Opties.CircumambulatieGrenzen = TermenSysteem::Ptolemaeisch;
    in.Opties.CircumambulatieToonPartners = true;
    struct Geval {
        double maxLeeftijd;
        GrensZodiak zodiak;
        double verwachtMax;
        double verwachtAyanamsa;
    };
    const Geval gevallen[] = {
        {75.0, GrensZodiak::Tropisch, 75.0, 0.0},
        {0.0, GrensZodiak::Tropisch, 90.0, 0.0},
        {-5.0, GrensZodiak::Siderisch, 90.0, 24.1},
    };
    for (const Geval& g : gevallen) {
        in.MaxLeeftijd = g.maxLeeftijd;
        in.Zodiak = g.zodiak;
        const CircumambulatieOpties o = TijdsherenBerekening::CircumOpties(in, true, 24.1);
        EXPECT_DOUBLE_EQ(o.MaxLeeftijd, g.verwachtMax);
        EXPECT_DOUBLE_EQ(o.Ayanamsha, g.verwachtAyanamsa);
        EXPECT_EQ(o.Zodiak, g.zodiak);
        EXPECT_EQ(o.Grenzen, TermenSysteem::Ptolemaeisch);
        EXPECT_TRUE(o.ToonPartners);
    }
}

TEST(TijdsherenBerekening, TheLengthOfLifeEndsThePeriodsAYearAfterIt)
{
    CircumambulatieOpties o;
    o.MaxLeeftijd = 90.0;
    o.Loslaters = std::vector<L>{L::Ascendant, L::Zon};
    LevensduurResultaat r;
    r.Hyleg.Hyleg = P::Maan;
    r.Hyleg.AlsLoslater = L::Maan;
    r.LevensduurJaren = 62.3;
    TijdsherenBerekening::BeperkTotLevensduur(o, r);
    EXPECT_DOUBLE_EQ(o.MaxLeeftijd, 64.0); // 63 rounded up, and one more
    EXPECT_EQ(o.Loslaters.Vector(), std::vector<L>{L::Maan});
    // A lower maximum stays; without a length of life only the releaser changes.
    o.MaxLeeftijd = 50.0;
    TijdsherenBerekening::BeperkTotLevensduur(o, r);
    EXPECT_DOUBLE_EQ(o.MaxLeeftijd, 50.0);
    r.LevensduurJaren.reset();
    r.Hyleg.AlsLoslater = L::Ascendant;
    o.MaxLeeftijd = 90.0;
    TijdsherenBerekening::BeperkTotLevensduur(o, r);
    EXPECT_DOUBLE_EQ(o.MaxLeeftijd, 90.0);
    EXPECT_EQ(o.Loslaters.Vector(), std::vector<L>{L::Ascendant});
}

TEST(TijdsherenBerekening, ARunWithAndWithoutTheSect)
{
    TijdsherenInvoer in = DagKaart();
    in.ToonFirdaria = in.ToonDecennials = in.ToonLeeftijden = true;
    const TijdsherenUitkomst u = TijdsherenBerekening::Bereken(in);
    EXPECT_EQ(u.Referentie, DateTime(2024, 1, 6, 1, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(u.Huizen.size(), 12u);
    ASSERT_TRUE(u.Sect);
    EXPECT_EQ(u.Sect->SectLight, P::Zon);
    EXPECT_TRUE(u.Tripl);
    ASSERT_TRUE(u.Zr);
    EXPECT_FALSE(u.Zr->empty());
    // The diurnal firdaria open with ten years of the Sun, years of 365.2425 days.
    ASSERT_FALSE(u.Firdaria.empty());
    EXPECT_EQ(u.Firdaria.front().Planeet, P::Zon);
    EXPECT_EQ(u.Firdaria.front().Start, DateTime(2000, 1, 1, 0, 30, 0, DateTimeKind::Utc));
    EXPECT_NEAR(TijdsheerTijd::InDagen(u.Firdaria.front().Eind - u.Firdaria.front().Start), 3652.425, 1e-6);
    EXPECT_FALSE(u.Decennials.empty());
    EXPECT_FALSE(u.Leeftijden.empty());
    // Without an ephemeris the chronocrators take the calendar day: 1 January 2000 was a
    // Saturday and 00:30 its first hour; Saturday 6 January 2024 at 01:30 is Jupiter's hour.
    EXPECT_FALSE(u.GeboorteMomenten);
    EXPECT_EQ(u.ChronoGeboorte.DagHeerser, P::Saturnus);
    EXPECT_EQ(u.ChronoGeboorte.UurHeerser, P::Saturnus);
    EXPECT_EQ(u.ChronoHuidig.DagHeerser, P::Saturnus);
    EXPECT_EQ(u.ChronoHuidig.UurHeerser, P::Jupiter);
    EXPECT_TRUE(u.Circum.empty()); // switched off

    in.SectBekend = false;
    const TijdsherenUitkomst zonder = TijdsherenBerekening::Bereken(in);
    EXPECT_EQ(zonder.Huizen.size(), 12u);
    EXPECT_FALSE(zonder.Sect);
    EXPECT_TRUE(zonder.Bonificatie.empty());
    EXPECT_FALSE(zonder.Tripl);
    EXPECT_FALSE(zonder.Zr);
    EXPECT_TRUE(zonder.Firdaria.empty());
    EXPECT_TRUE(zonder.Decennials.empty());
    EXPECT_FALSE(zonder.Leeftijden.empty()); // the ages of man need no sect
}

TEST(TijdsherenBerekening, TheAyanamsaIsAskedOnlyForASiderealZodiacAndOnlyWhenUnknown)
{
    TijdsherenInvoer in = DagKaart();
    in.Opties.CircumambulatieTonen = true;
    int gevraagd = 0;
    in.AyanamsaBron = [&gevraagd] {
        ++gevraagd;
        return 24.0;
    };
    EXPECT_FALSE(TijdsherenBerekening::Bereken(in).Ayanamsa);
    EXPECT_EQ(gevraagd, 0);
    in.Zodiak = GrensZodiak::Siderisch;
    const auto u = TijdsherenBerekening::Bereken(in);
    EXPECT_EQ(u.Ayanamsa, 24.0);
    EXPECT_EQ(gevraagd, 1);
    EXPECT_FALSE(u.Circum.empty());
    in.Ayanamsa = 24.0;
    EXPECT_FALSE(TijdsherenBerekening::Bereken(in).Ayanamsa);
    EXPECT_EQ(gevraagd, 1);
}

TEST(TijdsherenBerekening, AStoppedRunEndsAfterTheChronocrators)
{
    TijdsherenInvoer in = DagKaart();
    in.ToonFirdaria = true;
    std::stop_source stop;
    stop.request_stop();
    const TijdsherenUitkomst u = TijdsherenBerekening::Bereken(in, stop.get_token());
    EXPECT_EQ(u.Huizen.size(), 12u);
    EXPECT_TRUE(u.Sect);
    EXPECT_FALSE(u.Zr);
    EXPECT_TRUE(u.Firdaria.empty());
}

} // namespace
} // namespace vdv
