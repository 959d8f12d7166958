// The settings screen for its layout tests, as `SettingsFabriek`: a real settings service
// in a temporary folder, a places search that always finds Utrecht (52.09083, 5.12222,
// NL), and a save that can be made to fail. `gesloten()` counts the times the screen
// left.
#include "desktop/instellingen/SettingsViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "services/settings/AppSettingsService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastePlaatsen.h"

#include <memory>
#include <stdexcept>

namespace vdv {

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
        auto geo = std::make_shared<test::VastePlaatsen>();
        GeoResultaat utrecht;
        utrecht.Name = "Utrecht";
        utrecht.Land = "NL";
        utrecht.TijdzoneId = "Europe/Amsterdam";
        utrecht.Latitude = 52.09083;
        utrecht.Longitude = 5.12222;
        geo->Plaatsen = {utrecht};
        a.Geo = geo;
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
