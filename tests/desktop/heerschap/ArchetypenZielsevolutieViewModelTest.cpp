// The archetypes screen: the waxing half of Pluto's aspects (the same test for every point),
// the missing-Pluto reading, the house ruler that counts, the options as a new user has them
// and their writes (the Pluto-square preset, the orbs written only when they moved, flushed
// at disposal), the generational rows, and switching the planetary nodes off while a
// recalculation waits: the layers of the new reference date still arrive.
#include "desktop/heerschap/ArchetypenZielsevolutieViewModel.h"

#include "core/format/DatumOpmaak.h"
#include "core/settings/AppSettings.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/heerschap/ArchetypenRijen.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/evolutionair/PlanetenKnopenService.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"
#include "services/settings/AppSettingsService.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using A = AstroPoint;

PuntPositie P(A punt, double lengte, double snelheid = 0.5)
{
    PuntPositie p;
    p.Punt = punt;
    p.Longitude = lengte;
    p.Speed = snelheid;
    return p;
}

std::vector<HuisCusp> GelijkeHuizen(double asc)
{
    std::vector<HuisCusp> c;
    for (int h = 1; h <= 12; ++h) c.push_back({h, std::fmod(asc + 30.0 * (h - 1), 360.0)});
    return c;
}

class ArchetypenZielsevolutieViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<ArchetypenZielsevolutieViewModel> Scherm(std::vector<PuntPositie> posities,
                                                             std::vector<HuisCusp> cusps,
                                                             std::shared_ptr<IEphemerisService> ephemeris = nullptr,
                                                             std::shared_ptr<PlanetenKnopenService> knopen = nullptr)
    {
        RulershipBaseViewModel::Argumenten a(std::nullopt);
        a.Kaart = omgeving_.Bewijs(radix_);
        a.Posities = std::move(posities);
        a.Huizen = std::move(cusps);
        a.Analyzer = std::make_shared<PlaneetPatroonAnalyzer>();
        a.Cache = &cache_;
        a.Instellingen = omgeving_.Instellingen;
        a.Logger = logger_;
        a.Dialogen = &dialogen_;
        auto vm = std::make_unique<ArchetypenZielsevolutieViewModel>(std::move(a), std::move(ephemeris),
                                                                     std::move(knopen), nullptr, std::nullopt, pool_);
        return vm;
    }
    void Rust() { pool_.VoerUitTotRust(); }
    EvolutionaireInstellingen Opgeslagen() const
    {
        const auto s = omgeving_.Instellingen->Huidig();
        return s->HeersersArchetypen && s->HeersersArchetypen->Evolutionair ? *s->HeersersArchetypen->Evolutionair
                                                                            : EvolutionaireInstellingen{};
    }

    test::Taal taal_{"nl"};
    testhulp::KaartOmgeving omgeving_;
    std::shared_ptr<Radix> radix_ = omgeving_.Kaart("Vera");
    ChartStateCache cache_;
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    testhulp::GescripteDialogHost dialogen_;
    testhulp::HandmatigeUitvoerder pool_;
};

// Pluto at 200°: a point at 290° stands 90° ahead of it (the waxing square), one at 110°
// 270° ahead (the waning square). The Sun is read as every other point.
TEST_F(ArchetypenZielsevolutieViewModelTest, TheWaxingHalfIsThePointLessThan180DegreesAheadOfPlutoForEveryPoint)
{
    struct Geval {
        A Punt;
        double Lengte;
        QString Verwacht;
    };
    for (const Geval& g :
         {Geval{A::Zon, 290.0, QStringLiteral("\u2191")}, Geval{A::Zon, 110.0, QStringLiteral("\u2193")},
          Geval{A::Mars, 290.0, QStringLiteral("\u2191")}, Geval{A::Mars, 110.0, QStringLiteral("\u2193")}}) {
        auto vm = Scherm({P(A::Pluto, 200.0), P(g.Punt, g.Lengte), P(A::Knoop, 20.0)}, {});
        Rust();
        const auto rijen = vm->PlutoNaarPlanetenLijst()->Als<PlutoAspectDisplayRij>();
        ASSERT_EQ(rijen.size(), 1u) << static_cast<int>(g.Punt) << " " << g.Lengte;
        EXPECT_EQ(rijen[0].AspectNaam, QStringLiteral("Vierkant"));
        EXPECT_EQ(rijen[0].WaxingDisplay(), g.Verwacht) << static_cast<int>(g.Punt) << " " << g.Lengte;
        EXPECT_TRUE(rijen[0].HeeftInterpretatie());
        vm->Dispose();
    }
}

