#pragma once

// A user database in a temporary folder with the repositories and the security session that
// the persons and security screens are built on, and the folders and persons they show.

#include "core/security/PincodeHelper.h"
#include "infrastructure/hulp/TestDatabase.h"
#include "infrastructure/repositories/BeveiligingRepository.h"
#include "infrastructure/repositories/MapRepository.h"
#include "infrastructure/repositories/PersonRepository.h"
#include "infrastructure/repositories/RadixRepository.h"
#include "services/beveiliging/BeveiligingSessie.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vdv::testhulp {

struct DatabaseOmgeving {
    TestDatabase db;
    std::shared_ptr<MapRepository> Mappen = std::make_shared<MapRepository>(db.factory, db.logger, db.tracker);
    std::shared_ptr<PersonRepository> Personen = std::make_shared<PersonRepository>(db.factory, db.tracker);
    std::shared_ptr<RadixRepository> Radices = std::make_shared<RadixRepository>(db.factory, db.tracker, db.logger);
    std::shared_ptr<BeveiligingRepository> Beveiliging =
        std::make_shared<BeveiligingRepository>(db.factory, db.tracker);
    std::shared_ptr<BeveiligingSessie> Sessie = std::make_shared<BeveiligingSessie>(db.logger);

    std::shared_ptr<PersoonMap> NieuweMap(const std::string& naam, std::optional<int> ouder = std::nullopt)
    {
        auto m = std::make_shared<PersoonMap>();
        m->Naam = naam;
        m->ParentMapId = ouder;
        return Mappen->Add(m);
    }

    // Stores the folder with the hash of `pin` (and whatever else was changed on it).
    void ZetPincode(PersoonMap& map, const std::string& pin)
    {
        map.PincodeHash = PincodeHelper::Hash(map.Id, pin);
        Mappen->Update(map);
    }

    // A person with charts of the given kinds and labels, all made in Utrecht.
    std::shared_ptr<Persoon> NieuwePersoon(const std::string& voor, std::optional<std::string> tussen,
                                           const std::string& achter, std::optional<int> mapId,
                                           const std::vector<std::pair<ChartType, std::string>>& kaarten)
    {
        auto p = std::make_shared<Persoon>();
        p->Voornaam = voor;
        p->Tussenvoegsels = std::move(tussen);
        p->Achternaam = achter;
        p->MapId = mapId;
        p = Personen->Add(p);
        for (const auto& [type, label] : kaarten) {
            auto k = std::make_shared<Radix>();
            k->PersoonId = p->Id;
            k->Type = type;
            k->Label = label;
            k->Plaatsnaam = "Utrecht, Nederland";
            Radices->Add(k);
        }
        return p;
    }
};

} // namespace vdv::testhulp
