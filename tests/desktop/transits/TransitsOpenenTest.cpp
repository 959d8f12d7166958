// The transits screen as the main window opens it: from the natal chart behind the active
// chart, named after that chart's person, kept in the cache's slot, computed once shown; a
// composite chart is refused with its reason. And the store of the chosen bodies.
#include "core/models/chart/PuntPositieExtensions.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/transits/TransitiesViewModel.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

std::shared_ptr<TransitiesViewModel> Getoond(HoofdvensterOmgeving& o)
{
    return std::dynamic_pointer_cast<TransitiesViewModel>(o.Navigatie->CurrentView());
}

void OpenTransits(HoofdvensterOmgeving& o)
{
    Command* c = o.Vm->Commando("toonTransitiesCommand");
    ASSERT_TRUE(c->canExecute());
    c->execute({});
    o.Draai();
}

TEST(TransitsOpenenTest, TheScreenOfANatalChartIsShownKeptAndComputed)
{
    HoofdvensterOmgeving o;
    ASSERT_EQ(o.Open(o.Kaarten.Kaart("Anna")), true);
    OpenTransits(o);

    const auto eerste = Getoond(o);
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(o.Navigatie->Title(), QString::fromUtf8("Transits \u2014 Anna"));
    EXPECT_EQ(o.Cache->Last(ChartStateCache::Slot::Transities), eerste);
    // Computed after it was shown: the empty answer of the ephemeris is a result, not a failure.
    EXPECT_FALSE(eerste->IsBezig());
    EXPECT_EQ(eerste->StatusTekst(), QStringLiteral("0 transities gevonden"));
    EXPECT_FALSE(o.Vm->isBezig());

    // Back to the chart, and again: a new screen takes the slot, the old one is ended.
    eerste->TerugCommand()->execute({});
    o.Draai();
    EXPECT_EQ(Getoond(o), nullptr);
    OpenTransits(o);
    const auto tweede = Getoond(o);
    ASSERT_NE(tweede, nullptr);
    EXPECT_NE(tweede, eerste);
    EXPECT_EQ(o.Cache->Last(ChartStateCache::Slot::Transities), tweede);
    EXPECT_TRUE(eerste->IsDisposed());
}

TEST(TransitsOpenenTest, ASolarReturnIsWorkedFromThePersonsNatalChart)
{
    HoofdvensterOmgeving o;
    auto terugkeer = o.Kaarten.Kaart("Bert", ChartType::ZonneReturn);
    terugkeer->Label = "Solar 2024";
    terugkeer->GeboorteTijdUtc = DateTimeOffset(2024, 3, 1, 8, 0, 0, TimeSpan::Zero());
    auto geboorte = std::make_shared<Radix>(*terugkeer);
    geboorte->Id = 0;
    o.Kaarten.Kaarten->Tabel.Voeg(geboorte);
    geboorte->Type = ChartType::Geboortekaart;
    geboorte->Label = "Radix";
    geboorte->GeboorteTijdUtc = DateTimeOffset(1985, 11, 2, 23, 15, 0, TimeSpan::Zero());
    ASSERT_EQ(o.Open(terugkeer), true);
    o.Ephemeris->zonMomenten.clear();
    // From here the ephemeris puts the Sun elsewhere: the return's wheel keeps 10°, a wheel
    // computed for the natal chart has 222°.
    o.Ephemeris->posities[0].Longitude = 222.0;

    OpenTransits(o);
    const auto scherm = Getoond(o);
    ASSERT_NE(scherm, nullptr);
    // The natal chart's kind, not the return's, and not its label.
    EXPECT_EQ(scherm->Horoscooptype(), QStringLiteral("Geboortekaart"));
    EXPECT_EQ(scherm->Naam(), QStringLiteral("Bert"));
    // The natal positions are computed anew for the birth moment.
    ASSERT_FALSE(o.Ephemeris->zonMomenten.empty());
    EXPECT_EQ(o.Ephemeris->zonMomenten.front(), geboorte->GeboorteTijdUtc);
    // The wheel is the natal chart's, where the transits are drawn to.
    ASSERT_TRUE(scherm->HeeftWiel());
    const auto zon = PuntPositieExtensions::FindByPunt(scherm->WielData()->Posities.Vector(), AstroPoint::Zon);
    ASSERT_TRUE(zon);
    EXPECT_EQ(zon->Longitude, 222.0);
}

TEST(TransitsOpenenTest, ACompositeChartIsRefusedWithTheReason)
{
    HoofdvensterOmgeving o;
    auto kaart = o.Kaarten.Kaart("Anna");
    ASSERT_EQ(o.Open(kaart), true);
    QObject* kaartScherm = o.Vm->currentView();
    // The chart shown is now taken for a composite.
    kaart->Type = ChartType::Composiet;
    OpenTransits(o);
    EXPECT_EQ(o.Vm->currentView(), kaartScherm);
    EXPECT_EQ(o.Vm->statusTekst(), QStringLiteral("Transiten/progressies op een composiet-kaart zijn niet zinvol. "
                                                  "Gebruik de Davison-kaart (Combine) voor prognostiek."));
    EXPECT_EQ(o.Cache->Last(ChartStateCache::Slot::Transities), nullptr);
    EXPECT_FALSE(o.Vm->isBezig());
}

TEST(TransitsOpenenTest, TheStoreKeepsTheListsOrderDropsTheUnchosenAndAppendsTheNew)
{
    using A = AstroPoint;
    const auto i = [](A p) { return static_cast<std::int32_t>(p); };
    testhulp::KaartOmgeving k;
    k.Instellingen->WerkBij([&](AppSettings& s) {
        s.ActueleTransitsPunten = std::vector<std::int32_t>{i(A::Saturnus), i(A::Zon), i(A::Maan), i(A::Chiron)};
    });
    const auto opslaan = TransitiesViewModel::MaakTransitPuntenOpslag(k.Instellingen);
    // Another part of the program adds a point the screen never offered.
    k.Instellingen->WerkBij([&](AppSettings& s) { s.ActueleTransitsPunten->push_back(i(A::Vertex)); });

    // The Moon and Chiron go, Pluto and Mars come, the Sun twice in the choice.
    opslaan({A::Pluto, A::Zon, A::Saturnus, A::Mars, A::Zon}, {});
    EXPECT_EQ(*k.Instellingen->Huidig()->ActueleTransitsPunten,
              (std::vector<std::int32_t>{i(A::Saturnus), i(A::Zon), i(A::Vertex), i(A::Pluto), i(A::Mars)}));

    // Measured against the last choice, not the first: Mars goes, the Moon comes back.
    opslaan({A::Maan, A::Pluto, A::Zon, A::Saturnus}, {});
    EXPECT_EQ(*k.Instellingen->Huidig()->ActueleTransitsPunten,
              (std::vector<std::int32_t>{i(A::Saturnus), i(A::Zon), i(A::Vertex), i(A::Pluto), i(A::Maan)}));
}

} // namespace
} // namespace vdv
