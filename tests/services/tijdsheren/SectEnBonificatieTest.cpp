// Sect, bonification and maltreatment, and the spear-bearers of the lights.
#include "services/klassiek/KlassiekeKaart.h"
#include "services/tijdsheren/BonificatieService.h"
#include "services/tijdsheren/DoryphorieService.h"
#include "services/tijdsheren/SectService.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using P = AstroPoint;
using test::Posities;

SectStatus StatusIn(const SectSamenvatting& s, P punt)
{
    for (const auto& p : s.Planeten)
        if (p.Punt == punt) return p.Status;
    return SectStatus::Neutraal;
}

bool HayyizIn(const SectSamenvatting& s, P punt)
{
    for (const auto& p : s.Planeten)
        if (p.Punt == punt) return p.IsHayyiz;
    return false;
}

TEST(SectService, SectOfThePlanets)
{
    const SectService s;
    const auto kaart = Posities({{P::Zon, 100},
                                 {P::Maan, 200},
                                 {P::Mercurius, 80}, // 20° behind the Sun: a morning star
                                 {P::Jupiter, 10},
                                 {P::Saturnus, 195},
                                 {P::Uranus, 5},
                                 {P::Ascendant, 300},
                                 {P::ParsFortunae, 40}});
    // A night chart with the Sun forced as sect light: the planets still follow the night.
    const auto nacht = s.Bereken(kaart, false, SectLightOverride::ForceZon);
    EXPECT_EQ(nacht.SectLight, P::Zon);
    EXPECT_FALSE(nacht.IsDagKaart);
    EXPECT_EQ(StatusIn(nacht, P::Jupiter), SectStatus::ContraSekte);
    EXPECT_EQ(StatusIn(nacht, P::Saturnus), SectStatus::ContraSekte);
    EXPECT_EQ(StatusIn(nacht, P::Maan), SectStatus::InSekte);
    EXPECT_EQ(StatusIn(nacht, P::Mercurius), SectStatus::ContraSekte);
    ASSERT_EQ(nacht.Planeten.size(), kaart.size());
    const auto dag = s.Bereken(kaart, true, SectLightOverride::Auto);
    EXPECT_EQ(dag.SectLight, P::Zon);
    EXPECT_EQ(StatusIn(dag, P::Mercurius), SectStatus::InSekte);
    EXPECT_EQ(s.Bereken(kaart, false, SectLightOverride::Auto).SectLight, P::Maan);
    EXPECT_EQ(s.Bereken(kaart, true, SectLightOverride::ForceMaan).SectLight, P::Maan);
    for (P neutraal : {P::Uranus, P::Ascendant, P::ParsFortunae}) {
        EXPECT_EQ(StatusIn(dag, neutraal), SectStatus::Neutraal);
        EXPECT_FALSE(HayyizIn(dag, neutraal));
    }
    // Mercury without the Sun has no sect; exactly opposite the Sun it is an evening star.
    EXPECT_EQ(SectService::StatusVan(P::Mercurius, true, Posities({{P::Mercurius, 80}})), SectStatus::Neutraal);
    EXPECT_EQ(SectService::StatusVan(P::Mercurius, true, Posities({{P::Mercurius, 280}, {P::Zon, 100}})),
              SectStatus::ContraSekte);
}

TEST(SectService, Hayyiz)
{
    const SectService s;
    // Saturn at 15° Libra (masculine) by day: in house 10 of houses from 0° Capricorn it
    // is above the horizon and hayyiz; in house 4 of houses from 0° Cancer it is below;
    // with no cusps the horizon does not count.
    const auto kaart = Posities({{P::Saturnus, 195}});
    EXPECT_TRUE(s.Bereken(kaart, true, SectLightOverride::Auto, test::GelijkeHuizen(270)).Planeten[0].IsHayyiz);
    EXPECT_FALSE(s.Bereken(kaart, true, SectLightOverride::Auto, test::GelijkeHuizen(90)).Planeten[0].IsHayyiz);
    EXPECT_TRUE(s.Bereken(kaart, true, SectLightOverride::Auto).Planeten[0].IsHayyiz);
    // Out of sect at night: never hayyiz. The Moon in a feminine sign below the horizon by night is.
    EXPECT_FALSE(s.Bereken(kaart, false, SectLightOverride::Auto).Planeten[0].IsHayyiz);
    EXPECT_TRUE(s.Bereken(Posities({{P::Maan, 100}}), false, SectLightOverride::Auto, test::GelijkeHuizen(0))
                    .Planeten[0]
                    .IsHayyiz);
}

