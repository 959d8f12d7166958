// The retrograde periods screen on a scripted ephemeris whose planets move piecewise
// linearly, so every station and shadow boundary is known by hand (the search itself is
// tested in tests/services/astronomie): the rows and their texts, the newest run winning, what the
// screen shows while a year loads and after it failed, a planet the ephemeris does not give,
// the month window, the language switch, the copy text, the colours and the explanations.
#include "desktop/retrograde/RetrogradePeriodesViewModel.h"

#include "core/utilities/GraadNotatie.h"
#include "desktop/controls/RetrogradeKleuren.h"
#include "desktop/retrograde/RetrogradeEducatieContent.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"
#include "services/astronomie/RetrogradeEfemeride.h"
#include "support/VastleggendeLogger.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;
using testhulp::HandmatigeUitvoerder;

DateTimeOffset Utc(int j, int m, int d, int u = 0, int mi = 0, int s = 0)
{
    // The zero offset makes every moment in these tests UTC, in line with the "Tijden in UTC" text
    // the screen is expected to show.
    return DateTimeOffset(j, m, d, u, mi, s, TimeSpan::Zero());
}

// Mercury stations retrograde on 1 April 2024 at 27°, goes back 0.5° a day for 24 days to
// 15° on 25 April, and moves 1° a day outside the loop. By hand: it first reaches 15° twelve
// days before the station (20 March) and is back at 27° 36 days after 1 April (7 May).
test::Lus MercuriusApril()
{
    // The arc follows from these values: 24 days at 0.5° is 12°, so the direct station stands at
    // 27° - 12° = 15°. Changing one value moves the dates, positions and arc that the tests spell
    // out.
    return {.Rx = Utc(2024, 4, 1), .RxLengte = 27.0, .TerugDagen = 24.0, .Vooruit = 1.0, .Terug = 0.5};
}

// ---- The screen ------------------------------------------------------------------------------

class RetrogradePeriodesViewModelTest : public ::testing::Test {
protected:
    // Making the view model queues no work. A run starts with Laad or with a change of year, so a
    // test can set up the ephemeris first and then decide when the loading begins.
    std::unique_ptr<RetrogradePeriodesViewModel> Maak()
    {
        RetrogradePeriodesViewModel::Argumenten a;
        a.Ephemeris = efemeride_;
        // The callback holds the fixture's `this`, and the clipboard goes in as a plain pointer.
        // Both hold because each test keeps its view model in a local variable, which is gone
        // before the fixture is.
        a.OnClose = [this] { ++gesloten_; };
        a.Logger = logger_;
        // A fixed clock: it makes the screen open on year 2024 and month 6 whatever the real date
        // is, and the tests count on that start.
        a.Nu = [] { return Utc(2024, 6, 10, 12, 34); };
        a.Klembord = &klembord_;
        return std::make_unique<RetrogradePeriodesViewModel>(std::move(a), pool_);
    }

    // Reduces the rows to their planets, in row order, so that a test can compare which periods
    // are shown without their texts.
    static std::vector<AstroPoint> Punten(const RetrogradePeriodesViewModel& vm)
    {
        std::vector<AstroPoint> uit;
        for (const auto& r : vm.Rijen()) uit.push_back(r.Punt);
        return uit;
    }

    // The texts the tests expect are Dutch because of this member. A test that needs another
    // language makes its own Taal in a local scope.
    test::Taal taal_{"nl"};
    std::shared_ptr<test::RetrogradeEfemeride> efemeride_ = std::make_shared<test::RetrogradeEfemeride>();
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    // Queued work waits here until a test runs it, which lets a test look at the screen between
    // the start of a run and its result.
    HandmatigeUitvoerder pool_;
    testhulp::NepKlembord klembord_;
    int gesloten_ = 0;
};

