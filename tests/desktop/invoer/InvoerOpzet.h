#pragma once

// What the entry screen tests set up alike: the repositories in memory, a security session
// with PINs the test scripts, the pool the test runs by hand, the charts the screen handed
// on after saving, and a place as the place search gives it.

#include "core/models/entiteiten/GeoResultaat.h"
#include "core/models/entiteiten/Radix.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "support/GeheugenRepositories.h"
#include "support/GescriptePincodes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vdv::test {

inline GeoResultaat InvoerPlaats(std::string naam, std::string land, std::string zone, double lat, double lon)
{
    GeoResultaat r;
    r.Name = std::move(naam);
    r.Land = std::move(land);
    r.TijdzoneId = std::move(zone);
    r.Latitude = lat;
    r.Longitude = lon;
    return r;
}

struct InvoerOpzet {
    Taal taal{"nl"};
    std::shared_ptr<GeheugenPersonen> personen = std::make_shared<GeheugenPersonen>();
    std::shared_ptr<GeheugenKaarten> kaarten = std::make_shared<GeheugenKaarten>();
    std::shared_ptr<GeheugenMappen> mappen = std::make_shared<GeheugenMappen>();
    std::shared_ptr<BeveiligingSessie> sessie = std::make_shared<BeveiligingSessie>();
    std::shared_ptr<GescriptePincodes> pincodes = std::make_shared<GescriptePincodes>(sessie);
    testhulp::HandmatigeUitvoerder pool;
    std::vector<std::shared_ptr<Radix>> opgeslagen;
};

} // namespace vdv::test
