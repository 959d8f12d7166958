// The harmonics screen: harmonic longitudes ((longitude × H) mod 360), the aspects between
// them with their orbs, the points left out, the mark on the wheel, the copy text and status,
// the title; the expected values worked by hand.
#include "desktop/getallen/HarmonicsViewModel.h"

#include "core/rendering/ChartRenderData.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"

#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

using A = AstroPoint;

class HarmonicsViewModelTest : public ::testing::Test {
protected:
    // An empty actief stands for "all given points", so a screen with nothing switched on cannot
    // be asked for through this helper.
    std::unique_ptr<HarmonicsViewModel> Scherm(std::vector<PuntPositie> posities, std::set<AstroPoint> actief = {},
                                               bool wareKnoop = false)
    {
        HarmonicsViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = posities;
        if (actief.empty())
            for (const PuntPositie& p : posities) actief.insert(p.Punt);
        a.ActievePunten = actief;
        a.GebruikWareNode = wareKnoop;
        // Each screen gets its own wheel data, so a mark set in one cannot show up in another.
        auto wiel = std::make_shared<ChartRenderData>();
        wiel->Posities = posities;
        a.WielData = wiel;
        // A plain pointer to a member of the fixture. The screens are locals or temporaries of the
        // test bodies, so they are gone before the clipboard is.
        a.Klembord = &klembord_;
        return std::make_unique<HarmonicsViewModel>(std::move(a));
    }
    static std::vector<HarmonicsRij> Posities(const HarmonicsViewModel& vm)
    {
        return vm.PositieLijst()->Als<HarmonicsRij>();
    }
    // Flattens each aspect row to one string, so that a single comparison covers the points, the
    // aspect, the orb, the number of rows and their order. The orb has a decimal comma because the
    // language is Dutch.
    static std::vector<std::string> Aspecten(const HarmonicsViewModel& vm)
    {
        std::vector<std::string> uit;
        for (const HarmonicsAspectRij& r : vm.AspectLijst()->Als<HarmonicsAspectRij>())
            uit.push_back((r.PuntA + QStringLiteral(" | ") + r.PuntB + QStringLiteral(" | ") + r.Aspect +
                           QStringLiteral(" | ") + r.Orb)
                              .toStdString());
        return uit;
    }

    // The language is held by a shared service and some tests switch it to French; a new fixture
    // for each test sets it to Dutch again.
    test::Taal taal_{"nl"};
    testhulp::NepKlembord klembord_;
};

TEST_F(HarmonicsViewModelTest, DeHarmonischeLengteIsLengteMaalFactorModulo360)
{
    struct Geval {
        double lengte;
        int factor;
        std::string radix, harmonisch;
    };
    const Geval gevallen[] = {
        // 95° × 4 = 380° -> 20° Aries.
        {95.0, 4, "05°00'00\" ♋", "20°00'00\" ♈"},
        // 30° × 12 = 360° -> 0° Aries.
        {30.0, 12, "00°00'00\" ♉", "00°00'00\" ♈"},
        // 123.5° × 7 = 864.5° - 720° = 144.5° -> 24°30' Leo.
        {123.5, 7, "03°30'00\" ♌", "24°30'00\" ♌"},
        // 359° × 16 = 5744° - 15 × 360° = 344° -> 14° Pisces.
        {359.0, 16, "29°00'00\" ♓", "14°00'00\" ♓"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.factor);
        const auto vm = Scherm({{A::Zon, g.lengte}});
        // In the first case 4 is already the factor of a new screen, so there the rows must be
        // right without any real change.
        vm->SetHarmonieFactor(g.factor);
        const HarmonicsRij r = Posities(*vm).at(0);
        EXPECT_EQ(r.RadixLengte.toStdString(), g.radix);
        EXPECT_EQ(r.HarmonicsLengte.toStdString(), g.harmonisch);
    }
    // 11 is not offered: the factor stays.
    const auto vm = Scherm({{A::Zon, 95.0}});
    vm->SetHarmonieFactor(11);
    // Shows the starting factor as well, as this screen was never given a valid one.
    EXPECT_EQ(vm->HarmonieFactor(), 4);
}

