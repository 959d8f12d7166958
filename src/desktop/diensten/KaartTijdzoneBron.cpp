#include "desktop/diensten/KaartTijdzoneBron.h"

#include "composition/ServiceContainer.h"
#include "desktop/shell/Program.h"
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
    return ec ? fs::current_path(ec) : pad.parent_path();
}

} // namespace

std::shared_ptr<ITimezoneService> KaartTijdzoneBron::Tijdzones()
{
    static std::once_flag eenmaal;
    static std::shared_ptr<ITimezoneService> dienst;
    std::call_once(eenmaal, [] { dienst = ResolveerTijdzoneService(); });
    return dienst;
}

std::shared_ptr<ITimezoneService> KaartTijdzoneBron::ResolveerTijdzoneService()
{
    if (ServiceContainer* c = ProgramServicesOfNull()) {
        try {
            auto dienst = c->Geef<ITimezoneService>();
            if (std::dynamic_pointer_cast<TimezoneService>(dienst)) return dienst;
        } catch (...) {
            // The container cannot answer: the source makes its own service.
        }
    }
    const auto pad = ZoekTzdbNzdPadOmhoogVan(ProgrammaMap());
    return std::make_shared<TimezoneService>(pad ? pad->string() : std::string());
}

KaartTijdzone KaartTijdzoneBron::Voor(const Radix& radix)
{
    return KaartTijdzone::VoorRadix(radix, Tijdzones());
}

KaartTijd KaartTijdzoneBron::KaartMoment(const Radix& radix)
{
    return KaartTijdzone::KaartTijdVanRadix(radix, Tijdzones());
}

KaartTijdzone KaartTijdzoneBron::VoorStandaard(ServiceContainer* diensten)
{
    const AppSettings s = LeesStandaardInstellingen(diensten);
    return KaartTijdzone::VoorZone(s.StandaardTijdzoneId.value_or(""), Tijdzones(), s.StandaardLongitude);
}

bool KaartTijdzoneBron::ToonUtcTijd(ServiceContainer* diensten)
{
    return LeesStandaardInstellingen(diensten).ToonUtcTijd;
}

ServiceContainer* KaartTijdzoneBron::ProgramServicesOfNull()
{
    return Program::Services().get();
}

AppSettings KaartTijdzoneBron::LeesStandaardInstellingen(ServiceContainer* diensten)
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
    for (int i = 0; i < 8 && !huidig.empty(); ++i) {
        const fs::path kandidaat = huidig / "resources" / "tzdb.nzd";
        std::error_code ec;
        if (fs::is_regular_file(kandidaat, ec)) return kandidaat;
        const fs::path ouder = huidig.parent_path();
        if (ouder == huidig) break;
        huidig = ouder;
    }
    return std::nullopt;
}

} // namespace vdv
