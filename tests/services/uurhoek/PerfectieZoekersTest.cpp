// How the matter perfects or is denied between two significators: their aspects,
// translation and collection of light, prohibition and frustration, besiegement,
// parallels of declination and the angles.

#include "UurhoekTestKaart.h"
#include "services/uurhoek/AngulaireSeparatieZoeker.h"
#include "services/uurhoek/LichtOverdrachtZoeker.h"
#include "services/uurhoek/OmsingelingZoeker.h"
#include "services/uurhoek/ParallelDeclinatieZoeker.h"
#include "services/uurhoek/PerfectieZoeker.h"

#include <gtest/gtest.h>
#include <numbers>

namespace vdv::test {
namespace {

using P = AstroPoint;
using A = AspectType;

std::vector<SignificatorAspect> Aspecten(const SignificatorInfo& a, const SignificatorInfo& b,
                                         const std::vector<Aspect>& aspecten, const std::vector<PuntPositie>& posities,
                                         bool soepel = true, bool minor = false,
                                         AspectOrbStrategie strategie = AspectOrbStrategie::Vast)
{
    return PerfectieZoeker::SignificatorAspecten(a, b, aspecten, posities, minor, soepel, strategie,
                                                 VazudOrbKolom::VazudEigen);
}

TEST(PerfectieZoeker, RefranatieOnderDeStrengeRegel)
{
    // Venus direct at 10° Taurus, Mars retrograde at 14° Leo: an applying square of orb 4.
    const std::vector<PuntPositie> posities{Pos(P::Venus, 40.0, 1.2), Pos(P::Mars, 134.0, -0.3)};
    const std::vector<Aspect> vierkant{Asp(A::Kwadrant, P::Venus, P::Mars, 4.0, true)};
    const auto streng = Aspecten(Sig(P::Venus, 40.0, 1.2), Sig(P::Mars, 134.0, -0.3), vierkant, posities, false);
    ASSERT_EQ(streng.size(), 1u);
    EXPECT_TRUE(streng[0].IsRefranatie);
    EXPECT_FALSE(streng[0].HeeftPerfectie);
    // The lenient rule judges it by the sign-exit test instead: Venus travels 1.2/1.5 x 4 =
    // 3.2° of her 20°, Mars 0.8° of his 14°: it perfects.
    const auto soepel = Aspecten(Sig(P::Venus, 40.0, 1.2), Sig(P::Mars, 134.0, -0.3), vierkant, posities, true);
    ASSERT_EQ(soepel.size(), 1u);
    EXPECT_FALSE(soepel[0].IsRefranatie);
    EXPECT_TRUE(soepel[0].HeeftPerfectie);
    EXPECT_EQ(soepel[0].NaamA, "Venus");
    EXPECT_EQ(soepel[0].PuntB, P::Mars);
}

TEST(PerfectieZoeker, AbscissieBijHetVerlatenVanHetTeken)
{
    // A at 28° Aries moving 1°/day, B at 10° Cancer moving 0.5°/day: relative speed 0.5.
    struct Geval {
        double Orb;
        bool Abscisie;
    };
    for (const Geval g : {Geval{4.0, true}, Geval{1.0, false}}) {
        SCOPED_TRACE(g.Orb);
        // Orb 4: A travels 8° with 2° left in Aries; orb 1: 2°, just enough.
        const std::vector<PuntPositie> posities{Pos(P::Mercurius, 28.0, 1.0), Pos(P::Saturnus, 100.0, 0.5)};
        const std::vector<Aspect> a{Asp(A::Kwadrant, P::Mercurius, P::Saturnus, g.Orb, true)};
        const auto r = Aspecten(Sig(P::Mercurius, 28.0, 1.0), Sig(P::Saturnus, 100.0, 0.5), a, posities);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].IsAbscisie, g.Abscisie);
        EXPECT_EQ(r[0].HeeftPerfectie, !g.Abscisie);
    }
    // A retrograde planet's room runs back to the start of its sign: at 1° it has 1°.
    const std::vector<PuntPositie> terug{Pos(P::Mercurius, 31.0, -1.0), Pos(P::Saturnus, 100.0, 0.01)};
    const std::vector<Aspect> a{Asp(A::Kwadrant, P::Mercurius, P::Saturnus, 2.0, true)};
    EXPECT_TRUE(Aspecten(Sig(P::Mercurius, 31.0, -1.0), Sig(P::Saturnus, 100.0), a, terug)[0].IsAbscisie);
}

