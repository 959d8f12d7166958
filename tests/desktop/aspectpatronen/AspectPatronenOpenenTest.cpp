// The aspect patterns screen as the main window opens it from its menu command, on the
// active chart's aspects as the aspect engine finds them under the settings, and how it
// follows a change of an orb in the settings while it is open.
#include "desktop/aspectpatronen/AspectPatronenViewModel.h"
#include "desktop/aspectpatronen/AspectPatroonRij.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/WaardeLijst.h"
#include "services/aspects/AspectEngine.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

// Every orb of the square set to `orb` degrees.
void ZetKwadraatOrb(AppSettingsService& instellingen, double orb)
{
    instellingen.WerkBij([orb](AppSettings& s) {
        for (AspectInstelling& a : *s.MajeureAspecten)
            if (a.Type == AspectType::Kwadrant) a.Orbs = PlaneetOrbs::Standaard(orb);
    });
}

std::vector<std::string> Rijen(const AspectPatronenViewModel& scherm)
{
    std::vector<std::string> uit;
    for (const AspectPatroonRij& r : scherm.PatroonLijst()->Als<AspectPatroonRij>())
        uit.push_back(r.Naam.toStdString() + ": " + r.PuntenTekst.toStdString());
    return uit;
}

// The Sun at 0°, the Moon at 180° and Mars at 96°: Mars squares both ends of the opposition
// 6° from exact, a T-square while the square's orb is above 6° and none below.
TEST(AspectPatronenOpenenTest, TheOpenScreenFollowsAChangedOrbInTheSettings)
{
    HoofdvensterOmgeving o(
        [](ServiceContainer& c) { c.RegistreerInstantie<IAspectEngine>(std::make_shared<AspectEngine>()); });
    o.Ephemeris->posities = {PuntPositie{AstroPoint::Zon, 0.0, 0, 1, 1}, PuntPositie{AstroPoint::Maan, 180.0, 0, 1, 13},
                             PuntPositie{AstroPoint::Mars, 96.0, 0, 1, 0.5}};
    ZetKwadraatOrb(*o.Kaarten.Instellingen, 8.0);
    QCoreApplication::processEvents();
    Command* openen = o.Vm->Commando("toonAspectPatronenCommand");
    EXPECT_FALSE(openen->canExecute());
    o.Open(o.Kaarten.Kaart("Anna"));
    ASSERT_TRUE(openen->canExecute());
    openen->execute();
    o.Draai();

    auto* scherm = qobject_cast<AspectPatronenViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Aspectpatronen \u2014 Anna"));
    EXPECT_TRUE(scherm->HeeftWiel());
    EXPECT_EQ(Rijen(*scherm), std::vector<std::string>{"T-Vierkant: Mars \u2013 Zon \u2013 Maan"});

    ZetKwadraatOrb(*o.Kaarten.Instellingen, 5.0);
    QCoreApplication::processEvents();
    o.Draai();
    ASSERT_EQ(o.Vm->currentView(), scherm);
    EXPECT_TRUE(Rijen(*scherm).empty());
    EXPECT_TRUE(scherm->GeenPatronen());
    // The wheel draws the aspects the patterns come from: Mars squares nothing now.
    for (const Aspect& a : scherm->WielData()->Aspecten)
        EXPECT_FALSE(a.Type == AspectType::Kwadrant && (a.PuntA == AstroPoint::Mars || a.PuntB == AstroPoint::Mars));

    ZetKwadraatOrb(*o.Kaarten.Instellingen, 6.5);
    QCoreApplication::processEvents();
    o.Draai();
    EXPECT_EQ(Rijen(*scherm), std::vector<std::string>{"T-Vierkant: Mars \u2013 Zon \u2013 Maan"});

    scherm->TerugCommand()->execute();
    o.Draai();
    EXPECT_NE(o.ChartScherm(), nullptr);
}

} // namespace
} // namespace vdv
