// The wind rose screen on a stand-in ephemeris: which points it hands to the rose and in which
// order, what it asks the ephemeris, the busy flag, a superseded run, failures shown as texts
// of the language (never the engine's message) and logged with the screen's tag, a point
// without a direction, the title and the education lists.
#include "desktop/windroos/WindroosViewModel.h"

#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "desktop/windroos/WindroosEducatieContent.h"
#include "desktop/windroos/WindroosEfemeride.h"
#include "support/VastleggendeLogger.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace vdv {
namespace {

using A = AstroPoint;
using testhulp::HandmatigeUitvoerder;

// Kaart puts this moment in the chart and the first test compares it with what the ephemeris was
// asked. The offset is zero, so the time is UTC as it stands.
const DateTimeOffset Geboorte(1990, 6, 21, 10, 0, 0, TimeSpan::Zero());

// Gives a fresh chart at each call. Latitude, longitude and height are three different numbers, so
// a mix-up between them shows in the call the ephemeris records.
std::shared_ptr<Radix> Kaart()
{
    auto k = std::make_shared<Radix>();
    k->Label = "Radix Anna";
    k->GeboorteTijdUtc = Geboorte;
    k->Latitude = 52.3676;
    k->Longitude = 4.9041;
    k->Hoogte = 2.0;
    return k;
}

// Longitude and latitude of each point; the stand-in makes azimuth = longitude and
// altitude = 10 × latitude of the first run.
std::vector<PuntPositie> Posities(std::initializer_list<std::pair<A, double>> punten)
{
    std::vector<PuntPositie> uit;
    // The latitude marks a point's place in the list: -3 for the first, -2 for the second, and so
    // on. A test can therefore tell from the altitude which entry of the list a shown point came
    // from.
    double breedte = -3.0;
    for (const auto& [p, lengte] : punten) {
        PuntPositie pos{p, lengte};
        pos.Latitude = breedte;
        breedte += 1.0;
        uit.push_back(pos);
    }
    return uit;
}

class WindroosViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<WindroosViewModel> Maak(std::vector<PuntPositie> posities)
    {
        WindroosViewModel::Argumenten a;
        a.Kaart = Kaart();
        a.Naam = "Anna";
        a.Posities = std::move(posities);
        // Zodiac, ayanamsa and offset are passed on so that the first test can find the same three
        // in the recorded ephemeris call.
        a.Zodiac = ZodiacSystem::Siderisch;
        a.AyanamsaKeuze = Ayanamsa::Raman;
        a.ZodiacOffset = 1.5;
        a.Ephemeris = efemeride_;
        a.Logger = logger_;
        a.Terug = [this] { ++terug_; };
        return std::make_unique<WindroosViewModel>(std::move(a), pool_);
    }

    // Dutch is the language at the start of each test. A test that needs another one puts a second
    // Taal in a scope of its own.
    test::Taal taal_{"nl"};
    HandmatigeUitvoerder pool_;
    // Shared with the view model, so a test can change its behaviour between two runs and read the
    // recorded calls afterwards.
    std::shared_ptr<test::WindroosEfemeride> efemeride_ = std::make_shared<test::WindroosEfemeride>();
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    int terug_ = 0;
};

TEST_F(WindroosViewModelTest, TheRoseShowsThePlanetsNodesChironAndBlackMoonsInTheGivenOrder)
{
    // Ten points go in and six come out: Ceres, the Ascendant, Pholus and the Midhemel are
    // dropped. The list follows no natural order, so a rose that sorted its points would fail
    // here.
    auto vm = Maak(Posities({{A::Mars, 10.0},
                             {A::Ceres, 20.0},
                             {A::Zon, 30.0},
                             {A::Ascendant, 40.0},
                             {A::ZuidknoopWaar, 50.0},
                             {A::Chiron, 60.0},
                             {A::Pholus, 70.0},
                             {A::ZwarteMaanWaar, 80.0},
                             {A::Midhemel, 90.0},
                             {A::Knoop, 100.0}}));
    // Building the view model starts nothing; the first calculation needs Laad.
    EXPECT_EQ(vm->RenderData(), nullptr);
    EXPECT_FALSE(vm->IsBezig());
    vm->Laad();
    EXPECT_TRUE(vm->IsBezig());
    // The run is queued but has not been worked off, so the busy flag is up while there is no data
    // yet.
    EXPECT_EQ(vm->RenderData(), nullptr);
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    // A fatal check, because the lines below read through the pointer.
    ASSERT_NE(vm->RenderData(), nullptr);
    const auto& az = vm->RenderData()->Azimuten;
    // Also fatal: the loop below indexes six entries.
    ASSERT_EQ(az.size(), 6u);
    const A verwacht[] = {A::Mars, A::Zon, A::ZuidknoopWaar, A::Chiron, A::ZwarteMaanWaar, A::Knoop};
    const double lengten[] = {10.0, 30.0, 50.0, 60.0, 80.0, 100.0};
    // The latitudes of the kept points. The gaps at -2, 0, 3 and 5 belong to the four dropped
    // ones, so the filter must not shift a position to another point.
    const double breedten[] = {-3.0, -1.0, 1.0, 2.0, 4.0, 6.0};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(az[i].Punt, verwacht[i]) << i;
        EXPECT_DOUBLE_EQ(az[i].Azimut, lengten[i]) << i;
        // Mars is first in the list with latitude -3, so its altitude must be -30; Knoop is last
        // with 6, which gives 60.
        EXPECT_DOUBLE_EQ(az[i].Hoogte, 10.0 * breedten[i]) << i;
    }
    EXPECT_FALSE(vm->heeftFoutmelding());

    // The chart's moment and place, in the zodiac the settings give.
    const auto aanroepen = efemeride_->Aanroepen();
    // One run makes one call for the whole rose, not one call per point.
    ASSERT_EQ(aanroepen.size(), 1u);
    EXPECT_EQ(aanroepen[0].Moment, Geboorte);
    EXPECT_DOUBLE_EQ(aanroepen[0].Plaats.Latitude, 52.3676);
    EXPECT_DOUBLE_EQ(aanroepen[0].Plaats.Longitude, 4.9041);
    EXPECT_DOUBLE_EQ(aanroepen[0].Plaats.Altitude, 2.0);
    EXPECT_EQ(aanroepen[0].Zodiac, ZodiacSystem::Siderisch);
    EXPECT_EQ(aanroepen[0].AyanamsaKeuze, Ayanamsa::Raman);
    EXPECT_DOUBLE_EQ(aanroepen[0].Offset, 1.5);
}

