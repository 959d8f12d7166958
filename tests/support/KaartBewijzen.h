#pragma once

// Persons, charts and folders in memory with a real security session and scripted PINs, and
// the access proof of a chart taken the way the program takes it (VrijgegevenKaart::VraagAan):
// for the services that work on access proofs.

#include "core/models/entiteiten/Radix.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "support/GeheugenRepositories.h"
#include "support/GescriptePincodes.h"

#include <memory>
#include <optional>
#include <string>

namespace vdv::test {

struct KaartBewijzen {
    std::shared_ptr<GeheugenKaarten> Kaarten = std::make_shared<GeheugenKaarten>();
    std::shared_ptr<GeheugenPersonen> Personen = std::make_shared<GeheugenPersonen>();
    std::shared_ptr<GeheugenMappen> Mappen = std::make_shared<GeheugenMappen>();
    std::shared_ptr<BeveiligingSessie> Sessie = std::make_shared<BeveiligingSessie>();
    GescriptePincodes Pincodes{Sessie};

    // A stored chart of a new person: 15 June 1990 at 12:30 UT in Amsterdam.
    std::shared_ptr<Radix> Kaart(const std::string& persoon, ChartType type = ChartType::Geboortekaart)
    {
        auto p = Personen->Maak(persoon, std::nullopt);
        return KaartVan(p->Id, type, persoon);
    }

    // Another stored chart of the same person.
    std::shared_ptr<Radix> KaartVan(int persoonId, ChartType type, const std::string& label)
    {
        auto r = Kaarten->Maak(persoonId);
        r->Type = type;
        r->Label = label;
        r->GeboorteTijdUtc = DateTimeOffset(1990, 6, 15, 14, 30, 0, TimeSpan::FromHours(2));
        r->TijdzoneId = "Europe/Amsterdam";
        r->Latitude = 52.37;
        r->Longitude = 4.89;
        r->Plaatsnaam = "Amsterdam, Nederland";
        return r;
    }

    // The proof of a chart whose folders are open (null when refused).
    std::shared_ptr<const VrijgegevenKaart> Bewijs(const std::shared_ptr<Radix>& kaart)
    {
        return VrijgegevenKaart::VraagAan(kaart, Kaarten, Personen, Mappen, Sessie, Pincodes, nullptr);
    }
};

} // namespace vdv::test
