// The archetypes screen as the main window opens it: through its menu command, and through
// the "Archetypes & Soul Evolution" switch and the history links of the other rulership
// screens, which open it for the same chart.
//
// The chart: 15 June 1990, 14:30 in Amsterdam (12:30 UT). Pluto stands at 15°24' Scorpio
// and the mean node at 9°42' Aquarius (swetest), so the polarity point is in Taurus and
// the south node in Leo.
#include "desktop/heerschap/ArchetypenZielsevolutieViewModel.h"
#include "desktop/heerschap/HeerschapViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/WaardeLijst.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

void Registreer(ServiceContainer& c)
{
    c.RegistreerInstantie<IEphemerisService>(std::make_shared<EphemerisService>("/usr/share/libswe/ephe"));
    c.RegistreerInstantie<IAspectEngine>(std::make_shared<AspectEngine>());
    c.RegistreerInstantie<IPlaneetPatroonAnalyzer>(std::make_shared<PlaneetPatroonAnalyzer>());
}

template <class T> std::shared_ptr<T> Huidig(HoofdvensterOmgeving& o)
{
    return std::dynamic_pointer_cast<T>(o.Navigatie->CurrentView());
}

void ControleerLezing(const ArchetypenZielsevolutieViewModel& scherm)
{
    EXPECT_FALSE(scherm.heeftFoutmelding()) << scherm.foutmelding().toStdString();
    EXPECT_TRUE(scherm.PlutoPolariteitInfoTekst().startsWith(QStringLiteral("Pluto in Schorpioen → polariteit Stier")))
        << scherm.PlutoPolariteitInfoTekst().toStdString();
    EXPECT_EQ(scherm.MaansknoopAsInfoTekst(), QStringLiteral("Zuid Leeuw ↔ Noord Waterman"));
    EXPECT_EQ(scherm.HuisHeersersLijst()->count(), 12);
    EXPECT_EQ(scherm.GenerationeleLagenLijst()->count(), 4);
    EXPECT_EQ(scherm.ZudoziLijst()->count(), 7);
}

TEST(ArchetypenOpenenTest, TheMenuCommandOpensTheScreenOfTheActiveChart)
{
    HoofdvensterOmgeving o(Registreer);
    ASSERT_EQ(o.Open(o.Kaarten.Kaart("Vera")), true) << o.Vm->statusTekst().toStdString();
    Command* commando = o.Vm->Commando("toonArchetypenZielsevolutieCommand");
    ASSERT_NE(commando, nullptr);
    EXPECT_TRUE(commando->canExecute());
    commando->execute();
    o.Draai();
    const auto scherm = Huidig<ArchetypenZielsevolutieViewModel>(o);
    ASSERT_TRUE(scherm) << o.Vm->statusTekst().toStdString();
    ControleerLezing(*scherm);
}

TEST(ArchetypenOpenenTest, TheSwitchAndTheHistoryLinkOfTheRulershipScreenOpenIt)
{
    for (const bool viaLink : {false, true}) {
        HoofdvensterOmgeving o(Registreer);
        ASSERT_EQ(o.Open(o.Kaarten.Kaart("Vera")), true) << o.Vm->statusTekst().toStdString();
        o.Vm->Commando("toonHeerschapCommand")->execute();
        o.Draai();
        const auto heerschap = Huidig<HeerschapViewModel>(o);
        ASSERT_TRUE(heerschap);
        if (viaLink) {
            // The history's cross-references name their screen by its key.
            bool gevonden = false;
            for (const QVariant& v :
                 heerschap->Stromingsgeschiedenis().value(QStringLiteral("crossReferences")).toList())
                gevonden = gevonden || v.toMap().value(QStringLiteral("doelScherm")).toString() == "Archetypen";
            ASSERT_TRUE(gevonden);
        }
        heerschap->NavigeerCommand()->execute(QStringLiteral("Archetypen"));
        o.Draai();
        const auto scherm = Huidig<ArchetypenZielsevolutieViewModel>(o);
        ASSERT_TRUE(scherm) << viaLink;
        ControleerLezing(*scherm);
        // Back goes where the rulership screen went back to.
        scherm->TerugCommand()->execute();
        o.Draai();
        EXPECT_FALSE(Huidig<ArchetypenZielsevolutieViewModel>(o));
    }
}

} // namespace
} // namespace vdv