// Pins the filter by the numeric value of the enum: 0 to 13, 20, 30 and 31 are shown, 17 of the 58
// values tried. Renumbering the enum or showing another of these points must be matched here.
TEST_F(WindroosViewModelTest, ThePointsOfTheRoseByNumber)
{
    for (int n = 0; n < 58; ++n) {
        const bool getoond = n <= 13 || n == 20 || n == 30 || n == 31;
        EXPECT_EQ(WindroosViewModel::IsWeergavePunt(static_cast<A>(n)), getoond) << n;
    }
    // A value far outside the tried range is refused rather than shown.
    EXPECT_FALSE(WindroosViewModel::IsWeergavePunt(static_cast<A>(99)));
}

// When the filter leaves no point, the run still succeeds: the result is present but empty. A null
// result stands for "not calculated" or "failed", so the two must stay apart.
TEST_F(WindroosViewModelTest, AChartWithoutShownPointsGivesAnEmptyRose)
{
    auto vm = Maak(Posities({{A::Ceres, 20.0}, {A::Ascendant, 40.0}}));
    vm->Laad();
    pool_.VoerUitEnLever();
    ASSERT_NE(vm->RenderData(), nullptr);
    EXPECT_TRUE(vm->RenderData()->Azimuten.empty());
    EXPECT_FALSE(vm->IsBezig());
}

TEST_F(WindroosViewModelTest, ASupersededRunPublishesNothing)
{
    auto vm = Maak(Posities({{A::Zon, 30.0}}));
    // The spy listens from before the first Laad, so it would also count a publication by the
    // first run.
    QSignalSpy gezet(vm.get(), &WindroosViewModel::renderDataChanged);
    vm->Laad();
    // The first run works to its end (azimuth 30), its answer not yet handed back; then a
    // second run starts and answers 130: only the second reaches the rose.
    pool_.VoerUit();
    // Starting again while the first answer still waits makes that answer stale. The next step
    // hands both back, and the old one must be dropped on arrival.
    vm->Laad();
    pool_.VoerUitEnLever();
    // Both runs did reach the ephemeris, so what is suppressed is the first answer, not the first
    // calculation.
    ASSERT_EQ(efemeride_->Aanroepen().size(), 2u);
    ASSERT_NE(vm->RenderData(), nullptr);
    EXPECT_DOUBLE_EQ(vm->RenderData()->Azimuten[0].Azimut, 130.0);
    EXPECT_EQ(gezet.count(), 1);
    // The stale answer must not leave the busy flag up either.
    EXPECT_FALSE(vm->IsBezig());
}

TEST_F(WindroosViewModelTest, AFailureIsLoggedAndShownAsTheScreensTextInTheLanguage)
{
    auto vm = Maak(Posities({{A::Zon, 30.0}}));
    vm->Laad();
    pool_.VoerUitEnLever();
    // A good rose has to exist first; otherwise the null check after the failure would prove
    // nothing.
    ASSERT_NE(vm->RenderData(), nullptr);

    // The switch is set before the run, which calls the ephemeris only when the pool works it off.
    efemeride_->falen = true;
    vm->Laad();
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    // No rose of the run before stands under the failure.
    EXPECT_EQ(vm->RenderData(), nullptr);
    EXPECT_TRUE(vm->heeftFoutmelding());
    EXPECT_EQ(vm->foutmelding(), QString::fromUtf8("De windroos kon niet worden berekend."));
    const auto fouten = logger_->Met("ERROR", "[Windroos]");
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_TRUE(fouten[0].HeeftFout);

    // No new run happens between the Dutch and the English check. The message therefore has to
    // follow the language while it is on screen, and cannot be a text fixed at the time of the
    // failure.
    test::Taal engels("en");
    EXPECT_EQ(vm->foutmelding(), QString::fromUtf8("The wind rose could not be calculated."));
    EXPECT_FALSE(vm->foutmelding().contains(QStringLiteral("42")));

    // The next run that works clears the line.
    efemeride_->falen = false;
    vm->Laad();
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->heeftFoutmelding());
    EXPECT_NE(vm->RenderData(), nullptr);
}

