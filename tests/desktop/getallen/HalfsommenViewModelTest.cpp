// The half-sums screen: midpoints on the shorter arc, their occupation by conjunction or a
// hard angle within 1.5°, the points that take no part, the three columns, the filters and
// sort orders, the copy text and a language switch; the expected values worked by hand.
#include "desktop/getallen/HalfsommenViewModel.h"

#include "desktop/kit/ObjectLijst.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"

#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

using A = AstroPoint;

class HalfsommenViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<HalfsommenViewModel> Scherm(std::vector<PuntPositie> posities, std::set<AstroPoint> actief = {})
    {
        HalfsommenViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = posities;
        if (actief.empty())
            for (const PuntPositie& p : posities) actief.insert(p.Punt);
        a.ActievePunten = actief;
        a.Klembord = &klembord_;
        return std::make_unique<HalfsommenViewModel>(std::move(a));
    }
    // A row as "SymboolA/SymboolB position occupants".
    static std::string Toon(const HalfsomRij& r)
    {
        return (r.NaamA + QLatin1Char('/') + r.NaamB + QLatin1Char(' ') + r.PositieTekst +
                (r.HeeftBezetting() ? QLatin1Char(' ') + r.BezettingLabel : QString()))
            .toStdString();
    }
    static std::vector<std::string> Getoond(const HalfsommenViewModel& vm)
    {
        std::vector<std::string> uit;
        for (const HalfsomRij& r : vm.Getoond()) uit.push_back(Toon(r));
        return uit;
    }

    test::Taal taal_{"nl"};
    testhulp::NepKlembord klembord_;
};

TEST_F(HalfsommenViewModelTest, MiddelpuntOpDeKortsteBoogEnZijnBezetting)
{
    // The Sun at 350° and the Moon at 20°: the shorter arc is 30° across 0° Aries, so the
    // midpoint is 5° Aries, not 185°. Mars at 6.5° is 1.5° from it: a conjunction, the
    // midpoint is real. Saturn at 95.5° is 90.5° from it: a square within the orb. Jupiter at
    // 6.6° + 180° = 186.6° would be an opposition at 1.6°: outside.
    const auto vm =
        Scherm({{A::Zon, 350.0}, {A::Maan, 20.0}, {A::Mars, 6.5}, {A::Saturnus, 95.5}, {A::Jupiter, 186.6}});
    const auto& alle = vm->AlleRijen();
    ASSERT_EQ(alle.size(), 10u);
    const HalfsomRij& zonMaan = alle[0];
    EXPECT_EQ(Toon(zonMaan), "Zon/Maan 05°00'00\" ♈ = ♂ /90° ♄");
    EXPECT_TRUE(zonMaan.IsEcht);
    EXPECT_EQ(zonMaan.Weergave().toStdString(), "☉ / ☽");
    EXPECT_EQ(zonMaan.LengteTekst.toStdString(), "05°00'00\"");
    EXPECT_EQ(zonMaan.TekenSymbool.toStdString(), "♈");
    // Mars 6.5° and Saturn 95.5°: midpoint 51° = 21° Taurus; the Sun (350°) is 61° away,
    // the Moon (20°) 31°, Jupiter (186.6°) 135.6°: a sesquiquadrate within 0.6°.
    const auto marsSaturnus = std::find_if(
        alle.begin(), alle.end(), [](const HalfsomRij& r) { return r.PuntA == A::Mars && r.PuntB == A::Saturnus; });
    ASSERT_NE(marsSaturnus, alle.end());
    EXPECT_EQ(Toon(*marsSaturnus), "Mars/Saturnus 21°00'00\" ♉ /135° ♃");
    EXPECT_FALSE(marsSaturnus->IsEcht);
}

TEST_F(HalfsommenViewModelTest, WatOntbreektOfUitStaatDoetNergensAanMee)
{
    // Mars is switched off and the lot has no value: neither forms a pair nor occupies one;
    // Mars at 5° Aries would otherwise sit on the Sun/Moon midpoint.
    const auto vm = Scherm({{A::Zon, 350.0},
                            {A::Maan, 20.0},
                            {A::Mars, 5.0},
                            {A::ParsFortunae, std::numeric_limits<double>::quiet_NaN()},
                            {A::Vesta, 5.0}}, // not one of the midpoint points
                           {A::Zon, A::Maan, A::ParsFortunae, A::Vesta});
    ASSERT_EQ(vm->AlleRijen().size(), 1u);
    EXPECT_EQ(Toon(vm->AlleRijen()[0]), "Zon/Maan 05°00'00\" ♈");
}

