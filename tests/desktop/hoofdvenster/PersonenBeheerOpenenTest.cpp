// The main window opens the persons management screen once it has loaded, and its back
// button returns to the chart that was open.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/personen/PersonenBeheerViewModel.h"
#include "support/GescriptePincodes.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

TEST(PersonenBeheerOpenenTest, TheScreenShowsWithItsTitleOnceLoadedAndBackReturnsToTheChart)
{
    HoofdvensterOmgeving o(
        [](MainWindowViewModel::Diensten& d) { d.Pincode = std::make_shared<test::GescriptePincodes>(d.Sessie); });
    ASSERT_EQ(o.Open(o.Kaarten.Kaart("Anna")), true);
    QObject* kaartScherm = o.Vm->currentView();
    ASSERT_TRUE(o.Vm->personenBeheerCommand()->canExecute());
    o.Vm->personenBeheerCommand()->execute();
    // Not shown before its folders and persons are there.
    EXPECT_EQ(qobject_cast<PersonenBeheerViewModel*>(o.Vm->currentView()), nullptr);
    o.Draai();
    auto* scherm = qobject_cast<PersonenBeheerViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(o.Vm->title(), QStringLiteral("Sternwald — Personen beheren"));
    EXPECT_FALSE(scherm->isBezig());

    scherm->terugCommand()->execute();
    o.Draai();
    // Back to the chart that was open.
    EXPECT_EQ(o.Vm->currentView(), kaartScherm);
}

} // namespace
} // namespace vdv
