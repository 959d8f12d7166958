// The retrograde periods screen from the main window: it opens without a chart, the window
// is busy until the first year is loaded, and its way back without a chart leads to the
// live chart of the moment of now.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/retrograde/RetrogradePeriodesViewModel.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(RetrogradeOpenenTest, OpensWithoutAChartAndKeepsTheWindowBusyWhileTheYearLoads)
{
    const auto nu = MaakScherm<LocalizedViewModel>();
    testhulp::HoofdvensterOmgeving o({}, testhulp::LiveStandIn(nu));
    Command* c = o.Vm->Commando("toonRetrogradePeriodesCommand");
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->canExecute());
    c->execute({});
    // The factory builds the screen at once; its year is computed on the pool.
    o.Pool.VoerUitEnLever();
    auto* scherm = qobject_cast<RetrogradePeriodesViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_TRUE(o.Vm->isBezig() || !scherm->IsBezig());
    o.Draai();
    EXPECT_FALSE(scherm->IsBezig());
    EXPECT_FALSE(o.Vm->isBezig());
    EXPECT_TRUE(o.Logger->Met("ERROR").empty());

    scherm->TerugCommand()->execute({});
    o.Draai();
    EXPECT_EQ(o.Vm->currentView(), nu.get());
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Nu"));
}

} // namespace
} // namespace vdv
