// The live chart on the program's ephemeris for its layout tests, as `LiveFabriek`: Amsterdam
// at 1 January 2024 12:00 UT on a clock that stands still (its ticks never come), or on one
// the test moves a second at a time; places searched in a fixed list (Amsterdam, New York),
// computing on the shared pool.
#include "desktop/live/LiveHoroscoopViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/timezone/TimezoneService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastePlaatsen.h"

#include <memory>

namespace vdv {

class LiveFabriek : public QObject {
    Q_OBJECT
public:
    LiveFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    Q_INVOKABLE QObject* scherm()
    {
        return Maak(
            TijdAnimatieViewModel::Tijdbron{[] { return DateTimeOffset(2024, 1, 1, 12, 0, 0, TimeSpan::Zero()); },
                                            [](std::chrono::milliseconds, std::function<void()>) {}});
    }

    // The same screen on a clock the test moves: it starts at 1 January 2024 at the given
    // time of day (UT), and `tik` sets it one second on and ends the pause the screen waits in.
    Q_INVOKABLE QObject* schermMetKlok(int uur, int minuut, int seconde)
    {
        nu_ = DateTimeOffset(2024, 1, 1, uur, minuut, seconde, TimeSpan::Zero());
        daarna_ = nullptr;
        return Maak(TijdAnimatieViewModel::Tijdbron{
            [this] { return nu_; },
            [this](std::chrono::milliseconds, std::function<void()> f) { daarna_ = std::move(f); }});
    }
    Q_INVOKABLE void tik()
    {
        nu_ = nu_.AddSeconds(1);
        auto f = std::move(daarna_);
        daarna_ = nullptr;
        if (f) f();
    }

private:
    QObject* Maak(TijdAnimatieViewModel::Tijdbron klok)
    {
        auto plaatsen = std::make_shared<test::VastePlaatsen>();
        GeoResultaat ny;
        ny.Name = "New York City";
        ny.DisplayCity = "New York";
        ny.Land = "US";
        ny.TijdzoneId = "America/New_York";
        ny.Latitude = 40.7128;
        ny.Longitude = -74.006;
        plaatsen->Plaatsen = {ny};
        LiveHoroscoopViewModel::Argumenten a;
        a.Plaatsnaam = "Amsterdam";
        a.TijdzoneId = "Europe/Amsterdam";
        a.Latitude = 52.3676;
        a.Longitude = 4.9041;
        LiveHoroscoopViewModel::Diensten d;
        d.Ephemeris = std::make_shared<EphemerisService>("/usr/share/libswe/ephe", nullptr);
        d.Aspecten = std::make_shared<AspectEngine>();
        d.Instellingen = std::make_shared<AppSettingsService>(std::make_shared<test::TestPlatform>(map_.Pad()));
        d.Geo = plaatsen;
        d.Tijdzones = std::make_shared<TimezoneService>();
        auto* vm = new LiveHoroscoopViewModel(std::move(a), std::move(d), uitvoerder_, std::move(klok));
        vm->Laad();
        return vm;
    }

    ITaakUitvoerder& uitvoerder_;
    DateTimeOffset nu_;
    std::function<void()> daarna_;
    test::TijdelijkeMap map_;
};

namespace {
const TestFabriekRegistratie<LiveFabriek> registratie("LiveFabriek");
} // namespace

} // namespace vdv

#include "LiveFabriek.moc"