TEST_F(RetrogradePeriodesViewModelTest, RowsShowTheStationsInTheZoneToTheNearestMinute)
{
    test::Lus lus = MercuriusApril();
    lus.Rx = Utc(2024, 4, 1, 22, 14, 30); // rounds up to 22:15
    efemeride_->Zet(A::Mercurius, lus);
    auto vm = Maak();
    EXPECT_EQ(vm->Jaar(), 2024);
    EXPECT_EQ(vm->Maand(), 6);
    vm->Laad();
    pool_.VoerUitEnLever();
    ASSERT_EQ(vm->Rijen().size(), 1u);
    // A copy, taken while the language is Dutch. The switch at the end of the test gives the rows
    // new texts.
    const RetrogradePeriodeRij r = vm->Rijen()[0];
    EXPECT_EQ(r.PlaneetNaam, QStringLiteral("Mercurius"));
    EXPECT_EQ(r.RxDatum, QStringLiteral("01-04-2024 22:15"));
    // The direct station falls 24 days after the first, so also at 22:14:30, and rounds to the
    // same 22:15.
    EXPECT_EQ(r.DirectDatum, QStringLiteral("25-04-2024 22:15"));
    // The one longitude formatter.
    EXPECT_EQ(r.RxPositie, QString::fromStdString(GraadNotatie::FormatteerGraadInTeken(27.0)));
    EXPECT_EQ(r.DirectPositie, QString::fromStdString(GraadNotatie::FormatteerGraadInTeken(15.0)));
    EXPECT_EQ(r.Duur, QStringLiteral("24 dgn"));
    EXPECT_EQ(r.Boog, QStringLiteral("12°00'"));
    // The shadow shows dates without a time. It runs from 12 days before the retrograde station,
    // when 15° is first passed, to 12 days after the direct one, when 27° is reached again.
    EXPECT_EQ(r.Schaduw, QStringLiteral("20-03-2024 → 07-05-2024"));
    EXPECT_EQ(r.Kleur, QStringLiteral("#788CA0"));
    EXPECT_EQ(vm->TijdenInZoneTekst(), QStringLiteral("Tijden in UTC"));
    ASSERT_TRUE(vm->TijdlijnPerioden());
    EXPECT_EQ(vm->TijdlijnPerioden()->size(), 1u);

    // The rows follow the language by themselves: no work is run on the pool between this switch
    // and the checks.
    test::Taal engels("en");
    EXPECT_EQ(vm->Rijen()[0].Duur, QStringLiteral("24 d"));
    EXPECT_EQ(vm->Rijen()[0].PlaneetNaam, QStringLiteral("Mercury"));
}

TEST_F(RetrogradePeriodesViewModelTest, OnlyTheNewestRunWritesRowsAndClearsTheBusyFlag)
{
    efemeride_->Zet(A::Mercurius, MercuriusApril());                                       // 2024
    efemeride_->Zet(A::Mars, {.Rx = Utc(2025, 2, 10), .RxLengte = 120, .TerugDagen = 70}); // 2025
    auto vm = Maak();
    vm->Laad();
    // A change of year queues its own run and leaves the one for 2024 in the queue, hence two
    // waiting. Their order matters below, where Neem has to take the older one.
    vm->SetJaar(2025);
    ASSERT_EQ(pool_.Wachtend(), 2u);

    // The superseded run for 2024 ends first: it publishes nothing and the screen stays busy.
    std::thread(pool_.Neem()).join();
    // Hands over what the finished run left for the screen. Without this step the checks below
    // would hold even if an outdated result were still to be published.
    HandmatigeUitvoerder::Lever();
    // The busy flag belongs to the newest run. If the older one cleared it, the screen would show
    // an empty table as if 2025 had no periods.
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_TRUE(vm->Rijen().empty());

    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    // Mars alone: its station is in February 2025, while Mercury's loop lies in 2024 and would
    // appear here only if the outdated run had written its rows.
    EXPECT_EQ(Punten(*vm), (std::vector<AstroPoint>{A::Mars}));
}

