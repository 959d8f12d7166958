// The live chart on the program's ephemeris at Amsterdam, with a clock and a pause in the
// test's hand: the positions and angles equal swetest for the moment shown, the screen
// follows the clock a whole second at a time without drift and stops following on a step,
// a superseded run publishes nothing, a chosen place keeps the instant in its own zone, and
// a failure is a sentence in the user's language while the last good chart stays.
#include "desktop/live/LiveHoroscoopViewModel.h"

#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/utilities/GraadNotatie.h"
#include "desktop/diensten/NavigationService.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/DoorgeefEfemeride.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/timezone/TimezoneService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastePlaatsen.h"
#include "support/VastleggendeLogger.h"

#include <QSignalSpy>
#include <QStringList>
#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

DateTimeOffset Utc(int j, int m, int d, int u, int mi, int s = 0, int ms = 0)
{
    return DateTimeOffset(j, m, d, u, mi, s, TimeSpan::Zero()).AddMilliseconds(ms);
}

// The program's ephemeris that fails on demand, or leaves out the Moon.
class Efemeride final : public test::DoorgeefEfemeride {
public:
    using DoorgeefEfemeride::DoorgeefEfemeride;
    std::atomic<bool> Falen{false};
    std::atomic<bool> ZonderMaan{false};
    PositieBerekeningResultaat BerekenPositiesMetHerkomst(const DateTimeOffset& t, std::span<const AstroPoint> punten,
                                                          ZodiacSystem z, Ayanamsa a, double o,
                                                          std::stop_token ct) override
    {
        if (Falen) throw std::runtime_error("efemeridebestand onleesbaar");
        auto uit = DoorgeefEfemeride::BerekenPositiesMetHerkomst(t, punten, z, a, o, ct);
        if (ZonderMaan) {
            std::vector<PuntPositie> zonder = uit.Posities.Vector();
            std::erase_if(zonder, [](const PuntPositie& p) { return p.Punt == AstroPoint::Maan; });
            uit.Posities = Lijst<PuntPositie>(std::move(zonder));
        }
        return uit;
    }
};

class LiveHoroscoopViewModelTest : public test::EfemerideTest {
protected:
    std::unique_ptr<LiveHoroscoopViewModel> Maak()
    {
        LiveHoroscoopViewModel::Argumenten a;
        a.Plaatsnaam = "Amsterdam";
        a.TijdzoneId = "Europe/Amsterdam";
        a.Latitude = 52.3676;
        a.Longitude = 4.9041;
        LiveHoroscoopViewModel::Diensten d;
        d.Ephemeris = efemeride_;
        d.Aspecten = std::make_shared<AspectEngine>();
        d.Instellingen = instellingen_;
        d.Geo = plaatsen_;
        d.Tijdzones = std::make_shared<TimezoneService>();
        d.Logger = logger_;
        return std::make_unique<LiveHoroscoopViewModel>(
            std::move(a), std::move(d), pool_,
            TijdAnimatieViewModel::Tijdbron{[this] { return nu_; },
                                            [this](std::chrono::milliseconds duur, std::function<void()> f) {
                                                pauzes_.push_back(duur);
                                                daarna_ = std::move(f);
                                            }});
    }
    // The pause ends at the clock's new reading.
    void Tik(const DateTimeOffset& nu)
    {
        nu_ = nu;
        ASSERT_TRUE(daarna_);
        auto f = std::move(daarna_);
        daarna_ = nullptr;
        f();
    }
    static QStringList Lengtes(const LiveHoroscoopViewModel& vm)
    {
        QStringList uit;
        for (const PuntPositieRij& r : vm.PositieRijen()) uit << r.LengteTekst;
        return uit;
    }
    static const PuntPositie& Punt(const LiveHoroscoopViewModel& vm, AstroPoint p)
    {
        const auto& posities = vm.Laatste()->Posities;
        return *std::find_if(posities.begin(), posities.end(), [p](const PuntPositie& x) { return x.Punt == p; });
    }