TEST_F(HalfsommenViewModelTest, DrieKolommenDieNaElkaarGelezenWorden)
{
    // n points give n(n-1)/2 midpoints; the columns hold d = (rows + 2) / 3, d, and the rest.
    struct Geval {
        int punten;
        int k1, k2, k3;
    };
    const Geval gevallen[] = {{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 1, 1, 1}, {4, 2, 2, 2}, {5, 4, 4, 2}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.punten);
        std::vector<PuntPositie> posities;
        for (int p = 0; p < g.punten; ++p) posities.push_back({static_cast<A>(p), 37.0 * p});
        const auto vm = Scherm(posities);
        EXPECT_EQ(vm->Kolom1()->count(), g.k1);
        EXPECT_EQ(vm->Kolom2()->count(), g.k2);
        EXPECT_EQ(vm->Kolom3()->count(), g.k3);
        // The list view's lines: line i holds row i of each column that reaches so far.
        const auto regels = vm->Regels()->Als<HalfsomRegel>();
        ASSERT_EQ(static_cast<int>(regels.size()), g.k1);
        const auto k1 = vm->Kolom1()->Als<HalfsomRij>();
        const auto k2 = vm->Kolom2()->Als<HalfsomRij>();
        const auto k3 = vm->Kolom3()->Als<HalfsomRij>();
        for (int i = 0; i < g.k1; ++i) {
            const auto u = static_cast<std::size_t>(i);
            EXPECT_EQ(Toon(regels[u].Eerste), Toon(k1[u]));
            EXPECT_EQ(regels[u].HeeftTweede, i < g.k2);
            EXPECT_EQ(regels[u].HeeftDerde, i < g.k3);
            if (i < g.k2) {
                EXPECT_EQ(Toon(regels[u].Tweede), Toon(k2[u]));
            }
            if (i < g.k3) {
                EXPECT_EQ(Toon(regels[u].Derde), Toon(k3[u]));
            }
        }
    }
}

TEST_F(HalfsommenViewModelTest, FiltersEnSorteringen)
{
    // Midpoints: Sun/Moon 5° (Mars on it: real), Sun/Mars 358° (the Moon 22° off: none),
    // Moon/Mars 13° (none): by points Sun/Moon, Sun/Mars, Moon/Mars.
    const auto vm = Scherm({{A::Zon, 350.0}, {A::Maan, 20.0}, {A::Mars, 6.0}});
    EXPECT_EQ(Getoond(*vm), (std::vector<std::string>{"Zon/Maan 05°00'00\" ♈ = ♂", "Zon/Mars 28°00'00\" ♓",
                                                      "Maan/Mars 13°00'00\" ♈"}));
    vm->SetSorteringIsGraden(true);
    EXPECT_EQ(Getoond(*vm), (std::vector<std::string>{"Zon/Maan 05°00'00\" ♈ = ♂", "Maan/Mars 13°00'00\" ♈",
                                                      "Zon/Mars 28°00'00\" ♓"}));
    EXPECT_TRUE(vm->SorteringIsGraden());
    EXPECT_FALSE(vm->SorteringIsPlaneten());
    vm->SetSorteringIsPlaneten(false); // the button that loses the choice: nothing
    EXPECT_TRUE(vm->SorteringIsGraden());
    vm->SetSorteringIsBezetting(true);
    EXPECT_EQ(Getoond(*vm).front(), "Zon/Maan 05°00'00\" ♈ = ♂");
    vm->SetAlleenEchte(true);
    EXPECT_EQ(Getoond(*vm), (std::vector<std::string>{"Zon/Maan 05°00'00\" ♈ = ♂"}));
    vm->SetAlleenEchte(false);
    vm->SetAlleenBezet(true);
    EXPECT_EQ(Getoond(*vm).size(), 1u);
}

TEST_F(HalfsommenViewModelTest, KopierenOpGraadEnDeTaal)
{
    const auto vm = Scherm({{A::Zon, 350.0}, {A::Maan, 20.0}, {A::Mars, 6.0}});
    vm->KopieerCommand()->execute();
    ASSERT_TRUE(klembord_.Inhoud);
    EXPECT_EQ(klembord_.Inhoud->toStdString(), "☉ / ☽  05°00'00\" ♈\n☽ / ♂  13°00'00\" ♈\n☉ / ♂  28°00'00\" ♓");
    EXPECT_EQ(vm->StatusTekst().toStdString(), "Gekopieerd");

    LocalizationService::Instance().SetLanguage("fr");
    EXPECT_EQ(vm->AlleRijen()[0].NaamA.toStdString(), "Soleil");
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Mi-points \u2014 Vera");
    EXPECT_EQ(vm->EducatieLijst()->count(), 4);

    const auto leeg = Scherm({{A::Zon, 350.0}});
    leeg->KopieerCommand()->execute();
    EXPECT_EQ(klembord_.Inhoud->toStdString(), "");
}

} // namespace
} // namespace vdv
