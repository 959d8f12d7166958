// The progressions screen's behaviour on a scripted ephemeris: its rows and marks, the inputs
// and what they start, only the current run publishing, failures shown and logged, the
// directions table's filters, selection, wheel note, copy and export, and the education
// texts per language.
#include "desktop/progressies/ProgressiesViewModel.h"

#include "desktop/progressies/ProgressieRij.h"
#include "desktop/progressies/ProgressiesEducatieContent.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/EducatieRij.h"
#include "desktop/weergave/PrimaireDirectieWeergaveRij.h"
#include "localization/LocalizationService.h"
#include "services/chart/NepEfemeride.h"
#include "support/VastleggendeLogger.h"

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

namespace vdv {
namespace {

using A = AstroPoint;

// Answers with whatever a test has put in its fields and writes down what it was asked, so a test
// can check both sides of the view model: the request it sends and the result it shows.
class ProgressieEfemeride final : public test::NepEfemeride {
public:
    // One entry per call, in call order. A converse run shows up as a negative number, because the
    // sign is the only trace of the direction here.
    std::vector<double> leeftijden; // of the progressions asked for
    std::vector<PrimaireDirectieTabelVerzoek> tabelVragen;
    bool progressieFaalt = false;
    bool tabelFaalt = false;
    PrimaireDirectieTabelResultaat tabel;

    // The requested points, zodiac and moment are ignored: the whole script comes back on each
    // call. An answer can therefore hold a point the screen did not ask for, which the test with
    // Mars switched off uses.
    std::vector<PuntPositie> CalculateSecundaireProgressies(const DateTimeOffset&, double jaren,
                                                            std::span<const AstroPoint>, ZodiacSystem, Ayanamsa, double,
                                                            std::stop_token) override
    {
        // Recorded before the throw, so a failing run is counted as asked too.
        leeftijden.push_back(jaren);
        if (progressieFaalt) throw std::runtime_error("efemeridebestand ontbreekt");
        return progressie;
    }
    PrimaireDirectieTabelResultaat CalculatePrimaireDirecties(const PrimaireDirectieTabelVerzoek& v,
                                                              std::stop_token) override
    {
        // As with the ages, the request is kept even when the call then throws.
        tabelVragen.push_back(v);
        if (tabelFaalt) throw std::runtime_error("tabel kapot");
        return tabel;
    }
};

// Builds one direction for the scripted table. The arc is derived from the age, so the two always
// agree: 5.4 years at Naibod's rate of about 0.98565° a year gives 5.32°, the figure the export
// test expects.
std::shared_ptr<const PrimaireDirectieRij> Rij(A promissor, AspectType aspect, A significator, DirectieRichting r,
                                               double leeftijd)
{
    auto rij = std::make_shared<PrimaireDirectieRij>();
    rij->PromissorPunt = promissor;
    rij->SignificatorPunt = significator;
    rij->AspectType = aspect;
    rij->Richting = r;
    rij->Leeftijd = leeftijd;
    rij->Boog = leeftijd * PrimaireDirectieRij::NaibodGradenPerJaar;
    return rij;
}

// Gives each test a chart, a scripted ephemeris, a recording logger and clipboard, and an executor
// that runs nothing until the test says so. A test sets up its script, builds a screen with
// Scherm, changes an input and then drains pool_; what it checks before the drain is the state
// while a run is pending.
class ProgressiesViewModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The birth moment is replaced by noon UT on a fixed day, so the ages in the tests follow
        // from whole numbers of days.
        radix_ = omgeving_.Kaart("Vera");
        radix_->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
        // Progressed Sun, Moon and Mars at 29°30' Cancer, 15°30' Taurus and 10° Aries. Tests that
        // need another answer overwrite this before the run is executed, not merely before it is
        // queued.
        efemeride_->progressie = {{A::Zon, 119.5}, {A::Maan, 45.5}, {A::Mars, 10.0}};
        using D = DirectieRichting;
        // Seven rows in rising age, each with a different promissor, so the promissor alone
        // identifies a row. They are chosen to differ under the filters: Saturn's row has Venus as
        // significator, Venus' row lies past 100 years, Uranus is no classical planet, and Mars
        // and Uranus make a square and a trine.
        efemeride_->tabel.Rijen = Lijst<std::shared_ptr<const PrimaireDirectieRij>>(
            {Rij(A::Zon, AspectType::Conjunctie, A::Midhemel, D::Convers, 5.4),
             Rij(A::Mars, AspectType::Kwadrant, A::Ascendant, D::Direct, 12.0),
             Rij(A::Jupiter, AspectType::Oppositie, A::Zon, D::Direct, 30.2),
             Rij(A::Uranus, AspectType::Trigon, A::Maan, D::Convers, 44.0),
             Rij(A::Saturnus, AspectType::Sextiel, A::Venus, D::Direct, 61.0),
             Rij(A::Maan, AspectType::Conjunctie, A::ParsFortunae, D::Direct, 80.5),
             Rij(A::Venus, AspectType::Oppositie, A::Midhemel, D::Direct, 110.0)});
        // Only the count is scripted; it comes back in the note under the table as "3 contacten".
        efemeride_->tabel.CircumpolairOvergeslagen = 3;
    }