TEST(PerfectieZoeker, GelijkeSnelhedenEnSpiegelcontacten)
{
    const std::vector<PuntPositie> gelijk{Pos(P::Venus, 28.0, 1.0), Pos(P::Mars, 100.0, 1.0)};
    const std::vector<Aspect> a{Asp(A::Kwadrant, P::Venus, P::Mars, 5.0, true)};
    const auto r = Aspecten(Sig(P::Venus, 28.0), Sig(P::Mars, 100.0), a, gelijk);
    EXPECT_TRUE(r[0].HeeftPerfectie);
    EXPECT_FALSE(r[0].IsAbscisie);
    EXPECT_TRUE(std::isinf(LichtOverdrachtZoeker::TijdTotPerfectie(P::Venus, P::Mars, gelijk, 5.0)));

    // An applying antiscion between a direct and a retrograde planet at the end of its
    // sign: perfection, never refranated or cut off; a separating one has none.
    const std::vector<PuntPositie> spiegel{Pos(P::Venus, 29.5, 1.0), Pos(P::Mars, 150.0, -0.5)};
    const std::vector<Aspect> s{Asp(A::Antiscion, P::Venus, P::Mars, 0.5, true),
                                Asp(A::ContraAntiscion, P::Venus, P::Mars, 0.8, false)};
    const auto m = Aspecten(Sig(P::Venus, 29.5), Sig(P::Mars, 150.0, -0.5), s, spiegel, false);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(m[0].HeeftPerfectie);
    EXPECT_FALSE(m[0].IsRefranatie || m[0].IsAbscisie);
    EXPECT_FALSE(m[1].HeeftPerfectie || m[1].IsReturnPerfectie);
}

TEST(PerfectieZoeker, PerfectieDoorTerugkeer)
{
    struct Geval {
        const char* Naam;
        double Orb, LengteB;
        bool Terugkeer;
    };
    // Venus direct at 10° Leo, Mars retrograde further on in Leo or in Virgo.
    for (const Geval g : {Geval{"orb 9.5 in one sign", 9.5, 139.5, true}, Geval{"orb 10.5", 10.5, 140.5, false},
                          Geval{"other sign", 9.5, 150.5, false}}) {
        SCOPED_TRACE(g.Naam);
        const std::vector<PuntPositie> posities{Pos(P::Venus, 130.0, 1.2), Pos(P::Mars, g.LengteB, -0.3)};
        const std::vector<Aspect> a{Asp(A::Conjunctie, P::Venus, P::Mars, g.Orb, false)};
        const auto r = Aspecten(Sig(P::Venus, 130.0), Sig(P::Mars, g.LengteB, -0.3), a, posities);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].IsReturnPerfectie, g.Terugkeer);
        EXPECT_EQ(r[0].HeeftPerfectie, g.Terugkeer);
        EXPECT_FALSE(r[0].IsApplicerand);
    }
}

TEST(PerfectieZoeker, SoortenEnToegestaneOrb)
{
    const std::vector<PuntPositie> posities{Pos(P::Venus, 10.0), Pos(P::Mars, 160.0, 0.5)};
    const std::vector<Aspect> a{Asp(A::Quincunx, P::Venus, P::Mars, 0.5, true),
                                Asp(A::Oppositie, P::Mars, P::Venus, 9.0, true),
                                Asp(A::Trigon, P::Venus, P::Jupiter, 1.0, true)};
    EXPECT_EQ(Aspecten(Sig(P::Venus, 10.0), Sig(P::Mars, 160.0), a, posities).size(), 1u);
    EXPECT_EQ(Aspecten(Sig(P::Venus, 10.0), Sig(P::Mars, 160.0), a, posities, true, true).size(), 2u);
    // Venus 8 and Mars 7.5 in Vazud's own column: a combined orb of 7.75 keeps the
    // opposition of 9° out.
    EXPECT_EQ(
        Aspecten(Sig(P::Venus, 10.0), Sig(P::Mars, 160.0), a, posities, true, true, AspectOrbStrategie::MoietyVazud)
            .size(),
        1u);
}

