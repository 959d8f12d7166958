// The two-wheel screen on a scripted ephemeris (positions per chart year, cusps per house
// system) and on the real one: the house differences of one chart in two house systems
// worked out by hand, the synastry aspects of two charts counted by hand on the real aspect
// engine, the sidereal offset of each wheel against swetest, the fixed stars only with their
// layer, a failure that keeps the wheel, and another chart through the picker.
#include "desktop/tweewielen/TweeWielenViewModel.h"

#include "core/base/Fouten.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/NepEfemeride.h"
#include "services/ephemeris/EphemerisService.h"
#include "support/VastleggendeLogger.h"

#include <QCoreApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace vdv {
namespace {

using P = AstroPoint;
using testhulp::HandmatigeUitvoerder;

// Positions by the year of the chart's moment, cusps by house system; the houses can fail.
class Efemeride final : public test::NepEfemeride {
public:
    std::map<int, std::vector<PuntPositie>> PerJaar;
    std::map<HouseSystem, std::vector<HuisCusp>> Cusps;
    std::vector<HouseSystem> Systemen;
    bool HuizenFalen = false;

    PositieBerekeningResultaat BerekenPositiesMetHerkomst(const DateTimeOffset& t, std::span<const AstroPoint>,
                                                          ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        positieMomenten.push_back(t);
        const auto& p = PerJaar[t.Year()];
        return {p, PositieHerkomst{.AantalUitBestanden = static_cast<int>(p.size())}};
    }
    HuizenResultaat CalculateHouses(const DateTimeOffset& t, const GeoLocation&, HouseSystem h, ZodiacSystem, Ayanamsa,
                                    double, std::stop_token) override
    {
        if (HuizenFalen) throw std::runtime_error("huizen onberekenbaar");
        huisMomenten.push_back(t);
        Systemen.push_back(h);
        HuizenResultaat r = huizen;
        if (const auto c = Cusps.find(h); c != Cusps.end()) r.Huizen = c->second;
        r.Asc = r.Huizen.front().Longitude;
        return r;
    }
};

struct Scherm {
    test::Taal Nl{"nl"};
    testhulp::KaartOmgeving Omgeving;
    std::shared_ptr<Efemeride> Ephemeris = std::make_shared<Efemeride>();
    std::shared_ptr<test::VastleggendeLogger> Logger = std::make_shared<test::VastleggendeLogger>();
    HandmatigeUitvoerder Pool;
    std::shared_ptr<Radix> Anna = Omgeving.Kaart("Anna");
    std::vector<int> Afgedrukt;

    TweeWielenViewModel::Diensten Diensten(std::shared_ptr<IEphemerisService> e = nullptr)
    {
        TweeWielenViewModel::Diensten d;
        d.Personen = Omgeving.Personen;
        d.Kaarten = Omgeving.Kaarten;
        d.Mappen = Omgeving.Mappen;
        d.PincodeDialogs =
            std::shared_ptr<IPincodeDialogService>(Omgeving.Orchestrator, &Omgeving.Orchestrator->Pincodes);
        d.Sessie = Omgeving.Sessie;
        d.Uitvoerder = &Pool;
        d.Ephemeris = e ? std::move(e) : Ephemeris;
        d.Aspecten = std::make_shared<AspectEngine>();
        d.Instellingen = Omgeving.Instellingen;
        d.Logger = Logger;
        d.LaadKaart = [this](int id, std::function<void(TweeWielenViewModel::Bewijs)> klaar) {
            klaar(Omgeving.Bewijs(Omgeving.Kaarten->GetById(id)));
        };
        return d;
    }

    std::unique_ptr<TweeWielenViewModel> Open(std::shared_ptr<IEphemerisService> e = nullptr)
    {
        auto vm = std::make_unique<TweeWielenViewModel>(Diensten(std::move(e)));
        vm->Laad(Omgeving.Bewijs(Anna), Omgeving.Personen->GetById(Anna->PersoonId));
        Pool.VoerUitTotRust();
        return vm;
    }

