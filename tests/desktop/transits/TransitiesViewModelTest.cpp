// The transits screen on a scripted ephemeris: the period it searches (a custom end date
// counts to the end of that day in the chart's zone), what it asks each search for, what it
// shows when a search fails, the newest run winning, the waits before a recalculation and a
// save, the house system, the wheel of a selected transit, the language switch and the plain
// texts it copies.
#include "desktop/transits/TransitiesViewModel.h"

#include "core/base/Fouten.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"
#include "desktop/transits/SamenvattingItem.h"
#include "desktop/weergave/EducatieRij.h"
#include "services/transits/TransitEfemeride.h"
#include "support/VastleggendeLogger.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;
using testhulp::HandmatigeUitvoerder;

// A moment in universal time with seconds at 0. The expected moments are written this way, while
// the rows show them in Amsterdam time, one hour later in winter and two in summer.
DateTimeOffset Utc(int j, int m, int d, int u = 0, int mi = 0)
{
    return DateTimeOffset(j, m, d, u, mi, 0, TimeSpan::Zero());
}

// Each test gets a fresh fixture, so scripted answers and recorded questions never pass from one
// test to the next. Within a test they do stay, which is why loops over cases clear the records
// first.
class TransitiesViewModelTest : public ::testing::Test {
protected:
    TransitiesViewModelTest()
    {
        kaart_ = omgeving_.Kaart("Anna");
        // Differs from the person's name that Maak passes, so the screen title, which ends in
        // "Anna de Vries", shows which of the two was used.
        kaart_->Label = "Radix Anna";
    }

    // Builds a screen from the fixture's fields as they are at this call and does not load it.
    // Replace a field such as logger_ before calling this, not after.
    std::unique_ptr<TransitiesViewModel> Maak(std::optional<std::string> naam = "Anna de Vries")
    {
        TransitiesViewModel::Argumenten a;
        a.Kaart = omgeving_.Bewijs(kaart_);
        a.RadixPosities = Lijst<PuntPositie>(natal_);
        a.Ephemeris = efemeride_;
        a.OnClose = [this] { ++gesloten_; };
        a.Instellingen = instellingen_;
        a.PersoonNaam = std::move(naam);
        a.HuisSysteem = HouseSystem::Placidus;
        a.WielData = std::make_shared<const ChartRenderData>();
        // Stands in for the real save: it notes each choice it is handed and ignores the stop
        // token, so the number of entries is the number of saves.
        a.TransitPuntenOpslaan = [this](std::vector<AstroPoint> p, std::stop_token) { opgeslagen_.push_back(p); };
        a.Logger = logger_;
        // 14:34 in Amsterdam (summer time, UTC+2).
        a.Nu = [] { return Utc(2024, 6, 10, 12, 34); };
        // A bare pointer: the clipboard belongs to the fixture. The screens are locals of the test
        // body and so are gone before it.
        a.Klembord = &klembord_;
        return std::make_unique<TransitiesViewModel>(std::move(a), pool_);
    }

    // Runs everything the screen started, including what the results start.
    void Voltooi() { pool_.VoerUitTotRust(); }

    // A screen whose first run is finished. Script the ephemeris before calling this, or the first
    // run finds nothing.
    std::unique_ptr<TransitiesViewModel> Geladen()
    {
        auto vm = Maak();
        vm->Laad();
        Voltooi();
        return vm;
    }

    // The choice as a set, for tests to which the order does not matter; the searches themselves
    // are compared as ordered lists.
    static std::set<AstroPoint> Alleen(const TransitiesViewModel& vm)
    {
        const auto p = vm.HuidigeTransitLichamen();
        return {p.begin(), p.end()};
    }

    // Makes the choice exactly this set: points outside it are switched off as well. The ticks
    // only start the wait for a recalculation, so a test has to call BerekenTransities or
    // HerberekenTik to get the search.
    static void Kies(TransitiesViewModel& vm, const std::set<AstroPoint>& punten)
    {
        for (PuntGroep* g : vm.TransitPuntGroepen())
            for (PuntKeuze* k : g->Punten()) k->SetGeselecteerd(punten.contains(k->Punt()));
    }

    // Declared first, so Dutch is in force before the other members are built and until they are
    // gone.
    test::Taal taal_{"nl"};
    testhulp::KaartOmgeving omgeving_;
    std::shared_ptr<Radix> kaart_;
    // Answers with the lists a test puts in it and records what it is asked. Naming a part in
    // faalt makes that part fail.
    std::shared_ptr<test::TransitEfemeride> efemeride_ = std::make_shared<test::TransitEfemeride>();
    std::shared_ptr<AppSettings> instellingen_ = std::make_shared<AppSettings>();
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    // Holds a point for each rule about natal targets: the Sun, Moon and Chiron, which are always
    // searched here, Hygiea, which the settings leave out, two angles and two vertex points behind
    // their own switches. The Sun at 84 also fixes where a square to it must lie.
    std::vector<PuntPositie> natal_ = {{A::Zon, 84.0},     {A::Maan, 201.0},      {A::Chiron, 10.0},
                                       {A::Hygiea, 33.0},  {A::Ascendant, 160.0}, {A::Midhemel, 70.0},
                                       {A::Vertex, 300.0}, {A::EastPoint, 150.0}};
    // Nothing started by a screen runs until a test says so, which makes the order of overlapping
    // runs a choice of the test.
    HandmatigeUitvoerder pool_;
    testhulp::NepKlembord klembord_;
    int gesloten_ = 0;
    // One inner list per save, oldest first.
    std::vector<std::vector<AstroPoint>> opgeslagen_;
};

