// The person picker of the commands that combine the active chart with a second one (outer
// ring, synastry, composite, Davison) offers every other person, never the active chart's
// own: a chart is combined with someone else's. The picker of a side of the two-wheel
// screen combines nothing and still offers that person.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/scherm/PersoonKiezerViewModel.h"
#include "desktop/tweewielen/TweeWielenViewModel.h"
#include "desktop/weergave/PersoonRij.h"

#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

// The names of the persons the picker lists under "(Alle personen)", in their order.
std::vector<QString> Namen(PersoonKiezerViewModel& kiezer)
{
    std::vector<QString> namen;
    for (int i = 0; i < kiezer.personen()->count(); ++i)
        namen.push_back(qobject_cast<PersoonRij*>(kiezer.personen()->at(i))->naam());
    return namen;
}

TEST(TweedePersoonKiezen, TheCombiningPickersLeaveOutTheActiveChartsPerson)
{
    const struct {
        const char* Commando;
        const char* Parameter;
    } gevallen[] = {
        {"combineerBuitenRingCommand", nullptr},
        {"toonSynastrieCommand", nullptr},
        {"combineerCommand", "Composiet"},
        {"combineerCommand", "Combine"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.Commando) + " " + (g.Parameter ? g.Parameter : ""));
        HoofdvensterOmgeving o;
        const auto anna = o.Kaarten.Kaart("Anna");
        o.Kaarten.Kaart("Bert");
        o.Kaarten.Kaart("Carla");
        // A second natal chart of Anna's: her person is left out, with all her charts.
        o.Kaarten.Kaarten->Maak(anna->PersoonId)->Label = "Anna (gerectificeerd)";
        ASSERT_EQ(o.Open(anna), true);

        o.Vm->Commando(g.Commando)->execute(g.Parameter ? QVariant(QString::fromLatin1(g.Parameter)) : QVariant());
        o.Draai();
        auto* kiezer = qobject_cast<PersoonKiezerViewModel*>(o.Vm->currentView());
        ASSERT_NE(kiezer, nullptr);
        EXPECT_EQ(Namen(*kiezer), (std::vector<QString>{QStringLiteral("Bert"), QStringLiteral("Carla")}));
        EXPECT_EQ(kiezer->ZoekPersoonRij(anna->PersoonId), nullptr);
    }
}

TEST(TweedePersoonKiezen, ASideOfTheTwoWheelScreenMayTakeAnotherChartOfTheSamePerson)
{
    HoofdvensterOmgeving o;
    const auto anna = o.Kaarten.Kaart("Anna");
    o.Kaarten.Kaart("Bert");
    ASSERT_EQ(o.Open(anna), true);
    o.Vm->Commando("toonTweeWielenCommand")->execute();
    o.Draai();
    auto* scherm = qobject_cast<TweeWielenViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    scherm->kiesAndereRadixRechtsCommand()->execute();
    o.Draai();
    auto* kiezer = scherm->actievePersoonKiezer();
    ASSERT_NE(kiezer, nullptr);
    EXPECT_EQ(Namen(*kiezer), (std::vector<QString>{QStringLiteral("Anna"), QStringLiteral("Bert")}));
}

} // namespace
} // namespace vdv