    test::Taal taal_{"nl"};
    test::TijdelijkeMap map_;
    std::shared_ptr<AppSettingsService> instellingen_ =
        std::make_shared<AppSettingsService>(std::make_shared<test::TestPlatform>(map_.Pad()));
    std::shared_ptr<Efemeride> efemeride_ = std::make_shared<Efemeride>(logger_);
    std::shared_ptr<test::VastePlaatsen> plaatsen_ = std::make_shared<test::VastePlaatsen>();
    HandmatigeUitvoerder pool_;
    DateTimeOffset nu_ = Utc(2024, 1, 1, 12, 0, 0, 250);
    std::vector<std::chrono::milliseconds> pauzes_;
    std::function<void()> daarna_;
};

TEST_F(LiveHoroscoopViewModelTest, ThePositionsAndAnglesEqualSwetestForTheMomentShown)
{
    auto vm = Maak();
    // Opened on the whole second of now, in the place's zone.
    EXPECT_EQ(vm->HuidigMoment(), Utc(2024, 1, 1, 12, 0));
    EXPECT_EQ(vm->huidigTijd(), QStringLiteral("13:00"));
    vm->Laad();
    pool_.VoerUitEnLever();
    ASSERT_TRUE(vm->Laatste().has_value());
    EXPECT_FALSE(vm->heeftFoutmelding());

    // swetest -b1.1.2024 -ut12:00:00 -p0123456789 and -house4.9041,52.3676,P.
    const struct {
        AstroPoint Punt;
        double Lengte;
    } verwacht[] = {
        {AstroPoint::Zon, 280.5484943},      {AstroPoint::Maan, 161.9070337},     {AstroPoint::Mercurius, 262.2120264},
        {AstroPoint::Venus, 243.2204325},    {AstroPoint::Mars, 267.6791578},     {AstroPoint::Jupiter, 35.5843632},
        {AstroPoint::Saturnus, 333.2879302}, {AstroPoint::Uranus, 49.3730600},    {AstroPoint::Neptunus, 355.0835121},
        {AstroPoint::Pluto, 299.3731828},    {AstroPoint::Ascendant, 36.0684843}, {AstroPoint::Midhemel, 284.3202310},
    };
    for (const auto& v : verwacht) {
        EXPECT_NEAR(Punt(*vm, v.Punt).Longitude, v.Lengte, 1e-6) << NaamOfGetal(v.Punt);
        // The row shows it through the one longitude formatter.
        const auto rijen = vm->PositieRijen();
        const auto rij =
            std::find_if(rijen.begin(), rijen.end(), [&](const PuntPositieRij& r) { return r.Punt == v.Punt; });
        if (rij != rijen.end()) {
            EXPECT_EQ(rij->LengteTekst, QString::fromStdString(GraadNotatie::FormatteerGraadInTeken(v.Lengte)));
        }
    }
    // The planets table: swetest -fPldb gives the declinations and latitudes, -house the
    // cusps (the Moon at 161.91 lies between the 6th at 155.32 and the 7th at 216.07, Mars
    // at 267.68 between the 9th at 267.19 and the 10th at 284.32).
    const auto planeten = vm->PlaneetRijen();
    const auto planeet = [&](AstroPoint p) {
        return *std::find_if(planeten.begin(), planeten.end(), [p](const PlanetRij& r) { return r.Punt == p; });
    };
    const PlanetRij maan = planeet(AstroPoint::Maan);
    EXPECT_EQ(maan.Huis, QStringLiteral("6"));
    EXPECT_EQ(maan.Declinatie, QStringLiteral(" 10\u00B002'")); // 10.0364824
    EXPECT_EQ(maan.Breedte, QStringLiteral(" 03\u00B010'"));    // 3.1825493, 10.95' cut off
    EXPECT_EQ(maan.ITjing, QStringLiteral("29/5"));             // 161.907 = 28 gates and 4.41 degrees
    EXPECT_FALSE(maan.IsOutOfBounds);
    const PlanetRij mars = planeet(AstroPoint::Mars);
    EXPECT_EQ(mars.Huis, QStringLiteral("9"));
    EXPECT_EQ(mars.Declinatie, QStringLiteral("-23\u00B058'")); // -23.9733187, beyond 23.44
    EXPECT_TRUE(mars.IsOutOfBounds);
    EXPECT_EQ(planeet(AstroPoint::Pluto).Declinatie, QStringLiteral("-22\u00B059'")); // -22.9873620

    ASSERT_EQ(vm->HuisRijen().size(), 12u);
    EXPECT_NEAR(vm->Laatste()->Huizen[1].Longitude, 67.9573055, 1e-6); // 7 ge 57'26.2998
    EXPECT_EQ(vm->HuisRijen()[0].Label, QStringLiteral("Huis 1"));
    EXPECT_FALSE(vm->AspectRijen().empty());
    EXPECT_TRUE(vm->kaartRegel().endsWith(QStringLiteral("Amsterdam")));
}