// Querent Venus at 10° Aries, quesited Saturn at 20° Leo: their trine applies with orb 10.
struct Derden {
    std::vector<PuntPositie> Posities{Pos(P::Venus, 10.0, 1.0), Pos(P::Saturnus, 140.0, 0.0), Pos(P::Mars, 50.0, 0.5),
                                      Pos(P::Jupiter, 80.0, -0.1)};
    SignificatorInfo Venus = Sig(P::Venus, 10.0, 1.0);
    SignificatorInfo Saturnus = Sig(P::Saturnus, 140.0, 0.0);
    std::vector<Aspect> Aspecten{Asp(A::Trigon, P::Venus, P::Saturnus, 10.0, true)};

    std::vector<SignificatorAspect> Eigen() const
    {
        return PerfectieZoeker::SignificatorAspecten(Venus, Saturnus, Aspecten, Posities, false, true,
                                                     AspectOrbStrategie::Vast, VazudOrbKolom::VazudEigen);
    }
    std::optional<ProhibitieInfo> Prohibitie() const
    {
        return LichtOverdrachtZoeker::ZoekProhibitie(Venus, Saturnus, Eigen(), Aspecten, Posities, false, false,
                                                     AspectOrbStrategie::Vast, VazudOrbKolom::VazudEigen);
    }
    std::optional<FrustratieInfo> Frustratie() const
    {
        return LichtOverdrachtZoeker::ZoekFrustratie(Venus, Saturnus, Eigen(), Aspecten, Posities, false, false,
                                                     AspectOrbStrategie::Vast, VazudOrbKolom::VazudEigen);
    }
};

TEST(LichtOverdrachtZoeker, ProhibitieEnFrustratie)
{
    // The significators' trine is exact in 10 / 1.0 = 10 days; Mars (0.5°/day) applies to
    // Venus (1.0°/day) by a sextile of orb 2: 2 / 0.5 = 4 days, earlier.
    Derden d;
    d.Aspecten.push_back(Asp(A::Sextiel, P::Mars, P::Venus, 2.0, true));
    const auto p = d.Prohibitie();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->BlokkerendePunt, P::Mars);
    EXPECT_EQ(p->BlokkerendeNaam, "Mars");
    EXPECT_EQ(p->GeblokkeerdePunt, P::Venus);
    EXPECT_EQ(p->AspectType, A::Sextiel);
    EXPECT_DOUBLE_EQ(p->OrbTotGeblokkeerde, 2.0);
    EXPECT_DOUBLE_EQ(p->OrbSignificatorenOnderling, 10.0);
    EXPECT_TRUE(p->IsMalefiek);
    EXPECT_FALSE(d.Frustratie()); // Mars is direct

    // At exactly the same moment as the significators' own trine: no prohibition.
    Derden gelijk;
    gelijk.Aspecten.push_back(Asp(A::Sextiel, P::Mars, P::Venus, 5.0, true)); // 5 / 0.5 = 10 days
    EXPECT_FALSE(gelijk.Prohibitie());

    // Retrograde Jupiter reaches Venus first: frustration; the earliest of two wins.
    Derden r;
    r.Aspecten.push_back(Asp(A::Sextiel, P::Jupiter, P::Venus, 8.8, true)); // 8.8 / 1.1 = 8 days
    r.Aspecten.push_back(Asp(A::Sextiel, P::Mars, P::Venus, 4.5, true));    // 4.5 / 0.5 = 9 days
    const auto f = r.Frustratie();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->FrustrerenderPunt, P::Jupiter);
    EXPECT_EQ(f->GefrustreerdNaam, "Venus");
    EXPECT_EQ(r.Prohibitie()->BlokkerendePunt, P::Jupiter);
    EXPECT_FALSE(r.Prohibitie()->IsMalefiek);

    // Without an applying perfecting aspect of their own there is nothing to prohibit.
    Derden los;
    los.Aspecten[0].IsApplying = false;
    los.Aspecten.push_back(Asp(A::Sextiel, P::Mars, P::Venus, 2.0, true));
    EXPECT_FALSE(los.Prohibitie());
}

