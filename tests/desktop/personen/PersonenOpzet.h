#pragma once

// What the tests of the side bar, the picker and the management screen set up alike: the
// rows of a list as names, persons with a last name in the in-memory store, and the store,
// session, PIN dialogs and worker pool that the side bar and the picker read.

#include "desktop/diensten/PersonenBronnen.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/personen/MapGroep.h"
#include "desktop/personen/ZoekresultatenLijst.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/MapItem.h"
#include "desktop/weergave/PersoonRij.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "support/GeheugenRepositories.h"
#include "support/GescriptePincodes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv::test {

// A folder entry by its name, indented below a top folder; a person by name; a group
// header in brackets.
inline std::vector<std::string> Namen(ObjectLijst* lijst)
{
    std::vector<std::string> uit;
    for (auto* o : lijst->Items()) {
        if (auto* m = qobject_cast<MapItem*>(o))
            uit.push_back((m->isSub() ? "  " : "") + m->weergavenaam().toStdString());
        else if (auto* p = qobject_cast<PersoonRij*>(o))
            uit.push_back(p->naam().toStdString());
        else if (auto* groep = qobject_cast<MapGroep*>(o))
            uit.push_back("[" + groep->naam().toStdString() + "]");
    }
    return uit;
}

// The persons a search found, by name.
inline std::vector<std::string> Namen(ZoekresultatenLijst* lijst)
{
    std::vector<std::string> uit;
    for (auto* rij : lijst->Als<PersoonRij>()) uit.push_back(rij->naam().toStdString());
    return uit;
}

inline std::shared_ptr<Persoon> MaakPersoon(GeheugenPersonen& personen, std::string voor, std::string achter,
                                            std::optional<int> map)
{
    auto p = personen.Maak(voor, map);
    p->Achternaam = std::move(achter);
    return p;
}

struct PersonenOpzet {
    // The services every person screen takes, and the test's worker pool.
    void GeefDiensten(PersonenBronnen& d)
    {
        d.Personen = personen;
        d.Kaarten = kaarten;
        d.Mappen = mappen;
        d.PincodeDialogs = pincodes;
        d.Sessie = sessie;
        d.Uitvoerder = &uitvoerder;
    }

    test::Taal taal{"nl"};
    std::shared_ptr<GeheugenMappen> mappen = std::make_shared<GeheugenMappen>();
    std::shared_ptr<GeheugenPersonen> personen = std::make_shared<GeheugenPersonen>();
    std::shared_ptr<GeheugenKaarten> kaarten = std::make_shared<GeheugenKaarten>();
    std::shared_ptr<BeveiligingSessie> sessie = std::make_shared<BeveiligingSessie>();
    std::shared_ptr<GescriptePincodes> pincodes = std::make_shared<GescriptePincodes>(sessie);
    testhulp::HandmatigeUitvoerder uitvoerder;
};

} // namespace vdv::test
