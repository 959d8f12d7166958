// The aspect grid as the main window opens it from its menu command: only with a chart, on
// that chart's positions and aspects, under the screen's title, and back to the chart.
#include "desktop/aspectraster/AspectGridViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/WaardeLijst.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

TEST(AspectGridOpenenTest, TheMenuCommandOpensTheGridOfTheActiveChart)
{
    HoofdvensterOmgeving o;
    // The fake engine finds a trine of the Sun and the Moon 1° from exact.
    Command* openen = o.Vm->Commando("toonAspectenCommand");
    EXPECT_FALSE(openen->canExecute());
    o.Open(o.Kaarten.Kaart("Anna"));
    ASSERT_TRUE(openen->canExecute());
    openen->execute();
    o.Draai();

    auto* scherm = qobject_cast<AspectGridViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Aspecten (grid) \u2014 Anna"));
    EXPECT_TRUE(scherm->HeeftWiel());
    const auto rijen = scherm->RijLijst()->Als<AspectGridRij>();
    ASSERT_GE(rijen.size(), 2u);
    EXPECT_EQ(rijen[0].PuntNaam, QStringLiteral("Zon"));
    EXPECT_EQ(rijen[1].PuntNaam, QStringLiteral("Maan"));
    EXPECT_TRUE(rijen[1].Cellen[0].HeeftAspect());
    EXPECT_EQ(rijen[1].Cellen[0].Orb, QStringLiteral("1,0\u00B0"));
    EXPECT_EQ(rijen[1].Cellen[0].Kleur, AspectKleur::Harmonie);

    scherm->TerugCommand()->execute();
    o.Draai();
    EXPECT_NE(o.ChartScherm(), nullptr);
}

} // namespace
} // namespace vdv
