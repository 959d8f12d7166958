/*
 * Chooses the place search by whether the database file exists at start-up, and can start its load
 * early; the load itself, with the digest check, is left to LuiePlacesGeoService.
 */
#include "infrastructure/places/GeoServiceRegistratie.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "infrastructure/places/LuiePlacesGeoService.h"
#include "infrastructure/places/NullGeoService.h"
#include "places/GeonamesSha256.h"

#include <exception>

namespace vdv {

std::optional<std::string> GeoServiceRegistratie::VerwachteSha256()
{
    constexpr std::string_view digest = VDV_GEONAMES_SHA256;
    if (digest.empty()) return std::nullopt;
    return std::string(digest);
}

std::shared_ptr<IGeoService> GeoServiceRegistratie::Maak(const std::filesystem::path& resourcesMap,
                                                         std::optional<std::string> verwachteSha256,
                                                         std::shared_ptr<ISternwaldLogger> logger)
{
    const auto pad = resourcesMap / BestandsNaam;
    // With an error code, exists does not throw: a path whose status cannot be read counts as a
    // missing file.
    std::error_code ec;
    if (!std::filesystem::exists(pad, ec)) {
        (logger ? *logger : NullSternwaldLogger::Instance())
            .Waarschuwing("[Geo] geonames.db niet gevonden — geo-zoeken uitgeschakeld");
        return std::make_shared<NullGeoService>();
    }
    return std::make_shared<LuiePlacesGeoService>(pad.string(), std::move(verwachteSha256), std::move(logger));
}

void GeoServiceRegistratie::StartVoorladen(IGeoService& service, std::shared_ptr<ISternwaldLogger> logger)
{
    auto* luie = dynamic_cast<LuiePlacesGeoService*>(&service);
    if (luie == nullptr) return;
    try {
        // Dropping the returned future does not block, as it comes from a promise and not from
        // std::async. Laad logs failures to open the database itself; the catch below is for a
        // load that could not be started.
        luie->Laadtaak();
    } catch (...) {
        (logger ? *logger : NullSternwaldLogger::Instance())
            .Fout("[Geo] Onverwachte fout bij vooraf laden geo-DB", std::current_exception());
    }
}

} // namespace vdv