TEST_F(RetrogradePeriodesViewModelTest, ANewYearClearsTheOldRowsAndAFailureIsShownNotAnEmptyTable)
{
    efemeride_->Zet(A::Mercurius, MercuriusApril());
    auto vm = Maak();
    vm->Laad();
    pool_.VoerUitEnLever();
    ASSERT_EQ(vm->Rijen().size(), 1u);

    efemeride_->statiesFalen = true;
    // The command moves the year and queues the run at once; the run itself fails only when the
    // pool carries it out, so the loading state can be checked first.
    vm->VolgendJaarCommand()->execute({});
    EXPECT_EQ(vm->Jaar(), 2025);
    // While the new year loads, nothing of 2024 is shown under it.
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_TRUE(vm->Rijen().empty());
    EXPECT_FALSE(vm->TijdlijnPerioden());

    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_TRUE(vm->Rijen().empty());
    EXPECT_TRUE(vm->heeftFoutmelding());
    // Only the start of the message is compared, with the year that failed in it; whatever follows
    // it is left open.
    EXPECT_TRUE(
        vm->foutmelding().startsWith(QStringLiteral("De retrogradeperiodes van 2025 konden niet worden berekend.")))
        << vm->foutmelding().toStdString();
    EXPECT_EQ(logger_->Met("ERROR", "[Retrograde] Laden mislukt").size(), 1u);
    EXPECT_FALSE(vm->KopieerCommand()->canExecute());

    // The failure speaks the new language; a good year clears it.
    {
        // The message is read again in English without a new run, so it cannot be a text fixed at
        // the moment of failure.
        test::Taal engels("en");
        EXPECT_TRUE(
            vm->foutmelding().startsWith(QStringLiteral("The retrograde periods of 2025 could not be calculated.")));
    }
    efemeride_->statiesFalen = false;
    // Back to 2024, where Mercury's loop lies: one good run both removes the message and brings
    // the row back.
    vm->VorigJaarCommand()->execute({});
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->heeftFoutmelding());
    EXPECT_EQ(vm->Rijen().size(), 1u);
}

TEST_F(RetrogradePeriodesViewModelTest, APlanetMissingFromThePositionsFailsTheRunInsteadOfStandingAtZeroDegrees)
{
    efemeride_->Zet(A::Mercurius, MercuriusApril());
    // The loop itself stays set, so the empty table below cannot be put down to a year without
    // stations; the error message and the log entry confirm that the run failed.
    efemeride_->ontbreekt = {A::Mercurius};
    auto vm = Maak();
    vm->Laad();
    pool_.VoerUitEnLever();
    EXPECT_TRUE(vm->Rijen().empty());
    EXPECT_TRUE(vm->heeftFoutmelding());
    EXPECT_EQ(logger_->Met("ERROR", "[Retrograde] Laden mislukt").size(), 1u);
}

TEST_F(RetrogradePeriodesViewModelTest, AYearOutOfRangeFailsVisibly)
{
    auto vm = Maak();
    // Setting the year starts the run, so Laad is not needed. Year 0 is accepted as input and ends
    // as a visible failure rather than an endless busy state.
    vm->SetJaar(0);
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_TRUE(vm->heeftFoutmelding());
    // Qt's calendar has no year 0, so there is no valid start date to give.
    EXPECT_FALSE(vm->JaarStartQt().isValid());
}

