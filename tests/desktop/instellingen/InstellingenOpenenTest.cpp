// The aspect and planet settings from the main window's menu: a saved change reaches the
// open chart (its aspects are worked out again with the new settings) and the screen gives
// way to the chart; without a chart the screen leaves for the live chart of now.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/instellingen/AspectInstellingRij.h"
#include "desktop/instellingen/AspectInstellingenViewModel.h"
#include "desktop/instellingen/PlaneetInstellingenViewModel.h"
#include "desktop/kaart/ChartViewModel.h"
#include "services/aspects/AspectEngine.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

bool HeeftKwadraat(const ChartStateCache& c)
{
    for (const Aspect& a : c.ActieveAspecten()->Vector())
        if (a.Type == AspectType::Kwadrant) return true;
    return false;
}

TEST(InstellingenOpenenTest, ASavedAspectChangeReachesTheOpenChart)
{
    testhulp::HoofdvensterOmgeving o(
        [](ServiceContainer& c) { c.RegistreerInstantie<IAspectEngine>(std::make_shared<AspectEngine>()); });
    ASSERT_EQ(o.Open(o.Kaarten.Kaart("Anna Jansen")), true);
    // The fake ephemeris puts the Sun at 10° and the Moon at 100°: an exact square.
    ASSERT_TRUE(o.Cache->ActieveAspecten());
    ASSERT_TRUE(HeeftKwadraat(*o.Cache));

    Command* c = o.Vm->Commando("openAspectInstellingenCommand");
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->canExecute());
    c->execute({});
    o.Draai();
    auto* scherm = qobject_cast<AspectInstellingenViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(o.Navigatie->Title().toStdString(), "Aspectinstellingen");

    for (auto* rij : scherm->MajeurRijen())
        if (rij->Type() == AspectType::Kwadrant) rij->SetGebruikAspect(false);
    scherm->OpslaanCommand()->execute({});
    o.Draai();

    EXPECT_NE(qobject_cast<ChartViewModel*>(o.Vm->currentView()), nullptr);
    ASSERT_TRUE(o.Cache->ActieveAspecten());
    EXPECT_FALSE(HeeftKwadraat(*o.Cache));
    EXPECT_TRUE(o.Logger->Met("ERROR").empty());
}

TEST(InstellingenOpenenTest, WithoutAChartThePlanetSettingsLeaveForTheLiveChart)
{
    const auto nu = MaakScherm<LocalizedViewModel>();
    testhulp::HoofdvensterOmgeving o({}, testhulp::LiveStandIn(nu));
    Command* c = o.Vm->Commando("openPlaneetInstellingenCommand");
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->canExecute());
    c->execute({});
    o.Draai();
    auto* scherm = qobject_cast<PlaneetInstellingenViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(o.Navigatie->Title().toStdString(), "Planeetinstellingen");
    scherm->TerugCommand()->execute({});
    o.Draai();
    EXPECT_EQ(o.Vm->currentView(), nu.get());
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Nu"));
    EXPECT_TRUE(o.Logger->Met("ERROR").empty());
}

} // namespace
} // namespace vdv
