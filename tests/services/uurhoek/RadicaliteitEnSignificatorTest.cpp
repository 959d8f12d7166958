// The considerations before judgement and the significator records.

#include "UurhoekTestKaart.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/format/Cultuur.h"
#include "services/uurhoek/RadicaliteitChecker.h"
#include "services/uurhoek/SignificatorBouwer.h"

#include <gtest/gtest.h>

namespace vdv::test {
namespace {

using P = AstroPoint;
using S = RadicaliteitCheckSoort;

TEST(RadicaliteitChecker, GraadVanDeAscendant)
{
    struct Geval {
        double Asc;
        std::optional<S> Soort;
    };
    for (const Geval g : {Geval{62.99, S::AscTeVroeg}, Geval{63.0, std::nullopt}, Geval{86.99, std::nullopt},
                          Geval{87.0, S::AscTeLaat}, Geval{-1.0, S::AscTeLaat}, Geval{std::nan(""), std::nullopt}}) {
        SCOPED_TRACE(g.Asc);
        const auto check = RadicaliteitChecker::CheckAscendant(g.Asc);
        ASSERT_EQ(check.has_value(), g.Soort.has_value());
        if (!check) continue;
        EXPECT_EQ(check->Soort, *g.Soort);
        EXPECT_TRUE(check->IsProblematisch);
        EXPECT_FALSE(check->IsWaarschuwing);
    }
    EXPECT_EQ(RadicaliteitChecker::CheckAscendant(2.0)->Omschrijving,
              "Ascendant < 3° — te vroeg (vraag nog niet rijp)");
}

TEST(RadicaliteitChecker, MaanInDeLaatsteGraden)
{
    EXPECT_EQ(RadicaliteitChecker::CheckMaanLaatsteGraden(Pos(P::Maan, 86.9)), std::nullopt);
    const auto tweelingen = RadicaliteitChecker::CheckMaanLaatsteGraden(Pos(P::Maan, 87.0));
    ASSERT_TRUE(tweelingen);
    EXPECT_EQ(tweelingen->Soort, S::MaanLaatsteGradenVerzwarend);
    EXPECT_EQ(tweelingen->Omschrijving, "Maan in laatste graden van haar teken — situatie verandert snel vóór uitkomst "
                                        "— extra verzwarend in dit teken (Lilly CA p122)");
    EXPECT_TRUE(tweelingen->IsWaarschuwing);
    const auto kreeft = RadicaliteitChecker::CheckMaanLaatsteGraden(Pos(P::Maan, 117.0));
    ASSERT_TRUE(kreeft);
    EXPECT_EQ(kreeft->Soort, S::MaanLaatsteGraden);
    EXPECT_EQ(RadicaliteitChecker::CheckMaanLaatsteGraden(Pos(P::Maan, std::nan(""))), std::nullopt);
}

TEST(RadicaliteitChecker, MaanVoidOfCourse)
{
    // The Moon at 25° Aries moving 13°/day, Saturn 0.03°/day: a trine of orb 4 takes her
    // 13 x 4 / 12.97 = 4.01° of her 5° of room; one of orb 6 takes her 6.01°, past the end.
    const PuntPositie maan = Pos(P::Maan, 25.0, 13.0);
    const std::vector<PuntPositie> binnen{maan, Pos(P::Saturnus, 149.0, 0.03)};
    const std::vector<Aspect> trigon4{Asp(AspectType::Trigon, P::Maan, P::Saturnus, 4.0, true)};
    EXPECT_FALSE(RadicaliteitChecker::IsMaanVoidOfCourse(maan, trigon4, binnen, true));
    const std::vector<PuntPositie> buiten{maan, Pos(P::Saturnus, 151.0, 0.03)};
    const std::vector<Aspect> trigon6{Asp(AspectType::Trigon, P::Saturnus, P::Maan, 6.0, true)};
    EXPECT_TRUE(RadicaliteitChecker::IsMaanVoidOfCourse(maan, trigon6, buiten, true));
    // Without positions the orb itself is her travel.
    EXPECT_FALSE(RadicaliteitChecker::IsMaanVoidOfCourse(maan, trigon4, {}, true));
    EXPECT_TRUE(RadicaliteitChecker::IsMaanVoidOfCourse(maan, trigon6, {}, true));

    // A separating aspect, a mirror contact or a minor aspect keeps nobody company.
    const std::vector<Aspect> andere{Asp(AspectType::Trigon, P::Maan, P::Saturnus, 1.0, false),
                                     Asp(AspectType::Antiscion, P::Maan, P::Saturnus, 1.0, true),
                                     Asp(AspectType::Quincunx, P::Maan, P::Saturnus, 1.0, true)};
    EXPECT_TRUE(RadicaliteitChecker::IsMaanVoidOfCourse(maan, andere, {}, true));

    // An applying square to Uranus counts only when not only the planets count.
    const std::vector<Aspect> uranus{Asp(AspectType::Kwadrant, P::Maan, P::Uranus, 2.0, true)};
    EXPECT_TRUE(RadicaliteitChecker::IsMaanVoidOfCourse(maan, uranus, {}, true));
    EXPECT_FALSE(RadicaliteitChecker::IsMaanVoidOfCourse(maan, uranus, {}, false));
}

TEST(RadicaliteitChecker, MaanMetEenAspectBuitenDeOrbsVanDeLijstIsNietLeeg)
{
    // The Moon at 5.8° Libra will meet Venus at 17.7° Libra before she leaves the sign,
    // although the chart's list, made with its orbs, holds no Moon-Venus aspect.
    const PuntPositie maan = Pos(P::Maan, 185.8, 15.2);
    const std::vector<PuntPositie> venus{maan, Pos(P::Venus, 197.7, 1.2)};
    EXPECT_FALSE(RadicaliteitChecker::IsMaanVoidOfCourse(maan, {}, venus, true));
    // With Venus at 9° Scorpio the conjunction falls beyond the end of Libra.
    const PuntPositie laat = Pos(P::Maan, 205.0, 15.2);
    const std::vector<PuntPositie> schorpioen{laat, Pos(P::Venus, 219.0, 1.2)};
    EXPECT_TRUE(RadicaliteitChecker::IsMaanVoidOfCourse(laat, {}, schorpioen, true));
    // An outer planet only counts when not only the planets count.
    const std::vector<PuntPositie> pluto{maan, Pos(P::Pluto, 290.0, 0.01)}; // square at 20° Libra
    EXPECT_TRUE(RadicaliteitChecker::IsMaanVoidOfCourse(maan, {}, pluto, true));
    EXPECT_FALSE(RadicaliteitChecker::IsMaanVoidOfCourse(maan, {}, pluto, false));
}

TEST(RadicaliteitChecker, ViaCombustaEnDeTekens)
{
    const RadicaliteitChecker::SterKaart verre{{"Spica", 203.8}, {"Arcturus", 200.4}};
    const RadicaliteitChecker::SterKaart nabij{{"Spica", 200.5}};
    EXPECT_TRUE(RadicaliteitChecker::IsViaCombusta(&verre, false, 200.0));
    EXPECT_FALSE(RadicaliteitChecker::IsViaCombusta(&verre, true, 200.0)); // Arcturus within 1°
    EXPECT_FALSE(RadicaliteitChecker::IsViaCombusta(&nabij, false, 200.0));
    EXPECT_TRUE(RadicaliteitChecker::IsViaCombusta(nullptr, true, 200.0));
    EXPECT_TRUE(RadicaliteitChecker::IsViaCombusta(nullptr, false, 195.0));
    EXPECT_FALSE(RadicaliteitChecker::IsViaCombusta(nullptr, false, 225.0));
    EXPECT_FALSE(RadicaliteitChecker::IsViaCombusta(nullptr, false, 194.99));

    struct Geval {
        double Lengte;
        int Vruchtbaarheid;
        bool Zacht;
    };
    for (const Geval g : {Geval{100, 1, true}, Geval{220, 1, false}, Geval{340, 1, true}, Geval{40, 1, true},
                          Geval{130, 2, false}, Geval{160, 2, false}, Geval{70, 2, false}, Geval{250, 0, true},
                          Geval{10, 0, false}, Geval{std::nan(""), 0, false}}) {
        SCOPED_TRACE(g.Lengte);
        EXPECT_EQ(RadicaliteitChecker::MaanVruchtbaarheid(Pos(P::Maan, g.Lengte)), g.Vruchtbaarheid);
        EXPECT_EQ(RadicaliteitChecker::IsZachteVoCTeken(Pos(P::Maan, g.Lengte)), g.Zacht);
    }
}

TEST(RadicaliteitChecker, MaanEnZonAscendantEnZevendeCuspEnVerbrandeHeerser)
{
    Cultuur::ZetHuidig("nl-NL");
    const std::vector<Aspect> aspecten{Asp(AspectType::Oppositie, P::Zon, P::Maan, 8.1, false),
                                       Asp(AspectType::Conjunctie, P::Maan, P::Zon, 4.26, true)};
    const auto c = RadicaliteitChecker::CheckMaanZon(aspecten);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Soort, S::MaanConjunctZon);
    EXPECT_EQ(c->Omschrijving, "Maan conjunct Zon (orb 4,3°) — zaken zijn vluchtig, resultaat onduidelijk");
    EXPECT_DOUBLE_EQ(c->Orb, 4.26);
    Cultuur::ZetHuidig(Cultuur::Invariant());
    EXPECT_EQ(RadicaliteitChecker::CheckMaanZon(std::span(aspecten).first(1)), std::nullopt);

