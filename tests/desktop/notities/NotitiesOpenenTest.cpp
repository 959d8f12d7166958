// The main window's notes command: the notes of the active stored chart beside its wheel,
// and back to the chart when the screen closes.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/notities/NotitiesViewModel.h"
#include "desktop/support/QtAfdruk.h"
#include "support/GeheugenNotities.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

// Runs the notes command of the main window from an opened chart to the notes screen and back.
// Each test builds its own HoofdvensterOmgeving, opens a chart, executes the command and calls
// Draai before reading the navigation's current view. The order matters, because the command
// cannot be executed until a chart is open. The helper here gives UTC moments at 09:00 for the
// stored notes.
DateTime Utc(int j, int m, int d)
{
    return DateTime(j, m, d, 9, 0, 0, 0, DateTimeKind::Utc);
}

TEST(NotitiesOpenenTest, DeNotitiesVanDeActieveKaartEnTerugNaarDeKaart)
{
    testhulp::HoofdvensterOmgeving o;
    const auto& notities = o.Notities;
    auto kaart = o.Kaarten.Kaart("Anna");
    notities->Voeg(kaart->Id, "[b]eerste[/b]", "", Utc(2024, 1, 1));
    // This note has another chart id and a later date, so the single row expected below shows that
    // notes are picked by chart.
    notities->Voeg(kaart->Id + 100, "van een andere kaart", "", Utc(2024, 1, 2));

    EXPECT_FALSE(o.Vm->Commando("toonNotitiesCommand")->canExecute()) << "no chart yet";
    ASSERT_EQ(o.Open(kaart), true);
    ASSERT_TRUE(o.Vm->Commando("toonNotitiesCommand")->canExecute());
    o.Vm->Commando("toonNotitiesCommand")->execute();
    o.Draai();

    // The cast gives null when another screen is current, so the assert after it also checks that
    // the navigation happened.
    auto scherm = std::dynamic_pointer_cast<NotitiesViewModel>(o.Navigatie->CurrentView());
    ASSERT_TRUE(scherm);
    ASSERT_EQ(scherm->Notities().size(), 1u);
    EXPECT_EQ(scherm->Notities()[0]->Markup(), QStringLiteral("[b]eerste[/b]"));
    EXPECT_TRUE(scherm->HeeftWiel()) << "the chart's own wheel";
    EXPECT_EQ(o.Navigatie->Title(), QStringLiteral("Notities maken en beheren \u2014 Anna"));
    EXPECT_FALSE(o.Vm->isBezig());

    scherm->TerugCommand()->execute();
    o.Draai();
    EXPECT_TRUE(o.ChartScherm()) << "back on the chart";
}

TEST(NotitiesOpenenTest, BijEenAfgeleideKaartStaatDeGeboortedatumErook)
{
    testhulp::HoofdvensterOmgeving o;
    auto geboorte = o.Kaarten.Kaart("Anna");
    // The transit shares the person id of the birth chart, and the test passes no other link
    // between the two.
    auto transit = o.Kaarten.Kaarten->Maak(geboorte->PersoonId);
    transit->Type = ChartType::Transit;
    transit->Label = "Transit";
    transit->GeboorteTijdUtc = DateTimeOffset(2024, 3, 1, 8, 0, 0, TimeSpan::FromHours(1));
    transit->TijdzoneId = "Europe/Amsterdam";
    ASSERT_EQ(o.Open(transit), true);
    o.Vm->Commando("toonNotitiesCommand")->execute();
    o.Draai();

    auto scherm = std::dynamic_pointer_cast<NotitiesViewModel>(o.Navigatie->CurrentView());
    ASSERT_TRUE(scherm);
    EXPECT_TRUE(scherm->ToonHoroscoopDatum());
    EXPECT_TRUE(scherm->ToonGeboortedatum());
    // The birth chart of the shared set-up: 14:30 at +02:00 in Amsterdam, summer time.
    EXPECT_EQ(scherm->Geboortedatum(), QStringLiteral("15-06-1990 14:30 CEST"));
}

} // namespace
} // namespace vdv
