#pragma once

// The time-zone view of a chart, with the time-zone service it is given; and a service of its
// own for a caller that has none (the tests and the look-at programs, which build screens
// without the program's services).
//
// Tijdzones is that service of its own, made once, on first use, from whichever thread asks
// first: over the "tzdb.nzd" found in a "resources" folder at or above the program's folder
// (or over the built-in database when there is none). A screen takes the program's service
// from its services (Uit) and hands it on; only where it is given none does the service of
// its own stand in.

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
    // The time-zone service of the program's services; the service of its own when they hold
    // none.
    static std::shared_ptr<ITimezoneService> Uit(const ServiceContainer& diensten);

    // Universal time only for composite and Davison charts, else the chart's zone; with the
    // service of its own when `tijdzones` is null.
    static KaartTijdzone Voor(const Radix& radix, std::shared_ptr<ITimezoneService> tijdzones = nullptr);
    static KaartTijd KaartMoment(const Radix& radix, std::shared_ptr<ITimezoneService> tijdzones = nullptr);
    // The default zone of the settings (the container's settings, else the defaults).
    static KaartTijdzone VoorStandaard(const ServiceContainer* diensten);
    static bool ToonUtcTijd(const ServiceContainer* diensten);

    // The container's current settings; the defaults without a container or when asking fails.
    static AppSettings LeesStandaardInstellingen(const ServiceContainer* diensten);

    // "resources/tzdb.nzd" in the folder or in one of its ancestors, at most eight folders
    // tried (the start and seven above it, fewer when the root comes first).
    static std::optional<std::filesystem::path> ZoekTzdbNzdPadOmhoogVan(const std::filesystem::path& map);

private:
    static std::shared_ptr<ITimezoneService> ResolveerTijdzoneService();
};

} // namespace vdv
