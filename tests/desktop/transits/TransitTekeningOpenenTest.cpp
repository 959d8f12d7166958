// The transit drawing as the main window opens it: the menu's command builds it for the
// active chart behind the busy mark and computes it once shown; the chart-with-transits
// button opens it from the chart screen and goes back to the chart from it; a composite
// chart is refused with the text that prognostics need the Davison chart.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/transits/TransitTekeningViewModel.h"
#include "services/chart/NepEfemeride.h"
#include "services/timezone/TimezoneService.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

// The chart and the transit ring from one list: the Sun at 10 and the Moon at 100 degrees.
class Efemeride final : public test::NepEfemeride {
public:
    Efemeride()
    {
        posities = {PuntPositie{AstroPoint::Zon, 10.0, 0, 1, 1}, PuntPositie{AstroPoint::Maan, 100.0, 0, 1, 13}};
    }
    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset&, std::span<const AstroPoint> gevraagd,
                                                ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        std::vector<PuntPositie> uit;
        for (const PuntPositie& p : posities)
            if (std::find(gevraagd.begin(), gevraagd.end(), p.Punt) != gevraagd.end()) uit.push_back(p);
        return uit;
    }
};

std::unique_ptr<HoofdvensterOmgeving> Venster()
{
    return std::make_unique<HoofdvensterOmgeving>([](ServiceContainer& c) {
        c.RegistreerInstantie<IEphemerisService>(std::make_shared<Efemeride>());
        c.RegistreerInstantie<ITimezoneService>(std::make_shared<TimezoneService>());
    });
}

TransitTekeningViewModel* Tekening(const HoofdvensterOmgeving& o)
{
    return qobject_cast<TransitTekeningViewModel*>(o.Vm->currentView());
}

TEST(TransitTekeningOpenen, TheMenuOpensTheDrawingOfTheActiveChartAndTheButtonGoesBackAndForth)
{
    auto o = Venster();
    auto anna = o->Kaarten.Kaart("Anna");
    anna->Label = "Anna";
    ASSERT_EQ(o->Open(anna), true);
    ASSERT_NE(o->ChartScherm(), nullptr);

    Command* menu = o->Vm->Commando("combineerDubbeleTekeningCommand");
    ASSERT_TRUE(menu->canExecute());
    menu->execute();
    o->Draai();
    TransitTekeningViewModel* vm = Tekening(*o);
    ASSERT_NE(vm, nullptr);
    EXPECT_TRUE(o->Vm->isTransitView());
    EXPECT_FALSE(o->Vm->isBezig());
    EXPECT_EQ(o->Navigatie->Title(), QStringLiteral("Dubbele tekening met transits — Anna"));
    // Shown and computed: the fake ephemeris puts the Sun at 10 degrees in the outer ring.
    EXPECT_FALSE(vm->heeftFoutmelding()) << vm->foutmelding().toStdString();
    ASSERT_NE(vm->RenderData(), nullptr);
    ASSERT_TRUE(vm->RenderData()->BuitenRingPosities.has_value());
    bool zon = false;
    for (const PuntPositie& p : *vm->RenderData()->BuitenRingPosities)
        if (p.Punt == AstroPoint::Zon) zon = p.Longitude == 10.0;
    EXPECT_TRUE(zon);

    // From the drawing the same button is the way back to the chart.
    Command* knop = o->Vm->Commando("kaartMetTransitsCommand");
    ASSERT_TRUE(knop->canExecute());
    knop->execute();
    o->Draai();
    EXPECT_EQ(Tekening(*o), nullptr);
    ASSERT_NE(o->ChartScherm(), nullptr);
    EXPECT_FALSE(o->Vm->isTransitView());

    // And from the chart screen it opens the drawing.
    knop->execute();
    o->Draai();
    EXPECT_NE(Tekening(*o), nullptr);

    // The drawing's own back button returns to the chart as well.
    Tekening(*o)->terugCommand()->execute();
    o->Draai();
    EXPECT_NE(o->ChartScherm(), nullptr);
}

TEST(TransitTekeningOpenen, ACompositeChartIsRefusedWithTheReason)
{
    auto o = Venster();
    auto samen = o->Kaarten.Kaart("Samen");
    ASSERT_EQ(o->Open(samen), true);
    // The shown chart turns out to be a composite (its record as the cache holds it).
    samen->Type = ChartType::Composiet;
    QObject* voor = o->Vm->currentView();
    o->Vm->Commando("combineerDubbeleTekeningCommand")->execute();
    o->Draai();
    EXPECT_EQ(o->Vm->currentView(), voor);
    EXPECT_EQ(o->Vm->statusTekst(), QStringLiteral("Transiten/progressies op een composiet-kaart zijn niet zinvol. "
                                                   "Gebruik de Davison-kaart (Combine) voor prognostiek."));
}

} // namespace
} // namespace vdv
