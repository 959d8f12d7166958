// The decans screen: decans and their rulers against the three tables worked by hand (the
// Chaldean faces run Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter from 0° Aries on; the
// triplicity decans take the rulers of the sign and of the next two signs of its element,
// classical or modern), the default points and all visible ones, the mark on the wheel, the
// copy text and a language switch.
#include "desktop/getallen/DecanatenViewModel.h"

#include "core/rendering/ChartRenderData.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using A = AstroPoint;

class DecanatenViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<DecanatenViewModel> Scherm(std::vector<PuntPositie> posities, bool metWiel = true,
                                               ChartDisplaySettingsPtr weergave = nullptr)
    {
        DecanatenViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = posities;
        if (metWiel) {
            auto wiel = std::make_shared<ChartRenderData>();
            wiel->Posities = posities;
            wiel->PatroonBogen = Lijst<PatroonBoog>(std::vector<PatroonBoog>{{300.0, 310.0, PatroonBoogStijl::Leegte}});
            a.WielData = wiel;
        }
        a.DisplaySettings = std::move(weergave);
        a.Klembord = &klembord_;
        return std::make_unique<DecanatenViewModel>(std::move(a));
    }
    static std::vector<DecanaatRij> Rijen(const DecanatenViewModel& vm) { return vm.RijLijst()->Als<DecanaatRij>(); }

    test::Taal taal_{"nl"};
    testhulp::NepKlembord klembord_;
};

TEST_F(DecanatenViewModelTest, DecanaatEnHeerserVolgensDeDrieSystemen)
{
    struct Geval {
        double lengte;
        const char* positie;
        const char* teken;
        const char* decanaat;
        const char* klassiek;
        const char* indisch;
        const char* modern;
    };
    const Geval gevallen[] = {
        // 15° Aries: second decan; Chaldean the Sun, triplicity the Sun of Leo.
        {15.0, "15°00'00\"", "♈", "2", "Zon", "Zon", "Zon"},
        // 25° Aries: Chaldean Venus (Mars, Sun, Venus), triplicity Jupiter of Sagittarius.
        {25.0, "25°00'00\"", "♈", "3", "Venus", "Jupiter", "Jupiter"},
        // 15° Taurus: Chaldean the Moon (Mercury, Moon, Saturn), triplicity Mercury of Virgo.
        {45.0, "15°00'00\"", "♉", "2", "Maan", "Mercurius", "Mercurius"},
        // 5° Scorpio: Chaldean Mars; triplicity Mars classical, Pluto modern.
        {215.0, "05°00'00\"", "♏", "1", "Mars", "Mars", "Pluto"},
        // 25° Cancer: Chaldean the Moon (Venus, Mercury, Moon); triplicity Neptune of Pisces
        // modern, Jupiter classical.
        {115.0, "25°00'00\"", "♋", "3", "Maan", "Jupiter", "Neptunus"},
        // 10°00'00" exactly starts the second decan; 9°59'24" (9.99°) is still the first.
        {40.0, "10°00'00\"", "♉", "2", "Maan", "Mercurius", "Mercurius"},
        {39.99, "09°59'24\"", "♉", "1", "Mercurius", "Venus", "Venus"},
        // 29°59'59.6" Virgo rounds to 0°00'00" Libra: Libra's first decan (Chaldean the Moon,
        // triplicity Venus), not Virgo's third.
        {179.0 + 59.0 / 60 + 59.6 / 3600, "00°00'00\"", "♎", "1", "Maan", "Venus", "Venus"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.lengte);
        const auto vm = Scherm({{A::Zon, g.lengte}});
        const auto toon = [&] {
            const DecanaatRij r = Rijen(*vm).at(0);
            return std::vector<std::string>{r.Positie.toStdString(), r.Teken.toStdString(), r.Decanaat.toStdString(),
                                            r.Heerser.toStdString()};
        };
        EXPECT_TRUE(vm->IsModern());
        EXPECT_EQ(toon(), (std::vector<std::string>{g.positie, g.teken, g.decanaat, g.modern}));
        vm->SetIsKlassiek(true);
        EXPECT_EQ(toon()[3], g.klassiek);
        vm->SetIsIndisch(true);
        EXPECT_EQ(toon()[3], g.indisch);
        // The radio button that loses the choice writes false: nothing changes.
        vm->SetIsKlassiek(false);
        EXPECT_TRUE(vm->IsIndisch());
    }
}

