// The time animation base on a small screen of its own: the steps of the eight speeds (fixed
// durations, in universal time), the moment after a step and after a user edit, playing
// forwards and backwards with its pause, stopping and turning round, the end of the dates,
// a failed computation, a newer computation over a running one, disposal, and the speeds
// over a language switch. Expected moments are worked out by hand in the cases; the zone
// offsets of Amsterdam (CET +1, CEST +2 from 31 March 2024 01:00 UT) are those zdump gives.
#include "desktop/kit/TijdAnimatieViewModel.h"

#include "core/base/Fouten.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "services/timezone/TimezoneService.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

DateTimeOffset Utc(int j, int m, int d, int h, int mi, int s = 0)
{
    return DateTimeOffset(DateTime(j, m, d, h, mi, s), TimeSpan::Zero());
}

// A screen that "computes" the moment it is asked for: what it started, what it showed,
// and a failure to throw on demand.
class Proefscherm final : public TijdAnimatieViewModel {
public:
    Proefscherm(ITaakUitvoerder& uitvoerder, Tijdbron tijd)
        : TijdAnimatieViewModel(uitvoerder, std::move(tijd)),
          zone_(KaartTijdzone::VoorZone("Europe/Amsterdam", std::make_shared<TimezoneService>(), 4.9))
    {
        StelStandaardSnelheidIn();
    }

    using TijdAnimatieViewModel::ZetBeginMoment;

    std::vector<DateTimeOffset> Gestart;
    std::vector<DateTimeOffset> Getoond;
    bool Mislukt = false;
    test::VastleggendeLogger Log;

protected:
    const KaartTijdzone& Tijdzone() const override { return zone_; }
    void Bereken() override
    {
        const DateTimeOffset m = HuidigMoment();
        Gestart.push_back(m);
        Berekening().Start<DateTimeOffset>(
            [m, fout = Mislukt](std::stop_token) {
                if (fout) throw std::runtime_error("geen efemeride");
                return m;
            },
            [this](DateTimeOffset getoond) {
                Getoond.push_back(getoond);
                ZetFoutmelding(std::nullopt);
            },
            [this](std::exception_ptr f) { MeldBerekenFout(Log, "[Proef] Berekenen mislukt", f); });
    }

private:
    KaartTijdzone zone_;
};

// The screen with a clock and a pause the test holds in its hand.
struct Omgeving {
    test::Taal Nl{"nl"};
    HandmatigeUitvoerder Pool;
    DateTimeOffset Nu = Utc(2024, 2, 28, 12, 0);
    std::vector<std::chrono::milliseconds> Pauzes;
    std::function<void()> Daarna;
    Proefscherm Vm{Pool,
                   {[this] { return Nu; },
                    [this](std::chrono::milliseconds d, std::function<void()> f) {
                        Pauzes.push_back(d);
                        Daarna = std::move(f);
                    }}};

    Omgeving() { Vm.ZetBeginMoment(Nu); }
    void Reken() { Pool.VoerUitTotRust(); }
    // The pause ends: the next tick of playing.
    void Pauze()
    {
        ASSERT_TRUE(Daarna);
        auto f = std::move(Daarna);
        Daarna = nullptr;
        f();
    }
    void KiesSnelheid(const char* code)
    {
        for (const SnelheidsKeuze& s : Vm.Snelheden())
            if (s.Code == code) Vm.ZetGeselecteerdeSnelheid(s);
    }
};