TEST_F(ArchetypenZielsevolutieViewModelTest, AChartWithoutPlutoSaysSoAndShowsNoPlutoAspects)
{
    auto vm = Scherm({P(A::Zon, 84.0), P(A::Maan, 10.0), P(A::Knoop, 20.0), P(A::Chiron, 100.0)}, GelijkeHuizen(160.0));
    Rust();
    EXPECT_FALSE(vm->HeeftPluto());
    EXPECT_EQ(vm->PlutoPolariteitInfoTekst(),
              QStringLiteral("Pluto ontbreekt in deze kaart — Pluto-polariteit niet beschikbaar."));
    EXPECT_EQ(vm->PlutoHeerserNaam(), QStringLiteral("\u2014"));
    EXPECT_EQ(vm->PlutoNaarPlanetenLijst()->count(), 0);
    EXPECT_EQ(vm->PlutoNaarKnopenLijst()->count(), 0);
    // The Vertex and the Black Moon are missing; Chiron at 100° (10° Cancer) in equal
    // houses from 160° stands in house 11.
    EXPECT_EQ(vm->VertexInfoTekst(), QStringLiteral("Vertex ontbreekt in deze kaart."));
    EXPECT_EQ(vm->ChironInfoTekst(), QStringLiteral("Chiron in Kreeft (huis 11)"));
    // The mean node at 20° Aries: south node in Libra.
    EXPECT_EQ(vm->MaansknoopAsInfoTekst(), QStringLiteral("Zuid Weegschaal ↔ Noord Ram"));
    EXPECT_TRUE(vm->HeeftOntbrekendeBuitenplaneet());
    vm->Dispose();
}

// Equal houses from 0° Aries: the eighth cusp at 210° is Scorpio, ruled by Mars and, in the
// modern scheme, by Pluto, which stands at 250° (10° Sagittarius, house 9).
TEST_F(ArchetypenZielsevolutieViewModelTest, TheRulerThatCountsIsTheModernOneAndItsPlaceIsShown)
{
    std::vector<PuntPositie> posities = {P(A::Zon, 100.0), P(A::Maan, 40.0), P(A::Mars, 15.0), P(A::Pluto, 250.0),
                                         P(A::Ascendant, 0.0)};
    auto vm = Scherm(posities, GelijkeHuizen(0.0));
    Rust();
    const auto rijen = vm->HuisHeersersLijst()->Als<HuisHeerserEvolutionairDisplayRij>();
    ASSERT_EQ(rijen.size(), 12u);
    EXPECT_EQ(rijen[7].KlassiekNaam, QStringLiteral("Mars"));
    EXPECT_EQ(rijen[7].ModernNaam, QStringLiteral("Pluto"));
    EXPECT_TRUE(rijen[7].HeeftModerneHeerser);
    EXPECT_EQ(rijen[7].HeerserInHuis, QStringLiteral("H9"));
    EXPECT_FALSE(rijen[7].Interpretatie.isEmpty());
    // Aries (house 1): Mars alone, at 15° Aries in house 1.
    EXPECT_EQ(rijen[0].ModernNaam, QStringLiteral("Mars"));
    EXPECT_FALSE(rijen[0].HeeftModerneHeerser);
    EXPECT_EQ(rijen[0].HeerserInHuis, QStringLiteral("H1"));
    // Aquarius (house 11): Uranus is not in the chart.
    EXPECT_EQ(rijen[10].ModernNaam, QStringLiteral("Uranus"));
    EXPECT_EQ(rijen[10].HeerserPositie, QStringLiteral("\u2014"));
    EXPECT_TRUE(rijen[10].Interpretatie.isEmpty());
    vm->Dispose();
}

