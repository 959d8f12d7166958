// The main window's aspect-list command: the active chart's aspects as the wheel shows them
// (enabled aspect types, both points visible), beside the chart's wheel, and back to the chart.
#include "desktop/analyse/TekstlijstViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/support/QtAfdruk.h"
#include "localization/astro/AstroTeksten.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using A = AstroPoint;
using T = AspectType;

// Checks which aspects reach the list, first through the main window and then by calling the
// filter directly. The window test changes the settings, opens a chart, runs the command and goes
// back; after the command and after going back, Draai() has to run before the new screen can be
// checked. Asp builds the input with the type's numeric value as its fourth member, and Paren
// turns the text rows back into point pairs that can be compared with that input.
Aspect Asp(T type, A a, A b, double orb)
{
    return Aspect{type, a, b, static_cast<double>(static_cast<int>(type)), orb, false};
}

std::vector<std::pair<A, A>> Paren(const TekstlijstViewModel& vm, const std::vector<Aspect>& bron)
{
    // The rows carry texts; map them back through the names of the source aspects.
    std::vector<std::pair<A, A>> uit;
    // The rows form the outer loop, so the pairs come out in list order and the result tests the
    // sorting as well as the filter. A row that matches no source aspect adds nothing and shows up
    // as a missing pair.
    for (const auto& r : vm.AspectRijen())
        for (const Aspect& a : bron)
            if (QString::fromStdString(AstroTeksten::PuntNaam(a.PuntA)) == r.NaamA &&
                QString::fromStdString(AstroTeksten::PuntNaam(a.PuntB)) == r.NaamB &&
                QString::fromStdString(AstroTeksten::AspectNaam(a.Type)) == r.AspectNaam)
                uit.emplace_back(a.PuntA, a.PuntB);
    return uit;
}

TEST(AspectenlijstOpenenTest, DeAspectenZoalsHetWielZeToontEnTerugNaarDeKaart)
{
    testhulp::HoofdvensterOmgeving o;
    // Two of these switches each aim at one aspect below: oppositions off removes Sun–Mars, Pluto
    // hidden removes Moon–Pluto.
    o.Kaarten.Instellingen->WerkBij([](AppSettings& s) {
        for (AspectInstelling& a : *s.MajeureAspecten)
            if (a.Type == T::Oppositie) a.GebruikAspect = false;
        for (PlaneetInstelling& p : *s.Planeten)
            if (p.Punt == A::Pluto) p.TonenInTekening = false;
        s.Objecten = std::vector<PlaneetInstelling>{};
    });
    const std::vector<Aspect> aspecten = {
        Asp(T::Trigon, A::Zon, A::Maan, 1.0),       // kept
        Asp(T::Oppositie, A::Zon, A::Mars, 2.0),    // type switched off
        Asp(T::Kwadrant, A::Maan, A::Pluto, 3.0),   // Pluto not drawn
        Asp(T::Sextiel, A::LotLiefde, A::Zon, 4.0), // the lot is not in the map: shown
        Asp(T::Kwadrant, A::Zon, A::Venus, 0.5),    // kept
    };
    o.Aspecten->aspecten = aspecten;

    auto kaart = o.Kaarten.Kaart("Anna");
    EXPECT_FALSE(o.Vm->Commando("toonAspectenlijstCommand")->canExecute()) << "no chart yet";
    ASSERT_EQ(o.Open(kaart), true);
    ASSERT_TRUE(o.Vm->Commando("toonAspectenlijstCommand")->canExecute());
    const auto chart = o.ChartScherm();
    ASSERT_TRUE(chart);
    // Guards the premise of the lot case: a point without an entry in PlanetVisible must count as
    // visible.
    ASSERT_FALSE(chart->DisplaySettings()->PlanetVisible.Bevat(A::LotLiefde));
    ASSERT_TRUE(o.Cache->ActieveAspecten());
    // All five aspects are in the cache, so the two absent from the list were dropped on the way
    // from cache to list.
    ASSERT_EQ(o.Cache->ActieveAspecten()->size(), aspecten.size());

    o.Vm->Commando("toonAspectenlijstCommand")->execute();
    EXPECT_TRUE(o.Vm->isBezig()) << "busy while the list is made";
    o.Draai();

    auto scherm = std::dynamic_pointer_cast<TekstlijstViewModel>(o.Navigatie->CurrentView());
    ASSERT_TRUE(scherm);
    EXPECT_FALSE(o.Vm->isBezig());
    EXPECT_EQ(o.Navigatie->Title(), QStringLiteral("Aspectenlijst \u2014 Anna"));
    EXPECT_TRUE(scherm->HeeftWiel()) << "the chart screen's wheel";
    EXPECT_EQ(scherm->WielData(), chart->RenderData());
    EXPECT_EQ(scherm->DisplaySettings(), chart->DisplaySettings());
    // By points: Sun–Moon, Sun–Venus, then the lot (210) against the Sun.
    EXPECT_EQ(Paren(*scherm, aspecten),
              (std::vector<std::pair<A, A>>{{A::Zon, A::Maan}, {A::Zon, A::Venus}, {A::LotLiefde, A::Zon}}));

    scherm->TerugCommand()->execute();
    o.Draai();
    EXPECT_TRUE(o.ChartScherm()) << "back on the chart";
}

TEST(AspectenlijstOpenenTest, ZonderWielkaartTeltElkPuntAlsZichtbaar)
{
    const std::vector<Aspect> aspecten = {Asp(T::Trigon, A::Zon, A::Pluto, 1.0), Asp(T::Kwadrant, A::Zon, A::Maan, 1.0),
                                          Asp(T::Antiscion, A::Zon, A::Maan, 0.1)};
    // Without display settings no point is hidden, so Sun–Pluto stays; the antiscion goes because
    // its type is not among the enabled ones. Three in, two out, in input order.
    const auto zonder = TekstlijstViewModel::AspectenVoorLijst(aspecten, {T::Trigon, T::Kwadrant}, nullptr);
    ASSERT_EQ(zonder.size(), 2u);
    EXPECT_EQ(zonder[0], aspecten[0]);
    EXPECT_EQ(zonder[1], aspecten[1]);

    ChartDisplaySettings wiel;
    // Only Pluto is switched off, so the trine drops out and the Sun–Moon square remains.
    wiel.PlanetVisible.Zet(A::Pluto, false);
    const auto met = TekstlijstViewModel::AspectenVoorLijst(aspecten, {T::Trigon, T::Kwadrant}, &wiel);
    ASSERT_EQ(met.size(), 1u);
    EXPECT_EQ(met[0], aspecten[1]);
}

} // namespace
} // namespace vdv