TEST_F(LiveHoroscoopViewModelTest, ItFollowsTheClockAWholeSecondAtATimeWithoutDrift)
{
    auto vm = Maak();
    EXPECT_TRUE(vm->volgtKlok());
    // At 12:00:00.250 the next whole second is 750 ms away.
    ASSERT_EQ(pauzes_.size(), 1u);
    EXPECT_EQ(pauzes_[0], std::chrono::milliseconds(751));

    // The timer comes 3 ms late: the second it was set for, and the next pause is timed
    // from the clock (998 ms), not another full second on top of the lateness.
    Tik(Utc(2024, 1, 1, 12, 0, 1, 3));
    EXPECT_EQ(vm->HuidigMoment(), Utc(2024, 1, 1, 12, 0, 1));
    EXPECT_EQ(pauzes_.back(), std::chrono::milliseconds(998));
    // A little early still shows the second it was set for.
    Tik(Utc(2024, 1, 1, 12, 0, 1, 998));
    EXPECT_EQ(vm->HuidigMoment(), Utc(2024, 1, 1, 12, 0, 2));
    // After a stall of seconds it shows the clock's second, not the one after the last.
    Tik(Utc(2024, 1, 1, 12, 0, 7, 100));
    EXPECT_EQ(vm->HuidigMoment(), Utc(2024, 1, 1, 12, 0, 7));
    // Each new second was computed, and only the newest run shows.
    pool_.VoerUitTotRust();
    EXPECT_EQ(vm->Laatste()->Moment, Utc(2024, 1, 1, 12, 0, 7));

    // A step stops following; "now" follows again.
    vm->volgendeStapCommand()->execute({});
    EXPECT_FALSE(vm->volgtKlok());
    EXPECT_EQ(vm->HuidigMoment(), Utc(2024, 1, 2, 12, 0, 7));
    const std::size_t pauzes = pauzes_.size();
    if (daarna_) Tik(Utc(2024, 1, 1, 12, 0, 8, 1)); // the tick still planned does nothing
    EXPECT_EQ(vm->HuidigMoment(), Utc(2024, 1, 2, 12, 0, 7));
    EXPECT_EQ(pauzes_.size(), pauzes);
    nu_ = Utc(2024, 1, 1, 12, 0, 9, 500);
    vm->nuCommand()->execute({});
    EXPECT_TRUE(vm->volgtKlok());
    EXPECT_EQ(vm->HuidigMoment(), Utc(2024, 1, 1, 12, 0, 9));
    // Typing a time stops it too.
    vm->setHuidigTijd(QStringLiteral("08:15"));
    EXPECT_FALSE(vm->volgtKlok());
}

TEST_F(LiveHoroscoopViewModelTest, ASupersededRunPublishesNothingAndTheTablesChangeWhole)
{
    auto vm = Maak();
    vm->Laad();
    pool_.VoerUitEnLever();
    const QStringList eerste = Lengtes(*vm);
    ASSERT_FALSE(eerste.isEmpty());

    vm->StopKlok();
    vm->volgendeStapCommand()->execute({}); // one day on
    vm->volgendeStapCommand()->execute({}); // and another
    ASSERT_EQ(pool_.Wachtend(), 2u);
    std::thread(pool_.Neem()).join();
    HandmatigeUitvoerder::Lever();
    // The first of the two ended: nothing of it shows, and the screen is still busy.
    EXPECT_TRUE(vm->isBezig());
    EXPECT_EQ(Lengtes(*vm), eerste);
    EXPECT_EQ(vm->Laatste()->Moment, Utc(2024, 1, 1, 12, 0));

    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->isBezig());
    EXPECT_EQ(vm->Laatste()->Moment, Utc(2024, 1, 3, 12, 0));
    EXPECT_NE(Lengtes(*vm), eerste);
}

