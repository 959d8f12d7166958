// The time-lords screen as the main window opens it with the settings a new user has: the
// ages of man, the firdaria and the decennials are off, and the switches on the settings tab
// bring each list and are stored, so the next screen opens with them.
//
// The chart: 15 June 1990, 14:30 in Amsterdam (12:30 UT), the Sun high in the sky, a day
// chart. By day the firdaria begin with the Sun (10 years), then Venus (8), Mercury (13), the
// Moon (9); the decennials begin with the light of the sect, the Sun; the seven ages of man
// begin with the Moon (0 to 4 years).
#include "desktop/heerschap/TijdsherenViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/WaardeLijst.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

std::shared_ptr<TijdsherenViewModel> OpenTijdsheren(HoofdvensterOmgeving& o)
{
    o.Vm->Commando("toonTijdsherenCommand")->execute();
    o.Draai();
    return std::dynamic_pointer_cast<TijdsherenViewModel>(o.Navigatie->CurrentView());
}

std::vector<QString> Planeten(const WaardeLijst& lijst, std::size_t aantal)
{
    std::vector<QString> uit;
    for (const auto& r : lijst.Als<TijdsherenPeriodeRij>())
        if (uit.size() < aantal) uit.push_back(r.Planeet);
    return uit;
}

TEST(TijdsherenOpenenTest, TheListsAreOffForANewUserAndTheirStoredSwitchesBringThem)
{
    HoofdvensterOmgeving o([](ServiceContainer& c) {
        c.RegistreerInstantie<IEphemerisService>(std::make_shared<EphemerisService>("/usr/share/libswe/ephe"));
        c.RegistreerInstantie<IAspectEngine>(std::make_shared<AspectEngine>());
        c.RegistreerInstantie<IPlaneetPatroonAnalyzer>(std::make_shared<PlaneetPatroonAnalyzer>());
    });
    ASSERT_EQ(o.Open(o.Kaarten.Kaart("Vera")), true) << o.Vm->statusTekst().toStdString();
    auto scherm = OpenTijdsheren(o);
    ASSERT_TRUE(scherm) << o.Vm->statusTekst().toStdString();
    EXPECT_FALSE(scherm->heeftFoutmelding()) << scherm->foutmelding().toStdString();
    EXPECT_FALSE(scherm->ToonAgesOfMan());
    EXPECT_FALSE(scherm->ToonFirdaria());
    EXPECT_FALSE(scherm->ToonDecennials());
    EXPECT_EQ(scherm->AgesOfManRijen()->count(), 0);
    EXPECT_EQ(scherm->FirdariaRijen()->count(), 0);
    EXPECT_EQ(scherm->DecennialsRijen()->count(), 0);

    scherm->SetToonAgesOfMan(true);
    scherm->SetToonFirdaria(true);
    scherm->SetToonDecennials(true);
    o.Draai();
    const auto leeftijden = scherm->AgesOfManRijen()->Als<AgeOfManDisplayRij>();
    ASSERT_EQ(leeftijden.size(), 7u);
    EXPECT_EQ(leeftijden[0].Planeet, QStringLiteral("Maan"));
    EXPECT_EQ(Planeten(*scherm->FirdariaRijen(), 4),
              (std::vector<QString>{QStringLiteral("Zon"), QStringLiteral("Venus"), QStringLiteral("Mercurius"),
                                    QStringLiteral("Maan")}));
    EXPECT_EQ(Planeten(*scherm->DecennialsRijen(), 1), std::vector<QString>{QStringLiteral("Zon")});

    // Back to the chart and again: the new screen reads the switches from the settings.
    scherm->TerugCommand()->execute();
    o.Draai();
    auto weer = OpenTijdsheren(o);
    ASSERT_TRUE(weer);
    EXPECT_NE(weer, scherm);
    EXPECT_TRUE(weer->ToonAgesOfMan());
    EXPECT_TRUE(weer->ToonFirdaria());
    EXPECT_TRUE(weer->ToonDecennials());
    EXPECT_EQ(weer->AgesOfManRijen()->count(), 7);
    EXPECT_GE(weer->FirdariaRijen()->count(), 4);
    EXPECT_GT(weer->DecennialsRijen()->count(), 0);
}

} // namespace
} // namespace vdv