    // Builds a screen with the defaults of the fixture, after which pas may replace any argument.
    // Changes to radix_ must be made before the call, since the chart is handed over here and the
    // screen derives its starting age from it.
    std::unique_ptr<ProgressiesViewModel> Scherm(std::function<void(ProgressiesViewModel::Argumenten&)> pas = {})
    {
        ProgressiesViewModel::Argumenten a;
        a.Kaart = omgeving_.Bewijs(radix_);
        // Natal Sun at 89.86° stands in house 3 and 29°51'36" Gemini, close enough to the border
        // for the progressed Sun to change both sign and house. Venus has a natal place but no
        // progressed one in the script, and the default run still succeeds with three positions.
        a.RadixPosities = Lijst<PuntPositie>({{A::Zon, 89.86}, {A::Maan, 44.0}, {A::Mars, 9.0}, {A::Venus, 50.0}});
        a.Ephemeris = efemeride_;
        a.Aspects = std::make_shared<test::NepAspectEngine>();
        a.Instellingen = instellingen_;
        a.HuisCusps = Lijst<HuisCusp>(test::TwaalfCusps(0.0)); // house n from (n-1)*30°
        a.Logger = logger_;
        a.Klembord = &klembord_;
        // A fixed clock: the starting age and the age for "today" are measured from it, so they do
        // not depend on the day the tests are run.
        a.Nu = [] { return DateTimeOffset(2026, 1, 1, 12, 0, 0, TimeSpan::Zero()); };
        // Runs last, so a test's own value wins over the defaults above.
        if (pas) pas(a);
        return std::make_unique<ProgressiesViewModel>(std::move(a), pool_);
    }

    // Members are constructed in this order and destroyed in reverse, so the Dutch setting is
    // there before the rest of the fixture and goes last.
    test::Taal taal_{"nl"};
    testhulp::KaartOmgeving omgeving_;
    std::shared_ptr<Radix> radix_;
    std::shared_ptr<ProgressieEfemeride> efemeride_ = std::make_shared<ProgressieEfemeride>();
    std::shared_ptr<AppSettings> instellingen_ = std::make_shared<AppSettings>();
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    testhulp::NepKlembord klembord_;
    // Queued work waits here until a test takes it. The screen is given this executor and the
    // address of klembord_; as a local of the test body it is gone before either of them.
    testhulp::HandmatigeUitvoerder pool_;
};

// ---- Rows ------------------------------------------------------------------------------------

TEST(ProgressieRijTest, LongitudeTextsRoundBeforeTheySplitAndTheSignMarkFollowsTheShownSigns)
{
    // One progressed and one natal longitude, with the text, sign and sign-change mark the row
    // must show for them.
    struct Geval {
        double Geprogresseerd, Radix;
        const char* Tekst;
        const char* Teken;
        bool Tekenwissel;
    };
    // The first row is plain: 45.5° less the 30° of Aries is 15°30' Taurus. 29.99° and 30.01°
    // still differ after rounding, so that one is marked. 359.99999° is 0.036" short of a full
    // circle and must come out as 0° Aries, not as 360° or 30° Pisces. The last has 56.4 seconds,
    // which rounds down to 56.
    const Geval gevallen[] = {
        {45.5, 45.5, "15\u00B030'00\"", "\u2649", false},
        // 29°59'59.64" rounds to 0° Taurus, as 30.0001° does: the same sign is shown twice.
        {29.9999, 30.0001, "00\u00B000'00\"", "\u2649", false},
        {29.99, 30.01, "29\u00B059'24\"", "\u2648", true},
        {359.99999, 0.5, "00\u00B000'00\"", "\u2648", false},
        {12.0 + 34.0 / 60.0 + 56.4 / 3600.0, 12.0, "12\u00B034'56\"", "\u2648", false},
    };
    test::Taal taal("nl");
    for (const Geval& g : gevallen) {
        // The empty third argument means a chart without house cusps; the row must then leave the
        // house mark off instead of comparing houses it does not know.
        const ProgressieRij r({A::Mars, g.Geprogresseerd}, g.Radix, {}, LocalizationService::Instance().Strings());
        EXPECT_EQ(r.LengteTekst, QString::fromUtf8(g.Tekst)) << g.Geprogresseerd;
        EXPECT_EQ(r.LengteTeken, QString::fromUtf8(g.Teken)) << g.Geprogresseerd;
        EXPECT_EQ(r.IsTekenwissel, g.Tekenwissel) << g.Geprogresseerd;
        EXPECT_EQ(r.WisselMark(), g.Tekenwissel ? QStringLiteral("\u2295") : QString());
        EXPECT_FALSE(r.IsHuiswissel) << "no cusps, no house mark";
        EXPECT_EQ(r.PuntNaam, QStringLiteral("Mars"));
    }
}