TEST(TijdAnimatieViewModel, EachSpeedStepsItsFixedDurationForwardsAndBackwards)
{
    struct Geval {
        const char* Code;
        int Richting;
        DateTimeOffset Verwacht;
    };
    // From Wednesday 28 February 2024 12:00 UT, a leap year: a month is 30 days (29 March),
    // a year 365 days, which lands on 27 February 2025 because 29 February 2024 lies
    // between; back a year there is no leap day between, so 28 February 2023.
    const Geval gevallen[] = {
        {"seconde", 1, Utc(2024, 2, 28, 12, 0, 1)}, {"10seconden", 1, Utc(2024, 2, 28, 12, 0, 10)},
        {"minuut", 1, Utc(2024, 2, 28, 12, 1)},     {"uur", 1, Utc(2024, 2, 28, 13, 0)},
        {"dag", 1, Utc(2024, 2, 29, 12, 0)},        {"week", 1, Utc(2024, 3, 6, 12, 0)},
        {"maand", 1, Utc(2024, 3, 29, 12, 0)},      {"jaar", 1, Utc(2025, 2, 27, 12, 0)},
        {"uur", -1, Utc(2024, 2, 28, 11, 0)},       {"dag", -1, Utc(2024, 2, 27, 12, 0)},
        {"maand", -1, Utc(2024, 1, 29, 12, 0)},     {"jaar", -1, Utc(2023, 2, 28, 12, 0)},
        {"onbekend", 1, Utc(2024, 2, 29, 12, 0)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.Code) + (g.Richting > 0 ? " +" : " -"));
        Omgeving o;
        if (std::string(g.Code) == "onbekend")
            o.Vm.ZetGeselecteerdeSnelheid(SnelheidsKeuze{"onbekend", "?"});
        else
            o.KiesSnelheid(g.Code);
        (g.Richting > 0 ? o.Vm.volgendeStapCommand() : o.Vm.vorigeStapCommand())->execute();
        EXPECT_EQ(o.Vm.HuidigMoment(), g.Verwacht);
        ASSERT_EQ(o.Vm.Gestart.size(), 1u);
        EXPECT_EQ(o.Vm.Gestart[0], g.Verwacht);
    }

    Omgeving zonder;
    zonder.Vm.ZetGeselecteerdeSnelheid(std::nullopt);
    zonder.Vm.volgendeStapCommand()->execute();
    EXPECT_EQ(zonder.Vm.HuidigMoment(), Utc(2024, 2, 29, 12, 0)) << "no speed chosen steps one day";
}

TEST(TijdAnimatieViewModel, TheFieldsShowTheWallClockOfTheZoneAndAnEditReadsThemBack)
{
    Omgeving o;
    // 12:00 UT on 28 February is 13:00 CET.
    EXPECT_EQ(o.Vm.huidigDatum(), QDate(2024, 2, 28));
    EXPECT_EQ(o.Vm.huidigTijd(), QStringLiteral("13:00"));
    EXPECT_TRUE(o.Vm.Gestart.empty()) << "setting a moment is no edit and starts nothing";

    // A day step over the change to summer time is 24 hours of universal time: 12:00 UT on
    // 30 March (13:00 CET) becomes 12:00 UT on 31 March, 14:00 CEST on the clock.
    o.Vm.ZetBeginMoment(Utc(2024, 3, 30, 12, 0, 15));
    o.Vm.volgendeStapCommand()->execute();
    EXPECT_EQ(o.Vm.HuidigMoment(), Utc(2024, 3, 31, 12, 0, 15)) << "the exact moment, seconds and all";
    EXPECT_EQ(o.Vm.huidigDatum(), QDate(2024, 3, 31));
    EXPECT_EQ(o.Vm.huidigTijd(), QStringLiteral("14:00:15"));

    // The user types a time: 14:30 in July is CEST, 12:30 UT.
    o.Vm.setHuidigDatum(QDate(2024, 7, 1));
    o.Vm.setHuidigTijd(QStringLiteral("14:30"));
    EXPECT_EQ(o.Vm.HuidigMoment(), Utc(2024, 7, 1, 12, 30));
    ASSERT_EQ(o.Vm.Gestart.size(), 3u) << "each edit recomputes";
    EXPECT_EQ(o.Vm.Gestart.back(), Utc(2024, 7, 1, 12, 30));

    // No time is midnight on the clock: 00:00 CEST is 22:00 UT the day before.
    o.Vm.setHuidigTijd(QString());
    EXPECT_EQ(o.Vm.HuidigMoment(), Utc(2024, 6, 30, 22, 0));
    // A text that is no time changes nothing.
    o.Vm.setHuidigTijd(QStringLiteral("25:99"));
    EXPECT_EQ(o.Vm.HuidigMoment(), Utc(2024, 6, 30, 22, 0));
    EXPECT_EQ(o.Vm.Gestart.size(), 4u);
}

TEST(TijdAnimatieViewModel, NowShowsThePresentInstantAndRecomputes)
{
    Omgeving o;
    o.Vm.volgendeStapCommand()->execute();
    o.Nu = Utc(2025, 1, 5, 8, 15, 42);
    o.Vm.nuCommand()->execute();
    EXPECT_EQ(o.Vm.HuidigMoment(), Utc(2025, 1, 5, 8, 15, 42));
    EXPECT_EQ(o.Vm.huidigTijd(), QStringLiteral("09:15:42"));
    EXPECT_EQ(o.Vm.Gestart.back(), Utc(2025, 1, 5, 8, 15, 42));
}