TEST_F(ArchetypenZielsevolutieViewModelTest, ANewUserSeesTheDefaultsAndThePlutoSquarePresetWritesModeAndOrbTogether)
{
    auto vm = Scherm({P(A::Pluto, 200.0)}, {});
    EXPECT_EQ(vm->MaansknoopVariantIndex(), 0);
    EXPECT_EQ(vm->TerminologieIndex(), 0);
    EXPECT_EQ(vm->PlutoVierkantModusIndex(), 1);
    EXPECT_EQ(vm->KnoopAsOrb(), 10.0);
    EXPECT_EQ(vm->SkippedStepOrb(), 10.0);
    EXPECT_EQ(vm->PlutoNaarKnoopOrb(), 8.0);
    EXPECT_EQ(vm->PlutoNaarPlaneetOrb(), 6.0);
    EXPECT_EQ(vm->PlutoVierkantKnopenOrb(), 8.0);
    // The archetypes screen's default record (the evolutionary preset) has the planetary
    // nodes on.
    EXPECT_TRUE(vm->ToonPlanetenKnopen());
    EXPECT_TRUE(vm->ToonZudoziWereldcycliTab());

    vm->SetPlutoVierkantModusIndex(2);
    EXPECT_EQ(vm->PlutoVierkantKnopenOrb(), 5.0);
    // Another orb moves; the disposal writes it, and leaves the Pluto-square orb as the
    // preset wrote it.
    vm->SetKnoopAsOrb(12.5);
    vm->SetSkippedStepOrb(11.0);
    vm->SetSkippedStepOrb(10.0);
    vm->Dispose();
    Rust();
    const EvolutionaireInstellingen e = Opgeslagen();
    EXPECT_EQ(e.PlutoVierkantModus, PlutoVierkantOrbModus::Streng5Graden);
    EXPECT_EQ(e.PlutoVierkantKnopenOrb, 5.0);
    EXPECT_EQ(e.KnoopAsOrb, 12.5);
    EXPECT_EQ(e.SkippedStepOrb, 10.0);
}

TEST_F(ArchetypenZielsevolutieViewModelTest, HidingTheTabOnViewReturnsToTheFirstTab)
{
    auto vm = Scherm({P(A::Pluto, 200.0)}, {});
    vm->SetActieveTabIndex(ArchetypenZielsevolutieViewModel::TabIndexZudozi);
    vm->SetToonPlutoPolariteitTab(false);
    EXPECT_EQ(vm->ActieveTabIndex(), ArchetypenZielsevolutieViewModel::TabIndexZudozi);
    vm->SetToonZudoziWereldcycliTab(false);
    EXPECT_EQ(vm->ActieveTabIndex(), 0);
    vm->Dispose();
    Rust();
    EXPECT_FALSE(Opgeslagen().ToonPlutoPolariteit);
    EXPECT_FALSE(Opgeslagen().ToonZudoziWereldcycli);
}

