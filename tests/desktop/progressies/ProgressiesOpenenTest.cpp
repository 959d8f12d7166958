// The main window's progressions command: the screen of the active chart, computed once it
// is shown; for a chart that is not a birth chart, the person's birth chart; back to the
// chart when the screen closes.
#include "desktop/export/PrintExportViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/progressies/ProgressiesViewModel.h"
#include "desktop/support/QtAfdruk.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(ProgressiesOpenenTest, TheScreenOfTheActiveChartComputesOnceShownAndGoesBackToTheChart)
{
    testhulp::HoofdvensterOmgeving o;
    auto kaart = o.Kaarten.Kaart("Anna");
    EXPECT_FALSE(o.Vm->Commando("toonProgressiesCommand")->canExecute()) << "no chart yet";
    ASSERT_EQ(o.Open(kaart), true);
    ASSERT_TRUE(o.Vm->Commando("toonProgressiesCommand")->canExecute());
    o.Vm->Commando("toonProgressiesCommand")->execute();
    o.Draai();

    auto scherm = std::dynamic_pointer_cast<ProgressiesViewModel>(o.Navigatie->CurrentView());
    ASSERT_TRUE(scherm);
    EXPECT_EQ(o.Navigatie->Title(), QStringLiteral("Progressies \u2014 Anna"));
    EXPECT_TRUE(scherm->HeeftWiel()) << "the chart's own wheel";
    EXPECT_FALSE(scherm->heeftFoutmelding()) << scherm->foutmelding().toStdString();
    EXPECT_FALSE(scherm->PositiesLijst()->IsLeeg());
    EXPECT_FALSE(o.Vm->isBezig());

    scherm->TerugCommand()->execute();
    o.Draai();
    EXPECT_TRUE(o.ChartScherm()) << "back on the chart";
}

// The screen the user looked at, with the age and method chosen there, is the one the chart's
// report reads: kept in its slot as the transits screen is, a newer one in its place.
TEST(ProgressiesOpenenTest, TheScreenLookedAtIsKeptForTheChartsReport)
{
    testhulp::HoofdvensterOmgeving o;
    ASSERT_EQ(o.Open(o.Kaarten.Kaart("Anna")), true);
    o.Vm->Commando("toonProgressiesCommand")->execute();
    o.Draai();
    auto scherm = std::dynamic_pointer_cast<ProgressiesViewModel>(o.Navigatie->CurrentView());
    ASSERT_TRUE(scherm);
    EXPECT_EQ(o.Cache->Last(ChartStateCache::Slot::Progressies), scherm);
    scherm->SetType(ProgressieType::Tertiair);
    scherm->SetLeeftijdJaren(30.0);
    scherm->HerberekenTik();
    o.Draai();

    o.Vm->Commando("exporteerPdfCommand")->execute();
    o.Draai();
    auto* export_ = qobject_cast<PrintExportViewModel*>(o.Vm->currentView());
    ASSERT_NE(export_, nullptr);
    EXPECT_TRUE(export_->HeeftProgressies());
    EXPECT_EQ(export_->Gegevens().Progressies, scherm);
    EXPECT_FALSE(scherm->IsDisposed());
    EXPECT_EQ(scherm->Type(), ProgressieType::Tertiair);
    EXPECT_EQ(scherm->LeeftijdJaren(), 30.0);

    // A second opening takes the slot; the first one is ended.
    o.Vm->ToonChart();
    o.Draai();
    o.Vm->Commando("toonProgressiesCommand")->execute();
    o.Draai();
    auto tweede = std::dynamic_pointer_cast<ProgressiesViewModel>(o.Navigatie->CurrentView());
    ASSERT_TRUE(tweede);
    EXPECT_EQ(o.Cache->Last(ChartStateCache::Slot::Progressies), tweede);
    EXPECT_TRUE(scherm->IsDisposed());
}

TEST(ProgressiesOpenenTest, AChartThatIsNoBirthChartIsFollowedFromThePersonsBirth)
{
    testhulp::HoofdvensterOmgeving o;
    auto geboorte = o.Kaarten.Kaart("Anna");
    auto transit = o.Kaarten.Kaarten->Maak(geboorte->PersoonId);
    transit->Type = ChartType::Transit;
    transit->Label = "Transit";
    transit->GeboorteTijdUtc = DateTimeOffset(2024, 3, 1, 8, 0, 0, TimeSpan::FromHours(1));
    transit->TijdzoneId = "Europe/Amsterdam";
    transit->Latitude = geboorte->Latitude;
    transit->Longitude = geboorte->Longitude;
    ASSERT_EQ(o.Open(transit), true);
    o.Vm->Commando("toonProgressiesCommand")->execute();
    o.Draai();

    auto scherm = std::dynamic_pointer_cast<ProgressiesViewModel>(o.Navigatie->CurrentView());
    ASSERT_TRUE(scherm);
    // The birth chart of the shared set-up: 14:30 at +02:00 in Amsterdam, summer time.
    EXPECT_EQ(scherm->DatumLokaal(), QStringLiteral("15-06-1990 14:30:00 CEST"));
    EXPECT_FALSE(scherm->heeftFoutmelding()) << scherm->foutmelding().toStdString();
    EXPECT_FALSE(scherm->PositiesLijst()->IsLeeg());
}

} // namespace
} // namespace vdv
