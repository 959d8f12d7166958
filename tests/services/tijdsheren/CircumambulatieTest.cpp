// Circumambulation through the bounds, the hyleg and the length of life. Arcs are
// checked against formulas written out here: right ascension from the ecliptic, and
// oblique ascension as the right ascension of the Midheaven plus 90° at the moment the
// point rises, found from the Ascendant formula.
#include "core/calculation/DirectieWiskunde.h"
#include "core/utilities/HoekWiskunde.h"
#include "core/values/ZodiacHelper.h"
#include "services/klassiek/KlassiekeKaart.h"
#include "services/tijdsheren/CircumambulatieService.h"
#include "services/tijdsheren/TijdsheerTijd.h"
#include "support/VastleggendeLogger.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

namespace vdv {
namespace {

using P = AstroPoint;
using L = CircumambulatieLoslater;

constexpr double Rad = std::numbers::pi / 180.0;

const DateTimeOffset Geboorte(2000, 1, 1, 12, 0, 0, TimeSpan::Zero());

// Mean obliquity at J2000.0 (T = 0): 23.4392911°.
constexpr double Eps = 23.4392911;

double Ra(double lengte)
{
    const double ra = std::atan2(std::sin(lengte * Rad) * std::cos(Eps * Rad), std::cos(lengte * Rad)) / Rad;
    return ra < 0 ? ra + 360 : ra;
}

double Norm(double x)
{
    x = std::fmod(x, 360.0);
    return x < 0 ? x + 360 : x;
}

// The Ascendant for a right ascension of the Midheaven and a latitude.
double Ascendant(double ramc, double breedte, double eps)
{
    const double a = std::atan2(std::cos(ramc * Rad), -(std::sin(ramc * Rad) * std::cos(eps * Rad) +
                                                        std::tan(breedte * Rad) * std::sin(eps * Rad)));
    return Norm(a / Rad);
}

// The oblique ascension of a rising ecliptic longitude: RAMC + 90 when it is the Ascendant.
double SchuineAscensieDoorOpkomst(double lengte, double breedte, double eps)
{
    const auto verschil = [&](double ramc) {
        double d = Norm(Ascendant(ramc, breedte, eps) - lengte);
        return d > 180 ? d - 360 : d;
    };
    for (double ramc = 0; ramc < 360; ramc += 0.5) {
        const double a = verschil(ramc), b = verschil(ramc + 0.5);
        if (a <= 0 && b > 0 && b - a < 90) {
            double lo = ramc, hi = ramc + 0.5;
            for (int i = 0; i < 60; ++i) {
                const double m = (lo + hi) / 2;
                (verschil(m) <= 0 ? lo : hi) = m;
            }
            return Norm(lo + 90);
        }
    }
    return std::nan("");
}

TEST(Circumambulatie, ObliqueAscensionsAgainstTheRisingAscendant)
{
    std::mt19937 toeval(21);
    std::uniform_real_distribution<double> lengte(0, 360), breedte(-60, 60);
    for (int i = 0; i < 200; ++i) {
        const double a = lengte(toeval), b = lengte(toeval), phi = breedte(toeval);
        const auto boog = DirectieWiskunde::BoogVerschil(a, b, phi, Eps);
        ASSERT_TRUE(boog.has_value()) << a << " " << b << " " << phi;
        const double verwacht = Norm(SchuineAscensieDoorOpkomst(b, phi, Eps) - SchuineAscensieDoorOpkomst(a, phi, Eps));
        double d = std::fabs(*boog - verwacht);
        if (d > 180) d = 360 - d;
        EXPECT_LT(d, 1e-6) << a << " " << b << " " << phi;
    }
    // Beyond the polar circle the degrees near the solstices never rise: at 70° N the
    // declination of 0° Cancer (23.44°) makes tan(70) tan(23.44) = 1.19.
    EXPECT_FALSE(DirectieWiskunde::BoogVerschil(10, 90, 70, Eps).has_value());
    EXPECT_FALSE(DirectieWiskunde::BoogVerschil(270, 10, 70, Eps).has_value());
    // 10° Aries (declination 3.97°) still rises there.
    EXPECT_TRUE(DirectieWiskunde::SchuineAscensie(10, 70, Eps).has_value());
}

CircumambulatieOpties Opties(std::vector<L> loslaters, double maxLeeftijd = 100)
{
    CircumambulatieOpties o;
    o.Loslaters = std::move(loslaters);
    o.MaxLeeftijd = maxLeeftijd;
    return o;
}

std::vector<PuntPositie> Kaart()
{
    return test::Posities({{P::Zon, 100},
                           {P::Maan, 200},
                           {P::Mercurius, 90},
                           {P::Venus, 120},
                           {P::Mars, 250},
                           {P::Jupiter, 300},
                           {P::Saturnus, 40}});
}

TEST(Circumambulatie, AscendantThroughTheBoundsOnTheEquator)
{
    const CircumambulatieService s;
    auto o = Opties({L::Ascendant}, 40);
    o.ToonPartners = true;
    // On the equator the oblique ascension is the right ascension; one degree a year.
    const auto p = s.Bereken(Kaart(), Geboorte, true, true, o, Geboorte.UtcDateTime(), 5, 275, 0, 0, 0);
    ASSERT_GE(p.size(), 3u);
    // The first period: from the Ascendant's 5° Aries to the Egyptian bound at 6°
    // (Jupiter's), from age 0.
    EXPECT_EQ(p[0].Loslater, L::Ascendant);
    EXPECT_EQ(p[0].VanLeeftijd, 0);
    EXPECT_DOUBLE_EQ(p[0].VanGraad, 5);
    EXPECT_DOUBLE_EQ(p[0].TotGraad, 6);
    EXPECT_EQ(p[0].Verdeler, P::Jupiter);
    EXPECT_EQ(p[0].Teken, Zodiac::Ram);
    EXPECT_NEAR(p[0].TotLeeftijd, Ra(6) - Ra(5), 1e-9);
    EXPECT_TRUE(p[0].IsActief);
    // Then Venus (6-12), Mercury (12-20), Mars (20-25), Saturn (25-30), Venus in Taurus.
    EXPECT_EQ(p[1].Verdeler, P::Venus);
    EXPECT_NEAR(p[1].TotLeeftijd, Ra(12) - Ra(5), 1e-9);
    EXPECT_EQ(p[4].Verdeler, P::Saturnus);
    EXPECT_DOUBLE_EQ(p[4].TotGraad, 0); // the end of Aries
    EXPECT_EQ(p[5].Teken, Zodiac::Stier);
    // Contiguous, dated from the birth, nothing beyond 40 years; the next bound after the
    // last would be.
    for (std::size_t i = 1; i < p.size(); ++i) EXPECT_EQ(p[i].VanLeeftijd, p[i - 1].TotLeeftijd);
    EXPECT_LE(p.back().TotLeeftijd, 40);
    EXPECT_EQ(p[1].Start, Geboorte.UtcDateTime() + TijdsheerTijd::Jaren(p[1].VanLeeftijd));
    // Saturn's body at 10° Taurus is met at RA(40) - RA(5) years, in the period around it.
    bool gevonden = false;
    for (const auto& periode : p) {
        for (const auto& c : periode.Partners) {
            if (c.Planeet != P::Saturnus || !c.IsLichaam) continue;
            gevonden = true;
            EXPECT_NEAR(c.Leeftijd, Ra(40) - Ra(5), 1e-9);
            EXPECT_TRUE(c.IsDexter);
            EXPECT_LE(periode.VanLeeftijd, c.Leeftijd);
            EXPECT_LT(c.Leeftijd, periode.TotLeeftijd);
        }
    }
    EXPECT_TRUE(gevonden);

    // Naibod: the same arcs divided by 0.98564722°.
    auto naibod = Opties({L::Ascendant}, 40);
    naibod.Sleutel = CircumambulatieSleutel::Naibod;
    const auto n = s.Bereken(Kaart(), Geboorte, true, true, naibod, Geboorte.UtcDateTime(), 5, 275, 0, 0, 0);
    EXPECT_NEAR(n[0].TotLeeftijd, (Ra(6) - Ra(5)) / 0.9856472222222221, 1e-9);
    // A key of the caller's own for Placidus.
    auto eigen = Opties({L::Ascendant}, 400);
    eigen.Sleutel = CircumambulatieSleutel::Placidus;
    eigen.PlacidusSleutel = BoogNaarJarenFunctie([](double boog) { return boog * 2; });
    EXPECT_NEAR(s.Bereken(Kaart(), Geboorte, true, true, eigen, Geboorte.UtcDateTime(), 5, 275, 0, 0, 0)[0].TotLeeftijd,
                2 * (Ra(6) - Ra(5)), 1e-9);
}

TEST(Circumambulatie, NestedRounds)
{
    const CircumambulatieService s;
    auto o = Opties({L::Ascendant}, 40);
    o.ToonGenesteRonden = true;
    // Reference at age 3.5: the level-1 round of age 3 moves the Ascendant 90° on to 5°
    // Cancer, in Mars's bound; it is active, so it holds rounds of 28 days.
    const DateTime referentie = Geboorte.UtcDateTime() + TijdsheerTijd::Jaren(3.5);
    const auto p = s.Bereken(Kaart(), Geboorte, true, true, o, referentie, 5, 275, 0, 0, 0);
    const CircumambulatiePeriode* ronde = nullptr;
    for (const auto& periode : p)
        for (const auto& r : periode.SubPerioden)
            if (r.VanLeeftijd <= 3.5 && 3.5 < r.TotLeeftijd) ronde = &r;
    ASSERT_NE(ronde, nullptr);
    EXPECT_EQ(ronde->Teken, Zodiac::Kreeft);
    EXPECT_EQ(ronde->Verdeler, P::Mars);
    EXPECT_TRUE(ronde->IsActief);
    EXPECT_EQ(ronde->VanGraad, 0);
    EXPECT_EQ(ronde->TotGraad, 30);
    ASSERT_FALSE(ronde->SubPerioden.empty());
    const double eenheid = 28.0 / 365.2425;
    // The 28-day round holding 3.5 years is number floor(3.5 / u); its point is 5° + 30° n.
    const auto n = std::floor(3.5 / eenheid);
    bool actief = false;
    for (const auto& r : ronde->SubPerioden) {
        if (!r.IsActief) continue;
        actief = true;
        EXPECT_NEAR(r.VanLeeftijd, n * eenheid, 1e-9);
        EXPECT_EQ(r.Teken, *ZodiacHelper::TekenVan(5 + 30 * n));
        EXPECT_FALSE(r.SubPerioden.empty()); // level 3 under the active round
    }
    EXPECT_TRUE(actief);
}

TEST(Circumambulatie, MissingLightsAndCircumpolarBounds)
{
    auto logger = std::make_shared<test::VastleggendeLogger>();
    const CircumambulatieService s(logger);
    auto kaart = Kaart();
    kaart.erase(kaart.begin() + 1); // no Moon
    const auto p = s.Bereken(kaart, Geboorte, true, true, Opties({L::Ascendant, L::Maan, L::LotVanFortuin}, 30),
                             Geboorte.UtcDateTime(), 5, 275, 50, 0, 0);
    ASSERT_FALSE(p.empty());
    for (const auto& periode : p) EXPECT_EQ(periode.Loslater, L::Ascendant);
    EXPECT_EQ(
        logger->Met("WARN", "[Circumambulatie] Loslater Maan overgeslagen — benodigde luminair ontbreekt.").size(), 1u);
    EXPECT_EQ(logger->Met("WARN", "Loslater LotVanFortuin overgeslagen").size(), 1u);

    // At 70° N the bounds of Cancer and Gemini around the solstice never rise: they are
    // skipped with an information line each, and the periods jump over them.
    logger->Wis();
    const auto pool =
        s.Bereken(Kaart(), Geboorte, true, true, Opties({L::Ascendant}, 400), Geboorte.UtcDateTime(), 5, 275, 70, 0, 0);
    EXPECT_FALSE(pool.empty());
    EXPECT_FALSE(logger->Met("INFO", "overgeslagen (circumpolair) voor loslater Ascendant.").empty());
    EXPECT_FALSE(logger->Met("INFO", "[Circumambulatie] Termgrens op 97.00°").empty()); // 7° Cancer
}

TEST(Circumambulatie, Hyleg)
{
    auto logger = std::make_shared<test::VastleggendeLogger>();
    const CircumambulatieService s(logger);
    const auto cusps = test::GelijkeHuizen(0);
    // By day with the Sun in house 12 and the Moon in house 10: the Moon.
    const auto dag = test::Posities({{P::Zon, 340}, {P::Maan, 280}});
    const auto h = s.BepaalHyleg(dag, true, true, cusps, 0, 0);
    EXPECT_EQ(h.Hyleg, P::Maan);
    EXPECT_EQ(h.AlsLoslater, L::Maan);
    // Candidates: Sun, Moon, Jupiter (ruler of Pisces) is absent, the syzygy point (a new
    // moon: the Ascendant) and the Ascendant again, kept once.
    EXPECT_EQ(h.Kandidaten.Vector(), (std::vector<AstroPoint>{P::Zon, P::Maan, P::Ascendant}));

    // By night, with nothing in houses 1, 7, 9, 10 or 11: the Moon by default. Moon 50
    // (house 2), Sun 100 (house 4), Venus (ruler of the Moon's Taurus) 130 (house 5);
    // Fortune = 0 + 100 - 50 = 50 (house 2); a full moon makes Fortune the syzygy point.
    const auto nacht = test::Posities({{P::Zon, 100}, {P::Maan, 50}, {P::Venus, 130}});
    const auto n = s.BepaalHyleg(nacht, false, false, cusps, 1, 0);
    EXPECT_EQ(n.Hyleg, P::Maan);
    EXPECT_EQ(n.Kandidaten.Vector(), (std::vector<AstroPoint>{P::Maan, P::Zon, P::Venus, P::ParsFortunae}));
    // The ruler of the light's sign in a hylegical house becomes the hyleg, released from the Ascendant.
    const auto heer =
        s.BepaalHyleg(test::Posities({{P::Zon, 100}, {P::Maan, 50}, {P::Venus, 280}}), false, false, cusps, 1, 0);
    EXPECT_EQ(heer.Hyleg, P::Venus);
    EXPECT_EQ(heer.AlsLoslater, L::Ascendant);

    // Without cusps the sect light, with an information line; without the Moon a warning.
    EXPECT_EQ(s.BepaalHyleg(dag, true, true, {}, 0, 0).Hyleg, P::Zon);
    EXPECT_EQ(logger->Met("INFO", "BepaalHyleg: geen huisgegevens beschikbaar").size(), 1u);
    const auto zonder = s.BepaalHyleg(test::Posities({{P::Zon, 340}}), false, false, cusps, 0, 0);
    EXPECT_EQ(zonder.Hyleg, P::Maan);
    EXPECT_TRUE(zonder.Kandidaten.empty());
    EXPECT_EQ(logger->Met("WARN", "[Circumambulatie] BepaalHyleg: Zon of Maan ontbreekt in posities.").size(), 1u);
}

TEST(Circumambulatie, LengthOfLife)
{
    const CircumambulatieService s;
    // By day, houses from 0°: the Sun at 280 (house 10) is the hyleg, directed on the
    // equator at one degree a year: the arc to a point is RA(point) - RA(280). Mars stands
    // at the Descendant's degree (180). Its opposition (0°) comes first at about 79 years,
    // then its square at 90, then the Descendant and Mars's body together, then the square
    // at 270.
    const auto kaart = test::Posities({{P::Zon, 280}, {P::Maan, 50}, {P::Mars, 180}});
    const auto r =
        s.BepaalLevensduur(kaart, Geboorte, true, true, test::GelijkeHuizen(0), 0, 0, 270, 0, 0, 0, Opties({}, 400));
    EXPECT_EQ(r.Hyleg.Hyleg, P::Zon);
    EXPECT_EQ(r.Hyleg.AlsLoslater, L::Zon);
    ASSERT_EQ(r.AlleContacten.size(), 5u);
    const auto boog = [](double punt) { return Norm(Ra(punt) - Ra(280)); };
    EXPECT_EQ(r.AlleContacten[0], (AnaretaContact{P::Mars, AspectType::Oppositie, boog(0), boog(0)}));
    EXPECT_EQ(r.AlleContacten[1].ViaAspect, AspectType::Kwadrant);
    EXPECT_NEAR(r.AlleContacten[1].Leeftijd, boog(90), 1e-9);
    EXPECT_EQ(r.AlleContacten[2].Punt, P::Descendant);
    EXPECT_EQ(r.AlleContacten[3].Punt, P::Mars);
    EXPECT_EQ(r.AlleContacten[3].ViaAspect, AspectType::Conjunctie);
    EXPECT_EQ(r.AlleContacten[2].Leeftijd, r.AlleContacten[3].Leeftijd);
    EXPECT_NEAR(r.AlleContacten[2].Leeftijd, boog(180), 1e-9);
    EXPECT_EQ(r.EersteAnareta, r.AlleContacten[0]);
    EXPECT_EQ(r.LevensduurJaren, r.AlleContacten[0].Leeftijd);

    // A limit of 100 years leaves the opposition alone.
    EXPECT_EQ(
        s.BepaalLevensduur(kaart, Geboorte, true, true, test::GelijkeHuizen(0), 0, 0, 270, 0, 0, 0, Opties({}, 100))
            .AlleContacten.size(),
        1u);
    // The Sun as hyleg without the Sun: nothing, with a warning.
    auto logger = std::make_shared<test::VastleggendeLogger>();
    const auto leeg = CircumambulatieService(logger).BepaalLevensduur(test::Posities({{P::Maan, 50}}), Geboorte, true,
                                                                      true, {}, 0, 0, 270, 0, 0, 0, Opties({}, 100));
    EXPECT_FALSE(leeg.EersteAnareta.has_value());
    EXPECT_TRUE(leeg.AlleContacten.empty());
    EXPECT_EQ(logger->Met("WARN", "gekozen hyleg-loslater (sect-licht) ontbreekt in posities — leeg resultaat.").size(),
              1u);
}

} // namespace
} // namespace vdv