TEST_F(LiveHoroscoopViewModelTest, AChosenPlaceKeepsTheInstantInItsOwnZone)
{
    GeoResultaat newYork;
    newYork.Name = "New York City";
    newYork.DisplayCity = "New York";
    newYork.Land = "US";
    newYork.TijdzoneId = "America/New_York";
    newYork.Latitude = 40.7128;
    newYork.Longitude = -74.006;
    plaatsen_->Plaatsen = {newYork};
    auto vm = Maak();
    vm->StopKlok();
    vm->Laad();
    pool_.VoerUitEnLever();
    EXPECT_EQ(vm->huidigTijd(), QStringLiteral("13:00"));

    vm->zoekPlaatsCommand()->execute(QStringLiteral("New York"));
    pool_.VoerUitEnLever();
    ASSERT_TRUE(vm->toonLocatieLijst());
    vm->kiesLocatie(0);
    EXPECT_FALSE(vm->toonLocatieLijst());
    EXPECT_TRUE(vm->plaatsZoek().isEmpty());
    EXPECT_EQ(vm->plaatsnaam(), QStringLiteral("New York, Verenigde Staten"));
    // 12:00 UT is 07:00 in New York in January.
    EXPECT_EQ(vm->HuidigMoment(), Utc(2024, 1, 1, 12, 0));
    EXPECT_EQ(vm->huidigTijd(), QStringLiteral("07:00"));
    pool_.VoerUitEnLever();
    // swetest -b1.1.2024 -ut12:00 -house-74.006,40.7128,P.
    EXPECT_NEAR(Punt(*vm, AstroPoint::Ascendant).Longitude, 274.4188258, 1e-6);

    // An index without a suggestion does nothing.
    vm->kiesLocatie(3);
    EXPECT_EQ(vm->plaatsnaam(), QStringLiteral("New York, Verenigde Staten"));
}

TEST_F(LiveHoroscoopViewModelTest, WithoutAPlacesDatabaseThePlaceSearchSaysSo)
{
    plaatsen_->Beschikbaar = false;
    auto vm = Maak();
    EXPECT_EQ(vm->plaatsMelding(), QStringLiteral("Geo-database (geonames.db) niet gevonden."));
}

TEST_F(LiveHoroscoopViewModelTest, AFailureIsASentenceInTheLanguageAndTheLastChartStays)
{
    auto vm = Maak();
    vm->Laad();
    pool_.VoerUitEnLever();
    const auto goed = vm->RenderData();
    ASSERT_TRUE(goed);

    efemeride_->Falen = true;
    vm->volgendeStapCommand()->execute({});
    pool_.VoerUitEnLever();
    EXPECT_EQ(vm->foutmelding(),
              QStringLiteral("De kaart van dit moment kon niet worden berekend. Het logbestand bevat de details."));
    EXPECT_EQ(logger_->Met("ERROR", "[LiveHoroscoop] Berekenen mislukt").size(), 1u);
    EXPECT_EQ(vm->RenderData(), goed);

    efemeride_->Falen = false;
    efemeride_->ZonderMaan = true;
    vm->volgendeStapCommand()->execute({});
    pool_.VoerUitEnLever();
    // Never a Moon at 0 degrees Aries.
    EXPECT_EQ(vm->foutmelding(), QStringLiteral("Niet te berekenen voor dit moment: Maan"));
    EXPECT_EQ(vm->RenderData(), goed);

    efemeride_->ZonderMaan = false;
    vm->volgendeStapCommand()->execute({});
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->heeftFoutmelding());
    EXPECT_NE(vm->RenderData(), goed);
}

