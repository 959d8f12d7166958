#pragma once

// One time-zone service for every part of the desktop program, also before the service
// container exists, and the time-zone view of a chart derived from it.
//
// Tijdzones is made once, on first use, from whichever thread asks first: the container's
// time-zone service when the container exists and holds the program's own implementation,
// else a service of its own over the "tzdb.nzd" found in a "resources" folder at or above
// the program's folder (or over the built-in database when there is none).

#include "core/interfaces/ITimezoneService.h"
#include "core/kaarttijd/KaartTijd.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace vdv {

class ServiceContainer;

class KaartTijdzoneBron {
public:
    KaartTijdzoneBron() = delete;

    static std::shared_ptr<ITimezoneService> Tijdzones();

    // Universal time only for composite and Davison charts, else the chart's zone.
    static KaartTijdzone Voor(const Radix& radix);
    static KaartTijd KaartMoment(const Radix& radix);
    // The default zone of the settings (the container's settings, else the defaults).
    static KaartTijdzone VoorStandaard(ServiceContainer* diensten = ProgramServicesOfNull());
    static bool ToonUtcTijd(ServiceContainer* diensten = ProgramServicesOfNull());

    static ServiceContainer* ProgramServicesOfNull();
    // The container's current settings; the defaults without a container or when asking fails.
    static AppSettings LeesStandaardInstellingen(ServiceContainer* diensten);

    // "resources/tzdb.nzd" in the folder or in one of its ancestors, at most eight folders
    // tried (the start and seven above it, fewer when the root comes first).
    static std::optional<std::filesystem::path> ZoekTzdbNzdPadOmhoogVan(const std::filesystem::path& map);

private:
    static std::shared_ptr<ITimezoneService> ResolveerTijdzoneService();
};

} // namespace vdv