TEST_F(TransitiesViewModelTest, ACustomPeriodRunsToTheEndOfItsEndDateInTheChartsZone)
{
    // The end date's midnight after it, in Amsterdam: 22:00 UTC in summer, 23:00 in winter.
    struct Geval {
        const char* naam;
        // A wall clock reading in the chart's zone, not universal time: 14:34 on 10 June is 12:34
        // UTC.
        DateTime peil;
        DateTime tot;
        // False when the period would end before it starts; the two expected moments are then not
        // looked at.
        bool geldig;
        DateTimeOffset verwachtVan;
        DateTimeOffset verwachtTot;
    };
    const Geval gevallen[] = {
        {"the reference date itself, after noon", DateTime(2024, 6, 10, 14, 34, 0), DateTime(2024, 6, 10), true,
         Utc(2024, 6, 10, 12, 34), Utc(2024, 6, 10, 22, 0)},
        {"the reference date itself, a minute before midnight", DateTime(2024, 6, 10, 23, 59, 0), DateTime(2024, 6, 10),
         true, Utc(2024, 6, 10, 21, 59), Utc(2024, 6, 10, 22, 0)},
        {"the next day", DateTime(2024, 6, 10, 14, 34, 0), DateTime(2024, 6, 11), true, Utc(2024, 6, 10, 12, 34),
         Utc(2024, 6, 11, 22, 0)},
        {"a winter date", DateTime(2024, 12, 5, 14, 0, 0), DateTime(2024, 12, 5), true, Utc(2024, 12, 5, 13, 0),
         Utc(2024, 12, 5, 23, 0)},
        // The end of the day before is the reference moment itself: an empty period, not a wrong one.
        {"the day before, the reference at midnight", DateTime(2024, 6, 10, 0, 0, 0), DateTime(2024, 6, 9), true,
         Utc(2024, 6, 9, 22, 0), Utc(2024, 6, 9, 22, 0)},
        {"the day before, the reference after midnight",
         DateTime(2024, 6, 10, 0, 1, 0),
         DateTime(2024, 6, 9),
         false,
         {},
         {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The cases share one ephemeris, so without this the count of one search would fail from
        // the second case on.
        efemeride_->transitVragen.clear();
        // Has to come before Maak, which passes the logger on. A new one per case keeps an error
        // of an earlier case from being counted again.
        logger_ = std::make_shared<test::VastleggendeLogger>();
        auto vm = Maak();
        // The reference moment and the end date go in before the period, since choosing the period
        // starts the run with what is filled in by then.
        vm->Invoer().SetPeilWandklok(g.peil);
        vm->SetTotDatum(g.tot);
        vm->SetPeriode(PeriodeKeuze::Aangepast); // starts the run at once
        Voltooi();
        EXPECT_EQ(vm->Invoer().IsPeriodeGeldig(), g.geldig);
        EXPECT_TRUE(logger_->Met("ERROR").empty());
        // A valid period makes exactly one search, even when it is empty or, as in the second
        // case, one minute long: 21:59 to 22:00 UTC.
        if (g.geldig) {
            ASSERT_EQ(efemeride_->transitVragen.size(), 1U);
            EXPECT_EQ(efemeride_->transitVragen[0].Van, g.verwachtVan);
            EXPECT_EQ(efemeride_->transitVragen[0].Tot, g.verwachtTot);
            EXPECT_EQ(vm->StatusTekst(), QStringLiteral("0 transities gevonden"));
        } else {
            // A wrong period is stopped before the ephemeris is asked, and the list repeats the
            // reason so that it does not read as a search without results.
            EXPECT_TRUE(efemeride_->transitVragen.empty());
            EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Tot-datum moet ná Van-datum liggen."));
            EXPECT_EQ(vm->Lijsten().TransitiesLeegTekst(), vm->StatusTekst());
        }
        // Holds for the refused period too: a run that never searched must not leave the screen
        // busy.
        EXPECT_FALSE(vm->IsBezig());
    }
}

TEST_F(TransitiesViewModelTest, TheFixedPeriodsRunFromTheReferenceMoment)
{
    struct Geval {
        PeriodeKeuze periode;
        // The time of day stays that of the reference moment. For the cut period, 1,825 days is
        // five times 365, and 29 February 2028 lies in between, so it ends on 9 June 2029 and not
        // on the 10th.
        DateTimeOffset tot;
    };
    // From 10 June 2024 12:34 UTC; a custom period of ten years is cut at 1,825 days.
    const Geval gevallen[] = {{PeriodeKeuze::Maand, Utc(2024, 7, 10, 12, 34)},
                              {PeriodeKeuze::Kwartaal, Utc(2024, 9, 10, 12, 34)},
                              {PeriodeKeuze::Jaar, Utc(2025, 6, 10, 12, 34)},
                              {PeriodeKeuze::Aangepast, Utc(2029, 6, 9, 12, 34)}};
    for (const Geval& g : gevallen) {
        efemeride_->transitVragen.clear();
        auto vm = Maak();
        // Filled in for all four cases; the first three show that a fixed period ignores it.
        vm->SetTotDatum(DateTime(2034, 6, 10));
        vm->SetPeriode(g.periode);
        Voltooi();
        ASSERT_EQ(efemeride_->transitVragen.size(), 1U) << NaamOfGetal(g.periode);
        EXPECT_EQ(efemeride_->transitVragen[0].Van, Utc(2024, 6, 10, 12, 34));
        EXPECT_EQ(efemeride_->transitVragen[0].Tot, g.tot) << NaamOfGetal(g.periode);
    }
}

TEST_F(TransitiesViewModelTest, EachSearchIsAskedForItsBodiesAndTheNatalPointsOfTheSwitches)
{
    struct Geval {
        bool hoeken, vertex;
        // In the order of natal_, because the lists are compared as vectors.
        std::vector<AstroPoint> doelen;
    };
    // Hygiea is not active in the settings; the angles and the vertex points follow their switch.
    const Geval gevallen[] = {
        {true, false, {A::Zon, A::Maan, A::Chiron, A::Ascendant, A::Midhemel}},
        {false, true, {A::Zon, A::Maan, A::Chiron, A::Vertex, A::EastPoint}},
    };
    for (const Geval& g : gevallen) {
        efemeride_->transitVragen.clear();
        efemeride_->statieVragen.clear();
        auto vm = Maak();
        // A mix of kinds: two lights, two planets, Chiron and Ceres. All six are searched for
        // aspects, but only three of them for stations.
        Kies(*vm, {A::Zon, A::Maan, A::Mars, A::Pluto, A::Chiron, A::Ceres});
        vm->SetToonCuspTransits(g.hoeken);
        vm->SetToonVertexTransits(g.vertex);
        // Starts a run directly, without the wait that the ticks and switches go through.
        vm->BerekenTransities();
        Voltooi();
        ASSERT_FALSE(efemeride_->transitVragen.empty());
        // The newest question, because that is the one made with the choice and both switches in
        // place.
        const auto& v = efemeride_->transitVragen.back();
        EXPECT_EQ(v.Doelen, g.doelen);
        EXPECT_EQ(v.Lichamen, (std::vector<AstroPoint>{A::Zon, A::Maan, A::Mars, A::Pluto, A::Chiron, A::Ceres}));
        // Stations only of Mercury to Pluto and Chiron.
        EXPECT_EQ(efemeride_->statieVragen.back().Lichamen, (std::vector<AstroPoint>{A::Mars, A::Pluto, A::Chiron}));
        // The aspects in use with their orbs: the five majors and the semi-square.
        ASSERT_EQ(v.Aspecten.size(), 6U);
        EXPECT_EQ(v.Aspecten.back(), (std::pair<AspectType, double>{AspectType::SemiKwadrant, 2.0}));
    }

    // With only the Sun and the Moon there is no body left that can have a station. The last
    // question of the loop above held three bodies, so an empty list here must come from this run.
    auto vm = Maak();
    Kies(*vm, {A::Zon, A::Maan});
    vm->BerekenTransities();
    Voltooi();
    EXPECT_TRUE(efemeride_->statieVragen.back().Lichamen.empty());
    EXPECT_FALSE(vm->HeeftStaties());
}

TEST_F(TransitiesViewModelTest, NoBodyChosenSearchesNothingAndSaysWhy)
{
    auto vm = Maak();
    // An empty set switches every body off.
    Kies(*vm, {});
    vm->BerekenTransities();
    Voltooi();
    EXPECT_TRUE(efemeride_->transitVragen.empty());
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Selecteer ten minste één hemellichaam."));
    // Chosen and available: the denominator counts the bodies that can be chosen, not the ten
    // planets.
    EXPECT_EQ(vm->TransitLichamenSamenvatting(), QStringLiteral("0/31"));
}

TEST_F(TransitiesViewModelTest, AFailedSearchIsLoggedAndShownNeverAnEmptyResult)
{
    // There is a transit to find, so an empty list further down can only mean that the rows were
    // held back.
    efemeride_->transits = {{Utc(2024, 6, 12, 8, 0), A::Mars, A::Zon, AspectType::Kwadrant, 0.0, true}};
    // Only the stations fail, yet the whole run counts as failed, since a list without its
    // stations would look complete.
    efemeride_->faalt = "staties";
    auto vm = Geladen();
    const auto fouten = logger_->Met("ERROR", "[Transits] Transit berekening mislukt");
    ASSERT_EQ(fouten.size(), 1U);
    EXPECT_TRUE(fouten[0].HeeftFout);
    EXPECT_TRUE(vm->StatusIsFout());
    // The ephemeris' own message is for the log.
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Er ging iets mis. Het logbestand bevat de details."));
    // Nothing of the failed run is shown, and the empty lists say it failed.
    EXPECT_TRUE(vm->Transities().empty());
    EXPECT_EQ(vm->Lijsten().TransitiesLeegTekst(), vm->StatusTekst());
    EXPECT_EQ(vm->Lijsten().IngressenLeegTekst(), vm->StatusTekst());
    EXPECT_EQ(vm->Lijsten().HuisovergangenLeegTekst(), vm->StatusTekst());
    EXPECT_FALSE(vm->IsBezig());

    // A run that finds nothing says that instead.
    efemeride_->faalt.clear();
    // Emptied together with the failure, so this run succeeds and finds nothing, the case that
    // must read differently from a failed one.
    efemeride_->transits.clear();
    vm->BerekenTransities();
    Voltooi();
    EXPECT_FALSE(vm->StatusIsFout());
    EXPECT_EQ(vm->Lijsten().TransitiesLeegTekst(), QStringLiteral("Geen transits in deze periode."));
    EXPECT_EQ(vm->Lijsten().HuisovergangenLeegTekst(), QStringLiteral("Geen huizenovergangen in deze periode."));
}

TEST_F(TransitiesViewModelTest, FailedHouseIngressesLeaveTheOtherListsAndSayWhy)
{
    efemeride_->transits = {{Utc(2024, 6, 12, 8, 0), A::Mars, A::Zon, AspectType::Kwadrant, 0.0, true}};
    efemeride_->ingressen = {{Utc(2024, 6, 14, 6, 0), A::Venus, Zodiac::Tweelingen, Zodiac::Kreeft, false}};
    // The house ingresses are a part of their own: their failure is logged and told in their own
    // list, while the run as a whole succeeds.
    efemeride_->faalt = "huizen";
    auto vm = Geladen();
    EXPECT_EQ(vm->Transities().size(), 1U);
    EXPECT_EQ(vm->Ingressen().size(), 1U);
    EXPECT_TRUE(vm->Huisovergangen().empty());
    EXPECT_EQ(vm->Lijsten().HuisovergangenLeegTekst(),
              QStringLiteral(
                  "Huizenovergangen konden niet worden berekend: Er ging iets mis. Het logbestand bevat de details."));
    EXPECT_EQ(logger_->Met("ERROR", "[Transits] Huisovergangen berekenen mislukt").size(), 1U);
    // The status counts the aspect rows alone; the ingress that was found is not in the number.
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("1 transities gevonden"));
}

TEST_F(TransitiesViewModelTest, OnlyTheNewestRunShowsItsRowsAndEndsTheBusyState)
{
    auto vm = Maak();
    // The answer for the first run, one row, against two for the second, so the number of rows
    // tells whose result is shown.
    efemeride_->transits = {{Utc(2024, 6, 12, 8, 0), A::Mars, A::Zon, AspectType::Kwadrant, 0.0, true}};
    vm->Laad();
    // The job runs to its end on a thread of its own, and join waits for that. The rows are then
    // found but not yet shown, because handing them over is left to Lever.
    std::thread(pool_.Neem()).join(); // the week's rows are on their way
    // Changed only after the first search has finished, so the two runs cannot get each other's
    // answer.
    efemeride_->transits = {{Utc(2024, 6, 20, 8, 0), A::Venus, A::Maan, AspectType::Trigon, 0.1, false},
                            {Utc(2024, 6, 25, 8, 0), A::Zon, A::Maan, AspectType::Sextiel, 0.0, true}};
    vm->SetPeriode(PeriodeKeuze::Maand);
    // Busy for the month's run now; the arrival of the week's rows may not switch this off, as the
    // check after Lever shows.
    EXPECT_TRUE(vm->IsBezig());
    HandmatigeUitvoerder::Lever(); // the week's rows arrive: dropped
    EXPECT_TRUE(vm->Transities().empty());
    EXPECT_TRUE(vm->IsBezig());
    Voltooi();
    ASSERT_EQ(vm->Transities().size(), 2U);
    EXPECT_EQ(vm->Transities()[0].TransitPunt, A::Venus);
    EXPECT_FALSE(vm->IsBezig());
}

TEST_F(TransitiesViewModelTest, TicksWaitForTheLastChangeBeforeOneRunAndOneSave)
{
    auto vm = Geladen();
    // The first run has already searched, so later checks count from here.
    const std::size_t voor = efemeride_->transitVragen.size();
    // Several changes in a row: Kies switches bodies off, then two more are switched on. The
    // summary follows at once, while search and save wait.
    Kies(*vm, {A::Zon});
    for (PuntKeuze* k : vm->TransitPuntGroepen()[0]->Punten())
        if (k->Punt() == A::Maan || k->Punt() == A::Mars) k->SetGeselecteerd(true);
    EXPECT_EQ(vm->TransitLichamenSamenvatting(), QStringLiteral("3/31"));
    EXPECT_TRUE(vm->HerberekeningWacht());
    EXPECT_TRUE(vm->OpslaanWacht());
    // Runs whatever is queued. Nothing is, because the waits are timers and not work in the pool.
    Voltooi();
    EXPECT_EQ(efemeride_->transitVragen.size(), voor) << "nothing is searched before the wait is over";
    EXPECT_TRUE(opgeslagen_.empty());

    // The test calls what the timers would call, so it does not have to sit out the 300 and 500
    // milliseconds.
    vm->HerberekenTik();
    vm->OpslaanTik();
    Voltooi();
    // One search for all the changes together, made with the choice as it stands at the end.
    ASSERT_EQ(efemeride_->transitVragen.size(), voor + 1);
    EXPECT_EQ(efemeride_->transitVragen.back().Lichamen, (std::vector<AstroPoint>{A::Zon, A::Maan, A::Mars}));
    ASSERT_EQ(opgeslagen_.size(), 1U);
    EXPECT_EQ(opgeslagen_[0], (std::vector<AstroPoint>{A::Zon, A::Maan, A::Mars}));
    EXPECT_EQ(TransitiesViewModel::HerberekenWachtMs, 300);
    EXPECT_EQ(TransitiesViewModel::OpslaanWachtMs, 500);
}

TEST_F(TransitiesViewModelTest, ADefaultAndAFullChoiceOfBodies)
{
    // Not loaded: the choice comes from the settings and needs no search.
    auto vm = Maak();
    // The settings' choice at the start: Sun to Pluto, Chiron, the mean Black Moon.
    EXPECT_EQ(Alleen(*vm),
              (std::set<AstroPoint>{A::Zon, A::Maan, A::Mercurius, A::Venus, A::Mars, A::Jupiter, A::Saturnus,
                                    A::Uranus, A::Neptunus, A::Pluto, A::Chiron, A::ZwarteMaanGemiddeld}));
    vm->TransitAllesTonen();
    EXPECT_EQ(vm->TransitLichamenSamenvatting(), QStringLiteral("31/31"));
    // Goes back to the choice of the settings, ten planets, Chiron and the Black Moon, which makes
    // 12.
    vm->TransitStandaardHerstellen();
    EXPECT_EQ(vm->TransitLichamenSamenvatting(), QStringLiteral("12/31"));
}

TEST_F(TransitiesViewModelTest, AnotherHouseSystemSearchesOnlyTheHouseIngressesOfTheLastRun)
{
    auto vm = Geladen();
    const auto transits = efemeride_->transitVragen.size();
    // A copy and not a reference, since the next search makes huisVragen grow and could move its
    // entries.
    const auto huis = efemeride_->huisVragen.back();
    // Scripted after the first run, so the one row expected at the end can only come from the new
    // search.
    efemeride_->huisIngressen = {{Utc(2024, 6, 13, 3, 0), A::Maan, 4, 5, 123.5, false}};
    vm->SetGekozenHuissysteem(HouseSystem::Koch);
    Voltooi();
    // The aspects do not depend on the houses, so they are not searched again.
    EXPECT_EQ(efemeride_->transitVragen.size(), transits);
    EXPECT_EQ(efemeride_->huisSystemen.back(), HouseSystem::Koch);
    EXPECT_EQ(efemeride_->huisVragen.back().Lichamen, huis.Lichamen);
    EXPECT_EQ(efemeride_->huisVragen.back().Van, huis.Van);
    EXPECT_EQ(efemeride_->huisVragen.back().Tot, huis.Tot);
    ASSERT_EQ(vm->Huisovergangen().size(), 1U);
    // Leo starts at 120 degrees, so 123.5 is 3.5 degrees into it, written as 3 degrees 30 minutes.
    EXPECT_EQ(vm->Huisovergangen()[0].CuspPositie, QStringLiteral("03° Leeuw 30' 00\""));
}

TEST_F(TransitiesViewModelTest, TheHouseIngressesAreSearchedInTheZodiacOfTheSettings)
{
    // Sidereal: the chart's cusps in that zodiac (the fake's lie 24° before its tropical
    // ones, the first at 15°: 351°) against the bodies in that zodiac.
    for (const bool siderisch : {false, true}) {
        // Changed through the pointer the screen will get, and before it is made, so its first run
        // already uses this zodiac.
        instellingen_->ZodiacSysteem = siderisch ? ZodiacSystem::Siderisch : ZodiacSystem::Tropisch;
        // Only the cusps are cleared; for the questions the newest entry is enough.
        efemeride_->huisCusps.clear();
        auto vm = Geladen();
        ASSERT_FALSE(efemeride_->huisVragen.empty());
        EXPECT_EQ(efemeride_->huisVragen.back().Zodiac, instellingen_->ZodiacSysteem);
        ASSERT_FALSE(efemeride_->huisCusps.empty());
        ASSERT_FALSE(efemeride_->huisCusps.back().empty());
        // Tropical 15 minus 24 is -9, which has to be brought back into the circle: 351.
        EXPECT_DOUBLE_EQ(efemeride_->huisCusps.back().front().Longitude, siderisch ? 351.0 : 15.0);
    }
}

TEST_F(TransitiesViewModelTest, ASelectedTransitDrawsItsBodyAtTheExactMomentAndMarksTheNatalPoint)
{
    const DateTimeOffset exact = Utc(2024, 6, 12, 8, 0);
    efemeride_->transits = {{exact, A::Mars, A::Zon, AspectType::Kwadrant, 0.0, true}};
    // Fits the scripted aspect: from the natal Sun at 84 to 354 is 270 degrees, a square.
    efemeride_->wielPosities = {{A::Mars, 354.0}};
    auto vm = Geladen();
    vm->SetGeselecteerdeTransitIndex(0);
    Voltooi();
    // The list of rows does not ask for positions; only choosing a row does, once, and only for
    // the body of that transit.
    ASSERT_EQ(efemeride_->positieVragen.size(), 1U);
    EXPECT_EQ(efemeride_->positieVragen[0].first, exact);
    EXPECT_EQ(efemeride_->positieVragen[0].second, std::vector<AstroPoint>{A::Mars});
    ASSERT_TRUE(vm->WielData()->BuitenRingPosities);
    EXPECT_EQ((*vm->WielData()->BuitenRingPosities)[0].Longitude, 354.0);
    // The mark is on the natal side of the aspect, the Sun, while the outer ring holds Mars.
    EXPECT_EQ(vm->WielData()->Markering->Vector(), std::vector<AstroPoint>{A::Zon});
    EXPECT_EQ(vm->WielData()->TransitAspectType, AspectType::Kwadrant);
    // The body the wheel rings: the transit's, where the outer ring draws it.
    ASSERT_TRUE(vm->GeselecteerdeTransitPositie());
    EXPECT_EQ(vm->GeselecteerdeTransitPositie()->Punt, A::Mars);
    EXPECT_EQ(vm->GeselecteerdeTransitPositie()->Longitude, 354.0);

    // Deselecting takes effect at once, without the pool: ring and mark are removed from the wheel
    // and not left from the last choice.
    vm->SetGeselecteerdeTransitIndex(-1);
    EXPECT_FALSE(vm->WielData()->BuitenRingPosities);
    EXPECT_FALSE(vm->WielData()->Markering);
    EXPECT_FALSE(vm->GeselecteerdeTransitPositie());

    // A body the ephemeris does not give is not drawn (never at 0°): the natal point is still marked.
    efemeride_->wielPosities.clear();
    // The same row again, now with no position to be had. The mark needs none, so it is set all
    // the same, and the failure goes to the log.
    vm->SetGeselecteerdeTransitIndex(0);
    Voltooi();
    EXPECT_FALSE(vm->WielData()->BuitenRingPosities);
    EXPECT_EQ(vm->WielData()->Markering->Vector(), std::vector<AstroPoint>{A::Zon});
    EXPECT_EQ(logger_->Met("ERROR", "[Transits] Wieldata updaten voor transit mislukt").size(), 1U);
}

TEST_F(TransitiesViewModelTest, ALanguageSwitchRetranslatesRowsAndGroupsWithoutSearching)
{
    efemeride_->transits = {{Utc(2024, 6, 12, 8, 0), A::Mars, A::Zon, AspectType::Kwadrant, 0.0, true}};
    efemeride_->staties = {{Utc(2024, 7, 2, 10, 0), A::Saturnus, 19.25, StatieType::RetrogradeStation}};
    auto vm = Geladen();
    Kies(*vm, {A::Zon, A::Mars});
    // Runs the search for the choice just made, so no wait is still open when the language changes
    // and the count below holds.
    vm->HerberekenTik();
    Voltooi();
    // Chosen before the switch, to show that rebuilding the rows keeps the selection.
    vm->SetGeselecteerdeTransitIndex(0);
    Voltooi();
    const auto zoekvragen = efemeride_->transitVragen.size();
    {
        test::Taal en{"en"};
        EXPECT_EQ(efemeride_->transitVragen.size(), zoekvragen);
        ASSERT_EQ(vm->Transities().size(), 1U);
        EXPECT_EQ(vm->Transities()[0].TransietLabel, QStringLiteral("Mars"));
        EXPECT_EQ(vm->Transities()[0].AspectLabel, QStringLiteral("Square"));
        EXPECT_EQ(vm->Transities()[0].RadixLabel, QStringLiteral("Sun"));
        EXPECT_EQ(vm->Staties()[0].TypeLabel, QStringLiteral("\u211E Retrograde"));
        EXPECT_EQ(vm->Staties()[0].Positie, QStringLiteral("19° Aries 15' 00\""));
        EXPECT_EQ(vm->TransitPuntGroepen()[0]->Titel(), QStringLiteral("10 major planets"));
        // The groups get new titles, but the ticks in them stay.
        EXPECT_EQ(Alleen(*vm), (std::set<AstroPoint>{A::Zon, A::Mars}));
        EXPECT_EQ(vm->GeselecteerdeTransitIndex(), 0);
        EXPECT_EQ(vm->EducatieLijst()->Op<EducatieRij>(0)->Titel(), QStringLiteral("What are transits?"));
        EXPECT_EQ(vm->StatusTekst(), QStringLiteral("1 transits found"));
        EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Transits \u2014 Anna de Vries"));
    }
    // The English Taal is gone after the brace, so this is a second switch, back to Dutch, and the
    // rows follow that one too.
    EXPECT_EQ(vm->Transities()[0].AspectLabel, QStringLiteral("Vierkant"));
}

// The rows are made beside the search, in the form of its start: a language switched while the
// search ran gets rows in the new language when they are shown.
TEST_F(TransitiesViewModelTest, RowsOfARunThatOutlivedALanguageSwitchComeInTheNewLanguage)
{
    efemeride_->transits = {{Utc(2024, 6, 12, 8, 5), A::Mars, A::Zon, AspectType::Kwadrant, 1.5, true}};
    // Loaded but not run: the search is started in Dutch and waits in the pool.
    auto vm = Maak();
    vm->Laad();
    ASSERT_TRUE(vm->IsBezig());
    {
        test::Taal en{"en"};
        // Search and hand-over both happen with English in force, though the run was started
        // before the switch.
        Voltooi();
        ASSERT_EQ(vm->Transities().size(), 1U);
        EXPECT_EQ(vm->Transities()[0].AspectLabel, QStringLiteral("Square"));
        EXPECT_EQ(vm->Transities()[0].DatumTijd, QStringLiteral("12/06/2024 10:05"));
        // The decimal sign follows the language as well: a point here, a comma once Dutch is back.
        EXPECT_EQ(vm->Transities()[0].Orb, QStringLiteral("1.50\u00B0"));
    }
    EXPECT_EQ(vm->Transities()[0].Orb, QStringLiteral("1,50\u00B0"));
}

// Each column is as wide as its widest text in the cells' font, as the delegates show them:
// the glyph and the name with an en space between them. The widths expected are those of the
// texts written out here, measured in the same font.
TEST_F(TransitiesViewModelTest, EachColumnIsTheWidthOfItsWidestTextInTheCellFont)
{
    // One summer and one winter date, so both offsets occur: 08:05 UTC becomes 10:05 and 17:40 UTC
    // becomes 18:40. The orb of -11.5 keeps its sign in the cell and so counts in the width.
    efemeride_->transits = {{Utc(2024, 6, 12, 8, 5), A::Mars, A::Zon, AspectType::Kwadrant, 0.25, true},
                            {Utc(2024, 11, 3, 17, 40), A::Jupiter, A::Maan, AspectType::Oppositie, -11.5, false}};
    efemeride_->staties = {{Utc(2024, 7, 2, 10, 0), A::Saturnus, 19.25, StatieType::RetrogradeStation}};
    efemeride_->ingressen = {{Utc(2024, 6, 14, 6, 0), A::Venus, Zodiac::Tweelingen, Zodiac::Kreeft, false},
                             {Utc(2024, 6, 29, 19, 7), A::Saturnus, Zodiac::Vissen, Zodiac::Waterman, true}};
    efemeride_->huisIngressen = {{Utc(2024, 6, 13, 3, 0), A::Maan, 11, 12, 123.5, false}};
    auto vm = Maak();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    // Given before Laad, so the rows of this run are measured in this font from the start.
    vm->LijstenDeel()->SetCelLettertype(font);
    vm->Laad();
    Voltooi();
    const QFontMetricsF maat(font);
    // The widest of the given texts in the test's own copy of the font; with a single text it is
    // simply that text's width.
    const auto breed = [&](std::initializer_list<QString> teksten) {
        qreal b = 0;
        for (const QString& t : teksten) b = std::max(b, maat.horizontalAdvance(t));
        return b;
    };
    // An en space, as a single character; an ordinary space has another width and would throw off
    // the sums.
    const QString e = QStringLiteral("\u2002");
    struct Geval {
        const char* lijst;
        QList<qreal> breedtes;
        // One width per column, left to right. A 0 stands for a column in which these rows have no
        // text that is measured.
        QList<qreal> verwacht;
    };
    const Geval gevallen[] = {
        {"aspects",
         vm->LijstenDeel()->TransitiesBreedtes(),
         {breed({"12-06-2024 10:05", "03-11-2024 18:40"}), breed({"\u2642" + e + "Mars", "\u2643" + e + "Jupiter"}),
          breed({"\u25A1" + e + "Vierkant", "\u260D" + e + "Oppositie"}),
          breed({"\u2609" + e + "Zon", "\u263D" + e + "Maan"}), breed({"0,25\u00B0", "-11,50\u00B0"}),
          breed({"\u2197", "\u2198"})}},
        {"stations",
         vm->LijstenDeel()->StatiesBreedtes(),
         {breed({"02-07-2024 12:00"}), breed({"\u2644" + e + "Saturnus"}), breed({"\u211E Retrograde"}),
          breed({"19\u00B0 Ram 15' 00\""})}},
        {"sign ingresses",
         vm->LijstenDeel()->IngressenBreedtes(),
         {breed({"14-06-2024 08:00", "29-06-2024 21:07"}), breed({"\u2640" + e + "Venus", "\u2644" + e + "Saturnus"}),
          breed({"\u264A" + e + "Tweelingen", "\u2653" + e + "Vissen"}), 0,
          breed({"\u264B" + e + "Kreeft", "\u2652" + e + "Waterman"}), breed({"\u211E"})}},
        {"house ingresses",
         vm->LijstenDeel()->HuisovergangenBreedtes(),
         {breed({"13-06-2024 05:00"}), breed({"\u263D" + e + "Maan"}), breed({"11"}), 0, breed({"12"}),
          breed({"03\u00B0 Leeuw 30' 00\""}), 0}},
    };
    for (const Geval& g : gevallen) {
        // Stops before the loop below, which would otherwise read past the end of a list that is
        // too short.
        ASSERT_EQ(g.breedtes.size(), g.verwacht.size()) << g.lijst;
        for (qsizetype k = 0; k < g.verwacht.size(); ++k)
            EXPECT_DOUBLE_EQ(g.breedtes[k], g.verwacht[k]) << g.lijst << " column " << k;
    }
    // The zone's abbreviations the rows met, found while they were made: summer time first.
    EXPECT_EQ(vm->TijdenInZoneTekst(), QStringLiteral("Tijden in Europe/Amsterdam (CEST/CET)"));

    // Another font measures anew, without searching.
    const auto zoekvragen = efemeride_->transitVragen.size();
    font.setPixelSize(20);
    // Columns measured for 12 pixels would be too narrow at 20, so setting the font has to renew
    // the widths. The second column is checked because its widest text is known: Jupiter with its
    // glyph.
    vm->LijstenDeel()->SetCelLettertype(font);
    EXPECT_EQ(efemeride_->transitVragen.size(), zoekvragen);
    EXPECT_DOUBLE_EQ(vm->LijstenDeel()->TransitiesBreedtes()[1],
                     QFontMetricsF(font).horizontalAdvance("\u2643" + e + "Jupiter"));
}

TEST_F(TransitiesViewModelTest, RowsShowTheMomentInTheChartsZoneInTheCulturesDateForm)
{
    // 12 June 2024 08:05 UTC is 10:05 in Amsterdam.
    efemeride_->transits = {{Utc(2024, 6, 12, 8, 5), A::Mars, A::Zon, AspectType::Kwadrant, 0.004, true}};
    struct Geval {
        const char* taal;
        const char* datumTijd;
    };
    const Geval gevallen[] = {
        {"nl", "12-06-2024 10:05"}, {"en", "12/06/2024 10:05"}, {"de", "12.06.2024 10:05"}, {"fr", "12/06/2024 10:05"}};
    // Loaded once, before the loop: what changes in each round is only the language, and the same
    // row is written anew.
    auto vm = Geladen();
    for (const Geval& g : gevallen) {
        // Lives for one round, after which Dutch returns; the checks after the loop therefore read
        // Dutch text.
        test::Taal taal{g.taal};
        ASSERT_EQ(vm->Transities().size(), 1U);
        EXPECT_EQ(vm->Transities()[0].DatumTijd, QString::fromUtf8(g.datumTijd)) << g.taal;
    }
    EXPECT_EQ(vm->Transities()[0].Richting, QStringLiteral("\u2197"));
    // The only row is in June, so only the summer abbreviation is named; CET appears when a row
    // falls in winter.
    EXPECT_EQ(vm->TijdenInZoneTekst(), QStringLiteral("Tijden in Europe/Amsterdam (CEST)"));
}

TEST_F(TransitiesViewModelTest, EachTabCopiesItsListInFixedColumns)
{
    efemeride_->transits = {{Utc(2024, 6, 12, 8, 5), A::Mars, A::Zon, AspectType::Kwadrant, 0.0, true}};
    efemeride_->ingressen = {{Utc(2024, 6, 14, 6, 0), A::Venus, Zodiac::Tweelingen, Zodiac::Kreeft, false},
                             {Utc(2024, 6, 29, 19, 7), A::Saturnus, Zodiac::Vissen, Zodiac::Waterman, true}};
    efemeride_->huisIngressen = {{Utc(2024, 6, 13, 3, 0), A::Maan, 11, 12, 123.5, false}};
    auto vm = Geladen();

    struct Geval {
        // The tabs here are 0 for sign ingresses, 1 for house ingresses and 2 for aspects; 3 is
        // the summary and 4 the education tab.
        int tab;
        std::string tekst;
    };
    // Date and time in 20 columns, names padded: written out by hand from the rows above.
    const Geval gevallen[] = {
        {2, "12-06-2024 10:05     Mars                   Vierkant           Zon"},
        {0, "14-06-2024 08:00     Venus          \u264A Tweelingen   \u2192 \u264B Kreeft\n"
            "29-06-2024 21:07     Saturnus       \u2653 Vissen       \u2192 \u2652 Waterman  \u211E"},
        {1, "13-06-2024 05:00     Maan           Van huis 11  \u2192 Naar huis 12  03° Leeuw 30' 00\""},
    };
    for (const Geval& g : gevallen) {
        vm->SetSelectedTabIndex(g.tab);
        EXPECT_EQ(vm->KopieerTekst().toStdString(), g.tekst) << g.tab;
        // The clipboard gets the same text as KopieerTekst gave, and the status line confirms it.
        vm->Kopieer();
        // Empty until something has been copied, so this stops the test before the contents are
        // read.
        ASSERT_TRUE(klembord_.Inhoud);
        EXPECT_EQ(klembord_.Inhoud->toStdString(), g.tekst);
        EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Gekopieerd"));
    }
    // The education tab copies nothing.
    vm->SetSelectedTabIndex(4);
    EXPECT_FALSE(vm->IsKopieerbaar());
}

// The summary's lines as "heading" or "  name | sentence | time | colour".
std::vector<std::string> Regels(const TransitiesViewModel& vm)
{
    // Flattens the list as the view gets it, after filtering and grouping, so a test can compare
    // whole summaries as text. Events are indented, headings are not.
    std::vector<std::string> uit;
    for (const auto& item : vm.SamenvattingItemsLijst()->Als<SamenvattingItem>()) {
        if (item.IsKop) {
            uit.push_back(item.KopTekst.toStdString());
        } else {
            uit.push_back("  " + item.PersoonNaam.toStdString() + " | " + item.Frase.toStdString() + " | " +
                          item.TijdTekst.toStdString() + " | " + item.Kleur.toStdString());
        }
    }
    return uit;
}

TEST_F(TransitiesViewModelTest, TheSummaryLoadsWithItsTabGroupsByDayAndFiltersWithoutLoadingAgain)
{
    // The second transit lies two days before the reference moment, to land in the past group, and
    // its body is the Moon, to get the other colour.
    efemeride_->transits = {{Utc(2024, 6, 12, 8, 5), A::Mars, A::Zon, AspectType::Kwadrant, 0.0, true},
                            {Utc(2024, 6, 8, 10, 0), A::Maan, A::Venus, AspectType::Trigon, 0.0, false}};
    efemeride_->ingressen = {{Utc(2024, 6, 20, 6, 0), A::Venus, Zodiac::Tweelingen, Zodiac::Kreeft, false}};
    auto vm = Geladen();
    EXPECT_TRUE(vm->SamenvattingIsLeeg()) << "nothing is loaded before the tab is opened";
    const auto zoekvragen = efemeride_->transitVragen.size();

    // Opening the tab starts the load, which asks the ephemeris again for a range of its own
    // instead of using the rows of the other tabs.
    vm->SetSelectedTabIndex(3);
    EXPECT_TRUE(vm->SamenvattingBezig());
    Voltooi();
    ASSERT_EQ(efemeride_->transitVragen.size(), zoekvragen + 1);
    // Four days before the reference moment, to the end of the week.
    EXPECT_EQ(efemeride_->transitVragen.back().Van, Utc(2024, 6, 6, 12, 34));
    EXPECT_EQ(efemeride_->transitVragen.back().Tot, Utc(2024, 6, 17, 12, 34));
    EXPECT_FALSE(vm->SamenvattingBezig());
    EXPECT_TRUE(vm->Samenvatting().Geladen());
    // Buckets from the reference day, 10 June: the 12th is the day after tomorrow, the 20th
    // comes later (a heading of its own), the 8th lies before and is listed last. The Moon
    // is green, the rest gold; the person's name only beside what concerns the chart.
    const auto regels = Regels(*vm);
    // Three groups of one event each: headings at 0, 2 and 4, events at 1, 3 and 5.
    ASSERT_EQ(regels.size(), 6U);
    EXPECT_NE(regels[1].find("  Anna de Vries | "), std::string::npos) << regels[1];
    EXPECT_NE(regels[1].find("#C9A227"), std::string::npos);
    EXPECT_EQ(regels[3].rfind("   | ", 0), 0U) << regels[3]; // the ingress: no name
    EXPECT_NE(regels[5].find("#3CD9A0"), std::string::npos) << regels[5];
    EXPECT_EQ(vm->Samenvatting().AlleRijen()[0].Bucket, DagBucket::Overmorgen);
    // The stored rows keep the order in which they were found, aspects before ingresses, so the
    // past event is second here. Moving it to the end is done only for the list shown.
    const auto buckets = [&] {
        std::vector<DagBucket> b;
        for (const auto& r : vm->Samenvatting().AlleRijen()) b.push_back(r.Bucket);
        return b;
    }();
    EXPECT_EQ(buckets, (std::vector<DagBucket>{DagBucket::Overmorgen, DagBucket::Verleden, DagBucket::Komende}));

    // Leaves the Moon's event and its heading; the headings of groups without events disappear.
    vm->SetSamenvattingFilterNaam(QStringLiteral("Maan"));
    EXPECT_EQ(Regels(*vm).size(), 2U);
    vm->SetSamenvattingFilterNaam(QStringLiteral("Alles"));
    EXPECT_EQ(Regels(*vm), regels);
    EXPECT_EQ(efemeride_->transitVragen.size(), zoekvragen + 1) << "filtering loads nothing";

    // Copied: headings with an empty line between groups, times in 10 columns, no private glyphs.
    const QString tekst = vm->KopieerTekst();
    // Six lines and an empty one between each two of the three groups make eight, so seven line
    // breaks.
    EXPECT_EQ(tekst.count(QLatin1Char('\n')), 7) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("\n\n")));
}