// Without the asteroid file of the century (seas_18.se1: Chiron and the four main asteroids
// from 1800 to 2400) the chart of the moment leaves those points out and says so over the
// chart, with the file, in the language of the moment; the log is not the only place. A
// point the settings do not use is no part of the warning.
TEST_F(LiveHoroscoopViewModelTest, PointsWithoutAFileAreNamedOverTheChart)
{
    const std::filesystem::path ephe = map_.Pad() / "ephe";
    std::filesystem::create_directories(ephe);
    for (const auto& e : std::filesystem::directory_iterator("/usr/share/libswe/ephe")) {
        if (e.path().filename() != "seas_18.se1") std::filesystem::create_symlink(e.path(), ephe / e.path().filename());
    }
    efemeride_ = std::make_shared<Efemeride>(logger_, ephe.string() + "/");
    auto vm = Maak();
    vm->Laad();
    pool_.VoerUitEnLever();
    ASSERT_TRUE(vm->Laatste().has_value());
    EXPECT_FALSE(vm->heeftFoutmelding());
    const QString nl = vm->rekenwijzeWaarschuwing();
    for (const char* naam : {"Chiron", "Ceres", "Pallas", "Juno", "Vesta"})
        EXPECT_TRUE(nl.contains(QLatin1String(naam))) << naam << ": " << nl.toStdString();
    EXPECT_TRUE(nl.contains(QStringLiteral("Zonder positie: "))) << nl.toStdString();
    // Nessus, Eros and Lilith have no file here either, but the settings do not use them.
    for (const char* naam : {"Nessus", "Eros", "Lilith"})
        EXPECT_FALSE(nl.contains(QLatin1String(naam))) << naam << ": " << nl.toStdString();
    EXPECT_TRUE(nl.contains(QStringLiteral("niet gevonden: seas_18.se1"))) << nl.toStdString();

    QSignalSpy gewijzigd(vm.get(), &LiveHoroscoopViewModel::rekenwijzeWaarschuwingChanged);
    test::Taal en("en");
    EXPECT_EQ(gewijzigd.count(), 1);
    EXPECT_TRUE(vm->rekenwijzeWaarschuwing().contains(QStringLiteral("Without a position: ")))
        << vm->rekenwijzeWaarschuwing().toStdString();
}

TEST_F(LiveHoroscoopViewModelTest, TheCanvasSizeIsAnnouncedOnlyWhenItChanges)
{
    auto vm = Maak();
    int meldingen = 0;
    QObject::connect(vm.get(), &LiveHoroscoopViewModel::layoutsChanged, [&] { ++meldingen; });
    vm->stelCanvasBoundsIn(640, 480);
    vm->stelCanvasBoundsIn(640, 480);
    EXPECT_EQ(meldingen, 1);
    vm->togglePaneelCommand()->execute({});
    EXPECT_FALSE(vm->paneelZichtbaar());
}

TEST_F(LiveHoroscoopViewModelTest, OffShowItDoesNoWorkAndShownAgainItComputesTheClocksSecond)
{
    auto vm = Maak();
    vm->Laad();
    pool_.VoerUitEnLever();
    ASSERT_TRUE(daarna_);

    vm->ZetGetoond(false);
    // The tick that was planned comes and does nothing: no computation, no next tick.
    const std::size_t pauzes = pauzes_.size();
    while (daarna_) Tik(Utc(2024, 1, 1, 12, 0, 3, 2));
    EXPECT_EQ(pool_.Wachtend(), 0u);
    EXPECT_EQ(pauzes_.size(), pauzes);
    EXPECT_TRUE(vm->volgtKlok());

    // Shown again at 12:00:05.300: the chart of 12:00:05, and the clock goes on from there.
    nu_ = Utc(2024, 1, 1, 12, 0, 5, 300);
    vm->ZetGetoond(true);
    EXPECT_EQ(vm->HuidigMoment(), Utc(2024, 1, 1, 12, 0, 5));
    EXPECT_EQ(pauzes_.back(), std::chrono::milliseconds(701));
    pool_.VoerUitEnLever();
    EXPECT_EQ(vm->Laatste()->Moment, Utc(2024, 1, 1, 12, 0, 5));
    Tik(Utc(2024, 1, 1, 12, 0, 6, 1));
    EXPECT_EQ(pool_.Wachtend(), 1u);
    pool_.VoerUitEnLever();

    // Playing stops off show: the step under way ends and no further step comes.
    vm->speelStopCommand()->execute({});
    EXPECT_EQ(vm->speelRichting(), 1);
    vm->ZetGetoond(false);
    EXPECT_EQ(vm->speelRichting(), 0);
    pool_.VoerUitEnLever();
    while (daarna_) Tik(Utc(2024, 1, 1, 12, 0, 8, 2));
    EXPECT_EQ(pool_.Wachtend(), 0u);
    EXPECT_EQ(vm->Laatste()->Moment, Utc(2024, 1, 2, 12, 0, 6));
}