// Switching the planetary nodes off while the recalculation of a new reference date waits
// stops the nodes, and the layers and cycles of that date still arrive. Saturn on 1 January
// 2000 at noon in Amsterdam (11:00 UT) stands at 40.3965° (swetest).
TEST_F(ArchetypenZielsevolutieViewModelTest, SwitchingThePlanetaryNodesOffLeavesNoListOfAnEarlierRun)
{
    EvolutionaireInstellingen aan;
    aan.ToonPlanetenKnopen = true;
    omgeving_.Instellingen->WerkSchermHeersersBij("Archetypen", [aan](HeersersInstellingen h) {
        h.Evolutionair = aan;
        return h;
    });
    AppSettings s;
    const auto ephemeris = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
    const auto kaart = ChartAssembler{ephemeris, std::make_shared<AspectEngine>()}.Build(
        *radix_, s, AspectConfiguratieBouwer::Bouw(s));
    auto knopen = std::make_shared<PlanetenKnopenService>("/usr/share/libswe/ephe");
    auto vm = Scherm(kaart.ActievePosities.Vector(), kaart.Huizen.Vector(), ephemeris, knopen);
    Rust();
    ASSERT_EQ(vm->PlanetenKnopenLijst()->count(), 6);
    ASSERT_EQ(vm->GenerationeleLagenLijst()->count(), 4);

    vm->SetReferentieDatum(QDate(2000, 1, 1));
    vm->TriggerHerberekening();
    vm->SetToonPlanetenKnopen(false);
    EXPECT_EQ(vm->PlanetenKnopenLijst()->count(), 0);
    Rust();
    EXPECT_FALSE(vm->heeftFoutmelding()) << vm->foutmelding().toStdString();
    EXPECT_EQ(vm->PlanetenKnopenLijst()->count(), 0);
    ASSERT_EQ(vm->GenerationeleLagenBron().size(), 4u);
    EXPECT_EQ(vm->GenerationeleLagenBron()[0].Planeet, A::Saturnus);
    EXPECT_NEAR(vm->GenerationeleLagenBron()[0].BijReferentie.Longitude, 40.3965, 0.001);
    EXPECT_EQ(vm->ZudoziLijst()->count(), 7);
    EXPECT_FALSE(vm->IsBezigLagen());
    EXPECT_FALSE(vm->IsBezigZudozi());
    vm->Dispose();
    knopen->Sluit();
}

// Born 21 July 1985 at 06:05 UT in Paris, Pluto at 211.9470° (swetest); transiting Pluto
// first reaches its waxing square, 301.9470°, on 6 April 2024 at 23:55:26 UT (swetest),
// 7 April at 01:55 in Paris. The milestone and the quarter in Pluto's layer row both give
// the date in the chart's zone, and the world-cycle moments are dated the same way.
TEST_F(ArchetypenZielsevolutieViewModelTest, TheMilestonesAndTheLayerRowsDateInTheChartsZone)
{
    radix_->GeboorteTijdUtc = DateTimeOffset(1985, 7, 21, 8, 5, 0, TimeSpan::FromHours(2));
    radix_->TijdzoneId = "Europe/Paris";
    radix_->Latitude = 48.8566;
    radix_->Longitude = 2.3522;
    AppSettings s;
    const auto ephemeris = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
    const auto kaart = ChartAssembler{ephemeris, std::make_shared<AspectEngine>()}.Build(
        *radix_, s, AspectConfiguratieBouwer::Bouw(s));
    auto vm = Scherm(kaart.ActievePosities.Vector(), kaart.Huizen.Vector(), ephemeris);
    Rust();
    ASSERT_FALSE(vm->heeftFoutmelding()) << vm->foutmelding().toStdString();
    const QString zevenApril = QString::fromStdString(DatumOpmaak::Datum(DateTime(2024, 4, 7, 0, 0, 0)));
    const auto proxies = vm->PlutoProxiesLijst()->Als<PlutoProxyDisplayRij>();
    ASSERT_FALSE(proxies.empty());
    EXPECT_EQ(proxies[0].DatumDisplay, zevenApril);
    bool inLaag = false;
    for (const auto& laag : vm->GenerationeleLagenLijst()->Als<GeneratieLaagDisplayRij>())
        for (const QVariant& k : laag.KwartCyclusItems) {
            const auto kwart = k.value<KwartCyclusDisplayRij>();
            if (kwart.Datum.Year() == 2024 && kwart.Datum.Month() == 4 && std::lround(kwart.GraadOffset) == 90) {
                EXPECT_EQ(kwart.DatumDisplay, zevenApril) << laag.PlaneetNaam.toStdString();
                inLaag = true;
            }
        }
    EXPECT_TRUE(inLaag);
    vm->Dispose();
}