TEST(BonificatieService, BenefitsAndHarm)
{
    const BonificatieService b;
    const SectService sekte;
    // P (the Moon) at 10° Pisces; Jupiter at 11° Sagittarius, in sect by day: a square
    // within 1° (adherence: within 3° of exact), Jupiter in the tenth sign from Pisces,
    // ruling Pisces and in its own sign.
    const auto kaart = Posities({{P::Maan, 340}, {P::Jupiter, 251}});
    const auto dag = sekte.Bereken(kaart, true, SectLightOverride::Auto);
    const auto r = b.Bereken(kaart, true, dag, AspectOrbStrategie::Vast, VazudOrbKolom::VazudEigen);
    ASSERT_EQ(r.size(), 2u);
    ASSERT_EQ(r[0].Bonificerend.size(), 1u);
    const auto& jupiter = r[0].Bonificerend[0];
    EXPECT_EQ(jupiter.VanPunt, P::Jupiter);
    EXPECT_TRUE(jupiter.IsInSekte);
    EXPECT_EQ(jupiter.BijdrageScore, 6); // 2 + 1 + 1 + 1 + 1
    EXPECT_EQ(jupiter.Condities->Vector(),
              (std::vector<std::string>{"in sekte", "adherentie", "overwinning (10e teken)", "receptie", "throne"}));
    EXPECT_EQ(r[0].Score, 6);
    // Without a sect summary Jupiter starts at 1.
    EXPECT_EQ(b.Bereken(kaart, true, std::nullopt, AspectOrbStrategie::Vast, VazudOrbKolom::VazudEigen)[0].Score, 5);

    // Saturn out of sect (night) squaring the Sun within 1° from the tenth sign: -2 - 1 - 1.
    const auto saturnus = Posities({{P::Zon, 100}, {P::Saturnus, 11}});
    const auto nacht = sekte.Bereken(saturnus, false, SectLightOverride::Auto);
    const auto s = b.Bereken(saturnus, false, nacht, AspectOrbStrategie::Vast, VazudOrbKolom::VazudEigen);
    ASSERT_EQ(s[0].Maltreatend.size(), 1u);
    EXPECT_EQ(s[0].Maltreatend[0].BijdrageScore, -4);
    EXPECT_EQ(s[0].Maltreatend[0].Condities->Vector(),
              (std::vector<std::string>{"contra sekte", "adherentie", "overwinning (10e teken)"}));
    EXPECT_FALSE(s[0].Maltreatend[0].IsInSekte);
    // Saturn judged: the Sun is neither benefic nor malefic, so Saturn gets nothing.
    EXPECT_TRUE(s[1].Bonificerend.empty() && s[1].Maltreatend.empty());
    EXPECT_EQ(s[1].Score, 0);

    // Fixed orbs: 7° from exact counts, 7.01° does not.
    const auto binnen = Posities({{P::Zon, 0}, {P::Venus, 67}});
    EXPECT_EQ(b.Bereken(binnen, true, std::nullopt, AspectOrbStrategie::Vast, VazudOrbKolom::VazudEigen)[0]
                  .Bonificerend.size(),
              1u);
    const auto buiten = Posities({{P::Zon, 0}, {P::Venus, 67.01}});
    EXPECT_TRUE(b.Bereken(buiten, true, std::nullopt, AspectOrbStrategie::Vast, VazudOrbKolom::VazudEigen)[0]
                    .Bonificerend.empty());
}