TEST(ProgressieRijTest, HouseOfALongitudeWrapsOverAriesAndACuspBelongsToItsOwnHouse)
{
    // Cusps given out of order; house 1 spans 350° to 20°, the others 30° each from there.
    std::vector<HuisCusp> cusps;
    // Counts down from 12, so the list starts with the cusp at 320° and ends with that of house 1
    // at 350°. House 2 works out as 380 - 360 = 20°, which makes house 1 the one that runs over 0°
    // Aries.
    for (int h = 12; h >= 1; --h) cusps.push_back({h, std::fmod(350.0 + (h - 1) * 30.0, 360.0)});
    struct Geval {
        double Lengte;
        int Huis;
    };
    // Both sides of a cusp are tried: 110.0 is the cusp of house 5 (350 + 120 - 360) and belongs
    // to it, while 109.999 is still house 4. 355 and 5 lie on either side of 0° and must give the
    // same house.
    const Geval gevallen[] = {{355.0, 1}, {5.0, 1}, {350.0, 1}, {349.999, 12}, {110.0, 5}, {109.999, 4}, {20.0, 2}};
    for (const Geval& g : gevallen) EXPECT_EQ(ProgressieRij::HuisVoor(g.Lengte, cusps), g.Huis) << g.Lengte;
    // House 0 means "no house": houses count from 1, so it cannot be mistaken for a real one.
    EXPECT_EQ(ProgressieRij::HuisVoor(5.0, {}), 0);

    test::Taal taal("nl");
    // The cusp at 110° lies between the natal 109° (house 4) and the progressed 111° (house 5),
    // hence the mark. The next row moves from 112° to 115°, within house 5, and gets none.
    const ProgressieRij wissel({A::Zon, 111.0}, 109.0, cusps, LocalizationService::Instance().Strings());
    EXPECT_TRUE(wissel.IsHuiswissel);
    EXPECT_EQ(wissel.HuisMark(), QStringLiteral("\u2302"));
    const ProgressieRij blijft({A::Zon, 115.0}, 112.0, cusps, LocalizationService::Instance().Strings());
    EXPECT_FALSE(blijft.IsHuiswissel);
}

// ---- Positions -------------------------------------------------------------------------------

TEST_F(ProgressiesViewModelTest, LoadListsTheActivePointsSortedWithTheirNatalPlaceAndStatus)
{
    // Taken out of the settings before the screen is built. The ephemeris below still returns
    // Mars, so his absence from the rows shows that the screen itself keeps to the active points.
    instellingen_->Planeten->erase(std::remove_if(instellingen_->Planeten->begin(), instellingen_->Planeten->end(),
                                                  [](const PlaneetInstelling& p) { return p.Punt == A::Mars; }),
                                   instellingen_->Planeten->end());
    // The Moon is put before the Sun on purpose: the rows must come out in the screen's order, not
    // in that of the answer.
    efemeride_->progressie = {{A::Maan, 45.5}, {A::Mars, 10.0}, {A::Zon, 119.5}};
    auto vm = Scherm();
    // Starts as an error, so the null checked after the run can only come from the callback having
    // been called with success.
    std::exception_ptr klaar = std::make_exception_ptr(std::runtime_error("niet geroepen"));
    vm->Laad([&klaar](std::exception_ptr e) { klaar = e; });
    // The work is only queued at this point; busy flag and status must be set when the run starts,
    // not when it is picked up.
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Berekenen..."));
    pool_.VoerUitTotRust();
    EXPECT_EQ(klaar, nullptr);
    EXPECT_FALSE(vm->IsBezig());

    // Mars is not active: neither shown nor asked for.
    const auto rijen = vm->PositiesLijst()->Als<ProgressieRij>();
    ASSERT_EQ(rijen.size(), 2U);
    EXPECT_EQ(rijen[0].Punt, A::Zon);
    EXPECT_EQ(rijen[0].LengteTekst, QStringLiteral("29\u00B030'00\""));
    // 89.86° less 60° is 29.86°, and 0.86° is 51.6', or 51'36".
    EXPECT_EQ(rijen[0].RadixLengte, QStringLiteral("29\u00B051'36\""));
    EXPECT_TRUE(rijen[0].IsTekenwissel); // natal 89.86° Gemini, progressed 119.5° Cancer
    EXPECT_TRUE(rijen[0].IsHuiswissel);  // natal house 3, progressed house 4
    EXPECT_EQ(rijen[1].Punt, A::Maan);
    EXPECT_FALSE(rijen[1].IsTekenwissel); // 44° and 45.5° Taurus
    EXPECT_FALSE(rijen[1].IsHuiswissel);
    // 1 January 2026 12:00 UT is 12978 days after 21 June 1990 12:00 UT.
    ASSERT_EQ(efemeride_->leeftijden.size(), 1U);
    EXPECT_NEAR(efemeride_->leeftijden[0], 12978.0 / 365.2422, 1e-9);
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Secundaire directies \u2014 Leeftijd: 35,53 \u2014 2 posities"));
}

TEST_F(ProgressiesViewModelTest, AgeInputWaitsForTheLastChangeAndConverseSendsTheNegativeAge)
{
    auto vm = Scherm();
    // Three values as if typed one after the other. None of them queues a run, which the empty
    // list after the drain confirms; otherwise every keystroke would cost a computation.
    vm->SetLeeftijdJaren(3.0);
    vm->SetLeeftijdJaren(33.0);
    vm->SetLeeftijdJaren(33.5);
    EXPECT_TRUE(vm->HerberekeningWacht());
    pool_.VoerUitTotRust();
    EXPECT_TRUE(efemeride_->leeftijden.empty());
    // Plays the end of the waiting time. Exactly one run follows, with the last value.
    vm->HerberekenTik();
    pool_.VoerUitTotRust();
    ASSERT_EQ(efemeride_->leeftijden, std::vector<double>({33.5}));

    // Unlike the age, this switch starts its run at once, without a tick.
    vm->SetIsConversief(true);
    pool_.VoerUitTotRust();
    ASSERT_EQ(efemeride_->leeftijden.size(), 2U);
    // The minus sign exists only in the request: the status line keeps showing the positive age,
    // with "Conversief" beside it.
    EXPECT_DOUBLE_EQ(efemeride_->leeftijden[1], -33.5);
    EXPECT_EQ(vm->StatusTekst(),
              QStringLiteral("Secundaire directies (Conversief) \u2014 Leeftijd: 33,50 \u2014 3 posities"));

    // A date: today gives the age at this moment, another day the age at its noon in the
    // chart's zone: 21 June 2000 12:00 in Amsterdam is 10:00 UT, 3653 days less 2 hours.
    vm->SetProgressieDatum(DateTime(2000, 6, 21));
    EXPECT_NEAR(vm->LeeftijdJaren(), (3653.0 - 2.0 / 24.0) / 365.2422, 1e-9);
    vm->SetProgressieDatum(DateTime(2026, 1, 1));
    EXPECT_NEAR(vm->LeeftijdJaren(), 12978.0 / 365.2422, 1e-9);
}