TEST_F(LiveHoroscoopViewModelTest, KeptForTheWayBackTheNavigationTakesItOffShowAndBack)
{
    std::shared_ptr<LiveHoroscoopViewModel> vm(Maak().release());
    vm->Laad();
    pool_.VoerUitEnLever();
    ChartStateCache cache;
    NavigationService navigatie(cache);
    navigatie.ZetCurrentView(vm);
    navigatie.OnthouTerugkeer(vm, vm->SchermTitel(), nullptr, std::nullopt, false, {});
    auto ander = std::make_shared<QObject>();
    navigatie.ZetCurrentView(ander);
    EXPECT_FALSE(vm->IsGetoond());
    EXPECT_FALSE(vm->IsDisposed());
    while (daarna_) Tik(Utc(2024, 1, 1, 12, 0, 1, 1));
    EXPECT_EQ(pool_.Wachtend(), 0u);

    navigatie.ZetCurrentView(navigatie.PopTerugkeer()->View);
    EXPECT_TRUE(vm->IsGetoond());
    EXPECT_EQ(pool_.Wachtend(), 1u);
    EXPECT_TRUE(daarna_);
    pool_.VoerUitEnLever();
    vm->Dispose();
}

// The spans of rows announced as changed.
std::vector<int> GewijzigdeRijen(const QSignalSpy& spy)
{
    std::vector<int> uit;
    for (const QList<QVariant>& s : spy)
        for (int r = s.at(0).value<QModelIndex>().row(); r <= s.at(1).value<QModelIndex>().row(); ++r) uit.push_back(r);
    return uit;
}

TEST_F(LiveHoroscoopViewModelTest, ATickAnnouncesOnlyTheRowsThatShowSomethingElse)
{
    auto vm = Maak();
    vm->Laad();
    pool_.VoerUitEnLever();
    const auto rijen = vm->PositieRijen();
    const auto plek = [&](AstroPoint p) {
        return static_cast<int>(
            std::find_if(rijen.begin(), rijen.end(), [p](const PuntPositieRij& r) { return r.Punt == p; }) -
            rijen.begin());
    };
    QSignalSpy reset(vm->Posities(), &QAbstractItemModel::modelReset);
    QSignalSpy anders(vm->Posities(), &QAbstractItemModel::dataChanged);
    QSignalSpy huizenReset(vm->Huizen(), &QAbstractItemModel::modelReset);
    QSignalSpy wiel(vm.get(), &LiveHoroscoopViewModel::renderDataChanged);
    QSignalSpy weergave(vm.get(), &LiveHoroscoopViewModel::displaySettingsChanged);
    const auto weergaveVoor = vm->DisplaySettings();

    Tik(Utc(2024, 1, 1, 12, 0, 1, 2));
    pool_.VoerUitEnLever();
    EXPECT_EQ(reset.count() + huizenReset.count(), 0);
    const std::vector<int> gewijzigd = GewijzigdeRijen(anders);
    // The Ascendant moves some 15" a second; the Sun 0.04", which leaves its text at
    // 10°32'55" of Capricorn.
    EXPECT_NE(std::find(gewijzigd.begin(), gewijzigd.end(), plek(AstroPoint::Ascendant)), gewijzigd.end());
    EXPECT_EQ(std::find(gewijzigd.begin(), gewijzigd.end(), plek(AstroPoint::Zon)), gewijzigd.end());
    EXPECT_LT(gewijzigd.size(), rijen.size());
    // The wheel gets the new chart; its display settings stay the same object.
    EXPECT_EQ(wiel.count(), 1);
    EXPECT_EQ(weergave.count(), 0);
    EXPECT_EQ(vm->DisplaySettings(), weergaveVoor);
}

