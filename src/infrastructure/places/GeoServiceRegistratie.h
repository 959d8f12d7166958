#pragma once

// How the start-up code sets up place search:
//
//   auto geo = GeoServiceRegistratie::Maak(platform.GetResourcesPath(),
//                                          GeoServiceRegistratie::VerwachteSha256(), logger);
//   ... register `geo` as the IGeoService ...
//   GeoServiceRegistratie::StartVoorladen(*geo, logger); // right before the UI starts
//
// Maak gives a LuiePlacesGeoService when "geonames.db" lies in the resources folder, else
// a NullGeoService with the warning "[Geo] geonames.db niet gevonden — geo-zoeken
// uitgeschakeld". StartVoorladen starts the background load without waiting for it.

#include "core/interfaces/IGeoService.h"
#include "core/interfaces/ISternwaldLogger.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class GeoServiceRegistratie {
public:
    static constexpr std::string_view BestandsNaam = "geonames.db";

    // The digest of the geonames.db that this build makes from the pinned GeoNames data
    // (64 hexadecimal digits), or none when the build recorded none.
    static std::optional<std::string> VerwachteSha256();

    static std::shared_ptr<IGeoService> Maak(const std::filesystem::path& resourcesMap,
                                             std::optional<std::string> verwachteSha256,
                                             std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // Starts the load of a LuiePlacesGeoService (any other service is left alone); a
    // failure to start it is logged as "[Geo] Onverwachte fout bij vooraf laden geo-DB".
    static void StartVoorladen(IGeoService& service, std::shared_ptr<ISternwaldLogger> logger = nullptr);
};

} // namespace vdv