TEST_F(HarmonicsViewModelTest, AspectenTussenDeHarmonischePositiesMetHunOrbs)
{
    // Natal 90° apart: 0° in H4, a conjunction with orb 0.0.
    EXPECT_EQ(Aspecten(*Scherm({{A::Zon, 10.0}, {A::Maan, 100.0}})),
              (std::vector<std::string>{"☉ Zon | ☽ Maan | ☌ Conjunctie | 0,0°"}));
    // In H2: natal 4° apart is 8° (conjunction at its orb), 4.05° is 8.1° (none), 27° is 54°
    // (a sextile 6.0° off), 26.95° is 53.9° (none).
    struct Geval {
        double afstand;
        std::vector<std::string> aspecten;
    };
    // The pairs 4 and 4.05, and 27 and 26.95, sit on either side of an orb limit and show that the
    // limit itself still counts: 8° for the conjunction, 6° for the sextile.
    const Geval gevallen[] = {
        {4.0, {"☉ Zon | ☽ Maan | ☌ Conjunctie | 8,0°"}},
        {4.05, {}},
        {27.0, {"☉ Zon | ☽ Maan | ✶ Sextiel | 6,0°"}},
        {26.95, {}},
        // 45° natal is 90° in H2: a square with orb 0.
        {45.0, {"☉ Zon | ☽ Maan | □ Vierkant | 0,0°"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.afstand);
        // With the Sun at 10° the doubled longitudes stay below 360°, so nothing wraps. At 4° they
        // are 20° and 28°, at 27° they are 20° and 74°. These are whole numbers, so the limit
        // cases do not hinge on rounding.
        const auto vm = Scherm({{A::Zon, 10.0}, {A::Maan, 10.0 + g.afstand}});
        vm->SetHarmonieFactor(2);
        EXPECT_EQ(Aspecten(*vm), g.aspecten);
    }
}

TEST_F(HarmonicsViewModelTest, KnoopvariantUitgeschakeldePuntenEnPuntenZonderWaardeVallenWeg)
{
    // Deliberately not in point order, so that the expected lists below also prove the sorting.
    const std::vector<PuntPositie> posities = {{A::NoordknoopWaar, 40.0},
                                               {A::Zon, 10.0},
                                               {A::Knoop, 41.0},
                                               {A::Mars, 100.0},
                                               {A::ParsFortunae, std::numeric_limits<double>::quiet_NaN()}};
    const auto punten = [](const HarmonicsViewModel& vm) {
        std::vector<AstroPoint> uit;
        for (const HarmonicsRij& r : Posities(vm)) uit.push_back(r.Punt);
        return uit;
    };
    // Mars switched off; the mean node kept when the true one is not used; by point value.
    const std::set<AstroPoint> actief = {A::NoordknoopWaar, A::Zon, A::Knoop, A::ParsFortunae};
    // The lot is switched on in both calls, yet drops out because its longitude is NaN. Both nodes
    // are switched on too, and the flag alone decides which one remains.
    EXPECT_EQ(punten(*Scherm(posities, actief, false)), (std::vector<AstroPoint>{A::Zon, A::Knoop}));
    EXPECT_EQ(punten(*Scherm(posities, actief, true)), (std::vector<AstroPoint>{A::Zon, A::NoordknoopWaar}));
    // Mars would be found if it took part: 100° × 4 = 400° = 40°, exactly on the Sun's 10° × 4 =
    // 40°.
    for (const std::string& a : Aspecten(*Scherm(posities, actief))) EXPECT_EQ(a.find("Mars"), std::string::npos);
}

TEST_F(HarmonicsViewModelTest, SelectieMarkeertHetWielEnDeTitelVolgtDeFactor)
{
    const auto vm = Scherm({{A::Zon, 10.0}, {A::Maan, 100.0}});
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Harmonischen H4 \u2014 Vera");
    EXPECT_EQ(vm->StatusTekst().toStdString(), "H4");
    // An index into the position rows, which follow point order: 0 is the Sun, 1 the Moon.
    vm->SetGeselecteerdePositie(1);
    ASSERT_TRUE(vm->WielData()->Markering);
    EXPECT_EQ(vm->WielData()->Markering->Vector(), (std::vector<AstroPoint>{A::Maan}));
    vm->SetGeselecteerdAspect(0);
    // Choosing an aspect drops the chosen position, so the wheel carries the mark of one selection
    // at a time, here both ends of the aspect.
    EXPECT_EQ(vm->GeselecteerdePositie(), -1);
    EXPECT_EQ(vm->WielData()->Markering->Vector(), (std::vector<AstroPoint>{A::Zon, A::Maan}));
    vm->SetGeselecteerdAspect(-1);
    // Index -1 means no selection and removes the mark altogether, rather than leaving an empty
    // one.
    EXPECT_FALSE(vm->WielData()->Markering);

    vm->SetHarmonieFactor(5);
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Harmonischen H5 \u2014 Vera");
    EXPECT_EQ(vm->StatusTekst().toStdString(), "H5");
    // Switched while the screen is open: title and point names must follow without a new screen,
    // and the factor stays 5.
    LocalizationService::Instance().SetLanguage("fr");
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Harmoniques H5 \u2014 Vera");
    EXPECT_EQ(Posities(*vm)[0].PuntNaam.toStdString(), "Soleil");
    EXPECT_EQ(vm->EducatieLijst()->count(), 4);
}

TEST_F(HarmonicsViewModelTest, KopierenEnDeMelding)
{
    const auto vm = Scherm({{A::Zon, 95.0}, {A::Maan, 100.0}});
    vm->KopieerCommand()->execute();
    ASSERT_TRUE(klembord_.Inhoud);
    // The name in 22 characters, the natal longitude in 20, each followed by a space.
    const auto veld = [](std::string tekst, int tekens, int breedte) {
        // The character count is passed by hand because std::string counts bytes: "05°00'00" ♋"
        // has 11 characters but 14 bytes in UTF-8. It is padded with 20 − 11 + 1 = 10 spaces,
        // "Zon" with 20.
        return tekst + std::string(breedte - tekens + 1, ' ');
    };
    // 95° × 4 = 20° Aries; 100° × 4 = 400° = 10° Taurus.
    EXPECT_EQ(klembord_.Inhoud->toStdString(), veld("Zon", 3, 22) + veld("05°00'00\" ♋", 11, 20) +
                                                   "→ H4: 20°00'00\" ♈\n" + veld("Maan", 4, 22) +
                                                   veld("10°00'00\" ♋", 11, 20) + "→ H4: 10°00'00\" ♉");
    EXPECT_EQ(vm->StatusTekst().toStdString(), "Gekopieerd");
    // A factor change while the message shows leaves it.
    vm->SetHarmonieFactor(3);
    // Without the message the status would follow the factor and read "H3", as the previous test
    // shows for H5.
    EXPECT_EQ(vm->StatusTekst().toStdString(), "Gekopieerd");
}

} // namespace
} // namespace vdv