TEST(TijdAnimatieViewModel, PlayingStepsRecomputesThenPausesTwelveHundredMilliseconds)
{
    Omgeving o;
    o.Vm.speelStopCommand()->execute();
    EXPECT_EQ(o.Vm.speelRichting(), 1);
    EXPECT_EQ(o.Vm.speelKnopTekst(), QStringLiteral("\u25A0"));
    EXPECT_EQ(o.Vm.speelTerugKnopTekst(), QStringLiteral("\u25C0"));
    EXPECT_EQ(o.Vm.speelKnopTip(), QStringLiteral("Stoppen"));
    EXPECT_EQ(o.Vm.speelTerugKnopTip(), QStringLiteral("Achteruit afspelen"));
    ASSERT_EQ(o.Vm.Gestart.size(), 1u);
    EXPECT_EQ(o.Vm.Gestart[0], Utc(2024, 2, 29, 12, 0));
    EXPECT_TRUE(o.Pauzes.empty()) << "the pause begins once the step's computation has ended";

    o.Reken();
    ASSERT_EQ(o.Pauzes.size(), 1u);
    EXPECT_EQ(o.Pauzes[0], std::chrono::milliseconds(1200));

    // A change of speed applies from the next tick on.
    o.KiesSnelheid("uur");
    o.Pauze();
    ASSERT_EQ(o.Vm.Gestart.size(), 2u);
    EXPECT_EQ(o.Vm.Gestart[1], Utc(2024, 2, 29, 13, 0));
    o.Reken();
    EXPECT_EQ(o.Vm.Getoond, (std::vector{Utc(2024, 2, 29, 12, 0), Utc(2024, 2, 29, 13, 0)}));

    // The same button again stops.
    o.Vm.speelStopCommand()->execute();
    EXPECT_EQ(o.Vm.speelRichting(), 0);
    EXPECT_EQ(o.Vm.speelKnopTekst(), QStringLiteral("\u25B6"));
    EXPECT_EQ(o.Vm.speelKnopTip(), QStringLiteral("Afspelen"));
    o.Pauze();
    EXPECT_EQ(o.Vm.Gestart.size(), 2u) << "a pause of a stopped loop steps no more";
}

TEST(TijdAnimatieViewModel, TheOtherPlayButtonTurnsRoundAndAStepStopsPlaying)
{
    Omgeving o;
    o.Vm.speelStopCommand()->execute();
    o.Reken();
    auto vooruitPauze = std::move(o.Daarna);

    o.Vm.speelTerugStopCommand()->execute();
    EXPECT_EQ(o.Vm.speelRichting(), -1);
    EXPECT_EQ(o.Vm.speelTerugKnopTekst(), QStringLiteral("\u25A0"));
    EXPECT_EQ(o.Vm.speelKnopTekst(), QStringLiteral("\u25B6"));
    // Back one day from the forward tick's 29 February.
    EXPECT_EQ(o.Vm.Gestart.back(), Utc(2024, 2, 28, 12, 0));
    vooruitPauze();
    EXPECT_EQ(o.Vm.speelRichting(), -1) << "the old loop ends without touching the new one";
    EXPECT_EQ(o.Vm.Gestart.size(), 2u);

    // A step during play stops it and moves one step from the moment shown.
    o.Reken();
    o.Vm.volgendeStapCommand()->execute();
    EXPECT_EQ(o.Vm.speelRichting(), 0);
    EXPECT_EQ(o.Vm.HuidigMoment(), Utc(2024, 2, 29, 12, 0));
    o.Reken();
    o.Pauze();
    EXPECT_EQ(o.Vm.Gestart.size(), 3u);
}

TEST(TijdAnimatieViewModel, StoppingLetsTheRunningStepShowSoWheelAndFieldsAgree)
{
    Omgeving o;
    o.Vm.speelStopCommand()->execute();
    o.Vm.speelStopCommand()->execute();
    EXPECT_TRUE(o.Vm.isBezig());
    o.Reken();
    EXPECT_EQ(o.Vm.Getoond, std::vector{Utc(2024, 2, 29, 12, 0)});
    EXPECT_EQ(o.Vm.HuidigMoment(), Utc(2024, 2, 29, 12, 0));
    EXPECT_FALSE(o.Vm.isBezig());
    EXPECT_TRUE(o.Pauzes.empty());
}