TEST_F(LiveHoroscoopViewModelTest, APointHiddenInTheWheelSettingsLeavesTheTablesAndStaysHidden)
{
    auto vm = Maak();
    vm->Laad();
    pool_.VoerUitEnLever();
    const auto heeft = [&](AstroPoint p) {
        const auto rijen = vm->PlaneetRijen();
        return std::any_of(rijen.begin(), rijen.end(), [p](const PlanetRij& r) { return r.Punt == p; });
    };
    ASSERT_TRUE(heeft(AstroPoint::Mars));
    PlanetToggleViewModel* mars = nullptr;
    for (PlanetToggleViewModel* t : vm->settingsPanelViewModel()->AllePlanetToggles())
        if (t->astroPointWaarde() == static_cast<int>(AstroPoint::Mars)) mars = t;
    ASSERT_NE(mars, nullptr);
    mars->setIsVisible(false);
    // At once, from the chart shown: nothing is computed for it.
    EXPECT_FALSE(heeft(AstroPoint::Mars));
    EXPECT_FALSE(vm->DisplaySettings()->IsPuntZichtbaar(AstroPoint::Mars));
    pool_.VoerUitEnLever(); // the settings are written
    const auto s = instellingen_->Huidig();
    ASSERT_TRUE(s->Planeten.has_value());
    const auto in = std::find_if(s->Planeten->begin(), s->Planeten->end(),
                                 [](const PlaneetInstelling& p) { return p.Punt == AstroPoint::Mars; });
    ASSERT_NE(in, s->Planeten->end());
    EXPECT_FALSE(in->TonenInTekening);

    // The next second, and off show and back, Mars is still hidden.
    Tik(Utc(2024, 1, 1, 12, 0, 1, 2));
    pool_.VoerUitEnLever();
    EXPECT_FALSE(heeft(AstroPoint::Mars));
    vm->ZetGetoond(false);
    vm->ZetGetoond(true);
    pool_.VoerUitEnLever();
    EXPECT_FALSE(heeft(AstroPoint::Mars));
    EXPECT_TRUE(heeft(AstroPoint::Venus));
}

// The colour editor, opened from the live chart's own panel, makes a scheme of the user's
// active; back on the live chart (the screen kept as it was left) the wheel draws with it and
// the panel names it, and choosing the former scheme again in the panel is a change it writes.
TEST_F(LiveHoroscoopViewModelTest, BackFromTheColourEditorTheWheelDrawsWithTheSchemeMadeActive)
{
    auto vm = Maak();
    vm->Laad();
    pool_.VoerUitEnLever();
    const std::string vorige = vm->DisplaySettings()->Colors->Name;
    ASSERT_EQ(vorige, ColorScheme::ElementColors().Name);

    vm->ZetGetoond(false);
    instellingen_->WerkBij([](AppSettings& s) {
        ColorScheme eigen = ColorScheme::ElementColors().Clone();
        eigen.Name = "Mijn schema";
        eigen.IsIngebouwd = false;
        eigen.Fire = "#E05000";
        s.KleurenSchemas = AppSettings::SchemaLijst{std::make_shared<ColorScheme>(eigen)};
        s.ActiefSchemaNaam = "Mijn schema";
    });
    vm->ZetGetoond(true);
    pool_.VoerUitEnLever();

    EXPECT_EQ(vm->DisplaySettings()->Colors->Name, "Mijn schema");
    EXPECT_EQ(vm->DisplaySettings()->Colors->Fire, "#E05000");
    ChartSettingsPanelViewModel* panel = vm->settingsPanelViewModel();
    ASSERT_NE(panel->selectedScheme(), nullptr);
    EXPECT_EQ(panel->selectedScheme()->Schema()->Name, "Mijn schema");

    KleurenSchemaItem* terug = nullptr;
    for (KleurenSchemaItem* item : panel->Schemas())
        if (item->Schema()->Name == vorige) terug = item;
    ASSERT_NE(terug, nullptr);
    panel->setSelectedScheme(terug);
    pool_.VoerUitEnLever(); // the settings are written
    EXPECT_EQ(instellingen_->Huidig()->ActiefSchemaNaam, std::optional<std::string>(vorige));
}