// The screen has one age: the field's bounds are the view model's, and what is asked beyond
// them (a typed age, a date) gives the bound, so the field, the computation and the status
// line agree. A chart of 31 August 1880 12:00 UT looked at on 1 May 2026 12:00 UT is 53203
// days, 145.66 years of 365.2422 days, old: beyond a life's span, not beyond the bounds.
TEST_F(ProgressiesViewModelTest, TheAgeOfTheFieldTheComputationAndTheStatusLineIsOneWithinItsBounds)
{
    // Must come before Scherm, as the age is already read before Laad is called.
    radix_->GeboorteTijdUtc = DateTimeOffset(1880, 8, 31, 12, 0, 0, TimeSpan::Zero());
    auto vm = Scherm([](ProgressiesViewModel::Argumenten& a) {
        a.Nu = [] { return DateTimeOffset(2026, 5, 1, 12, 0, 0, TimeSpan::Zero()); };
    });
    EXPECT_NEAR(vm->LeeftijdJaren(), 53203.0 / 365.2422, 1e-9);
    vm->Laad();
    pool_.VoerUitTotRust();
    ASSERT_EQ(efemeride_->leeftijden.size(), 1U);
    EXPECT_NEAR(efemeride_->leeftijden[0], 53203.0 / 365.2422, 1e-9);
    // The age is 145.66499 years, just under the half, so two decimals give 145,66.
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Secundaire directies \u2014 Leeftijd: 145,66 \u2014 3 posities"));

    // Above the upper bound, below the lower one, and just inside: 1500 becomes 1000, -3 becomes 0
    // and 999.5 stays as it is.
    const struct {
        double Gevraagd, Krijgt;
    } gevallen[] = {{1500.0, ProgressiesViewModel::LeeftijdTot}, {-3.0, 0.0}, {999.5, 999.5}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Gevraagd);
        vm->SetLeeftijdJaren(g.Gevraagd);
        EXPECT_EQ(vm->LeeftijdJaren(), g.Krijgt);
        // A changed age only waits; without the tick nothing would be queued and the last recorded
        // age would be that of the previous case.
        vm->HerberekenTik();
        pool_.VoerUitTotRust();
        // The list keeps growing over the cases, so the newest entry is the one to compare.
        EXPECT_EQ(efemeride_->leeftijden.back(), g.Krijgt);
    }
    EXPECT_EQ(ProgressiesViewModel::LeeftijdTot, 1000.0);
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Secundaire directies \u2014 Leeftijd: 999,50 \u2014 3 posities"));
    // A date before the birth is age 0.
    vm->SetProgressieDatum(DateTime(1870, 1, 1));
    EXPECT_EQ(vm->LeeftijdJaren(), 0.0);
}

TEST_F(ProgressiesViewModelTest, OnlyTheNewestRunPublishesAndClearsTheBusyFlag)
{
    auto vm = Scherm();
    // Queued but not executed, so that the next change finds a run under way.
    vm->Bereken();
    vm->SetIsConversief(true); // starts a second run before the first has come back
    ASSERT_EQ(pool_.Wachtend(), 2U);
    // Joining the thread makes sure the job has ended before Lever delivers its outcome. The
    // second run is still in the queue at that moment, which is the situation under test.
    std::thread(pool_.Neem()).join(); // the first run ends; its three rows are dropped
    testhulp::HandmatigeUitvoerder::Lever();
    // An outdated run must leave everything alone, the busy flag included; if it cleared the flag,
    // the screen would look finished while the newer run is still to come.
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_TRUE(vm->PositiesLijst()->IsLeeg());
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Berekenen..."));

    // Changed between the two runs: the first had three rows, the second gets one at 200°. What is
    // shown afterwards therefore tells which run published it.
    efemeride_->progressie = {{A::Zon, 200.0}};
    pool_.VoerUitTotRust();
    EXPECT_FALSE(vm->IsBezig());
    const auto rijen = vm->PositiesLijst()->Als<ProgressieRij>();
    ASSERT_EQ(rijen.size(), 1U);
    EXPECT_DOUBLE_EQ(rijen[0].Longitude, 200.0);
    // The last request has a negative age, so the published row belongs to the converse run.
    EXPECT_LT(efemeride_->leeftijden.back(), 0.0);
}