// ---- The generational rows ---------------------------------------------------------------

GeneratieLaag Laag(std::vector<std::pair<DateTime, double>> momenten)
{
    GeneratieLaag l;
    l.Planeet = A::Saturnus;
    std::vector<KwartCyclusMoment> m;
    for (const auto& [datum, offset] : momenten) m.push_back({datum, WereldcyclusFase::Conjunctie, offset});
    l.KwartCyclusMomenten = m;
    return l;
}

TEST(GeneratieLaagDisplayRijTest, QuartersAreNamedByTheirAngleAndReturnsCounted)
{
    test::Taal taal("en");
    const IAppStrings& t = LocalizationService::Instance().Strings();
    struct Geval {
        double Offset;
        const char* Naam;
    };
    for (const Geval& g : {Geval{0, "Conjunction"}, Geval{90, "Square"}, Geval{120, "Trine (waxing)"},
                           Geval{180, "Opposition"}, Geval{240, "Trine (waning)"}, Geval{270, "Square"},
                           Geval{0.5, "Conjunction"}, Geval{89.5, "Square"}, Geval{90.5, "Square"}, Geval{45, "45°"}})
        EXPECT_EQ(GeneratieLaagDisplayRij::KwartTypeNaam(g.Offset, t).toStdString(), g.Naam) << g.Offset;

    // Born 1 January 1990; moments after 29.99 years, before the birth, and the returns.
    const DateTime geboorte(1990, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime na2999 = geboorte.AddDays(29.99 * 365.2425);
    const auto rij = GeneratieLaagDisplayRij(QStringLiteral("Saturn"),
                                             Laag({{DateTime(1989, 6, 1, 0, 0, 0, DateTimeKind::Utc), 270},
                                                   {DateTime(1997, 5, 1, 0, 0, 0, DateTimeKind::Utc), 90},
                                                   {na2999, 0.4},
                                                   {DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc), 180},
                                                   {DateTime(2049, 1, 1, 0, 0, 0, DateTimeKind::Utc), 0}}),
                                             geboorte, KaartTijdzone::AlleenUtc(nullptr),
                                             DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc), t);
    const auto kwarten = rij.KwartCyclusItems;
    ASSERT_EQ(kwarten.size(), 5);
    const auto k = [&kwarten](int i) { return kwarten[i].value<KwartCyclusDisplayRij>(); };
    EXPECT_EQ(k(0).LeeftijdJaren, 0);
    EXPECT_EQ(k(2).LeeftijdJaren, 29);
    EXPECT_EQ(k(2).LeeftijdDisplay(), QStringLiteral("~29j"));
    EXPECT_EQ(k(2).ReturnNummer, 1);
    EXPECT_EQ(k(4).ReturnNummer, 2);
    EXPECT_FALSE(k(1).IsReturn());
    EXPECT_EQ(rij.VolgendeAspectDisplay, QStringLiteral("Next: Conjunction on 01/01/2049 (~59j)"));

    // Without a birth moment: no ages, and the next aspect ends with its date.
    const auto zonder = GeneratieLaagDisplayRij(
        QStringLiteral("Saturn"), Laag({{DateTime(2049, 1, 1, 0, 0, 0, DateTimeKind::Utc), 180}}), std::nullopt,
        KaartTijdzone::AlleenUtc(nullptr), DateTime(2049, 1, 1, 0, 0, 0, DateTimeKind::Utc), t);
    EXPECT_FALSE(zonder.HeeftVolgendeAspect()); // a moment at the present itself is not the next
    EXPECT_EQ(zonder.KwartCyclusItems[0].value<KwartCyclusDisplayRij>().LeeftijdDisplay(), QString());
}

} // namespace
} // namespace vdv
