// The planet distribution screen against a count made by hand: a real chart with its
// Placidus cusps, the angles in their own houses whatever the cusps say, a point that two
// switches add, points without a position, a chart without cusps, the sector labels in two
// languages and the education levels.
#include "desktop/planeten/PlaneetverdelingViewModel.h"

#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using A = AstroPoint;
using Punten = std::vector<AstroPoint>;

// 21 June 1990 10:00 UT in Amsterdam (52°22' N, 4°54' E), Placidus:
//   swetest -b21.6.1990 -ut10:00 -p0123456789 -fPlZ -house4.9,52.37,P -eswe -head
std::vector<PuntPositie> Posities()
{
    return {{A::Zon, 89.7793640},        {A::Maan, 70.5105307},        {A::Mercurius, 76.6176695},
            {A::Venus, 55.7510948},      {A::Mars, 15.2740364},        {A::Jupiter, 107.1805966},
            {A::Saturnus, 293.6683460},  {A::Uranus, 277.9313879},     {A::Neptunus, 283.5659145},
            {A::Pluto, 225.2891930},     {A::Chiron, 107.9},           {A::Ceres, 200.0},
            {A::Ascendant, 162.0617839}, {A::Descendant, 342.0617839}, {A::Midhemel, 66.1227627},
            {A::ImumCoeli, 246.1227627}};
}

std::vector<HuisCusp> Cusps()
{
    const double c[] = {162.0617839, 183.3634606, 211.1114882, 246.1227627, 283.9974499, 316.2964659,
                        342.0617839, 3.3634606,   31.1114882,  66.1227627,  103.9974499, 136.2964659};
    std::vector<HuisCusp> h;
    for (int i = 0; i < 12; ++i) h.push_back({i + 1, c[i]});
    return h;
}

std::unique_ptr<PlaneetverdelingViewModel> Scherm(std::vector<PuntPositie> posities, std::vector<HuisCusp> cusps,
                                                  GeordendeMap<AstroPoint, bool> zichtbaar = {})
{
    PlaneetverdelingViewModel::Argumenten a;
    a.Naam = "Vera";
    a.Posities = std::move(posities);
    a.Huizen = std::move(cusps);
    a.Zichtbaarheid = std::move(zichtbaar);
    return std::make_unique<PlaneetverdelingViewModel>(std::move(a));
}

Punten Van(const VerdelingsSector& s)
{
    return Punten(s.Punten.begin(), s.Punten.end());
}

TEST(PlaneetverdelingViewModelTest, EenEchteKaartVerdeeldZoalsMetDeHandGeteld)
{
    test::Taal taal{"nl"};
    const auto vm = Scherm(Posities(), Cusps());
    // By the cusps: the Sun (89.8°), the Moon and Mercury in house 10 (66.1°–104.0°), Jupiter
    // (107.2°) in 11, Venus (55.8°) in 9, Mars (15.3°) in 8, Saturn (293.7°) in 5, Uranus
    // (277.9°) and Neptune (283.57°, short of 283.997°) in 4, Pluto (225.3°) in 3.
    const auto& k = vm->KwadrantSectoren();
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(Van(k[0]), (Punten{A::Pluto}));
    EXPECT_EQ(Van(k[1]), (Punten{A::Saturnus, A::Uranus, A::Neptunus}));
    EXPECT_EQ(Van(k[2]), (Punten{A::Venus, A::Mars}));
    EXPECT_EQ(Van(k[3]), (Punten{A::Zon, A::Maan, A::Mercurius, A::Jupiter}));
    EXPECT_EQ((std::vector<std::string>{k[0].Label, k[1].Label, k[2].Label, k[3].Label}),
              (std::vector<std::string>{"I", "II", "III", "IV"}));
    const auto& ow = vm->LinksRechtsSectoren();
    ASSERT_EQ(ow.size(), 2u);
    EXPECT_EQ(ow[0].Label, "Oost");
    EXPECT_EQ(Van(ow[0]), (Punten{A::Zon, A::Maan, A::Mercurius, A::Jupiter, A::Pluto}));
    EXPECT_EQ(Van(ow[1]), (Punten{A::Venus, A::Mars, A::Saturnus, A::Uranus, A::Neptunus}));
    const auto& bo = vm->BovenOnderSectoren();
    ASSERT_EQ(bo.size(), 2u);
    EXPECT_EQ(bo[1].Label, "Onder");
    EXPECT_EQ(Van(bo[0]), (Punten{A::Zon, A::Maan, A::Mercurius, A::Venus, A::Mars, A::Jupiter}));
    EXPECT_EQ(Van(bo[1]), (Punten{A::Saturnus, A::Uranus, A::Neptunus, A::Pluto}));

    // Chiron (107.9°) joins Jupiter in house 11; the angles their own quadrants.
    int gewijzigd = 0;
    QObject::connect(vm.get(), &PlaneetverdelingViewModel::sectorenChanged, [&] { ++gewijzigd; });
    vm->SetIncChiron(true);
    EXPECT_EQ(gewijzigd, 1);
    EXPECT_EQ(Van(vm->KwadrantSectoren()[3]), (Punten{A::Zon, A::Maan, A::Mercurius, A::Jupiter, A::Chiron}));
    vm->SetIncChiron(true);
    EXPECT_EQ(gewijzigd, 1);
    vm->SetIncChiron(false);
    vm->SetIncHoeken(true);
    EXPECT_EQ(vm->KwadrantSectoren()[0].Punten.size(), 2u);
    EXPECT_EQ(vm->KwadrantSectoren()[0].Punten.at(1), A::Ascendant);
    EXPECT_EQ(vm->KwadrantSectoren()[1].Punten.at(3), A::ImumCoeli);
    EXPECT_EQ(vm->KwadrantSectoren()[2].Punten.at(2), A::Descendant);
    EXPECT_EQ(vm->KwadrantSectoren()[3].Punten.at(4), A::Midhemel);
}

