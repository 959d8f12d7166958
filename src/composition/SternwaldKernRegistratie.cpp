/*
 * Describes how each service is built without building the derived ones: the logger and platform
 * service go in as finished objects, the rest as lambdas that ask the container for what they need
 * when they run. AddSternwaldKern adds storage, settings, backup and session services and then
 * passes the same container to AddRekendiensten, which adds the astrological calculations. That
 * second step can also be used alone, if the container gets the logger and the other shared
 * services elsewhere. Dependencies are looked up by type, nearly always an interface, so an
 * implementation is chosen only in its own recipe.
 */
#include "composition/SternwaldKernRegistratie.h"

#include "composition/SqliteDatabaseBestanden.h"
#include "infrastructure/database/DatabaseStatusService.h"
#include "infrastructure/database/DatabaseWijzigingTracker.h"
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteConnectionFactory.h"
#include "infrastructure/repositories/BeveiligingRepository.h"
#include "infrastructure/repositories/MapRepository.h"
#include "infrastructure/repositories/NotitieRepository.h"
#include "infrastructure/repositories/PersonRepository.h"
#include "infrastructure/repositories/RadixRepository.h"
#include "infrastructure/repositories/StadsLmtKaarten.h"
#include "services/aspects/AspectEngine.h"
#include "services/backup/BackupService.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "services/chart/ChartAssembler.h"
#include "services/composiet/ComposietCalculator.h"
#include "services/duiding/DuidingService.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/evolutionair/PlanetenKnopenService.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"
#include "services/levenslijn/LevenslijnService.h"
#include "services/prenataal/PreNatalSyzygyService.h"
#include "services/prenataal/PrenataleKaartService.h"
#include "services/settings/AppSettingsService.h"
#include "services/timezone/TimezoneService.h"
#include "services/uurhoek/UurhoekAnalyseService.h"

#include <filesystem>

