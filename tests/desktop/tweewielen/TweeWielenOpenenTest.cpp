// The two-wheel screen as the main window opens it: the menu's command shows the active chart
// in both wheels behind the busy mark, with the chart's person on both sides (a stand-in with
// the chart's name when the person is missing), and its back button returns to the chart.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/tweewielen/TweeWielenViewModel.h"
#include "services/chart/NepEfemeride.h"
#include "services/timezone/TimezoneService.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

std::unique_ptr<HoofdvensterOmgeving> Venster()
{
    return std::make_unique<HoofdvensterOmgeving>([](ServiceContainer& c) {
        auto e = std::make_shared<test::NepEfemeride>();
        e->posities = {PuntPositie{AstroPoint::Zon, 10.0, 0, 1, 1}, PuntPositie{AstroPoint::Maan, 100.0, 0, 1, 13}};
        c.RegistreerInstantie<IEphemerisService>(e);
        c.RegistreerInstantie<ITimezoneService>(std::make_shared<TimezoneService>());
    });
}

TweeWielenViewModel* Wielen(const HoofdvensterOmgeving& o)
{
    return qobject_cast<TweeWielenViewModel*>(o.Vm->currentView());
}

TEST(TweeWielenOpenen, TheMenuShowsTheActiveChartInBothWheelsAndBackReturnsToIt)
{
    for (const bool zonderPersoon : {false, true}) {
        auto o = Venster();
        auto anna = o->Kaarten.Kaart("Anna");
        anna->Label = "Anna";
        if (zonderPersoon) o->Kaarten.Personen->Tabel.Wis(anna->PersoonId);
        ASSERT_EQ(o->Open(anna), true);

        Command* menu = o->Vm->Commando("toonTweeWielenCommand");
        ASSERT_TRUE(menu->canExecute());
        menu->execute();
        o->Draai();
        TweeWielenViewModel* vm = Wielen(*o);
        ASSERT_NE(vm, nullptr);
        EXPECT_FALSE(o->Vm->isBezig());
        EXPECT_EQ(o->Navigatie->Title(), QStringLiteral("Sternwald — Twee horoscoopwielen"));
        EXPECT_FALSE(vm->heeftFoutmelding()) << vm->foutmelding().toStdString();
        EXPECT_EQ(vm->naamLinks(), QStringLiteral("Anna"));
        EXPECT_EQ(vm->naamRechts(), QStringLiteral("Anna"));
        ASSERT_NE(vm->KaartLinks(), nullptr);
        EXPECT_EQ(vm->KaartLinks()->Kaart(), anna);
        EXPECT_EQ(vm->KaartRechts()->Kaart(), anna);
        ASSERT_NE(vm->RenderDataLinks(), nullptr);
        ASSERT_NE(vm->RenderDataRechts(), nullptr);
        EXPECT_EQ(vm->RenderDataLinks()->Posities.size(), 2u);

        vm->terugCommand()->execute();
        o->Draai();
        EXPECT_EQ(Wielen(*o), nullptr);
        EXPECT_NE(o->ChartScherm(), nullptr);
    }
}

} // namespace
} // namespace vdv
