// The interpretations screen as the main window opens it from its menu command: only for a
// tropical birth chart or solar return, on that chart's positions and houses, under the
// screen's title, and back to the chart.
#include "desktop/duiding/DuidingenViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/Command.h"
#include "services/duiding/DuidingService.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

void MetDuiding(ServiceContainer& c)
{
    c.RegistreerInstantie<IDuidingService>(std::make_shared<DuidingService>());
}

TEST(DuidingenOpenenTest, TheMenuCommandOpensTheReportOfTheActiveChart)
{
    HoofdvensterOmgeving o(&MetDuiding);
    Command* openen = o.Vm->Commando("toonDuidingenCommand");
    EXPECT_FALSE(openen->canExecute());
    o.Open(o.Kaarten.Kaart("Anna"));
    ASSERT_TRUE(openen->canExecute());
    openen->execute();
    o.Draai();

    auto* scherm = qobject_cast<DuidingenViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Horoscoopduidingen \u2014 Anna"));
    EXPECT_TRUE(scherm->HeeftWiel());
    EXPECT_TRUE(scherm->Beschikbaar());
    // The fake ephemeris: the Sun at 10° Aries and the Moon at 100° (10° Cancer), houses of
    // 30° from 15° Aries, so the Sun stands in the twelfth house and the Moon in the third.
    ASSERT_GE(scherm->Secties().size(), 2u);
    EXPECT_EQ(scherm->Secties()[0].Titel, QStringLiteral("Zon in Ram \u00B7 12e huis"));
    EXPECT_EQ(scherm->Secties()[1].Titel, QStringLiteral("Maan in Kreeft \u00B7 3e huis"));
    EXPECT_FALSE(scherm->Inleiding().empty());

    scherm->TerugCommand()->execute();
    o.Draai();
    EXPECT_NE(o.ChartScherm(), nullptr);
}

TEST(DuidingenOpenenTest, NoReportForAChartTypeTheTextsDoNotCover)
{
    HoofdvensterOmgeving o(&MetDuiding);
    o.Open(o.Kaarten.Kaart("Bert", ChartType::Transit));
    EXPECT_FALSE(o.Vm->Commando("toonDuidingenCommand")->canExecute());
}

} // namespace
} // namespace vdv