    void Zet(std::function<void(AppSettings&)> wijzig) { Omgeving.Instellingen->WerkBij(std::move(wijzig)); }
};

// The chart of 1990: Sun 10°, Moon 100°, Mars 50°. Placidus cusps from 15° every 30°,
// Porphyry cusps from 0° every 30°.
// Placidus: the Sun at 10° lies between cusp 12 (345°) and cusp 1 (15°): house 12; the Moon
// between cusp 3 (75°) and cusp 4 (105°): house 3; Mars between cusp 2 (45°) and 3: house 2.
// Porphyry: the Sun between cusp 1 (0°) and 2 (30°): house 1; the Moon between cusp 4 (90°)
// and 5 (120°): house 4; Mars between cusp 2 (30°) and 3 (60°): house 2, as in Placidus.
void ZetKaart1990(Efemeride& e)
{
    e.PerJaar[1990] = {PuntPositie{P::Zon, 10.0}, PuntPositie{P::Maan, 100.0}, PuntPositie{P::Mars, 50.0}};
    e.Cusps[HouseSystem::Placidus] = test::TwaalfCusps(15.0);
    e.Cusps[HouseSystem::Porphyry] = test::TwaalfCusps(0.0);
}

TEST(TweeWielen, OneChartInTwoHouseSystemsListsThePointsThatChangeHouse)
{
    Scherm s;
    ZetKaart1990(*s.Ephemeris);
    auto vm = s.Open();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_EQ(vm->HuisSysteemLinks(), HouseSystem::Placidus);
    EXPECT_EQ(vm->HuisSysteemRechts(), HouseSystem::Porphyry);
    EXPECT_EQ(vm->labelLinks(), QStringLiteral("Anna"));
    EXPECT_EQ(vm->labelRechts(), QStringLiteral("Anna"));
    EXPECT_EQ(vm->naamLinks(), QStringLiteral("Anna"));
    // One chart on both sides: its positions once, its houses in both systems.
    EXPECT_EQ(s.Ephemeris->positieMomenten.size(), 1u);
    EXPECT_EQ(s.Ephemeris->Systemen, (std::vector<HouseSystem>{HouseSystem::Placidus, HouseSystem::Porphyry}));
    ASSERT_NE(vm->RenderDataLinks(), nullptr);
    ASSERT_NE(vm->RenderDataRechts(), nullptr);
    EXPECT_EQ(vm->RenderDataLinks()->Asc, 15.0);
    EXPECT_EQ(vm->RenderDataRechts()->Asc, 0.0);
    EXPECT_TRUE(vm->RenderDataLinks()->Aspecten.empty());

    EXPECT_EQ(vm->HuisVerschillen(),
              (std::vector<HuisVerschilRij>{{QStringLiteral("☉"), 12, 1}, {QStringLiteral("☽"), 3, 4}}));
    EXPECT_TRUE(vm->toonHuisVerschillen());
    EXPECT_FALSE(vm->toonSynastrieAspecten());

    // The same system on both sides: no differences; only the right side's houses again.
    vm->setHuisSysteemRechts(static_cast<int>(HouseSystem::Placidus));
    s.Pool.VoerUitTotRust();
    EXPECT_EQ(s.Ephemeris->positieMomenten.size(), 1u);
    EXPECT_EQ(s.Ephemeris->Systemen.back(), HouseSystem::Placidus);
    EXPECT_EQ(vm->huisSysteemLinks(), static_cast<int>(HouseSystem::Placidus));
    EXPECT_TRUE(vm->HuisVerschillen().empty());
    EXPECT_FALSE(vm->toonHuisVerschillen());
}

TEST(TweeWielen, ALoadWithoutAChartIsRefused)
{
    Scherm s;
    TweeWielenViewModel vm(s.Diensten());
    try {
        vm.Laad(nullptr, nullptr);
        FAIL() << "geen fout";
    } catch (const ArgumentNullFout& f) {
        EXPECT_EQ(f.ParamNaam(), "kaart");
    }
}

// Two charts: the synastry aspects with the left point first, on the real aspect engine with
// the major aspects of the settings only. Left 1990: Sun 10°, Moon 100°, Venus 235°. Right
// 1975: Sun 190.5°, Moon 12°, Mars 220°. The nine pairs by hand (shorter arc):
//   Sun–Sun 180.5: opposition, orb 0.5      Sun–Moon 2: conjunction, orb 2
//   Sun–Mars 150: none (30 from trine and opposition)
//   Moon–Sun 90.5: square, orb 0.5          Moon–Moon 88: square, orb 2
//   Moon–Mars 120: trine, orb 0
//   Venus–Sun 44.5, Venus–Moon 137, Venus–Mars 15: none (15 or more from every major aspect)
// Five aspects; no house differences between two charts.
TEST(TweeWielen, TwoChartsListTheSynastryAspectsInsteadOfHouseDifferences)
{
    Scherm s;
    s.Zet([](AppSettings& a) {
        if (a.MineureAspecten)
            for (auto& m : *a.MineureAspecten) m.GebruikAspect = false;
    });
    ZetKaart1990(*s.Ephemeris);
    s.Ephemeris->PerJaar[1990][2] = PuntPositie{P::Venus, 235.0};
    s.Ephemeris->PerJaar[1975] = {PuntPositie{P::Zon, 190.5}, PuntPositie{P::Maan, 12.0}, PuntPositie{P::Mars, 220.0}};
    auto bram = s.Omgeving.Kaart("Bram");
    bram->GeboorteTijdUtc = DateTimeOffset(1975, 3, 1, 8, 0, 0, TimeSpan::Zero());
    auto vm = s.Open();
    vm->ZetKaart(false, s.Omgeving.Personen->GetById(bram->PersoonId), s.Omgeving.Bewijs(bram));
    s.Pool.VoerUitTotRust();

    EXPECT_EQ(vm->labelRechts(), QStringLiteral("Bram"));
    EXPECT_TRUE(vm->HuisVerschillen().empty());
    struct Verwacht {
        P links;
        P rechts;
        AspectType type;
        double orb;
    };
    const Verwacht verwacht[] = {
        {P::Zon, P::Zon, AspectType::Oppositie, 0.5}, {P::Zon, P::Maan, AspectType::Conjunctie, 2.0},
        {P::Maan, P::Zon, AspectType::Kwadrant, 0.5}, {P::Maan, P::Maan, AspectType::Kwadrant, 2.0},
        {P::Maan, P::Mars, AspectType::Trigon, 0.0},
    };
    const auto& aspecten = vm->SynastrieAspecten();
    EXPECT_EQ(aspecten.size(), std::size(verwacht));
    for (const Verwacht& v : verwacht) {
        bool gevonden = false;
        for (const Aspect& a : aspecten)
            if (a.PuntA == v.links && a.PuntB == v.rechts) {
                gevonden = true;
                EXPECT_EQ(a.Type, v.type) << NaamOfGetal(v.links) << "–" << NaamOfGetal(v.rechts);
                EXPECT_NEAR(a.Orb, v.orb, 1e-9) << NaamOfGetal(v.links) << "–" << NaamOfGetal(v.rechts);
            }
        EXPECT_TRUE(gevonden) << NaamOfGetal(v.links) << "–" << NaamOfGetal(v.rechts);
    }
    EXPECT_TRUE(vm->toonSynastrieAspecten());
    EXPECT_EQ(vm->synastrieAspecten()->count(), 5);
}

// Each wheel draws with the sidereal offset of its own chart's moment (Lahiri, swetest
// -ay1: 1 January 1950 12:00 UT 23°09'28.2337", 1 January 2000 12:00 UT 23°51'11.6009");
// in the tropical zodiac both are 0.
TEST(TweeWielen, EachWheelHasTheSiderealOffsetOfItsOwnChart)
{
    const double lahiri1950 = 23.0 + 9.0 / 60 + 28.2337 / 3600;
    const double lahiri2000 = 23.0 + 51.0 / 60 + 11.6009 / 3600;
    const struct {
        ZodiacSystem zodiac;
        double links;
        double rechts;
    } gevallen[] = {
        {ZodiacSystem::Siderisch, lahiri1950, lahiri2000},
        {ZodiacSystem::Tropisch, 0.0, 0.0},
    };
    auto echt = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
    for (const auto& g : gevallen) {
        Scherm s;
        s.Zet([&](AppSettings& a) {
            a.ZodiacSysteem = g.zodiac;
            a.Ayanamsa = Ayanamsa::Lahiri;
        });
        s.Anna->GeboorteTijdUtc = DateTimeOffset(1950, 1, 1, 12, 0, 0, TimeSpan::Zero());
        auto bram = s.Omgeving.Kaart("Bram");
        bram->GeboorteTijdUtc = DateTimeOffset(2000, 1, 1, 12, 0, 0, TimeSpan::Zero());
        auto vm = s.Open(echt);
        vm->ZetKaart(false, s.Omgeving.Personen->GetById(bram->PersoonId), s.Omgeving.Bewijs(bram));
        s.Pool.VoerUitTotRust();
        ASSERT_NE(vm->DisplaySettingsLinks(), nullptr);
        ASSERT_NE(vm->DisplaySettingsRechts(), nullptr);
        EXPECT_EQ(vm->DisplaySettingsLinks()->ActiefZodiacSysteem, g.zodiac);
        EXPECT_NEAR(vm->DisplaySettingsLinks()->ActieveAyanamsaGraden, g.links, 0.01);
        EXPECT_NEAR(vm->DisplaySettingsRechts()->ActieveAyanamsaGraden, g.rechts, 0.01);
    }
}

TEST(TweeWielen, FixedStarsAreComputedOnlyWithTheirLayer)
{
    for (const bool laag : {false, true}) {
        Scherm s;
        s.Zet([&](AppSettings& a) {
            if (!a.WielWeergave) a.WielWeergave = ChartDisplaySettings{};
            a.WielWeergave->Layers->ZetVasteSterren(laag);
            a.VasteSterren =
                std::vector<VasteSterInstelling>{{"Aldebaran", "Aldebaran", true}, {"Regulus", "Regulus", false}};
        });
        ZetKaart1990(*s.Ephemeris);
        auto vm = s.Open();
        // Both wheels ask for the one star that is shown, or nothing at all.
        EXPECT_EQ(s.Ephemeris->sterAanroepen, laag ? 2 : 0);
        ASSERT_NE(vm->RenderDataLinks(), nullptr);
        EXPECT_EQ(vm->RenderDataLinks()->VasteSterren.size(), laag ? 1u : 0u);
    }
}

TEST(TweeWielen, AFailedComputationIsShownAndLoggedAndTheSideKeepsItsWheel)
{
    Scherm s;
    ZetKaart1990(*s.Ephemeris);
    auto vm = s.Open();
    const ChartRenderDataPtr voor = vm->RenderDataRechts();
    ASSERT_NE(voor, nullptr);

    s.Ephemeris->HuizenFalen = true;
    vm->setHuisSysteemRechts(static_cast<int>(HouseSystem::Koch));
    s.Pool.VoerUitTotRust();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_TRUE(vm->heeftFoutmelding());
    EXPECT_EQ(vm->foutmelding(), FoutTekst::Algemeen().Tekst()) << "the failure's own message is for the log";
    EXPECT_EQ(vm->RenderDataRechts(), voor);
    const auto regels = s.Logger->Met("ERROR", "[TweeWielen] HerrekenWiel mislukt");
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_TRUE(regels.front().HeeftFout);
}

// "Other chart…" lays the picker over the screen; cancelled, nothing changes; confirmed, that
// side takes the chosen chart and computes it.
TEST(TweeWielen, AnotherChartComesThroughThePicker)
{
    Scherm s;
    ZetKaart1990(*s.Ephemeris);
    auto bram = s.Omgeving.Kaart("Bram");
    auto vm = s.Open();
    EXPECT_FALSE(vm->persoonKiezerZichtbaar());

    vm->kiesAndereRadixRechtsCommand()->execute();
    s.Pool.VoerUitTotRust();
    ASSERT_TRUE(vm->persoonKiezerZichtbaar());
    ASSERT_NE(vm->actievePersoonKiezer(), nullptr);
    vm->actievePersoonKiezer()->annuleerCommand()->execute();
    EXPECT_FALSE(vm->persoonKiezerZichtbaar());
    EXPECT_EQ(vm->actievePersoonKiezer(), nullptr);
    EXPECT_EQ(vm->labelRechts(), QStringLiteral("Anna"));

    vm->kiesAndereRadixRechtsCommand()->execute();
    s.Pool.VoerUitTotRust();
    PersoonKiezerViewModel* kiezer = vm->actievePersoonKiezer();
    ASSERT_NE(kiezer, nullptr);
    kiezer->setGeselecteerdePersoon(kiezer->ZoekPersoonRij(bram->PersoonId));
    s.Pool.VoerUitTotRust();
    ASSERT_TRUE(kiezer->okCommand()->canExecute());
    const auto momenten = s.Ephemeris->positieMomenten.size();
    kiezer->okCommand()->execute();
    s.Pool.VoerUitTotRust();
    EXPECT_FALSE(vm->persoonKiezerZichtbaar());
    EXPECT_EQ(vm->labelRechts(), QStringLiteral("Bram"));
    EXPECT_EQ(vm->labelLinks(), QStringLiteral("Anna"));
    EXPECT_EQ(s.Ephemeris->positieMomenten.size(), momenten + 1);
    ASSERT_NE(vm->RenderDataRechts(), nullptr);
    EXPECT_EQ(vm->RenderDataRechts()->Label, "Bram");
}

// Print shows the export of both wheels, each with its own aspects (the Sun at 10° and the
// Moon at 100°: a square, exact), and the points that change house; back returns to the wheels.
TEST(TweeWielen, PrintShowsTheExportOfBothWheelsAndBackReturns)
{
    Scherm s;
    ZetKaart1990(*s.Ephemeris);
    auto vm = s.Open();
    vm->afdrukkenCommand()->execute();
    s.Pool.VoerUitTotRust();
    TweeWielenExportViewModel* e = vm->exportScherm();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->heeftHuisVerschillen());
    EXPECT_EQ(e->Gegevens().NaamLinks, QStringLiteral("Anna"));
    EXPECT_EQ(e->Gegevens().HuisSysteemRechts, HouseSystem::Porphyry);
    ASSERT_NE(e->Gegevens().RenderDataLinks, nullptr);
    bool vierkant = false;
    for (const Aspect& a : e->Gegevens().RenderDataLinks->Aspecten)
        if (((a.PuntA == P::Zon && a.PuntB == P::Maan) || (a.PuntA == P::Maan && a.PuntB == P::Zon)) &&
            a.Type == AspectType::Kwadrant)
            vierkant = true;
    EXPECT_TRUE(vierkant);
    // The screen's own wheels stay without aspects.
    EXPECT_TRUE(vm->RenderDataLinks()->Aspecten.empty());

    e->terugCommand()->execute();
    s.Pool.VoerUitTotRust();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(vm->exportScherm(), nullptr);
}

} // namespace
} // namespace vdv
