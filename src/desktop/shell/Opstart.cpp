/*
 * Opens the database first, because the place search needs the resources path of the platform
 * service which that step returns, then registers the place search in the resulting container and
 * starts its preloading.
 */
#include "desktop/shell/Opstart.h"

#include "infrastructure/places/GeoServiceRegistratie.h"

namespace vdv {

OpstartResultaat Opstart::Start(std::shared_ptr<IPlatformService> platform, std::shared_ptr<ISternwaldLogger> logger)
{
    auto database = DatabaseOpstart::Start(std::move(platform), logger);

    auto geo = GeoServiceRegistratie::Maak(database.Platform->GetResourcesPath(),
                                           GeoServiceRegistratie::VerwachteSha256(), logger);
    database.Diensten->RegistreerInstantie<IGeoService>(geo);
    GeoServiceRegistratie::StartVoorladen(*geo, logger);

    return {database.Diensten, database.Platform, database.Toestand};
}

} // namespace vdv
