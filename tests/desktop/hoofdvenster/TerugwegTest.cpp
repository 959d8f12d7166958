// Where the back button of a screen leads, through the real main window: to the screen the
// user came from. A screen opened from the live chart goes back to the live chart, also
// while a stored chart is still the active one (its screens and the new-chart form open for
// that chart); a screen opened from the stored chart goes back to that chart; a screen opened
// from such a screen leads where that one does; the chart it returns to bears its person's
// name as it is now.
#include "desktop/hoofdvenster/EchteLiveHoroscoop.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kaart/ChartViewModel.h"
#include "desktop/kit/Command.h"
#include "desktop/live/LiveHoroscoopViewModel.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/support/Totdat.h"
#include "support/VastePlaatsen.h"

#include <QDate>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

struct Opening {
    const char* Commando;
    const char* Parameter; // none: no parameter
};

struct Geval {
    const char* Naam;
    bool KaartGeopend;              // Anna's stored chart was opened first
    bool LiveDaarna;                // then the live chart was shown (the clock button)
    std::vector<Opening> Openingen; // the screens opened from the menu, one after the other
    bool TerugNaarLive;             // where the last one's back button leads: the live chart, else Anna's chart
};

const Opening Retrograde{"toonRetrogradePeriodesCommand", nullptr};
const Opening Decanaten{"toonDecanatenCommand", nullptr};
const Opening SolaireReturn{"newChartCommand", "Solaar"};

const Geval gevallen[] = {
    {"a free screen from the live chart, a stored chart still active", true, true, {Retrograde}, true},
    {"a screen of the active chart, opened from the live chart", true, true, {Decanaten}, true},
    {"the new-chart form from the live chart, a stored chart still active", true, true, {SolaireReturn}, true},
    {"the new-chart form from the live chart without a chart", false, true, {SolaireReturn}, true},
    {"two screens one after the other from the live chart", true, true, {Decanaten, Retrograde}, true},
    {"a screen of the chart from its chart screen", true, false, {Decanaten}, false},
    {"a free screen from the chart screen", true, false, {Retrograde}, false},
    {"the new-chart form from the chart screen", true, false, {SolaireReturn}, false},
    {"two screens one after the other from the chart screen", true, false, {Retrograde, Decanaten}, false},
};

void Doorloop(const Geval& g)
{
    const auto nu = MaakScherm<LocalizedViewModel>();
    testhulp::HoofdvensterOmgeving o({}, testhulp::LiveStandIn(nu));
    const auto anna = o.Kaarten.Kaart("Anna");
    if (g.KaartGeopend) {
        ASSERT_EQ(o.Open(anna), true);
    }
    if (g.LiveDaarna) {
        o.Vm->HuidigeMoment();
        o.Draai();
        ASSERT_EQ(o.Vm->currentView(), nu.get());
        ASSERT_EQ(o.Vm->hasActiveChart(), g.KaartGeopend);
    }
    for (const Opening& opening : g.Openingen) {
        const QObject* voor = o.Vm->currentView();
        Command* c = o.Vm->Commando(opening.Commando);
        ASSERT_TRUE(c->canExecute()) << opening.Commando;
        c->execute(opening.Parameter ? QVariant(QString::fromLatin1(opening.Parameter)) : QVariant());
        o.Draai();
        ASSERT_NE(o.Vm->currentView(), voor) << opening.Commando << " opens its screen";
    }
    auto* terug = qvariant_cast<Command*>(o.Vm->currentView()->property("terugCommand"));
    ASSERT_NE(terug, nullptr);
    terug->execute({});
    o.Draai();

    if (g.TerugNaarLive) {
        EXPECT_EQ(o.Vm->currentView(), nu.get());
        EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Nu"));
    } else {
        const auto kaart = o.ChartScherm();
        ASSERT_NE(kaart, nullptr) << "back on the chart screen";
        EXPECT_EQ(kaart->Kaart()->Id, anna->Id);
    }
    // The active chart stays what it was: going back chooses no other chart.
    EXPECT_EQ(o.Vm->hasActiveChart(), g.KaartGeopend);
    EXPECT_TRUE(o.Logger->Met("ERROR").empty());
}

TEST(TerugwegTest, BackReturnsToTheChartOrTheLiveChartTheScreenWasOpenedFrom)
{
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        Doorloop(g);
    }
}