TEST_F(ProgressiesViewModelTest, AFailedRunOrAPointWithoutPositionIsShownAndLoggedNeverAnEmptyResult)
{
    // A way to fail and the message it must give. Where Radix is filled it replaces the natal
    // positions; the failing ephemeris throws before it looks at Antwoord.
    struct Geval {
        bool Faalt;
        std::vector<PuntPositie> Antwoord;
        const char* Status;
        std::optional<std::vector<PuntPositie>> Radix; // none: the fixture's natal positions
    };
    // NaN is how a point without a position arrives. It may be missing on the progressed side or
    // on the natal side; both name the point in the same message.
    const Geval gevallen[] = {
        // The ephemeris' own message is for the log: the user reads what went wrong.
        {true, {}, "Er ging iets mis. Het logbestand bevat de details."},
        {false, {{A::Zon, 100.0}, {A::Mars, std::nan("")}}, "Niet te berekenen voor dit moment: Mars"},
        // Mars progresses, but the chart has no natal Mars (the ephemeris gave none at the
        // birth) to measure him against.
        {false,
         {{A::Zon, 100.0}, {A::Mars, 10.0}},
         "Niet te berekenen voor dit moment: Mars",
         std::vector<PuntPositie>{{A::Zon, 89.86}, {A::Mars, std::nan("")}}},
    };
    for (const Geval& g : gevallen) {
        // The ephemeris is shared by the cases, so its flag and answer are set anew for each one.
        efemeride_->progressieFaalt = g.Faalt;
        efemeride_->progressie = g.Antwoord;
        // A logger per case, because the check below counts exactly one entry.
        auto log = std::make_shared<test::VastleggendeLogger>();
        auto vm = Scherm([log, &g](ProgressiesViewModel::Argumenten& a) {
            a.Logger = log;
            if (g.Radix) a.RadixPosities = Lijst<PuntPositie>(*g.Radix);
        });
        std::exception_ptr klaar;
        vm->Laad([&klaar](std::exception_ptr e) { klaar = e; });
        pool_.VoerUitTotRust();
        EXPECT_NE(klaar, nullptr) << g.Status;
        EXPECT_TRUE(vm->heeftFoutmelding());
        EXPECT_EQ(vm->foutmelding(), QString::fromUtf8(g.Status));
        EXPECT_TRUE(vm->StatusTekst().isEmpty()) << "a failure is no status";
        // The Sun did have a position in the last two cases, yet no row is shown: one missing
        // point holds back the whole result.
        EXPECT_TRUE(vm->PositiesLijst()->IsLeeg());
        EXPECT_FALSE(vm->IsBezig());
        const auto fouten = log->Met("ERROR", "[Progressies] Progressie berekening mislukt");
        // Stops here when nothing was logged, as the next line reads the first entry.
        ASSERT_EQ(fouten.size(), 1U) << g.Status;
        EXPECT_TRUE(fouten[0].HeeftFout);
    }
}

TEST_F(ProgressiesViewModelTest, SelectedRowsAreMarkedOnTheWheelPerTab)
{
    auto wiel = std::make_shared<ChartRenderData>();
    auto vm = Scherm([wiel](ProgressiesViewModel::Argumenten& a) { a.WielData = wiel; });
    vm->Laad();
    pool_.VoerUitTotRust();
    EXPECT_TRUE(vm->HeeftWiel());
    // Rows are Sun, Moon, Mars, so index 1 is the Moon.
    vm->SetGeselecteerdeProgressieIndex(1);
    EXPECT_EQ(vm->Markering(), std::vector<AstroPoint>({A::Maan}));
    ASSERT_TRUE(vm->WielData()->Markering.has_value());
    EXPECT_EQ(vm->WielData()->Markering->Vector(), std::vector<AstroPoint>({A::Maan}));
    // The marks belong to the open tab. Tab 1 has no selection of its own, so the wheel is
    // cleared; going back to tab 0 brings the Moon back because that tab's selection was kept.
    vm->SetGeselecteerdTabIndex(1);
    EXPECT_TRUE(vm->Markering().empty());
    vm->SetGeselecteerdTabIndex(0);
    EXPECT_EQ(vm->Markering(), std::vector<AstroPoint>({A::Maan}));
}