TEST_F(DecanatenViewModelTest, DeTwaalfHoofdpuntenOfAlleZichtbarePuntenOpLengte)
{
    std::vector<PuntPositie> posities;
    for (int p = 9; p >= 0; --p) posities.push_back({static_cast<A>(p), 30.0 * p + 1.0});
    posities.push_back({A::Midhemel, 275.0});
    posities.push_back({A::Chiron, 5.0});
    posities.push_back({A::Ascendant, 2.0});
    posities.push_back({A::Knoop, 3.0});
    const auto namen = [](const DecanatenViewModel& vm) {
        std::vector<std::string> uit;
        for (const DecanaatRij& r : vm.RijLijst()->Als<DecanaatRij>()) uit.push_back(r.Planeet.toStdString());
        return uit;
    };
    const auto vm = Scherm(posities);
    EXPECT_EQ(namen(*vm), (std::vector<std::string>{"Zon", "Maan", "Mercurius", "Venus", "Mars", "Jupiter", "Saturnus",
                                                    "Uranus", "Neptunus", "Pluto", "Ascendant", "Midhemel"}));
    // Without Pluto: eleven rows.
    std::vector<PuntPositie> zonderPluto;
    for (const PuntPositie& p : posities)
        if (p.Punt != A::Pluto) zonderPluto.push_back(p);
    EXPECT_EQ(Rijen(*Scherm(zonderPluto)).size(), 11u);

    // All visible points by longitude: Chiron off, the node without an entry shown.
    auto weergave = std::make_shared<ChartDisplaySettings>();
    weergave->PlanetVisible = {};
    weergave->PlanetVisible.Zet(A::Chiron, false);
    const auto alle = Scherm(posities, true, weergave);
    alle->SetToonAlleZichtbarePunten(true);
    const auto n = namen(*alle);
    ASSERT_EQ(n.size(), 13u);
    EXPECT_EQ(std::vector<std::string>(n.begin(), n.begin() + 4),
              (std::vector<std::string>{"Zon", "Ascendant", "Noordknoop", "Maan"}));
    EXPECT_EQ(std::count(n.begin(), n.end(), "Chiron"), 0);
}

TEST_F(DecanatenViewModelTest, DeGekozenRijMarkeertHaarDecanaatOpHetWiel)
{
    const auto vm = Scherm({{A::Zon, 123.4}, {A::Maan, 12.0}});
    ASSERT_TRUE(vm->WielData()->PatroonBogen);
    EXPECT_EQ(vm->WielData()->PatroonBogen->size(), 1u);
    vm->SetGeselecteerdeIndex(0);
    auto bogen = vm->WielData()->PatroonBogen.value();
    ASSERT_EQ(bogen.size(), 2u);
    EXPECT_EQ(bogen[0].LonVan, 300.0); // the chart screen's own arc stays
    EXPECT_EQ(bogen[1].LonVan, 120.0);
    EXPECT_EQ(bogen[1].LonTot, 130.0);
    vm->SetGeselecteerdeIndex(1);
    bogen = vm->WielData()->PatroonBogen.value();
    ASSERT_EQ(bogen.size(), 2u);
    EXPECT_EQ(bogen[1].LonVan, 10.0);
    vm->SetGeselecteerdeIndex(-1);
    EXPECT_FALSE(vm->WielData()->PatroonBogen);

    // A new system makes the rows anew and clears the selection.
    vm->SetGeselecteerdeIndex(0);
    vm->SetIsKlassiek(true);
    EXPECT_EQ(vm->GeselecteerdeIndex(), -1);
    EXPECT_FALSE(vm->WielData()->PatroonBogen);

    const auto zonder = Scherm({{A::Zon, 123.4}}, false);
    zonder->SetGeselecteerdeIndex(0);
    EXPECT_EQ(zonder->WielData(), nullptr);
}

TEST_F(DecanatenViewModelTest, KopierenEnDeTaal)
{
    const auto vm = Scherm({{A::Zon, 123.4}, {A::Ascendant, 215.0}});
    vm->KopieerCommand()->execute();
    ASSERT_TRUE(klembord_.Inhoud);
    // 123.4° = 3°24' Leo, Leo's first decan: the Sun under the modern triplicity. Fields of
    // 20, 15 and 15 characters, each followed by one space.
    const auto veld = [](std::string tekst, int tekens, int breedte) {
        return tekst + std::string(breedte - tekens + 1, ' ');
    };
    const std::string verwacht = veld("Zon", 3, 20) + veld("03°24'00\"", 9, 15) + veld("♌", 1, 15) + "1 — Zon\n" +
                                 veld("Ascendant", 9, 20) + veld("05°00'00\"", 9, 15) + veld("♏", 1, 15) + "1 — Pluto";
    EXPECT_EQ(klembord_.Inhoud->toStdString(), verwacht);
    EXPECT_EQ(vm->StatusTekst().toStdString(), "Gekopieerd");

    LocalizationService::Instance().SetLanguage("de");
    EXPECT_EQ(Rijen(*vm)[0].Planeet.toStdString(), "Sonne");
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Dekanate \u2014 Vera");
    EXPECT_EQ(vm->EducatieLijst()->count(), 5);
    EXPECT_TRUE(vm->StatusTekst().isEmpty());
}

} // namespace
} // namespace vdv