TEST_F(RetrogradePeriodesViewModelTest, TheMonthWindowMovesWithinTheYear)
{
    auto vm = Maak();
    vm->SetMaand(1);
    EXPECT_FALSE(vm->VorigeMaandCommand()->canExecute());
    // Executed although canExecute is false: the month must stay at 1 and not wrap round to
    // December or slip into 2023.
    vm->VorigeMaandCommand()->execute({});
    EXPECT_EQ(vm->Maand(), 1);
    EXPECT_EQ(vm->MaandStart(), Utc(2024, 1, 1));
    // The end of the window is the first moment of the next month, so for December it falls in the
    // next year.
    EXPECT_EQ(vm->MaandEinde(), Utc(2024, 2, 1));

    // SetMaandIndex counts from 0 and SetMaand from 1: index 11 is month 12.
    vm->SetMaandIndex(11);
    EXPECT_EQ(vm->Maand(), 12);
    EXPECT_FALSE(vm->VolgendeMaandCommand()->canExecute());
    vm->VolgendeMaandCommand()->execute({});
    EXPECT_EQ(vm->Maand(), 12);
    EXPECT_EQ(vm->MaandEinde(), Utc(2025, 1, 1));

    // Indexes outside 0 to 11 are ignored, not clamped: a clamp would turn -1 into January, but
    // the month stays 12.
    for (const int buiten : {12, -1}) {
        vm->SetMaandIndex(buiten);
        EXPECT_EQ(vm->Maand(), 12) << buiten;
    }
    // A month change computes nothing.
    EXPECT_EQ(pool_.Wachtend(), 0u);
    EXPECT_EQ(vm->MaandNamen().value(0), QStringLiteral("Januari"));
    EXPECT_EQ(vm->MaandNamen().size(), 12);
}

TEST_F(RetrogradePeriodesViewModelTest, ALanguageSwitchBeforeTheFirstResultOnlyRebuildsLabelsAndExplanations)
{
    auto vm = Maak();
    test::Taal duits("de");
    EXPECT_TRUE(vm->Rijen().empty());
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Rückläufigkeitsperioden"));
    // Mars reads the same in Dutch and German, so this checks the order only; "Merkur" at index 0
    // shows that the labels were rebuilt.
    EXPECT_EQ(vm->PlaneetLabels().value(2).toMap().value(QStringLiteral("naam")).toString(), QStringLiteral("Mars"));
    EXPECT_EQ(vm->PlaneetLabels().value(0).toMap().value(QStringLiteral("naam")).toString(), QStringLiteral("Merkur"));
    ASSERT_EQ(vm->Educatie()->AstroloogItems()->rowCount(), 11);
    ASSERT_EQ(vm->Educatie()->BeginnerItems()->rowCount(), 7);
    auto* eerste = qobject_cast<EducatieRij*>(vm->Educatie()->AstroloogItems()->at(0));
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->Titel(), QStringLiteral("Stationsmechanik und Tagesbewegung"));
}

TEST_F(RetrogradePeriodesViewModelTest, CopyPutsTheYearAndOneLinePerPeriodOnTheClipboard)
{
    efemeride_->Zet(A::Mercurius, MercuriusApril());
    auto vm = Maak();
    EXPECT_FALSE(vm->KopieerCommand()->canExecute());
    vm->Laad();
    pool_.VoerUitEnLever();
    ASSERT_TRUE(vm->KopieerCommand()->canExecute());
    vm->KopieerCommand()->execute({});
    pool_.VoerUitTotRust();
    ASSERT_TRUE(klembord_.Inhoud.has_value());
    const RetrogradePeriodeRij r = vm->Rijen()[0];
    // The name takes 13 characters, for Mercurius 9 letters and 4 spaces, and each position is
    // padded to 16, so that the lines of several periods stand in columns.
    const QString verwacht = QStringLiteral("=== Retrogradeperiodes 2024 ===\n") + QStringLiteral("Mercurius    ") +
                             QStringLiteral("01-04-2024 00:00 ") + r.RxPositie.leftJustified(16) +
                             QStringLiteral(" → 25-04-2024 00:00 ") + r.DirectPositie.leftJustified(16) +
                             QStringLiteral(" (24 dgn, 12°00')\n");
    EXPECT_EQ(*klembord_.Inhoud, verwacht);
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Gekopieerd"));

    vm->TerugCommand()->execute({});
    EXPECT_EQ(gesloten_, 1);
}

// ---- Colours and explanations ---------------------------------------------------------------