TEST(LichtOverdrachtZoeker, TranslatieEnCollectie)
{
    // Querent Mars at 10° Aries (0.5°/day), quesited Saturn at 15° Cancer (0.05°/day).
    const SignificatorInfo mars = Sig(P::Mars, 10.0, 0.5);
    const SignificatorInfo saturnus = Sig(P::Saturnus, 105.0, 0.05);
    std::vector<PuntPositie> posities{Pos(P::Mars, 10.0, 0.5),  Pos(P::Saturnus, 105.0, 0.05),
                                      Pos(P::Maan, 12.0, 13.0), Pos(P::Mercurius, 14.0, 1.5),
                                      Pos(P::Zon, 200.0, 0.98), Pos(P::Jupiter, 190.0, 0.01)};
    const auto zoek = [&](const std::vector<Aspect>& aspecten, const std::vector<PuntPositie>& pos) {
        return LichtOverdrachtZoeker::Zoek(mars, saturnus, pos, aspecten, false, false, std::nullopt, true, false,
                                           false, true, AspectOrbStrategie::Vast, VazudOrbKolom::VazudEigen);
    };
    // The Moon and Mercury both separate from Mars and apply to Saturn: the Moon, first.
    const std::vector<Aspect> beide{
        Asp(A::Conjunctie, P::Maan, P::Mars, 2.0, false), Asp(A::Kwadrant, P::Maan, P::Saturnus, 3.0, true),
        Asp(A::Conjunctie, P::Mercurius, P::Mars, 4.0, false), Asp(A::Kwadrant, P::Mercurius, P::Saturnus, 1.0, true)};
    const auto t = zoek(beide, posities);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->TussenpersoonPunt, P::Maan);
    EXPECT_TRUE(t->IsTranslatie);
    EXPECT_FALSE(t->IsMalefischTranslator);
    EXPECT_FALSE(t->TussenpersoonSterk || t->TussenpersoonZwak); // no Sun given: not evaluated
    // Without the Moon's leg, Mercury.
    const std::vector<Aspect> mercurius(beide.begin() + 2, beide.end());
    EXPECT_EQ(zoek(mercurius, posities)->TussenpersoonPunt, P::Mercurius);

    // Both significators apply to Jupiter, slower than either: collection (the Sun, first
    // in line, is faster than Mars). The Moon is never a collector.
    const std::vector<Aspect> collectie{Asp(A::Oppositie, P::Mars, P::Jupiter, 0.5, true),
                                        Asp(A::Kwadrant, P::Saturnus, P::Jupiter, 5.0, true)};
    const auto c = zoek(collectie, posities);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->TussenpersoonPunt, P::Jupiter);
    EXPECT_FALSE(c->IsTranslatie);
    const std::vector<Aspect> maan{Asp(A::Sextiel, P::Mars, P::Maan, 1.0, true),
                                   Asp(A::Trigon, P::Saturnus, P::Maan, 1.0, true)};
    EXPECT_FALSE(zoek(maan, posities));

    // A translation whose leg to Saturn is only exact after the Moon has left Aries
    // carries nothing: at 29° Aries she has 1° left and needs 13 / 12.95 x 3 = 3.01°.
    posities[2] = Pos(P::Maan, 29.0, 13.0);
    const std::vector<Aspect> laat{Asp(A::Conjunctie, P::Maan, P::Mars, 7.0, false),
                                   Asp(A::Kwadrant, P::Maan, P::Saturnus, 3.0, true)};
    EXPECT_FALSE(zoek(laat, posities));
}