    // Ascendant 5° Aries with the 7th cusp at 28° Aries (an unequal division).
    auto huizen = Huizen(5.0);
    EXPECT_EQ(RadicaliteitChecker::CheckAscDcZelfdeTeken(huizen, 5.0), std::nullopt);
    huizen[6].Longitude = 28.0;
    const auto dc = RadicaliteitChecker::CheckAscDcZelfdeTeken(huizen, 5.0);
    ASSERT_TRUE(dc);
    EXPECT_EQ(dc->Soort, S::AscDcZelfdeTeken);
    EXPECT_TRUE(dc->IsWaarschuwing);

    SignificatorInfo mercurius = Sig(P::Mercurius, 10.0);
    EXPECT_EQ(RadicaliteitChecker::CheckAscHeerserVerbrand(mercurius), std::nullopt);
    mercurius.IsCombust = true;
    const auto verbrand = RadicaliteitChecker::CheckAscHeerserVerbrand(mercurius);
    ASSERT_TRUE(verbrand);
    EXPECT_EQ(verbrand->Omschrijving, "Ascendant-heerser Mercurius is verbrand — vrager voelt zich overmand");
    EXPECT_EQ(verbrand->Punt, P::Mercurius);
    EXPECT_EQ(RadicaliteitChecker::CheckAscHeerserVerbrand(std::nullopt), std::nullopt);
}

TEST(SignificatorBouwer, ZonneFase)
{
    const PuntPositie zon = Pos(P::Zon, 100.0);
    struct Geval {
        double Afstand;
        bool Cazimi, Combust, Stralen;
    };
    for (const Geval g :
         {Geval{0.28, true, false, false}, Geval{0.29, false, true, false}, Geval{8.4, false, true, false},
          Geval{8.5, false, false, true}, Geval{16.99, false, false, true}, Geval{17.0, false, false, false}}) {
        SCOPED_TRACE(g.Afstand);
        const auto f = SignificatorBouwer::ZonneFase(Pos(P::Venus, 100.0 + g.Afstand), zon);
        EXPECT_EQ(f.IsCazimi, g.Cazimi);
        EXPECT_EQ(f.IsCombust, g.Combust);
        EXPECT_EQ(f.IsOnderDeStralen, g.Stralen);
        EXPECT_TRUE(f.IsOccidentaal); // ahead of the Sun in the zodiac: it sets after him
        EXPECT_FALSE(f.IsOrientaal);
    }
    EXPECT_TRUE(SignificatorBouwer::ZonneFase(Pos(P::Mars, 90.0), zon).IsOrientaal);
    const auto maan = SignificatorBouwer::ZonneFase(Pos(P::Maan, 95.0), zon);
    EXPECT_TRUE(maan.IsCombust);
    EXPECT_FALSE(maan.IsOrientaal || maan.IsOccidentaal);
    const auto zelf = SignificatorBouwer::ZonneFase(zon, zon);
    EXPECT_FALSE(zelf.IsCazimi || zelf.IsCombust || zelf.IsOnderDeStralen || zelf.IsOrientaal || zelf.IsOccidentaal);
    const auto zonderZon = SignificatorBouwer::ZonneFase(Pos(P::Venus, 100.0), std::nullopt);
    EXPECT_FALSE(zonderZon.IsCombust || zonderZon.IsOccidentaal);
}

TEST(SignificatorBouwer, AccidenteleScore)
{
    // Mercury retrograde at 15° Taurus in the 1st of equal houses from 0° Taurus (its joy),
    // 24° ahead of the Sun (occidental, clear of the beams), Venus 5° away:
    // 5 angular + 2 joy - 5 retrograde + 2 occidental + 3 Venus = 7.
    const std::vector<PuntPositie> posities{Pos(P::Zon, 21.0, 1.0), Pos(P::Mercurius, 45.0, -0.5),
                                            Pos(P::Venus, 50.0, 1.2)};
    const auto zon = posities[0];
    const auto eerste = SignificatorBouwer::Bouw(posities[1], "Vrager", zon, true, Huizen(30.0), posities, false, false,
                                                 SignificatorRol::Vrager, 0);
    EXPECT_EQ(eerste.AccidenteelScore, 7);
    EXPECT_EQ(eerste.AccidenteelLabel, "Bovengemiddeld (acc.)");
    EXPECT_TRUE(eerste.IsInJoy);
    EXPECT_TRUE(eerste.IsRetrograde);
    // The same Mercury in the 12th: 0 - 5 + 2 + 3 = 0.
    const auto twaalfde = SignificatorBouwer::Bouw(posities[1], "Vrager", zon, true, Huizen(60.0), posities, false,
                                                   false, SignificatorRol::Vrager, 0);
    EXPECT_EQ(twaalfde.AccidenteelScore, 0);
    EXPECT_EQ(twaalfde.AccidenteelLabel, "Neutraal (acc.)");
    EXPECT_FALSE(twaalfde.IsInJoy);

    // Direct, fast and near the North Node; the South Node is taken opposite it:
    // Jupiter 2°/day against its mean 0.0832 (+2), direct (+4), 1° from the Node (+4).
    const std::vector<PuntPositie> knoop{Pos(P::Jupiter, 101.0, 2.0), Pos(P::Knoop, 100.0, -0.05)};
    EXPECT_EQ(SignificatorBouwer::AccidenteleScore(knoop[0], {}, knoop, false, false, false).Score, 10);
    const std::vector<PuntPositie> zuid{Pos(P::Jupiter, 281.0, 0.0832), Pos(P::Knoop, 100.0, -0.05)};
    EXPECT_EQ(SignificatorBouwer::AccidenteleScore(zuid[0], {}, zuid, false, false, false).Score, 0);
}

TEST(SignificatorBouwer, RecordEnSekte)
{
    // Saturn at 10° Capricorn by day, in his domicile, exactly opposite the Sun: neither
    // oriental nor occidental.
    const PuntPositie zon = Pos(P::Zon, 100.0);
    const auto s = SignificatorBouwer::Bouw(Pos(P::Saturnus, 280.0, 0.1), "Gevraagde (heerser 7e huis)", zon, true,
                                            Huizen(100.0), {}, false, false, SignificatorRol::Gevraagde, 7);
    EXPECT_EQ(s.Naam, "Saturnus");
    EXPECT_EQ(s.TekenNaam, "Steenbok");
    EXPECT_EQ(s.WaardigheidsLabel.substr(0, 9), "Domicilie");
    EXPECT_TRUE(s.Digniteit && s.Digniteit->IsEigenTeken);
    EXPECT_FALSE(s.IsOrientaal || s.IsOccidentaal);
    EXPECT_TRUE(s.IsInSect);
    EXPECT_EQ(s.RolSoort, SignificatorRol::Gevraagde);
    EXPECT_EQ(s.RolHuis, 7);

    struct Geval {
        P Planeet;
        bool Dag, Oriental, Occidental, InSekte;
    };
    for (const Geval g : {Geval{P::Mercurius, true, true, false, true}, Geval{P::Mercurius, true, false, true, false},
                          Geval{P::Mercurius, false, false, true, true}, Geval{P::Mercurius, false, false, false, true},
                          Geval{P::Jupiter, true, false, false, true}, Geval{P::Jupiter, false, false, false, false},
                          Geval{P::Mars, false, false, false, true}, Geval{P::Venus, true, false, false, false}}) {
        SCOPED_TRACE(NaamOfGetal(g.Planeet));
        EXPECT_EQ(SignificatorBouwer::IsInSekte(g.Planeet, g.Dag, g.Oriental, g.Occidental), g.InSekte);
    }
}

TEST(SignificatorBouwer, AlmutenVanEenGraad)
{
    // 15° Aries by day: the Sun is exalted (4), rules the fire triplicity by day (3) and
    // the second decan (1), 8 in all; Mars has his domicile (5), Mercury the term (2).
    const std::vector<PuntPositie> alle{Pos(P::Zon, 200.0), Pos(P::Mars, 200.0), Pos(P::Mercurius, 200.0)};
    const auto a = SignificatorBouwer::AlmutenVan(P::Mars, alle, true, 15.0);
    EXPECT_EQ(a.Almuten, P::Zon);
    EXPECT_EQ(a.Naam, "Zon");
    EXPECT_TRUE(a.VerschiltVanHeerser);
    // Without the Sun in the chart Mars is the almuten and equals the ruler.
    const std::vector<PuntPositie> zonderZon{Pos(P::Mars, 200.0), Pos(P::Mercurius, 200.0)};
    const auto b = SignificatorBouwer::AlmutenVan(P::Mars, zonderZon, true, 15.0);
    EXPECT_EQ(b.Almuten, P::Mars);
    EXPECT_FALSE(b.VerschiltVanHeerser);
    const std::vector<PuntPositie> geen{Pos(P::Uranus, 10.0)};
    const auto c = SignificatorBouwer::AlmutenVan(std::nullopt, geen, true, 15.0);
    EXPECT_EQ(c.Almuten, std::nullopt);
    EXPECT_EQ(c.Naam, "");
    EXPECT_FALSE(c.VerschiltVanHeerser);

    // Wherever the two best planets score alike, the earlier one in the order Sun to
    // Saturn is the almuten.
    std::vector<PuntPositie> zeven;
    for (const AstroPoint p : UurhoekHelpers::Traditioneel) zeven.push_back(Pos(p, 200.0));
    int gelijk = 0;
    for (int graad = 0; graad < 360; ++graad) {
        const double lengte = graad + 0.5;
        std::vector<std::pair<int, int>> scores; // (score, order)
        for (int i = 0; i < 7; ++i)
            scores.push_back(
                {EssentieleDigniteiten::BerekenScore(UurhoekHelpers::Traditioneel[static_cast<std::size_t>(i)], false,
                                                     false, false, false, false, lengte)
                     .Score,
                 i});
        std::stable_sort(scores.begin(), scores.end(), [](auto x, auto y) { return x.first > y.first; });
        if (scores[0].first != scores[1].first) continue;
        ++gelijk;
        SCOPED_TRACE(lengte);
        EXPECT_EQ(SignificatorBouwer::AlmutenVan(std::nullopt, zeven, false, lengte).Almuten,
                  UurhoekHelpers::Traditioneel[static_cast<std::size_t>(std::min(scores[0].second, scores[1].second))]);
    }
    EXPECT_GT(gelijk, 0);
}

} // namespace
} // namespace vdv::test
