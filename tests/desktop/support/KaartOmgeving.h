#pragma once

// What the chart screen and main window tests share: persons, charts and folders in
// memory, a real security session with a scripted PIN service behind a small
// orchestrator, settings in a temporary folder, and a way to get the access proof of a
// chart the way the program does (VrijgegevenKaart::VraagAan).

#include "desktop/beveiliging/ISecurityOrchestrator.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "services/settings/AppSettingsService.h"
#include "support/GeheugenRepositories.h"
#include "support/GescriptePincodes.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"

#include <exception>
#include <memory>
#include <string>

namespace vdv::testhulp {

class NepOrchestrator final : public ISecurityOrchestrator {
public:
    NepOrchestrator(std::shared_ptr<test::GeheugenKaarten> k, std::shared_ptr<test::GeheugenPersonen> p,
                    std::shared_ptr<test::GeheugenMappen> m, std::shared_ptr<BeveiligingSessie> s)
        : Kaarten(std::move(k)), Personen(std::move(p)), Mappen(std::move(m)), Sessie_(std::move(s))
    {
    }

    std::shared_ptr<const VrijgegevenKaart> VraagKaartToegang(const std::shared_ptr<Radix>& kaart,
                                                              std::stop_token ct) override
    {
        if (Fout) std::rethrow_exception(Fout);
        return VrijgegevenKaart::VraagAan(kaart, Kaarten, Personen, Mappen, Sessie_, Pincodes, nullptr, ct);
    }
    bool IsNogGeldig(const VrijgegevenKaart& bewijs) override { return bewijs.IsNogGeldig(*Sessie_); }
    std::function<bool(PersoonMap&)> MaakPincodeVerificatie() override
    {
        return [this](PersoonMap& m) { return Pincodes.VerifieerPincode(m, {}); };
    }
    MasterBeheerResultaat BeheerMaster(std::stop_token) override { return Master; }
    void VergrendelSessie() override { Sessie_->VergrendelAlles(); }
    std::shared_ptr<IBeveiligingSessie> Sessie() override { return Sessie_; }

    std::shared_ptr<test::GeheugenKaarten> Kaarten;
    std::shared_ptr<test::GeheugenPersonen> Personen;
    std::shared_ptr<test::GeheugenMappen> Mappen;
    std::shared_ptr<BeveiligingSessie> Sessie_;
    test::GescriptePincodes Pincodes{Sessie_};
    std::exception_ptr Fout;
    MasterBeheerResultaat Master = MasterBeheerResultaat::Geannuleerd;
};

struct KaartOmgeving {
    test::TijdelijkeMap Map;
    std::shared_ptr<test::TestPlatform> Platform = std::make_shared<test::TestPlatform>(Map.Pad());
    std::shared_ptr<AppSettingsService> Instellingen = std::make_shared<AppSettingsService>(Platform);
    std::shared_ptr<test::GeheugenKaarten> Kaarten = std::make_shared<test::GeheugenKaarten>();
    std::shared_ptr<test::GeheugenPersonen> Personen = std::make_shared<test::GeheugenPersonen>();
    std::shared_ptr<test::GeheugenMappen> Mappen = std::make_shared<test::GeheugenMappen>();
    std::shared_ptr<BeveiligingSessie> Sessie = std::make_shared<BeveiligingSessie>();
    std::shared_ptr<NepOrchestrator> Orchestrator =
        std::make_shared<NepOrchestrator>(Kaarten, Personen, Mappen, Sessie);

    // A stored chart of a new person (in the folder, when given).
    std::shared_ptr<Radix> Kaart(const std::string& persoon, ChartType type = ChartType::Geboortekaart,
                                 std::optional<int> map = std::nullopt)
    {
        auto p = Personen->Maak(persoon, map);
        auto r = Kaarten->Maak(p->Id);
        r->Type = type;
        r->Label = persoon;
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
        return VrijgegevenKaart::VraagAan(kaart, Kaarten, Personen, Mappen, Sessie, Orchestrator->Pincodes, nullptr);
    }
};

} // namespace vdv::testhulp