TEST(LichtOverdrachtZoeker, DeTussenpersoonBeoordeeld)
{
    // Venus translates from Mars to Saturn. At 10° Taurus, 30° from the Sun, she has her
    // domicile and the earth triplicity by day (8): strong. At 20° Virgo her fall (-4) and
    // the triplicity (+3) make -1: neither strong nor, being in fall, weak. At 12° Aries,
    // 2° from the Sun, she is combust: weak.
    const SignificatorInfo mars = Sig(P::Mars, 10.0, 0.5);
    const SignificatorInfo saturnus = Sig(P::Saturnus, 100.0, 0.05);
    for (const auto& [lengte, sterk, zwak] :
         {std::tuple{40.0, true, false}, std::tuple{170.0, false, false}, std::tuple{12.0, false, true}}) {
        SCOPED_TRACE(lengte);
        const std::vector<PuntPositie> posities{Pos(P::Mars, 10.0, 0.5), Pos(P::Saturnus, 100.0, 0.05),
                                                Pos(P::Venus, lengte, 1.2), Pos(P::Zon, 10.0, 0.98)};
        const std::vector<Aspect> aspecten{Asp(A::Sextiel, P::Venus, P::Mars, 1.0, false),
                                           Asp(A::Trigon, P::Venus, P::Saturnus, 1.0, true)};
        const auto t =
            LichtOverdrachtZoeker::Zoek(mars, saturnus, posities, aspecten, false, false, posities[3], true, false,
                                        false, true, AspectOrbStrategie::Vast, VazudOrbKolom::VazudEigen);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->TussenpersoonSterk, sterk);
        EXPECT_EQ(t->TussenpersoonZwak, zwak);
    }
}

TEST(OmsingelingZoeker, TussenMarsEnSaturnus)
{
    struct Geval {
        double A, B, C;
        bool Tussen;
    };
    for (const Geval g :
         {Geval{10, 15, 20, true}, Geval{20, 15, 10, true}, Geval{350, 5, 20, true}, Geval{10, 25, 20, false},
          Geval{10, 10, 20, false}, Geval{0, 90, 180, false}, Geval{0, 270, 180, false}}) {
        SCOPED_TRACE(g.B);
        EXPECT_EQ(OmsingelingZoeker::LigtTussen(g.A, g.B, g.C), g.Tussen);
    }
    // Venus at 10° Aries between Mars at 5° and Saturn at 16°: within 3.75 + 4 of Mars and
    // 5 + 4 of Saturn. The Moon listed twice is reported once.
    const std::vector<PuntPositie> posities{Pos(P::Mars, 5.0), Pos(P::Saturnus, 16.0)};
    const std::array<std::optional<SignificatorInfo>, 4> sigs{Sig(P::Venus, 10.0), Sig(P::Maan, 9.0), Sig(P::Maan, 9.0),
                                                              Sig(P::Mars, 5.0)};
    const auto r = OmsingelingZoeker::Zoek(posities, VazudOrbKolom::VazudEigen, sigs);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Punt, P::Venus);
    EXPECT_DOUBLE_EQ(r[0].AfstandTotMars, 5.0);
    EXPECT_DOUBLE_EQ(r[0].AfstandTotSaturnus, 6.0);
    EXPECT_TRUE(r[0].IsPerfecteBesieging);
    EXPECT_EQ(r[0].Omschrijving, "Venus ingesloten tussen Mars (5.0°) en Saturnus (6.0°)");
    EXPECT_EQ(r[1].Punt, P::Maan);
    // Mars and Saturn exactly opposite enclose nothing.
    const std::vector<PuntPositie> tegenover{Pos(P::Mars, 5.0), Pos(P::Saturnus, 185.0)};
    EXPECT_TRUE(OmsingelingZoeker::Zoek(tegenover, VazudOrbKolom::VazudEigen, sigs).empty());
    const std::vector<PuntPositie> zonderSaturnus{Pos(P::Mars, 5.0)};
    EXPECT_TRUE(OmsingelingZoeker::Zoek(zonderSaturnus, VazudOrbKolom::VazudEigen, sigs).empty());
}

// The longitude in Aries to Virgo (latitude 0) with the given declination: sin d = sin e
// sin l.
double LengteVoorDeclinatie(double declinatie, double obliquiteit)
{
    constexpr double rad = std::numbers::pi / 180.0;
    return std::asin(std::sin(declinatie * rad) / std::sin(obliquiteit * rad)) / rad;
}