TEST(BonificatieService, Besieging)
{
    const BonificatieService b;
    // Mars 4° after and Saturn 4° before the Moon: besieged (-3 from Saturn), on top of
    // the two conjunctions (-1 each; 4° is beyond adherence).
    const auto ingesloten = b.Bereken(Posities({{P::Maan, 100}, {P::Mars, 104}, {P::Saturnus, 96}}), true, std::nullopt,
                                      AspectOrbStrategie::Vast, VazudOrbKolom::VazudEigen);
    ASSERT_EQ(ingesloten[0].Maltreatend.size(), 3u);
    EXPECT_EQ(ingesloten[0].Maltreatend[2].VanPunt, P::Saturnus);
    EXPECT_EQ(ingesloten[0].Maltreatend[2].BijdrageScore, -3);
    EXPECT_EQ(ingesloten[0].Maltreatend[2].Condities->Vector(),
              std::vector<std::string>{"insluiting (besieged door Mars + Saturnus)"});
    // Neither malefic rules or is exalted in Cancer, so no reception softens them.
    EXPECT_EQ(ingesloten[0].Score, -1 - 1 - 3);
    // Both on one side: no besieging.
    const auto eenKant = b.Bereken(Posities({{P::Maan, 100}, {P::Mars, 104}, {P::Saturnus, 102}}), true, std::nullopt,
                                   AspectOrbStrategie::Vast, VazudOrbKolom::VazudEigen);
    EXPECT_EQ(eenKant[0].Maltreatend.size(), 2u);
    // The benefics besiege too (+3 from Jupiter), but never Venus or Jupiter themselves.
    const auto goed = b.Bereken(Posities({{P::Zon, 200}, {P::Jupiter, 203}, {P::Venus, 197}}), true, std::nullopt,
                                AspectOrbStrategie::Vast, VazudOrbKolom::VazudEigen);
    ASSERT_EQ(goed[0].Bonificerend.size(), 3u);
    EXPECT_EQ(goed[0].Bonificerend[2].BijdrageScore, 3);
    EXPECT_TRUE(goed[0].Bonificerend[2].IsInSekte);
    EXPECT_EQ(goed[1].Bonificerend.size(), 1u); // Jupiter: Venus alone
}

TEST(DoryphorieService, SpearBearers)
{
    const DoryphorieService d;
    // Venus 30° before the Sun: a spear-bearer; Mars 50° before: not; Mercury 5° off:
    // too close. Saturn 40° before is one of the Sun's own.
    const auto zon = d.Bereken(
        Posities({{P::Zon, 100}, {P::Venus, 70}, {P::Mars, 50}, {P::Mercurius, 95}, {P::Saturnus, 60}}), true);
    ASSERT_EQ(zon.size(), 2u);
    EXPECT_EQ(zon[0].Significator, P::Zon);
    ASSERT_EQ(zon[0].Satellieten.size(), 2u);
    EXPECT_EQ(zon[0].Satellieten[0], (DoryphoreSatelliet{P::Venus, true, 30, false}));
    EXPECT_EQ(zon[0].Satellieten[1], (DoryphoreSatelliet{P::Saturnus, true, 40, true}));
    EXPECT_TRUE(zon[1].Satellieten.empty()); // no Moon

    // The Moon at 28° Cancer: Venus 5° behind in the same sign counts, Mars 5° ahead in
    // Leo counts. With the Moon at 2° Cancer, Jupiter 5° behind in Gemini does not.
    const auto maan = d.Bereken(Posities({{P::Maan, 118}, {P::Venus, 113}, {P::Mars, 123}}), true);
    ASSERT_EQ(maan.size(), 2u);
    EXPECT_TRUE(maan[0].Satellieten.empty()); // no Sun
    ASSERT_EQ(maan[1].Satellieten.size(), 2u);
    EXPECT_EQ(maan[1].Satellieten[0], (DoryphoreSatelliet{P::Venus, false, 5, true}));
    EXPECT_EQ(maan[1].Satellieten[1], (DoryphoreSatelliet{P::Mars, false, 5, true}));
    const auto vorigTeken = d.Bereken(Posities({{P::Maan, 92}, {P::Jupiter, 87}}), true);
    EXPECT_TRUE(vorigTeken[1].Satellieten.empty());
    EXPECT_TRUE(d.Bereken(Posities({{P::Mars, 10}}), true).empty());
}

} // namespace
} // namespace vdv