TEST(TijdAnimatieViewModel, PlayingStopsAtTheEndOfTheDatesAndWhenAComputationFails)
{
    Omgeving o;
    // Half a day after the first representable instant: one day back does not exist.
    const DateTimeOffset begin = Utc(1, 1, 1, 12, 0);
    o.Vm.ZetBeginMoment(begin);
    o.Vm.speelTerugStopCommand()->execute();
    EXPECT_EQ(o.Vm.speelRichting(), 0);
    EXPECT_EQ(o.Vm.HuidigMoment(), begin) << "the last valid moment stays";
    EXPECT_TRUE(o.Vm.Gestart.empty());
    EXPECT_FALSE(o.Vm.heeftFoutmelding()) << "the end of the dates is no failure";
    // A single step there stays where it is too.
    o.Vm.vorigeStapCommand()->execute();
    EXPECT_EQ(o.Vm.HuidigMoment(), begin);

    Omgeving f;
    f.Vm.Mislukt = true;
    f.Vm.speelStopCommand()->execute();
    f.Reken();
    EXPECT_EQ(f.Vm.speelRichting(), 0);
    EXPECT_TRUE(f.Pauzes.empty());
    EXPECT_EQ(f.Vm.foutmelding(),
              QStringLiteral("De kaart van dit moment kon niet worden berekend. Het logbestand bevat de details."));
    const auto fouten = f.Vm.Log.Met("ERROR", "[Proef] Berekenen mislukt");
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_TRUE(fouten[0].HeeftFout);
    EXPECT_TRUE(f.Vm.Getoond.empty());
    EXPECT_FALSE(f.Vm.isBezig());
}

TEST(TijdAnimatieViewModel, ANewerComputationWinsAndDisposalCancelsTheRunningOne)
{
    Omgeving o;
    o.Vm.volgendeStapCommand()->execute();
    o.Vm.volgendeStapCommand()->execute();
    ASSERT_EQ(o.Pool.Wachtend(), 2u);
    // The older step's work ends first: it shows nothing and leaves the busy flag set.
    o.Pool.Neem()();
    HandmatigeUitvoerder::Lever();
    EXPECT_TRUE(o.Vm.Getoond.empty());
    EXPECT_TRUE(o.Vm.isBezig());
    o.Reken();
    EXPECT_EQ(o.Vm.Getoond, std::vector{Utc(2024, 3, 1, 12, 0)});
    EXPECT_FALSE(o.Vm.isBezig());

    o.Vm.volgendeStapCommand()->execute();
    EXPECT_TRUE(o.Vm.isBezig());
    o.Vm.Dispose();
    EXPECT_FALSE(o.Vm.isBezig());
    o.Reken();
    EXPECT_EQ(o.Vm.Getoond.size(), 1u) << "a cancelled computation shows nothing";
}

TEST(TijdAnimatieViewModel, ALanguageSwitchKeepsTheSpeedAndRelabelsTheList)
{
    Omgeving o;
    o.KiesSnelheid("week");
    EXPECT_EQ(o.Vm.snelheidIndex(), 5);
    EXPECT_EQ(o.Vm.snelheden().at(5), QStringLiteral("Week"));
    {
        test::Taal en("en");
        EXPECT_EQ(o.Vm.GeselecteerdeSnelheid()->Code, "week");
        EXPECT_EQ(o.Vm.snelheidIndex(), 5);
        EXPECT_EQ(o.Vm.snelheden(),
                  (QStringList{"Second", "10 seconds", "Minute", "Hour", "Day", "Week", "Month", "Year"}));
        EXPECT_EQ(o.Vm.speelTerugKnopTip(), QStringLiteral("Play backward"));
        test::Taal de("de");
        EXPECT_EQ(o.Vm.GeselecteerdeSnelheid()->Naam, "Woche");
    }
    // Without a speed the switch chooses the default, a day.
    o.Vm.ZetGeselecteerdeSnelheid(std::nullopt);
    test::Taal fr("fr");
    EXPECT_EQ(o.Vm.snelheidIndex(), 4);
    EXPECT_EQ(o.Vm.GeselecteerdeSnelheid()->Naam, "Jour");
}

} // namespace
} // namespace vdv