TEST_F(ProgressiesViewModelTest, CopyWritesHeaderAndOneLinePerPointOrSaysTheClipboardIsBusy)
{
    auto vm = Scherm();
    vm->SetLeeftijdJaren(30.0);
    vm->HerberekenTik();
    pool_.VoerUitTotRust();
    vm->Kopieer();
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Gekopieerd"));
    ASSERT_TRUE(klembord_.Inhoud);
    const QStringList regels = klembord_.Inhoud->split(QLatin1Char('\n'));
    ASSERT_GE(regels.size(), 4);
    EXPECT_EQ(regels[0], QStringLiteral("Secundaire directies \u2014 Vera \u2014 leeftijd 30,00 jaar"));
    // The copied line uses the point's name, filled out with spaces, followed by the same rounded
    // text as the row: 119.5° is 29°30' in its sign.
    EXPECT_TRUE(regels[1].startsWith(QStringLiteral("Zon                    29\u00B030'00\"")))
        << regels[1].toStdString();

    // A clipboard that stays busy: three tries 100 ms apart, then the status says so.
    klembord_.Bezig = true;
    vm->Kopieer();
    // The status still reads "Gekopieerd" from the first copy until the retries are used up.
    // Events are processed so the waits between the tries can elapse; 400 rounds of 5 ms leave
    // about two seconds for it, and the loop stops as soon as the text changes.
    for (int i = 0; i < 400 && vm->StatusTekst() == QStringLiteral("Gekopieerd"); ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Klembord tijdelijk niet beschikbaar \u2014 probeer opnieuw"));
}

// ---- The directions table --------------------------------------------------------------------

TEST_F(ProgressiesViewModelTest, PrimaryDirectionsComputeTheTableAndLeavingThemClearsItAndItsTab)
{
    auto vm = Scherm();
    vm->Laad();
    pool_.VoerUitTotRust();
    // Secondary progressions need no table, so none is requested until the type is primary.
    EXPECT_TRUE(efemeride_->tabelVragen.empty());
    EXPECT_FALSE(vm->ToonDirectieTabblad());

    vm->SetType(ProgressieType::Primair);
    pool_.VoerUitTotRust();
    ASSERT_EQ(efemeride_->tabelVragen.size(), 1U);
    EXPECT_DOUBLE_EQ(efemeride_->tabelVragen[0].Armc, 287.0); // the scripted houses' ARMC
    // The request reaches 120 years although the filter starts at 100, so widening the filter to
    // 120 has rows to show.
    EXPECT_DOUBLE_EQ(efemeride_->tabelVragen[0].MaxLeeftijd, 120.0);
    // 0 to 100 years and the five significators: Saturn to Venus and the Venus row at 110 are left out.
    EXPECT_EQ(vm->DirectieRijenLijst()->count(), 5);
    EXPECT_EQ(vm->DirectieStatus(), QStringLiteral("5 directies"));
    EXPECT_EQ(vm->DirectieNotitie(),
              QStringLiteral("3 contacten niet berekenbaar: een punt komt op deze breedte niet op of onder."));
    const auto eerste = vm->DirectieRijenLijst()->at(0).value<PrimaireDirectieWeergaveRij>();
    EXPECT_EQ(eerste.LeeftijdTekst, QStringLiteral("5,40"));
    // 21 June 1990 12:00 UT + 5.4 × 365.2422 days = 1972.31 days: 14 November 1995, in Amsterdam.
    EXPECT_EQ(eerste.DatumTekst, QStringLiteral("14-11-1995"));

    // Another method means other arcs, so the table is requested again instead of being filtered.
    vm->SetPrimaireMethodeIndex(1);
    pool_.VoerUitTotRust();
    ASSERT_EQ(efemeride_->tabelVragen.size(), 2U);
    EXPECT_EQ(efemeride_->tabelVragen[1].Methode, PrimaireDirectieMethode::Placidus);
    EXPECT_TRUE(vm->ToonDirectiePlacidusConvers());

    vm->SetGeselecteerdTabIndex(2);
    // No drain follows: the rows, note and status of the table must go at the moment the type
    // changes. The open tab disappears with them, so the selection falls back to tab 0.
    vm->SetType(ProgressieType::SolaireArc);
    EXPECT_EQ(vm->GeselecteerdTabIndex(), 0);
    EXPECT_TRUE(vm->DirectieRijenLijst()->IsLeeg());
    EXPECT_TRUE(vm->DirectieNotitie().isEmpty());
    EXPECT_TRUE(vm->DirectieStatus().isEmpty());
}

TEST_F(ProgressiesViewModelTest, FiltersLetThroughExactlyTheRowsThatMeetThem)
{
    auto vm = Scherm();
    vm->SetType(ProgressieType::Primair);
    pool_.VoerUitTotRust();
    using Zet = std::function<void(ProgressiesViewModel&)>;
    // A filter setting and the rows that must remain. Because each row has its own promissor, the
    // list of promissors fixes both which rows pass and their order.
    struct Geval {
        const char* Naam;
        Zet Filter;
        std::vector<AstroPoint> Promissors; // of the rows shown, in the table's order
    };
    // Each case starts from the defaults: 0 to 100 years and five significators. With "10 tot 50"
    // only 12.0, 30.2 and 44.0 remain. A lower bound above the upper one gives no rows; the bounds
    // are not swapped. "Hoofdaspecten" keeps conjunctions and oppositions here, so the square and
    // the trine drop out.
    const Geval gevallen[] = {
        {"standaard", [](ProgressiesViewModel&) {}, {A::Zon, A::Mars, A::Jupiter, A::Uranus, A::Maan}},
        {"ook planeten",
         [](ProgressiesViewModel& v) { v.SetDirectieOokPlaneten(true); },
         {A::Zon, A::Mars, A::Jupiter, A::Uranus, A::Saturnus, A::Maan}},
        {"tot 120",
         [](ProgressiesViewModel& v) { v.SetDirectieLeeftijdTot(120.0); },
         {A::Zon, A::Mars, A::Jupiter, A::Uranus, A::Maan, A::Venus}},
        {"10 tot 50",
         [](ProgressiesViewModel& v) { v.SetDirectieLeeftijdVan(10.0), v.SetDirectieLeeftijdTot(50.0); },
         {A::Mars, A::Jupiter, A::Uranus}},
        {"van boven tot",
         [](ProgressiesViewModel& v) { v.SetDirectieLeeftijdVan(60.0), v.SetDirectieLeeftijdTot(50.0); },
         {}},
        {"klassiek",
         [](ProgressiesViewModel& v) { v.SetDirectieAlleenKlassiekePlaneten(true); },
         {A::Zon, A::Mars, A::Jupiter, A::Maan}},
        {"hoofdaspecten",
         [](ProgressiesViewModel& v) { v.SetDirectieAlleenHoofdaspecten(true); },
         {A::Zon, A::Jupiter, A::Maan}},
        {"direct", [](ProgressiesViewModel& v) { v.SetDirectieRichtingIndex(1); }, {A::Mars, A::Jupiter, A::Maan}},
        {"convers", [](ProgressiesViewModel& v) { v.SetDirectieRichtingIndex(2); }, {A::Zon, A::Uranus}},
        {"zonder MC en Gelukspunt",
         [](ProgressiesViewModel& v) { v.SetDirectieSigMidhemel(false), v.SetDirectieSigGelukspunt(false); },
         {A::Mars, A::Jupiter, A::Uranus}},
        {"geen significator",
         [](ProgressiesViewModel& v) {
             v.SetDirectieSigAscendant(false), v.SetDirectieSigMidhemel(false), v.SetDirectieSigZon(false);
             v.SetDirectieSigMaan(false), v.SetDirectieSigGelukspunt(false);
         },
         {}},
    };
    for (const Geval& g : gevallen) {
        // A new screen per case, so that no filter carries over into the next one.
        auto scherm = Scherm();
        scherm->SetType(ProgressieType::Primair);
        pool_.VoerUitTotRust();
        // Applied after the table has come in and without another drain: filters work directly on
        // the rows already there.
        g.Filter(*scherm);
        std::vector<AstroPoint> getoond;
        for (const auto& r : scherm->DirectieGefilterd()) getoond.push_back(r->PromissorPunt);
        EXPECT_EQ(getoond, g.Promissors) << g.Naam;
        // The filtered rows and the list model shown in the table are two results of the same
        // filter and must stay in step.
        EXPECT_EQ(scherm->DirectieRijenLijst()->count(), static_cast<int>(g.Promissors.size())) << g.Naam;
        EXPECT_EQ(scherm->HeeftGeenDirectieRijen(), g.Promissors.empty()) << g.Naam;
        if (g.Promissors.empty()) {
            EXPECT_EQ(scherm->DirectieStatus(), QStringLiteral("Geen directies met deze filters.")) << g.Naam;
        }
    }
}

TEST_F(ProgressiesViewModelTest, TheDirectionNearestTheAgeIsSelectedWhenTheTabOpensAndShownOnTheWheel)
{
    auto wiel = std::make_shared<ChartRenderData>();
    auto vm = Scherm([wiel](ProgressiesViewModel::Argumenten& a) { a.WielData = wiel; });
    vm->SetType(ProgressieType::Primair);
    pool_.VoerUitTotRust();
    // Having rows is not enough for a selection; it is made when the table's tab opens. Until then
    // there is no direction for the wheel command to work on.
    EXPECT_EQ(vm->GeselecteerdeDirectieIndex(), -1);
    EXPECT_FALSE(vm->ToonDirectieOpWielCommand()->canExecute());

    // The age changes on the positions tab; the table tab then selects the nearest row.
    vm->SetLeeftijdJaren(29.0);
    // Remembered first, because only the increase matters: one step per request to scroll to the
    // selected row.
    const int teller = vm->DirectieScrollTeller();
    vm->SetGeselecteerdTabIndex(ProgressiesViewModel::DirectieTabIndex);
    // At age 29.0 Jupiter's 30.2 is 1.2 years away, against 15 for Uranus and 17 for Mars. The
    // entered age counts even though its recomputation is still waiting.
    EXPECT_EQ(vm->GeselecteerdeDirectieIndex(), 2); // Jupiter opposition Sun at 30.2
    EXPECT_EQ(vm->DirectieScrollTeller(), teller + 1);
    EXPECT_TRUE(vm->ToonDirectieOpWielCommand()->canExecute());
    // Promissor first, then significator.
    EXPECT_EQ(vm->Markering(), std::vector<AstroPoint>({A::Jupiter, A::Zon}));

    // To the Sun the wheel cannot show the contact exactly; to the MC with the RA arc it can.
    vm->ToonDirectieOpWiel();
    // Showing a direction moves the screen's age to that of the contact, exactly and not rounded.
    EXPECT_DOUBLE_EQ(vm->LeeftijdJaren(), 30.2);
    EXPECT_EQ(vm->DirectieStatus(), QStringLiteral("Posities en Aspecten rekenen deze methode anders dan de tabel; "
                                                   "het contact valt daar niet exact samen."));
    // Selecting another row removes the remark about the previous one and brings the row count
    // back.
    vm->SetGeselecteerdeDirectieIndex(0);
    EXPECT_EQ(vm->DirectieStatus(), QStringLiteral("5 directies"));
    vm->ToonDirectieOpWiel();
    EXPECT_EQ(vm->DirectieStatus(), QStringLiteral("5 directies"));
    EXPECT_DOUBLE_EQ(vm->LeeftijdJaren(), 5.4);
}

TEST_F(ProgressiesViewModelTest, AFailedTableIsShownAndLoggedWithItsOwnTag)
{
    // Only the table fails; the positions run of the same type change still succeeds, which is why
    // the two errors are kept apart.
    efemeride_->tabelFaalt = true;
    auto vm = Scherm();
    vm->SetType(ProgressieType::Primair);
    pool_.VoerUitTotRust();
    EXPECT_TRUE(vm->DirectieStatusIsFout());
    EXPECT_EQ(vm->DirectieStatus(), QStringLiteral("Er ging iets mis. Het logbestand bevat de details."));
    EXPECT_TRUE(vm->HeeftGeenDirectieRijen());
    EXPECT_EQ(logger_->Met("ERROR", "[Progressies][Directietabel] Berekening mislukt").size(), 1U);
    EXPECT_FALSE(vm->heeftFoutmelding()) << "the positions did not fail";
}

TEST_F(ProgressiesViewModelTest, TableTextMakesCellsSafeAndTheExportNameHasNoSlash)
{
    QString naam, tekst;
    // Starts false and is set in the callback, so the texts are compared only if the export was
    // really asked for.
    bool gevraagd = false;
    auto vm = Scherm([&](ProgressiesViewModel::Argumenten& a) {
        // The name tries two rules at once. A spreadsheet reads a cell that begins with "=" as a
        // formula, so the table puts an apostrophe before it; in the file name the "=" may stay,
        // but the "/" would separate folders.
        a.PersoonNaam = "=Vera/de Vries";
        a.ExporteerCsv = [&](QString n, QString t, std::function<void(bool)> klaar) {
            naam = n, tekst = t, gevraagd = true;
            // Reports at once that writing did not succeed, which the status at the end must
            // reflect.
            klaar(false);
        };
    });
    vm->SetType(ProgressieType::Primair);
    pool_.VoerUitTotRust();
    // Leaves the two converse rows, Sun and Uranus: the export follows the filters, not the full
    // table.
    vm->SetDirectieRichtingIndex(2);
    EXPECT_TRUE(vm->ExporteerDirectieTabelCsvCommand()->canExecute());
    vm->ExporteerDirectieTabelCsv();
    ASSERT_TRUE(gevraagd);
    // The person, the table and its method in the one pattern of suggested names; "/" made "-".
    EXPECT_EQ(naam, QStringLiteral("=Vera-de Vries - Directietabel - RA-boog.csv"));
    const QStringList regels = tekst.split(QLatin1Char('\n'));
    ASSERT_EQ(regels.size(), 8); // five lines of head, two rows, and the end of the last line
    EXPECT_EQ(regels[0], QStringLiteral("Directietabel;'=Vera/de Vries"));
    EXPECT_EQ(regels[1], QStringLiteral("RA-boog"));
    EXPECT_EQ(regels[2], QStringLiteral("Leeftijd: 0 - 100"));
    EXPECT_EQ(regels[3], QString());
    EXPECT_EQ(regels[4], QStringLiteral("Leeftijd;Datum;Promissor;Aspect;Significator;Rich.;Boog"));
    // The decimal comma of the Dutch texts is why the fields are separated by semicolons.
    EXPECT_TRUE(regels[5].startsWith(QStringLiteral("5,40;14-11-1995;"))) << regels[5].toStdString();
    EXPECT_TRUE(regels[5].endsWith(QStringLiteral(";Convers;5,32"))) << regels[5].toStdString();
    // The file could not be written: the table says so.
    EXPECT_EQ(vm->DirectieStatus(), QStringLiteral("Fout bij opslaan"));

    auto zonder = Scherm();
    // Without a way to save, the command stays disabled, even though the screen itself works.
    EXPECT_FALSE(zonder->ExporteerDirectieTabelCsvCommand()->canExecute());
}

// ---- Language and education ------------------------------------------------------------------

TEST_F(ProgressiesViewModelTest, ALanguageSwitchRebuildsRowsAndStatusAndKeepsTheSelection)
{
    auto vm = Scherm();
    vm->SetLeeftijdJaren(30.0);
    vm->HerberekenTik();
    pool_.VoerUitTotRust();
    vm->SetGeselecteerdeProgressieIndex(1);
    // Nothing is drained after this: rows and status are rewritten from the results already held,
    // without asking the ephemeris again. The decimal sign changes along with the words.
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Secondary progressions \u2014 Age: 30.00 \u2014 3 positions"));
    EXPECT_EQ(vm->PositiesLijst()->Als<ProgressieRij>()[0].PuntNaam, QStringLiteral("Sun"));
    // Rebuilding the rows must not reset the selection to none.
    EXPECT_EQ(vm->GeselecteerdeProgressieIndex(), 1);
    EXPECT_EQ(vm->Educatie()->AstroloogItems()->Items().size(), 12);
    EXPECT_EQ(qobject_cast<EducatieRij*>(vm->Educatie()->BeginnerItems()->Items()[0])->Titel(),
              QStringLiteral("What is a direction?"));
}

TEST(ProgressiesEducatieContentTest, EachLanguageHasTwelveAndSixSectionsAndOthersFallBackToDutch)
{
    for (const char* taal : {"nl", "en", "de", "fr"}) {
        EXPECT_EQ(ProgressiesEducatieContent::Astroloog(taal).size(), 12U) << taal;
        EXPECT_EQ(ProgressiesEducatieContent::Beginner(taal).size(), 6U) << taal;
    }
    // The language code must match exactly: an unknown "es" and a capitalised "EN" both give the
    // Dutch texts.
    EXPECT_EQ(ProgressiesEducatieContent::Astroloog("es"), ProgressiesEducatieContent::AstroloogNl());
    EXPECT_EQ(ProgressiesEducatieContent::Beginner("EN"), ProgressiesEducatieContent::BeginnerNl());
    // The title names the same two signs that the rows use as marks, so the explanation and the
    // list have to change together.
    EXPECT_EQ(ProgressiesEducatieContent::AstroloogNl()[8].Titel, "Tekenwissel (\u2295) en huiswissel (\u2302)");
    EXPECT_NE(ProgressiesEducatieContent::AstroloogDe()[3].Tekst, ProgressiesEducatieContent::AstroloogFr()[3].Tekst);
    // French puts a no-break space before its colons, semicolons and question marks.
    for (const auto& s : ProgressiesEducatieContent::AstroloogFr())
        for (const char* fout : {" :", " ;", " ?"}) EXPECT_EQ(s.Tekst.find(fout), std::string::npos) << s.Titel;
}

} // namespace
} // namespace vdv
