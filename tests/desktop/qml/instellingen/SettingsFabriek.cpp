// The settings screen for its layout tests, as `SettingsFabriek`: a real settings service
// in a temporary folder, a places search that always finds Utrecht (52.09083, 5.12222,
// NL), and a save that can be made to fail. `gesloten()` counts the times the screen
// left.
#include "core/interfaces/IGeoService.h"
#include "desktop/instellingen/SettingsViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "services/settings/AppSettingsService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"

#include <memory>
#include <stdexcept>

namespace vdv {

namespace {

class UtrechtGeo final : public IGeoService {
public:
    bool IsBeschikbaar() override { return true; }
    std::vector<GeoResultaat> Search(std::string_view, int, std::stop_token) override
    {
        GeoResultaat r;
        r.Name = "Utrecht";
        r.Land = "NL";
        r.TijdzoneId = "Europe/Amsterdam";
        r.Latitude = 52.09083;
        r.Longitude = 5.12222;
        return {r};
    }
    std::optional<GeoResultaat> GetByCoordinates(double, double, std::stop_token) override { return std::nullopt; }
    void EnumereerSteden(const StadOntvanger&, int, std::stop_token) override {}
};

} // namespace

class SettingsFabriek : public QObject {
    Q_OBJECT
public:
    SettingsFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    // A screen over fresh settings; `slangendrager`: the program runs in Ophiuchus mode.
    Q_INVOKABLE QObject* scherm(bool slangendrager = false)
    {
        map_ = std::make_unique<test::TijdelijkeMap>();
        instellingen_ = std::make_shared<AppSettingsService>(std::make_shared<test::TestPlatform>(map_->Pad()));
        gesloten_ = 0;
        SettingsViewModel::Argumenten a;
        a.Instellingen = instellingen_;
        a.Geo = std::make_shared<UtrechtGeo>();
        a.SlangendragerModus = slangendrager;
        a.OnClose = [this] { ++gesloten_; };
        return new SettingsViewModel(std::move(a), uitvoerder_);
    }
    Q_INVOKABLE int gesloten() const { return gesloten_; }
    // The stored house system's number and default latitude.
    Q_INVOKABLE int huisSysteem() const { return static_cast<int>(instellingen_->Huidig()->HuisSysteem); }
    Q_INVOKABLE double latitude() const { return instellingen_->Huidig()->StandaardLatitude; }
    Q_INVOKABLE void opslaanFaalt(bool faalt)
    {
        if (faalt)
            instellingen_->ZetVoorSchrijfHaak(
                [](const AppSettings&, std::stop_token) { throw std::runtime_error("schijf vol"); });
        else
            instellingen_->ZetVoorSchrijfHaak({});
    }

private:
    ITaakUitvoerder& uitvoerder_;
    std::unique_ptr<test::TijdelijkeMap> map_;
    std::shared_ptr<AppSettingsService> instellingen_;
    int gesloten_ = 0;
};

namespace {
const TestFabriekRegistratie<SettingsFabriek> registratie("SettingsFabriek");
} // namespace

} // namespace vdv

#include "SettingsFabriek.moc"