namespace vdv {

namespace fs = std::filesystem;

// Both pointers must be non-null: the recipes call the logger and the platform service without a
// check, and a null one would show up only at the first request of such a service, far from this
// call.
ServiceContainer& SternwaldKernRegistratie::AddSternwaldKern(ServiceContainer& d,
                                                             std::shared_ptr<IPlatformService> platform,
                                                             std::shared_ptr<ISternwaldLogger> logger,
                                                             std::optional<SchemaBewaking> schemaBewaking)
{
    // After these two moves the parameters are empty. The recipes below therefore have to fetch
    // the logger and platform service from their container argument and cannot capture the
    // parameters.
    d.RegistreerInstantie<ISternwaldLogger>(std::move(logger));
    d.RegistreerInstantie<IPlatformService>(std::move(platform));
    // `schemaBewaking` is captured by value because the recipe runs after this method has
    // returned; a reference to the parameter would dangle by then.
    d.Registreer<IDbConnectionFactory>([schemaBewaking](ServiceContainer& c) {
        auto p = c.Geef<IPlatformService>();
        auto l = c.Geef<ISternwaldLogger>();
        // Logged before the factory is constructed, so the log names the database file even when
        // that construction throws.
        l->Info("[DB] Actief pad: " + p->GetDatabasePath());
        return std::make_shared<SqliteConnectionFactory>(p, l, schemaBewaking);
    });
    d.Registreer<SchemaInitializer>([](ServiceContainer& c) {
        return std::make_shared<SchemaInitializer>(c.Geef<IDbConnectionFactory>(), c.Geef<ISternwaldLogger>());
    });
    // One tracker object is shared by the repositories, StadsLmtKaarten and the backup service. A
    // second instance in one of them would cut it off from the changes the others record or watch.
    d.Registreer<IDatabaseWijzigingTracker>(
        [](ServiceContainer&) { return std::make_shared<DatabaseWijzigingTracker>(); });
    d.Registreer<IPersonRepository>([](ServiceContainer& c) {
        return std::make_shared<PersonRepository>(c.Geef<IDbConnectionFactory>(), c.Geef<IDatabaseWijzigingTracker>(),
                                                  c.Geef<ISternwaldLogger>());
    });
    d.Registreer<IRadixRepository>([](ServiceContainer& c) {
        return std::make_shared<RadixRepository>(c.Geef<IDbConnectionFactory>(), c.Geef<IDatabaseWijzigingTracker>(),
                                                 c.Geef<ISternwaldLogger>());
    });
    d.Registreer<INotitieRepository>([](ServiceContainer& c) {
        return std::make_shared<NotitieRepository>(c.Geef<IDbConnectionFactory>(), c.Geef<IDatabaseWijzigingTracker>());
    });
    // The constructor takes the logger before the tracker here, the reverse of PersonRepository
    // and RadixRepository, so an argument list copied from those does not fit.
    d.Registreer<IMapRepository>([](ServiceContainer& c) {
        return std::make_shared<MapRepository>(c.Geef<IDbConnectionFactory>(), c.Geef<ISternwaldLogger>(),
                                               c.Geef<IDatabaseWijzigingTracker>());
    });
    d.Registreer<IBeveiligingRepository>([](ServiceContainer& c) {
        return std::make_shared<BeveiligingRepository>(c.Geef<IDbConnectionFactory>(),
                                                       c.Geef<IDatabaseWijzigingTracker>());
    });
    // Needs ITimezoneService, which is registered only by the AddRekendiensten call further down.
    // That works because the lookup happens when the recipe runs; asking for this service between
    // the two registrations would find no time-zone service.
    d.Registreer<StadsLmtKaarten>([](ServiceContainer& c) {
        return std::make_shared<StadsLmtKaarten>(c.Geef<IDbConnectionFactory>(), c.Geef<ITimezoneService>(),
                                                 c.Geef<IDatabaseWijzigingTracker>(), c.Geef<ISternwaldLogger>());
    });
    d.Registreer<AppSettingsService>([](ServiceContainer& c) {
        return std::make_shared<AppSettingsService>(c.Geef<IPlatformService>(), c.Geef<ISternwaldLogger>());
    });
    // SqliteDatabaseBestanden declares no data members and takes the path in each call, so a
    // single shared instance carries nothing over from one database file to the next.
    d.Registreer<IDatabaseBestanden>([](ServiceContainer&) { return std::make_shared<SqliteDatabaseBestanden>(); });
    d.Registreer<IBackupService>([](ServiceContainer& c) {
        // The clock is passed as a function, so the service can ask for the current UTC time at
        // each use; a DateTime passed here would stay fixed at the moment the service was built.
        return std::make_shared<BackupService>(
            c.Geef<IPlatformService>(), c.Geef<AppSettingsService>(), [] { return DateTime::UtcNow(); },
            c.Geef<IDatabaseBestanden>(), c.Geef<ISternwaldLogger>(), c.Geef<IDatabaseWijzigingTracker>());
    });
    d.Registreer<IDatabaseStatusService>([](ServiceContainer&) { return std::make_shared<DatabaseStatusService>(); });
    // The folders unlocked in this run: one session for the whole process.
    d.Registreer<IBeveiligingSessie>(
        [](ServiceContainer& c) { return std::make_shared<BeveiligingSessie>(c.Geef<ISternwaldLogger>()); });
    // Called without a folder, so the ephemeris and time-zone files come from the platform service
    // registered above. It must receive this same container, because recipes on both sides look up
    // services from the other.
    AddRekendiensten(d);
    return d;
}

// The folder choice sits in one small lambda, copied into the three recipes that open files:
// ephemeris, time zones and planetary nodes. Copying matters, since the lambda is a local that is
// gone when those recipes run.
ServiceContainer& SternwaldKernRegistratie::AddRekendiensten(ServiceContainer& d, std::optional<std::string> bronnenMap)
{
    // The folder of the ephemeris files and the zone database: the one given, else the
    // platform service's resources folder (asked when a service is first built).
    const auto bronnen = [bronnenMap](ServiceContainer& c) {
        // With a folder given, the platform service is not requested at all, so a container
        // without one can still build the file-based services. For example, "/data" leads to
        // "/data/ephe" and "/data/tzdb.nzd".
        return bronnenMap ? fs::path(*bronnenMap) : fs::path(c.Geef<IPlatformService>()->GetResourcesPath());
    };
    d.Registreer<IEphemerisService>([bronnen](ServiceContainer& c) {
        auto l = c.Geef<ISternwaldLogger>();
        const auto ephe = (bronnen(c) / "ephe").string();
        std::error_code ec;
        l->Info("Ephemeris pad: " + ephe);
        // The error_code overload keeps a missing or unreadable folder from throwing: the log then
        // says "False" and the service is built all the same.
        l->Info(std::string("Ephemeris map bestaat: ") + (fs::is_directory(ephe, ec) ? "True" : "False"));
        return std::make_shared<EphemerisService>(ephe, l);
    });
    d.Registreer<IPreNatalSyzygyService>([](ServiceContainer& c) {
        return std::make_shared<PreNatalSyzygyService>(c.Geef<IEphemerisService>(), c.Geef<ISternwaldLogger>());
    });
    d.Registreer<IPrenataleKaartService>([](ServiceContainer& c) {
        return std::make_shared<PrenataleKaartService>(c.Geef<IEphemerisService>(), c.Geef<ISternwaldLogger>());
    });
    d.Registreer<ITimezoneService>([bronnen](ServiceContainer& c) {
        return std::make_shared<TimezoneService>((bronnen(c) / "tzdb.nzd").string(), c.Geef<ISternwaldLogger>());
    });
    d.Registreer<IAspectEngine>([](ServiceContainer&) { return std::make_shared<AspectEngine>(); });
    d.Registreer<ChartAssembler>([](ServiceContainer& c) {
        return std::make_shared<ChartAssembler>(c.Geef<IEphemerisService>(), c.Geef<IAspectEngine>());
    });
    d.Registreer<IPlaneetPatroonAnalyzer>([](ServiceContainer&) { return std::make_shared<PlaneetPatroonAnalyzer>(); });
    // AppSettingsService is not registered in this method; a caller that uses the calculation
    // services alone must add it before the composite calculator is first requested.
    d.Registreer<IComposietCalculator>([](ServiceContainer& c) {
        return std::make_shared<ComposietCalculator>(c.Geef<IEphemerisService>(), c.Geef<IAspectEngine>(),
                                                     c.Geef<AppSettingsService>());
    });
    // The planets' orbital nodes: one instance with its own ephemeris instance and thread.
    d.Registreer<PlanetenKnopenService>([bronnen](ServiceContainer& c) {
        // Takes the folder path, not the shared IEphemerisService. The name "ephe" is therefore
        // written here and in the ephemeris recipe, and both have to change together to keep
        // reading the same files.
        const auto ephe = (bronnen(c) / "ephe").string();
        return std::make_shared<PlanetenKnopenService>(ephe, c.Geef<ISternwaldLogger>());
    });
    d.Registreer<ILevenslijnService>([](ServiceContainer& c) {
        return std::make_shared<LevenslijnService>(c.Geef<IEphemerisService>(), c.Geef<ISternwaldLogger>());
    });
    d.Registreer<IUurhoekAnalyseService>(
        [](ServiceContainer& c) { return std::make_shared<UurhoekAnalyseService>(c.Geef<IEphemerisService>()); });
    d.Registreer<IDuidingService>(
        [](ServiceContainer& c) { return std::make_shared<DuidingService>(c.Geef<ISternwaldLogger>()); });
    return d;
}

} // namespace vdv