// The live chart as the program makes it, moved to London and, in one case, a day back, then
// Moon phases opened from it and left with their Back: the live chart comes back as it was
// left, the same screen with its place, its moment and whether it followed the clock, not a
// new live chart of now at the default place.
TEST(TerugwegTest, BackToTheLiveChartFindsItAsItWasLeft)
{
    for (const bool eenDagTerug : {true, false}) {
        SCOPED_TRACE(eenDagTerug ? "a day back" : "following the clock");
        testhulp::HoofdvensterOmgeving* omgeving = nullptr;
        // London, as the places database answers "London".
        auto plaatsen = std::make_shared<test::VastePlaatsen>();
        GeoResultaat londen;
        londen.Name = "London";
        londen.Land = "GB";
        londen.TijdzoneId = "Europe/London";
        londen.Latitude = 51.50853;
        londen.Longitude = -0.12574;
        plaatsen->Plaatsen = {londen};
        testhulp::HoofdvensterOmgeving o(
            [plaatsen](ServiceContainer& c) {
                c.RegistreerInstantie<IGeoService>(plaatsen);
                testhulp::VoegProgrammaDienstenToe(c);
            },
            testhulp::EchteLiveHoroscoop(omgeving));
        omgeving = &o;
        o.Vm->HuidigeMoment({});
        o.Draai();
        auto* live = qobject_cast<LiveHoroscoopViewModel*>(o.Vm->currentView());
        ASSERT_NE(live, nullptr);
        const double standaardLengte = live->longitude();

        // London, from the place search.
        live->setPlaatsZoek(QStringLiteral("London"));
        live->zoekPlaatsCommand()->execute(QStringLiteral("London"));
        ASSERT_TRUE(testhulp::Totdat([&] {
            o.Draai();
            return live->locatieVoorstellingen()->rowCount() > 0;
        }));
        live->kiesLocatie(0);
        o.Draai();
        ASSERT_NEAR(live->latitude(), 51.51, 0.01); // London, 51°30' N 0°08' W
        ASSERT_NEAR(live->longitude(), -0.13, 0.01);
        ASSERT_GT(std::abs(live->longitude() - standaardLengte), 1.0) << "away from the default place";
        if (eenDagTerug) live->setHuidigDatum(live->huidigDatum().addDays(-1));
        ASSERT_EQ(live->volgtKlok(), !eenDagTerug);
        const QDate datum = live->huidigDatum();
        const QString tijd = live->huidigTijd();
        ASSERT_TRUE(testhulp::Totdat([&] {
            o.Draai();
            return !live->isBezig();
        }));

        o.Vm->Commando("toonMaandatumsCommand")->execute({});
        o.Draai();
        ASSERT_NE(o.Vm->currentView(), live);
        auto* terug = qvariant_cast<Command*>(o.Vm->currentView()->property("terugCommand"));
        ASSERT_NE(terug, nullptr);
        terug->execute({});
        o.Draai();

        EXPECT_EQ(o.Vm->currentView(), live) << "the same live chart, not a new one";
        auto* getoond = qobject_cast<LiveHoroscoopViewModel*>(o.Vm->currentView());
        ASSERT_NE(getoond, nullptr);
        EXPECT_NEAR(getoond->latitude(), 51.51, 0.01);
        EXPECT_NEAR(getoond->longitude(), -0.13, 0.01);
        EXPECT_EQ(getoond->volgtKlok(), !eenDagTerug);
        if (eenDagTerug) {
            EXPECT_EQ(getoond->huidigDatum(), datum);
            EXPECT_EQ(getoond->huidigTijd(), tijd);
        }
        EXPECT_EQ(o.Vm->titel(), getoond->SchermTitel());
        EXPECT_TRUE(o.Logger->Met("ERROR").empty());
    }
}

// Renamed in persons management, the person's name heads the chart the back button returns
// to, and names the window, without the chart being opened again.
TEST(TerugwegTest, BackFromPersonsManagementTheChartBearsTheNewName)
{
    const auto nu = MaakScherm<LocalizedViewModel>();
    testhulp::HoofdvensterOmgeving o({}, testhulp::LiveStandIn(nu));
    const auto anna = o.Kaarten.Kaart("Anna");
    ASSERT_EQ(o.Open(anna), true);
    auto* kaart = qobject_cast<ChartViewModel*>(o.Vm->currentView());
    ASSERT_NE(kaart, nullptr);
    ASSERT_TRUE(kaart->chartTitle().contains(QStringLiteral("Anna")));

    Command* beheer = o.Vm->Commando("personenBeheerCommand");
    ASSERT_TRUE(beheer->canExecute());
    beheer->execute({});
    o.Draai();
    ASSERT_NE(o.Vm->currentView(), kaart);
    auto persoon = o.Kaarten.Personen->GetById(anna->PersoonId);
    ASSERT_NE(persoon, nullptr);
    persoon->Voornaam = "Hanna";
    o.Kaarten.Personen->Update(*persoon);

    auto* terug = qvariant_cast<Command*>(o.Vm->currentView()->property("terugCommand"));
    ASSERT_NE(terug, nullptr);
    terug->execute({});
    ASSERT_TRUE(testhulp::Totdat([&] {
        o.Draai();
        return o.Vm->currentView() == kaart && kaart->chartTitle().contains(QStringLiteral("Hanna"));
    })) << kaart->chartTitle().toStdString();
    EXPECT_FALSE(kaart->chartTitle().contains(QStringLiteral("Anna")));
    EXPECT_TRUE(o.Vm->titel().contains(QStringLiteral("Hanna"))) << o.Vm->titel().toStdString();
}

} // namespace
} // namespace vdv