TEST(PlaneetverdelingViewModelTest, DeHoekenTellenInHunEigenHuisWatDeCuspsOokZeggen)
{
    test::Taal taal{"nl"};
    // Cusps every 30° from 0°; the angles placed where the cusps would put them elsewhere:
    // the Ascendant at 100° (house 4), the Midheaven at 200° (house 7), the Descendant at
    // 10° (house 1), the Imum Coeli at 300° (house 11).
    std::vector<HuisCusp> cusps;
    for (int i = 0; i < 12; ++i) cusps.push_back({i + 1, 30.0 * i});
    const auto vm = Scherm(
        {{A::Zon, 5.0}, {A::Ascendant, 100.0}, {A::Midhemel, 200.0}, {A::Descendant, 10.0}, {A::ImumCoeli, 300.0}},
        cusps);
    vm->SetIncHoeken(true);
    const auto& k = vm->KwadrantSectoren();
    EXPECT_EQ(Van(k[0]), (Punten{A::Zon, A::Ascendant}));
    EXPECT_EQ(Van(k[1]), (Punten{A::ImumCoeli}));
    EXPECT_EQ(Van(k[2]), (Punten{A::Descendant}));
    EXPECT_EQ(Van(k[3]), (Punten{A::Midhemel}));
    // East: houses 10–12 and 1–3; above: houses 7–12.
    EXPECT_EQ(Van(vm->LinksRechtsSectoren()[0]), (Punten{A::Zon, A::Ascendant, A::Midhemel}));
    EXPECT_EQ(Van(vm->BovenOnderSectoren()[0]), (Punten{A::Descendant, A::Midhemel}));
}

TEST(PlaneetverdelingViewModelTest, ElkPuntEenKeerEnAlleenMetPositie)
{
    test::Taal taal{"nl"};
    // Ceres is visible and among the asteroids: counted once. Vesta is visible but has no
    // position; Pallas, Juno and Vesta are left out.
    GeordendeMap<AstroPoint, bool> zichtbaar;
    zichtbaar.Zet(A::Ceres, true);
    zichtbaar.Zet(A::Vesta, true);
    zichtbaar.Zet(A::Chiron, false);
    const auto vm = Scherm(Posities(), Cusps(), zichtbaar);
    vm->SetIncAsteroiden(true);
    vm->SetIncAlleZichtbaar(true);
    int totaal = 0;
    for (const auto& s : vm->KwadrantSectoren()) totaal += static_cast<int>(s.Punten.size());
    EXPECT_EQ(totaal, 11);
    // Ceres at 200° is in house 2 (183.4°–211.1°).
    EXPECT_EQ(Van(vm->KwadrantSectoren()[0]), (Punten{A::Pluto, A::Ceres}));
    ASSERT_TRUE(vm->Resultaat());
    EXPECT_EQ(vm->Resultaat()->Punten.size(), 11u);
}

TEST(PlaneetverdelingViewModelTest, ZonderCuspsOfPositiesBlijvenDeCirkelsLeeg)
{
    test::Taal taal{"nl"};
    const auto zonderCusps = Scherm(Posities(), {});
    EXPECT_FALSE(zonderCusps->Resultaat());
    EXPECT_TRUE(zonderCusps->KwadrantSectoren().empty());
    EXPECT_TRUE(zonderCusps->BovenOnderSectoren().empty());
    zonderCusps->SetIncHoeken(true);
    EXPECT_TRUE(zonderCusps->LinksRechtsSectoren().empty());
    EXPECT_TRUE(Scherm({}, Cusps())->KwadrantSectoren().empty());
}

TEST(PlaneetverdelingViewModelTest, DeTaalWisselVertaaltDeSectorenEnDeUitleg)
{
    test::Taal taal{"nl"};
    const auto vm = Scherm(Posities(), Cusps());
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Planeetverdeling — Vera");
    EXPECT_EQ(vm->Educatie()->AstroloogItems()->count(), 6);
    EXPECT_EQ(vm->Educatie()->BeginnerItems()->count(), 4);
    EXPECT_FALSE(vm->Educatie()->ToonBeginner());
    EXPECT_TRUE(vm->Educatie()->ToonAstroloog());
    for (const char* code : {"en", "de", "fr"}) {
        SCOPED_TRACE(code);
        LocalizationService::Instance().SetLanguage(code);
        EXPECT_EQ(vm->Educatie()->AstroloogItems()->count(), 6);
        EXPECT_EQ(vm->Educatie()->BeginnerItems()->count(), 4);
    }
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(vm->LinksRechtsSectoren()[0].Label, "East");
    EXPECT_EQ(vm->BovenOnderSectoren()[0].Label, "Above");
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Planet Distribution — Vera");
}

} // namespace
} // namespace vdv
