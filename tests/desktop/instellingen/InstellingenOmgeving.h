#pragma once

// A settings service on a settings file of its own in a temporary folder, with a logger that
// keeps its lines, a worker pool the test runs by hand, and a way back that counts its calls:
// what the aspect and planet settings screens are made with.

#include "core/base/Fouten.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "services/settings/AppSettingsService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <functional>
#include <memory>

namespace vdv::test {

struct InstellingenOmgeving {
    TijdelijkeMap Map;
    std::shared_ptr<TestPlatform> Platform = std::make_shared<TestPlatform>(Map.Pad());
    std::shared_ptr<VastleggendeLogger> Log = std::make_shared<VastleggendeLogger>();
    std::shared_ptr<AppSettingsService> Instellingen = std::make_shared<AppSettingsService>(Platform);
    testhulp::HandmatigeUitvoerder Uitvoerder;
    int Terug = 0;

    std::function<void()> TerugNaar()
    {
        return [this] { ++Terug; };
    }

    // Every later write of the settings file fails as a full disk would.
    void LaatSchrijvenMislukken()
    {
        Instellingen->ZetVoorSchrijfHaak(
            [](const AppSettings&, std::stop_token) { throw IoFout("Geen ruimte meer op het apparaat"); });
    }
};

} // namespace vdv::test