TEST_F(TransitiesViewModelTest, TheSummarySaysWhenAPartFailedOrWhenItsInputsChanged)
{
    efemeride_->transits = {{Utc(2024, 6, 12, 8, 5), A::Mars, A::Zon, AspectType::Kwadrant, 0.0, true}};
    auto vm = Geladen();
    // Set after the first run, so the ordinary lists are good and only the summary meets the
    // failure.
    efemeride_->faalt = "staties";
    vm->SetSelectedTabIndex(3);
    Voltooi();
    EXPECT_EQ(vm->SamenvattingFoutmelding(), QStringLiteral("Fout bij berekenen van transitsamenvatting"));
    // Unlike the failed run of the main lists, which shows nothing, the summary keeps the transit
    // that was found before the stations failed.
    EXPECT_FALSE(vm->SamenvattingIsLeeg()) << "what was found is still shown";
    EXPECT_EQ(logger_->Met("ERROR", "[Transits] Transitsamenvatting berekenen mislukt").size(), 1U);

    // New inputs empty the summary at once and load it again for them; a load for older
    // inputs, whose events are on their way, shows nothing.
    efemeride_->faalt.clear();
    // The old events belong to another period, so they and the error go before the new load has
    // brought anything.
    vm->SetPeriode(PeriodeKeuze::Maand);
    EXPECT_TRUE(vm->SamenvattingIsLeeg());
    EXPECT_TRUE(vm->SamenvattingFoutmelding().isEmpty());
    pool_.VoerUit(); // the month's rows and summary are on their way
    // The month's load has already found its transit, while the quarter's will find none. An event
    // on the screen after this would therefore be one that came too late.
    efemeride_->transits.clear();
    vm->SetPeriode(PeriodeKeuze::Kwartaal);
    // Hands over the month's results, which are for a period no longer chosen.
    HandmatigeUitvoerder::Lever();
    EXPECT_TRUE(vm->SamenvattingIsLeeg());
    Voltooi();
    EXPECT_TRUE(vm->SamenvattingIsLeeg());
    EXPECT_EQ(vm->Samenvatting().LeegTekst(), QStringLiteral("Geen gebeurtenissen in deze periode."));
    // The last search is that of the quarter, three months from 10 June 12:34 UTC.
    EXPECT_EQ(efemeride_->transitVragen.back().Tot, Utc(2024, 9, 10, 12, 34));

    // Without a body nothing is searched, and the empty summary says why.
    Kies(*vm, {});
    // The choice alone only starts the wait; this ends it, and the summary is renewed along with
    // the lists.
    vm->HerberekenTik();
    Voltooi();
    EXPECT_TRUE(vm->SamenvattingIsLeeg());
    EXPECT_EQ(vm->Samenvatting().LeegTekst(), QStringLiteral("Selecteer ten minste één hemellichaam."));
}

TEST_F(TransitiesViewModelTest, TheBackButtonLeavesAndTheExportWaitsForItsScreen)
{
    // Not loaded: leaving has to work before any search has been made.
    auto vm = Maak();
    vm->TerugCommand()->execute();
    EXPECT_EQ(gesloten_, 1);
    EXPECT_FALSE(vm->OpenExportSchermCommand()->canExecute());
}

} // namespace
} // namespace vdv