// Two causes give the same message: the ephemeris has no azimuth for Mars, or Mars comes in
// without a longitude. The Zon and Maan around it are fine, yet no partial rose is published.
TEST_F(WindroosViewModelTest, APointWithoutADirectionFailsTheRunAndIsNamed)
{
    struct Geval {
        const char* naam;
        bool zonderLengte; // else: the ephemeris gives no azimuth
    };
    for (const Geval g : {Geval{"no azimuth", false}, Geval{"no longitude", true}}) {
        auto posities = Posities({{A::Zon, 30.0}, {A::Mars, 10.0}, {A::Maan, 40.0}});
        if (g.zonderLengte) posities[1].Longitude = std::numeric_limits<double>::quiet_NaN();
        efemeride_->zonderRichting = g.zonderLengte ? std::nullopt : std::optional<A>(A::Mars);
        // A new view model per case, so the null result cannot be left over from the pass before.
        auto vm = Maak(std::move(posities));
        vm->Laad();
        pool_.VoerUitEnLever();
        EXPECT_EQ(vm->RenderData(), nullptr) << g.naam;
        EXPECT_EQ(vm->foutmelding(), QString::fromUtf8("Geen richting te berekenen voor: Mars")) << g.naam;
        // Ends with the loop body, after which the next case expects Dutch again. The French text
        // has a no-break space before the colon.
        test::Taal frans("fr");
        EXPECT_EQ(vm->foutmelding(), QString::fromUtf8("Aucune direction calculable pour\u00A0: Mars")) << g.naam;
    }
    // One logger serves both cases, so the count is one error line for each.
    EXPECT_EQ(logger_->Met("ERROR", "[Windroos]").size(), 2u);
}

TEST_F(WindroosViewModelTest, TheTitleFollowsTheLanguageAndBackLeaves)
{
    // No positions are needed, as this test never starts a run.
    auto vm = Maak({});
    EXPECT_EQ(vm->SchermTitel(), QString::fromUtf8("Windroos \u2014 Anna"));
    // Connected while Dutch is still set, so the one signal counted comes from the switch to
    // English.
    QSignalSpy titel(vm.get(), &WindroosViewModel::schermTitelChanged);
    test::Taal engels("en");
    EXPECT_EQ(titel.count(), 1);
    EXPECT_EQ(vm->SchermTitel(), QString::fromUtf8("Wind rose \u2014 Anna"));
    // The command calls the Terug callback directly; no step of the pool is needed.
    vm->TerugCommand()->execute({});
    EXPECT_EQ(terug_, 1);
}

// Spanish has no list of its own for the astrologer and gets the Dutch one, which is why its title
// below is Dutch. The counts are checked for the four languages nl, en, de and fr.
TEST_F(WindroosViewModelTest, TheEducationListsPerLanguage)
{
    EXPECT_EQ(WindroosEducatieContent::Astroloog("de")[0].Titel, "Die astrologische Windrose — was ist das?");
    EXPECT_EQ(WindroosEducatieContent::Astroloog("es")[0].Titel, "De astrologische windroos — wat is het?");
    EXPECT_EQ(WindroosEducatieContent::Beginner("en")[0].Titel, "What is the compass rose?");
    for (const char* taal : {"nl", "en", "de", "fr"}) {
        EXPECT_EQ(WindroosEducatieContent::Astroloog(taal).size(), 7u) << taal;
        EXPECT_EQ(WindroosEducatieContent::Beginner(taal).size(), 4u) << taal;
    }
}

// A Laad on a hidden screen is remembered, not lost: showing the screen again starts it without a
// second Laad.
TEST_F(WindroosViewModelTest, OffShowTheRunWaitsUntilTheScreenIsShownAgain)
{
    auto vm = Maak(Posities({{A::Zon, 30.0}}));
    vm->ZetGetoond(false);
    vm->Laad();
    pool_.VoerUitEnLever();
    // Working off the pool while hidden changes nothing, so not even the ephemeris is asked.
    EXPECT_TRUE(efemeride_->Aanroepen().empty());
    vm->ZetGetoond(true);
    pool_.VoerUitEnLever();
    EXPECT_EQ(efemeride_->Aanroepen().size(), 1u);
    EXPECT_NE(vm->RenderData(), nullptr);
}

} // namespace
} // namespace vdv
