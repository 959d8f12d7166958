// Where the composite screen and its person picker lead back to, through the real main
// window: Cancel in the picker and Close on the composite screen return to the screen shown
// before the picker (here the aspect grid, the very same screen), and "To chart 1/2" is a
// trip with a way back to the same composite screen, its options and its result as they were.
// The picker and the composite screen go back with their own buttons: the window's back
// button is for the source chart shown from the composite screen.
#include "desktop/aspectraster/AspectGridViewModel.h"
#include "desktop/composiet/ComposietHoroscoopViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/scherm/PersoonKiezerViewModel.h"
#include "desktop/support/ComposietTestHulp.h"
#include "desktop/weergave/KaartRij.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

void MetCalculator(ServiceContainer& c)
{
    auto calculator = std::make_shared<testhulp::VasteCalculator>();
    calculator->Antwoord = testhulp::VasteComposiet();
    c.RegistreerInstantie<IComposietCalculator>(calculator);
}

struct Opzet {
    HoofdvensterOmgeving O{MetCalculator};
    std::shared_ptr<Radix> Anna = O.Kaarten.Kaart("Anna");
    std::shared_ptr<Radix> Bert = O.Kaarten.Kaart("Bert");
    Scherm Raster;

    // Anna's chart, then her aspect grid on show.
    Opzet()
    {
        EXPECT_EQ(O.Open(Anna), true);
        O.Vm->Commando("toonAspectenCommand")->execute();
        O.Draai();
        Raster = O.Navigatie->CurrentView();
        EXPECT_NE(qobject_cast<AspectGridViewModel*>(Raster.get()), nullptr);
    }

    PersoonKiezerViewModel* Kiezer()
    {
        O.Vm->Commando("combineerCommand")->execute(QStringLiteral("Composiet"));
        O.Draai();
        return qobject_cast<PersoonKiezerViewModel*>(O.Vm->currentView());
    }

    ComposietHoroscoopViewModel* Composiet()
    {
        auto* kiezer = Kiezer();
        if (kiezer == nullptr) return nullptr;
        kiezer->setGeselecteerdePersoon(kiezer->ZoekPersoonRij(Bert->PersoonId));
        O.Draai();
        if (kiezer->horoscopenVanPersoon()->count() != 1) return nullptr;
        kiezer->setGeselecteerdeHoroscoop(kiezer->horoscopenVanPersoon()->at(0));
        kiezer->okCommand()->execute();
        O.Draai();
        return qobject_cast<ComposietHoroscoopViewModel*>(O.Vm->currentView());
    }
};

TEST(ComposietTerugwegTest, CancelInThePickerReturnsToTheScreenShownBefore)
{
    Opzet z;
    auto* kiezer = z.Kiezer();
    ASSERT_NE(kiezer, nullptr);
    EXPECT_TRUE(z.O.Vm->heeftTerugkeer());
    EXPECT_FALSE(z.O.Vm->kanTerug()) << "Cancel is the picker's way back: the tool bar has no second one";
    kiezer->annuleerCommand()->execute();
    z.O.Draai();
    EXPECT_EQ(z.O.Navigatie->CurrentView(), z.Raster);
    EXPECT_FALSE(qobject_cast<LocalizedViewModel*>(z.Raster.get())->IsDisposed());
    EXPECT_EQ(z.O.Cache->ActieveRadix()->Id, z.Anna->Id);
    EXPECT_FALSE(z.O.Vm->kanTerug());
}

TEST(ComposietTerugwegTest, CloseOnTheCompositeScreenReturnsToTheScreenShownBeforeThePicker)
{
    Opzet z;
    auto* scherm = z.Composiet();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->heeftResultaat());
    EXPECT_TRUE(z.O.Vm->heeftTerugkeer());
    EXPECT_FALSE(z.O.Vm->kanTerug()) << "the screen's own back button is the only one";
    EXPECT_FALSE(z.O.Vm->Commando("terugNaarVorigeViewCommand")->canExecute());
    scherm->sluitenCommand()->execute();
    z.O.Draai();
    EXPECT_EQ(z.O.Navigatie->CurrentView(), z.Raster);
    EXPECT_FALSE(qobject_cast<LocalizedViewModel*>(z.Raster.get())->IsDisposed());
}

TEST(ComposietTerugwegTest, ASourceChartAndBackReturnToTheSameCompositeScreen)
{
    Opzet z;
    auto* scherm = z.Composiet();
    ASSERT_NE(scherm, nullptr);
    const Scherm composiet = z.O.Navigatie->CurrentView();
    const QString titel = z.O.Vm->titel();
    scherm->setOrbReductie(3);
    z.O.Draai();
    const int orb = scherm->orbReductie();

    ASSERT_TRUE(scherm->openBronkaart2Command()->canExecute());
    scherm->openBronkaart2Command()->execute();
    z.O.Draai();
    ASSERT_NE(z.O.ChartScherm(), nullptr);
    EXPECT_EQ(z.O.ChartScherm()->Kaart()->Id, z.Bert->Id);
    EXPECT_FALSE(scherm->IsDisposed());
    ASSERT_TRUE(z.O.Vm->kanTerug());

    z.O.Vm->Commando("terugNaarVorigeViewCommand")->execute();
    z.O.Draai();
    EXPECT_EQ(z.O.Navigatie->CurrentView(), composiet) << "the same screen, not a new one";
    EXPECT_EQ(z.O.Vm->titel(), titel);
    EXPECT_TRUE(scherm->heeftResultaat());
    EXPECT_EQ(scherm->orbReductie(), orb);
    EXPECT_EQ(z.O.Cache->ActieveRadix()->Id, z.Anna->Id) << "the chart it was shown for";
}

// An error of the source chart (its notes could not be read) is about that chart: back on the
// composite screen of the other one the status line no longer says it.
TEST(ComposietTerugwegTest, BackFromASourceChartLeavesItsErrorBehind)
{
    Opzet z;
    auto* scherm = z.Composiet();
    ASSERT_NE(scherm, nullptr);
    scherm->openBronkaart2Command()->execute();
    z.O.Draai();
    ASSERT_EQ(z.O.ChartScherm()->Kaart()->Id, z.Bert->Id);
    z.O.Notities->leesFaal = true;
    z.O.Vm->Commando("toonNotitiesCommand")->execute();
    z.O.Draai();
    ASSERT_NE(z.O.ChartScherm(), nullptr) << "the notes did not open";
    const QString fout = z.O.Vm->statusTekst();
    ASSERT_NE(fout, QStringLiteral("Gereed"));

    z.O.Vm->Commando("terugNaarVorigeViewCommand")->execute();
    z.O.Draai();
    EXPECT_EQ(z.O.Vm->currentView(), scherm);
    EXPECT_EQ(z.O.Vm->statusTekst(), QStringLiteral("Gereed")) << "not: " << fout.toStdString();
}

} // namespace
} // namespace vdv