TEST_F(LiveHoroscoopViewModelTest, TheMiniAspectGridLiesInTheLowerLeftCornerWhenShown)
{
    auto vm = Maak();
    vm->Laad();
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->toonMiniAspectGrid());
    QSignalSpy weergave(vm.get(), &LiveHoroscoopViewModel::displaySettingsChanged);
    vm->settingsPanelViewModel()->setToonMiniAspectGrid(true);
    EXPECT_TRUE(vm->toonMiniAspectGrid());
    EXPECT_EQ(weergave.count(), 1);
    vm->settingsPanelViewModel()->setMiniAspectGridGrootte(280);
    vm->stelCanvasBoundsIn(700, 700);
    // On a canvas of 700 the scale is 1: a side of 280, 8 from the left and the bottom.
    const LosseObjectLayout g = vm->GridLayoutEffectief();
    EXPECT_NEAR(g.X, 8.0 / 700, 1e-9);
    EXPECT_NEAR(g.Breedte, 280.0 / 700, 1e-9);
    EXPECT_NEAR(g.Y + g.Hoogte, 692.0 / 700, 1e-9);
    const LosseObjectLayout w = vm->WielLayoutEffectief();
    EXPECT_EQ(w.Breedte, 1.0);
    EXPECT_EQ(w.Hoogte, 1.0);
}

// A screen of the moment and of no person: titled as the program's other screens of no
// person, the program's name before the screen's own title, in the language shown.
TEST_F(LiveHoroscoopViewModelTest, TheTitleIsTheProgramsNameAndTheScreensOwnInEachLanguage)
{
    auto vm = Maak();
    QSignalSpy titel(vm.get(), &LiveHoroscoopViewModel::schermTitelChanged);
    const struct {
        const char* Taal;
        const char* Titel;
    } talen[] = {{"en", "Sternwald \u2014 Current date, time and place"},
                 {"de", "Sternwald \u2014 Aktuelles Datum, Uhrzeit und Ort"},
                 {"fr", "Sternwald \u2014 Date, heure et lieu actuels"},
                 {"nl", "Sternwald \u2014 Huidige datum, tijd en plaats"}};
    for (const auto& t : talen) {
        LocalizationService::Instance().SetLanguage(t.Taal);
        EXPECT_EQ(vm->SchermTitel(), QString::fromUtf8(t.Titel)) << t.Taal;
    }
    EXPECT_EQ(titel.count(), 4);
}

TEST_F(LiveHoroscoopViewModelTest, TheChosenPlaceReadsInEachLanguage)
{
    GeoResultaat newYork;
    newYork.Name = "New York City";
    newYork.DisplayCity = "New York";
    newYork.Land = "US";
    newYork.TijdzoneId = "America/New_York";
    newYork.Latitude = 40.7128;
    newYork.Longitude = -74.006;
    plaatsen_->Plaatsen = {newYork};
    auto vm = Maak();
    vm->Laad();
    pool_.VoerUitEnLever();
    vm->zoekPlaatsCommand()->execute(QStringLiteral("New York"));
    pool_.VoerUitEnLever();
    vm->kiesLocatie(0);
    pool_.VoerUitEnLever();
    // The place and the country as each language names them (the exonym row of geonames id
    // 5128581: "New York" in Dutch and French, "New York City" in English and German).
    const struct {
        const char* Taal;
        const char* Plaats;
    } talen[] = {{"en", "New York City, United States"},
                 {"de", "New York City, Vereinigte Staaten"},
                 {"fr", "New York, \u00C9tats-Unis"},
                 {"nl", "New York, Verenigde Staten"}};
    for (const auto& t : talen) {
        LocalizationService::Instance().SetLanguage(t.Taal);
        EXPECT_EQ(vm->plaatsnaam(), QString::fromUtf8(t.Plaats)) << t.Taal;
        EXPECT_TRUE(vm->kaartRegel().endsWith(QString::fromUtf8(t.Plaats))) << t.Taal;
    }
}

} // namespace
} // namespace vdv
