/*
 * Supplies the time zone service and default settings from which charts get their zone and local
 * time. A service passed in or registered in the container comes first; otherwise Tijdzones gives
 * one shared instance, built on first use from the tzdb.nzd found at or above the program's
 * folder. Settings that cannot be read fall back to a default AppSettings.
 */
#include "desktop/diensten/KaartTijdzoneBron.h"

#include "composition/ServiceContainer.h"
#include "services/settings/AppSettingsService.h"
#include "services/timezone/TimezoneService.h"

#include <mutex>

namespace vdv {

namespace fs = std::filesystem;

namespace {

fs::path ProgrammaMap()
{
    std::error_code ec;
    const auto pad = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable link the search starts from the working directory; if that fails too the
    // path is empty and the search finds nothing.
    return ec ? fs::current_path(ec) : pad.parent_path();
}

} // namespace

std::shared_ptr<ITimezoneService> KaartTijdzoneBron::Tijdzones()
{
    static std::once_flag eenmaal;
    static std::shared_ptr<ITimezoneService> dienst;
    // Threads that call together wait for one construction; if it throws, the flag stays unset and
    // the next call tries again.
    std::call_once(eenmaal, [] { dienst = ResolveerTijdzoneService(); });
    return dienst;
}

std::shared_ptr<ITimezoneService> KaartTijdzoneBron::ResolveerTijdzoneService()
{
    const auto pad = ZoekTzdbNzdPadOmhoogVan(ProgrammaMap());
    // Without a file the service is still made, with an empty path.
    return std::make_shared<TimezoneService>(pad ? pad->string() : std::string());
}

std::shared_ptr<ITimezoneService> KaartTijdzoneBron::Uit(const ServiceContainer& diensten)
{
    if (auto dienst = diensten.GeefAlsEr<ITimezoneService>()) return dienst;
    return Tijdzones();
}

KaartTijdzone KaartTijdzoneBron::Voor(const Radix& radix, std::shared_ptr<ITimezoneService> tijdzones)
{
    return KaartTijdzone::VoorRadix(radix, tijdzones ? std::move(tijdzones) : Tijdzones());
}

KaartTijd KaartTijdzoneBron::KaartMoment(const Radix& radix, std::shared_ptr<ITimezoneService> tijdzones)
{
    return KaartTijdzone::KaartTijdVanRadix(radix, tijdzones ? std::move(tijdzones) : Tijdzones());
}

KaartTijdzone KaartTijdzoneBron::VoorStandaard(const ServiceContainer* diensten)
{
    const AppSettings s = LeesStandaardInstellingen(diensten);
    // An unset zone is passed on as an empty id, together with the default longitude.
    return KaartTijdzone::VoorZone(s.StandaardTijdzoneId.value_or(""), diensten ? Uit(*diensten) : Tijdzones(),
                                   s.StandaardLongitude);
}

bool KaartTijdzoneBron::ToonUtcTijd(const ServiceContainer* diensten)
{
    return LeesStandaardInstellingen(diensten).ToonUtcTijd;
}

AppSettings KaartTijdzoneBron::LeesStandaardInstellingen(const ServiceContainer* diensten)
{
    if (diensten != nullptr) {
        try {
            if (diensten->IsGeregistreerd<AppSettingsService>()) return *diensten->Geef<AppSettingsService>()->Huidig();
        } catch (...) {
            // Asking failed: the defaults stand in.
        }
    }
    return AppSettings{};
}

std::optional<fs::path> KaartTijdzoneBron::ZoekTzdbNzdPadOmhoogVan(const fs::path& map)
{
    fs::path huidig = map;
    // Looks in map itself and at most seven folders above it: from /opt/app/bin it tries
    // /opt/app/bin/resources/tzdb.nzd, then /opt/app/resources/tzdb.nzd, and so on upwards.
    for (int i = 0; i < 8 && !huidig.empty(); ++i) {
        const fs::path kandidaat = huidig / "resources" / "tzdb.nzd";
        std::error_code ec;
        if (fs::is_regular_file(kandidaat, ec)) return kandidaat;
        const fs::path ouder = huidig.parent_path();
        // The root is its own parent, so without this stop the remaining rounds would test the
        // same folder again.
        if (ouder == huidig) break;
        huidig = ouder;
    }
    return std::nullopt;
}

} // namespace vdv
