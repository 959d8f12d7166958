// The dispositors screen as the main window opens it from its menu command: only with a
// chart, on that chart's positions and wheel, under the screen's title, its selection shared
// with the chart's other screens, and back to the chart.
#include "desktop/dispositoren/DispositoriesViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/weergave/HeerschapRijen.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

TEST(DispositorenOpenenTest, TheMenuCommandOpensTheScreenOfTheActiveChart)
{
    HoofdvensterOmgeving o;
    Command* openen = o.Vm->Commando("toonDispositorCommand");
    EXPECT_FALSE(openen->canExecute());
    o.Open(o.Kaarten.Kaart("Anna"));
    ASSERT_TRUE(openen->canExecute());
    openen->execute();
    o.Draai();

    auto* scherm = qobject_cast<DispositoriesViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Disposities \u2014 Anna"));
    EXPECT_TRUE(scherm->HeeftWiel());
    // The chart's Sun at 10° Aries goes to Mars, who is not in it; the Moon at 10° Cancer
    // rules herself.
    std::vector<std::string> rijen;
    for (const DispositorRij& r : scherm->KetenLijst()->Als<DispositorRij>())
        rijen.push_back(r.Planeet.toStdString() + " \u2192 " + r.Heerser.toStdString());
    EXPECT_EQ(rijen, (std::vector<std::string>{"Zon \u2192 Mars", "Maan \u2192 Maan"}));
    EXPECT_EQ(scherm->EindHeersersSamenvatting(), QStringLiteral("\u2713 Maan"));

    // A selected row's planet becomes the chart's selected planet, which the rulership
    // screens follow; clearing the selection leaves it.
    EXPECT_EQ(o.Cache->GeselecteerdePlaneet(), std::nullopt);
    scherm->SetGeselecteerdeDispositorIndex(1);
    EXPECT_EQ(o.Cache->GeselecteerdePlaneet(), std::optional<AstroPoint>(AstroPoint::Maan));
    scherm->SetGeselecteerdeDispositorIndex(-1);
    EXPECT_EQ(o.Cache->GeselecteerdePlaneet(), std::optional<AstroPoint>(AstroPoint::Maan));

    scherm->TerugCommand()->execute();
    o.Draai();
    EXPECT_NE(o.ChartScherm(), nullptr);
}

} // namespace
} // namespace vdv