TEST(ParallelDeclinatieZoeker, ParallelEnContraParallel)
{
    const double e = 23.44;
    const auto pos = [e](P p, double d) {
        const double l = LengteVoorDeclinatie(d, e);
        return Pos(p, d >= 0 ? l : 360.0 + l);
    };
    struct Geval {
        double A, B;
        std::optional<double> Orb;
        bool Contra;
    };
    for (const Geval g : {Geval{20.0, 20.8, 0.8, false}, Geval{20.0, -20.5, 0.5, true}, Geval{0.3, -0.2, 0.5, false},
                          Geval{20.0, 18.9, std::nullopt, false}}) {
        SCOPED_TRACE(g.B);
        const std::vector<PuntPositie> posities{pos(P::Mercurius, g.A), pos(P::Jupiter, g.B)};
        const std::array<std::optional<SignificatorInfo>, 3> sigs{Sig(P::Mercurius, posities[0].Longitude),
                                                                  Sig(P::Jupiter, posities[1].Longitude),
                                                                  Sig(P::Mercurius, posities[0].Longitude)};
        const auto r = ParallelDeclinatieZoeker::Zoek(posities, sigs, ZodiacSystem::Tropisch, 1.0, e, 0.0, 0.0);
        // Mercury twice forms no pair with itself, but each entry pairs with Jupiter.
        ASSERT_EQ(r.size(), g.Orb ? 2u : 0u);
        if (!g.Orb) continue;
        EXPECT_NEAR(r[0].Orb, *g.Orb, 1e-9);
        EXPECT_EQ(r[0].IsContraParallel, g.Contra);
        EXPECT_NEAR(r[0].DeclinatieA, g.A, 1e-9);
    }
}

TEST(AngulaireSeparatieZoeker, DeHoekenInHunVolgorde)
{
    // Ascendant 0° Aries, Midheaven 271°, Descendant 180°, IC 91° (unequal, as in a
    // quadrant system).
    auto huizen = Huizen(0.0);
    huizen[9].Longitude = 271.0;
    huizen[3].Longitude = 91.0;
    struct Geval {
        double Lengte, Snelheid;
        std::optional<HoekSoort> Hoek;
        bool Naderend;
    };
    // 356°: 4° before the Ascendant and 85 from the Midheaven; 275°: 4 after the MC; on
    // the angle: not applying whatever the direction.
    for (const Geval g :
         {Geval{356.0, 1.0, HoekSoort::Ascendant, true}, Geval{356.0, -1.0, HoekSoort::Ascendant, false},
          Geval{275.0, 1.0, HoekSoort::Midhemel, false}, Geval{275.0, -1.0, HoekSoort::Midhemel, true},
          Geval{180.0, 1.0, HoekSoort::Descendant, false}, Geval{180.0, -1.0, HoekSoort::Descendant, false},
          Geval{93.0, 0.0, HoekSoort::IC, false}, Geval{45.0, 1.0, std::nullopt, false}}) {
        SCOPED_TRACE(g.Lengte);
        const auto r = AngulaireSeparatieZoeker::Zoek(Sig(P::Venus, g.Lengte, g.Snelheid), huizen);
        ASSERT_EQ(r.has_value(), g.Hoek.has_value());
        if (!r) continue;
        EXPECT_EQ(r->Hoek, *g.Hoek);
        EXPECT_EQ(r->IsNaderend, g.Naderend);
    }
    // 4° before the Ascendant and 3° from the Midheaven: the Ascendant is tried first.
    huizen[9].Longitude = 353.0;
    const auto eerst = AngulaireSeparatieZoeker::Zoek(Sig(P::Venus, 356.0), huizen);
    ASSERT_TRUE(eerst);
    EXPECT_EQ(eerst->HoekNaam, "Ascendant");
    EXPECT_DOUBLE_EQ(eerst->OrbTotHoek, 4.0);
    EXPECT_FALSE(AngulaireSeparatieZoeker::Zoek(Sig(P::Venus, 356.0), std::span(huizen).first(11)));
}

} // namespace
} // namespace vdv::test