TEST(RetrogradeKleurenTest, LanesRunFromMercuryToPlutoEachInItsColour)
{
    // The two iterators come from separate calls, so Volgorde has to give the same sequence each
    // time, not a fresh copy.
    const std::vector<AstroPoint> volgorde(RetrogradeKleuren::Volgorde().begin(), RetrogradeKleuren::Volgorde().end());
    EXPECT_EQ(volgorde, (std::vector<AstroPoint>{A::Mercurius, A::Venus, A::Mars, A::Jupiter, A::Saturnus, A::Uranus,
                                                 A::Neptunus, A::Pluto}));
    // The Sun has no lane and gets the grey #808080, which is 128, 128, 128 in decimal; the Moon
    // gets the same below.
    struct Geval {
        AstroPoint punt;
        const char* hex;
    } gevallen[] = {{A::Mercurius, "#788CA0"}, {A::Venus, "#3CA064"},    {A::Mars, "#C83C3C"},
                    {A::Jupiter, "#3C64B4"},   {A::Saturnus, "#5A3C78"}, {A::Uranus, "#46AAB4"},
                    {A::Neptunus, "#5A5AC8"},  {A::Pluto, "#8C3246"},    {A::Zon, "#808080"}};
    for (const Geval& g : gevallen) EXPECT_EQ(RetrogradeKleuren::Hex(g.punt), g.hex);
    EXPECT_EQ(RetrogradeKleuren::Kleur(A::Maan), (RgbKleur{128, 128, 128}));
    // The opaque alpha FF stands in front of the same C83C3C as in the hex text.
    EXPECT_EQ(RetrogradeKleuren::Argb(A::Mars), 0xFFC83C3Cu);
}

TEST(RetrogradeEducatieContentTest, EveryLanguageHasTheSameSectionsAndOtherCodesAreDutch)
{
    struct Geval {
        const char* code;
        const char* eersteBeginner;
        const char* eersteAstroloog;
    } gevallen[] = {
        {"nl", "Wat betekent “retrograde”?", "Statiemechanica en daggang"},
        {"en", "What does “retrograde” mean?", "Station mechanics and daily motion"},
        {"de", "Was bedeutet „rückläufig“?", "Stationsmechanik und Tagesbewegung"},
        {"fr", "Que signifie «\u00a0rétrograde\u00a0»\u00a0?", "Mécanique des stations et mouvement journalier"},
        {"EN", "Wat betekent “retrograde”?", "Statiemechanica en daggang"},
        {"nl-NL", "Wat betekent “retrograde”?", "Statiemechanica en daggang"},
    };
    // Codes are matched exactly: "EN" in capitals and "nl-NL" with a region both give the Dutch
    // texts.
    for (const Geval& g : gevallen) {
        const auto beginner = RetrogradeEducatieContent::Beginner(g.code);
        const auto astroloog = RetrogradeEducatieContent::Astroloog(g.code);
        // The sizes are asserted first because the titles are read through index 0.
        ASSERT_EQ(beginner.size(), 7u) << g.code;
        ASSERT_EQ(astroloog.size(), 11u) << g.code;
        EXPECT_EQ(beginner[0].Titel, g.eersteBeginner) << g.code;
        EXPECT_EQ(astroloog[0].Titel, g.eersteAstroloog) << g.code;
        for (const auto& s : beginner) EXPECT_FALSE(EducatieRij::ParseAlineas(s.Tekst).empty()) << s.Titel;
        for (const auto& s : astroloog) EXPECT_FALSE(EducatieRij::ParseAlineas(s.Tekst).empty()) << s.Titel;
    }
    // The frequency section has a heading per group of planets.
    int koppen = 0;
    // IsKop counts as 1 for a heading and 0 for a paragraph, so the sum is the number of headings
    // in the fourth section.
    for (const auto& a : EducatieRij::ParseAlineas(RetrogradeEducatieContent::BeginnerNl()[3].Tekst)) koppen += a.IsKop;
    EXPECT_EQ(koppen, 2);
}

} // namespace
} // namespace vdv
