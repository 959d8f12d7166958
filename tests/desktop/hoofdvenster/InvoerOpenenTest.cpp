// The main window opens the entry screens: the new-chart command without a kind gives the
// new person screen, with a kind the chart entry screen of that kind; a chart stored there
// opens. The birth-data command edits the active chart, which is computed anew after a save.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/invoer/NieuweHoroscoopViewModel.h"
#include "desktop/invoer/NieuweKaartViewModel.h"
#include "desktop/invoer/RadixBewerkenViewModel.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

TEST(InvoerOpenen, TheNewChartCommandOpensTheScreenOfItsKind)
{
    HoofdvensterOmgeving o;
    ASSERT_TRUE(o.Vm->Commando("newChartCommand")->canExecute());
    o.Vm->Commando("newChartCommand")->execute(QString());
    o.Draai();
    ASSERT_NE(qobject_cast<NieuweKaartViewModel*>(o.Vm->currentView()), nullptr);
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Nieuwe radix"));

    o.Vm->Commando("newChartCommand")->execute(QStringLiteral("Solaar"));
    o.Draai();
    const auto* scherm = qobject_cast<NieuweHoroscoopViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Type(), ChartType::ZonneReturn);
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 ") + scherm->SchermTitel());
}

TEST(InvoerOpenen, AChartStoredOnTheEntryScreenOpens)
{
    HoofdvensterOmgeving o;
    const auto anna = o.Kaarten.Kaart("Anna");
    o.Vm->Commando("newChartCommand")->execute(QStringLiteral("Harmonische"));
    o.Draai();
    auto* scherm = qobject_cast<NieuweHoroscoopViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    ASSERT_FALSE(scherm->GetoondePersonen().empty());
    scherm->KiesPersoon(scherm->GetoondePersonen().front());
    o.Draai();
    ASSERT_TRUE(scherm->kanOpslaan());
    scherm->opslaanCommand()->execute();
    o.Draai();
    ASSERT_NE(o.ChartScherm(), nullptr);
    EXPECT_EQ(o.Cache->ActieveKaart()->Kaart()->Type, ChartType::Harmonisch);
}

TEST(InvoerOpenen, EditedBirthDataOpenTheChartAgain)
{
    HoofdvensterOmgeving o;
    EXPECT_FALSE(o.Vm->Commando("bewerktGeboortegegevensInChartCommand")->canExecute());
    const auto anna = o.Kaarten.Kaart("Anna");
    o.Open(anna);
    ASSERT_TRUE(o.Vm->Commando("bewerktGeboortegegevensInChartCommand")->canExecute());
    o.Vm->Commando("bewerktGeboortegegevensInChartCommand")->execute();
    auto* scherm = qobject_cast<RadixBewerkenViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    scherm->moment()->setTijd(QStringLiteral("07:45"));
    scherm->opslaanCommand()->execute();
    o.Draai();
    ASSERT_NE(o.ChartScherm(), nullptr);
    EXPECT_EQ(o.Cache->ActieveKaart()->Kaart()->Id, anna->Id);
    EXPECT_EQ(scherm->moment()->tijd(), QStringLiteral("07:45"));
}

} // namespace
} // namespace vdv
