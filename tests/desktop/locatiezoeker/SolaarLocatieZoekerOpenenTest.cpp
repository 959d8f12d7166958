// The solar-return location finder from the main window's View menu: it needs an active
// chart, opens on it without searching, and goes back to the chart.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/locatiezoeker/LunaarLocatieZoekerViewModel.h"
#include "desktop/locatiezoeker/SolaarLocatieZoekerViewModel.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(SolaarLocatieZoekerOpenenTest, OpentOpDeActieveKaartEnGaatTerugNaarDeKaart)
{
    testhulp::HoofdvensterOmgeving o;
    auto kaart = o.Kaarten.Kaart("Anna");
    EXPECT_FALSE(o.Vm->Commando("toonSolaarLocatieZoekerCommand")->canExecute()) << "no chart yet";
    ASSERT_EQ(o.Open(kaart), true);
    ASSERT_TRUE(o.Vm->Commando("toonSolaarLocatieZoekerCommand")->canExecute());
    o.Vm->Commando("toonSolaarLocatieZoekerCommand")->execute();
    o.Draai();

    auto scherm = std::dynamic_pointer_cast<SolaarLocatieZoekerViewModel>(o.Navigatie->CurrentView());
    ASSERT_TRUE(scherm);
    EXPECT_EQ(o.Navigatie->Title(), QStringLiteral("Beste solaar-locatie zoeken (Discepolo) \u2014 Anna"));
    EXPECT_FALSE(scherm->IsBezig()) << "nothing is searched until the user asks";
    EXPECT_TRUE(o.Logger->Met("ERROR").empty());

    scherm->TerugCommand()->execute();
    o.Draai();
    EXPECT_TRUE(o.ChartScherm()) << "back on the chart";
}

// The lunar finder opens the same way; its button leads to the solar finder, whose way back
// is the lunar finder's.
TEST(SolaarLocatieZoekerOpenenTest, DeLunaireZoekerLeidtNaarDeSolaireZoeker)
{
    testhulp::HoofdvensterOmgeving o;
    ASSERT_EQ(o.Open(o.Kaarten.Kaart("Anna")), true);
    o.Vm->Commando("toonLunaarLocatieZoekerCommand")->execute();
    o.Draai();
    auto lunaar = std::dynamic_pointer_cast<LunaarLocatieZoekerViewModel>(o.Navigatie->CurrentView());
    ASSERT_TRUE(lunaar);
    EXPECT_EQ(o.Navigatie->Title(), QStringLiteral("Beste lunaar-locatie zoeken (Discepolo) \u2014 Anna"));

    lunaar->SolaarZoekerOpenenCommand()->execute();
    o.Draai();
    auto solaar = std::dynamic_pointer_cast<SolaarLocatieZoekerViewModel>(o.Navigatie->CurrentView());
    ASSERT_TRUE(solaar);
    solaar->TerugCommand()->execute();
    o.Draai();
    EXPECT_TRUE(o.ChartScherm()) << "back where the lunar finder would go";
    EXPECT_TRUE(o.Logger->Met("ERROR").empty());
}

// Both finders know, as they open, whether the birth time of the chart's person is unknown
// (their title band then says 12:00 is assumed); the person is read as the finder opens.
TEST(SolaarLocatieZoekerOpenenTest, BeideZoekersWetenOfDeGeboortetijdOnbekendIs)
{
    for (const bool onbekend : {true, false}) {
        SCOPED_TRACE(onbekend ? "unknown" : "known");
        testhulp::HoofdvensterOmgeving o;
        const auto kaart = o.Kaarten.Kaart("Anna");
        ASSERT_EQ(o.Open(kaart), true);
        o.Kaarten.Personen->GetById(kaart->PersoonId)->IsTijdOnbekend = onbekend;

        o.Vm->Commando("toonSolaarLocatieZoekerCommand")->execute();
        o.Draai();
        auto solaar = std::dynamic_pointer_cast<SolaarLocatieZoekerViewModel>(o.Navigatie->CurrentView());
        ASSERT_TRUE(solaar);
        EXPECT_EQ(solaar->IsTijdOnbekend(), onbekend);

        o.Vm->Commando("toonLunaarLocatieZoekerCommand")->execute();
        o.Draai();
        auto lunaar = std::dynamic_pointer_cast<LunaarLocatieZoekerViewModel>(o.Navigatie->CurrentView());
        ASSERT_TRUE(lunaar);
        EXPECT_EQ(lunaar->IsTijdOnbekend(), onbekend);
        EXPECT_TRUE(o.Logger->Met("ERROR").empty());
    }
}

} // namespace
} // namespace vdv
