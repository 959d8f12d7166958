// The wind rose from the main window's menu command: only with a chart, shown under its title,
// the window busy until the first run came back; the window's ephemeris here gives no azimuths
// at all, which fails the run (no point is drawn anywhere) with the screen's text and its
// tag in the log. Back leads to the chart.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/Command.h"
#include "desktop/windroos/WindroosViewModel.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

TEST(WindroosOpenenTest, TheMenuCommandOpensTheRoseOfTheActiveChartAndWaitsForItsRun)
{
    HoofdvensterOmgeving o;
    Command* openen = o.Vm->Commando("toonWindroosCommand");
    ASSERT_NE(openen, nullptr);
    EXPECT_FALSE(openen->canExecute());
    o.Open(o.Kaarten.Kaart("Anna"));
    ASSERT_TRUE(openen->canExecute());
    openen->execute();
    o.Draai();

    auto* scherm = qobject_cast<WindroosViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Windroos \u2014 Anna"));
    EXPECT_FALSE(scherm->IsBezig());
    EXPECT_FALSE(o.Vm->isBezig());
    EXPECT_EQ(scherm->RenderData(), nullptr);
    EXPECT_EQ(scherm->foutmelding(), QStringLiteral("De windroos kon niet worden berekend."));
    // Logged once, by the screen; the window's status line does not repeat the engine's message.
    EXPECT_EQ(o.Logger->Met("ERROR", "[Windroos]").size(), 1u);
    EXPECT_FALSE(o.Vm->statusTekst().contains(QStringLiteral("Fout")));

    scherm->TerugCommand()->execute();
    o.Draai();
    EXPECT_NE(o.ChartScherm(), nullptr);
}

} // namespace
} // namespace vdv
