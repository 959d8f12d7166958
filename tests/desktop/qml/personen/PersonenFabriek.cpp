// The person screens on fakes for their layout tests, as `PersonenFabriek`: the side bar,
// persons management and the person picker over folders and persons in memory, with the
// security session, scripted PIN dialogs and the shared pool. Loading waits for
// TestFabriek.voerWerkUit.
#include "core/security/PincodeHelper.h"
#include "desktop/personen/PersonenBeheerViewModel.h"
#include "desktop/personen/PersonenLijstViewModel.h"
#include "desktop/qml/TestFabriek.h"
#include "desktop/scherm/PersoonKiezerViewModel.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "support/GeheugenRepositories.h"
#include "support/GescriptePincodes.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace vdv {

// The scripted PIN dialogs, where Set PIN is answered with a PIN twice: the folder gets a
// hash and is locked in the session, as the real dialog service leaves it.
class InstellendePincodes final : public IPincodeDialogService {
public:
    InstellendePincodes(std::shared_ptr<test::GeheugenMappen> mappen, std::shared_ptr<IBeveiligingSessie> sessie)
        : mappen_(std::move(mappen)), sessie_(sessie), vragen_(std::move(sessie))
    {
    }
    std::optional<std::string> VraagNieuwePincode(int id, std::stop_token ct) override
    {
        return vragen_.VraagNieuwePincode(id, ct);
    }
    bool VerifieerPincode(PersoonMap& map, std::stop_token ct) override { return vragen_.VerifieerPincode(map, ct); }
    bool BevestigMetPincode(PersoonMap& map, std::stop_token ct) override
    {
        return vragen_.BevestigMetPincode(map, ct);
    }
    bool StelPincodeIn(int mapId, std::stop_token) override
    {
        mappen_->Tabel.WerkBij(mapId, [](PersoonMap& m) { m.PincodeHash = "hash"; });
        sessie_->Vergrendel(mapId);
        return true;
    }

private:
    std::shared_ptr<test::GeheugenMappen> mappen_;
    std::shared_ptr<IBeveiligingSessie> sessie_;
    test::GescriptePincodes vragen_;
};

class PersonenFabriek : public QObject {
    Q_OBJECT
public:
    PersonenFabriek(TestFabriek& gedeeld, QObject* ouder) : QObject(ouder), uitvoerder_(gedeeld.Uitvoerder()) {}

    // The side bar over folders Familie (subfolder Neven) and Kliënten (PIN 2468, locked),
    // with a person outside every folder; Karel Anker (Neven) has a natal chart.
    Q_INVOKABLE QObject* personenLijst()
    {
        Opslag o;
        const auto zijbalk = VulZijbalk(o, TestFabriek::SnelleHash(3, "2468"));
        o.Kaarten->Maak(zijbalk.Karel->Id)->Label = "Karel Anker";
        auto* vm = new PersonenLijstViewModel(o.Diensten<PersonenLijstViewModel::Diensten>(uitvoerder_));
        vm->setZoekDebounceMs(0);
        vm->Laad();
        zijbalkPersonen_ = o.Personen;
        return vm;
    }
    // The next read of the side bar made last gives every person as a new object, as a read
    // of the database does.
    Q_INVOKABLE void personenAlsNieuwGelezen()
    {
        if (!zijbalkPersonen_) return;
        for (const auto& p : zijbalkPersonen_->GetAll()) zijbalkPersonen_->Tabel.Voeg(std::make_shared<Persoon>(*p));
    }
    // Persons management over folders Familie (Johanna Visser with a natal chart and a solar
    // return, Piet de Boer) with the subfolder Neven (Karel Anker), Kliënten (PIN, locked)
    // and a person outside every folder.
    Q_INVOKABLE QObject* personenBeheer(bool pincodeInstelbaar = false)
    {
        Opslag o;
        o.PincodeInstelbaar = pincodeInstelbaar;
        const auto zijbalk = VulZijbalk(o, "hash");
        o.Kaarten->Maak(zijbalk.Johanna->Id)->Label = "Johanna Visser";
        auto solaar = o.Kaarten->Maak(zijbalk.Johanna->Id);
        solaar->Label = "Zonnerevolutie 2026";
        solaar->Type = ChartType::ZonneReturn;
        auto d = o.Diensten<PersonenBeheerViewModel::Diensten>(uitvoerder_);
        d.OnBewerktRadix = [](int) {};
        auto* vm = new PersonenBeheerViewModel(d);
        vm->Laad();
        return vm;
    }
    // The person picker over folders Familie (Johanna Visser with a natal chart) with the
    // subfolder Neven, Kliënten (PIN, locked) and a person outside every folder.
    Q_INVOKABLE QObject* persoonKiezer()
    {
        Opslag o;
        const auto familie = o.Mappen->Maak("Familie");
        o.Mappen->Maak("Neven", familie->Id);
        o.Mappen->Maak("Kliënten", std::nullopt, "hash");
        auto johanna = o.Personen->Maak("Johanna", familie->Id);
        johanna->Achternaam = "Visser";
        o.Personen->Maak("Zeno");
        o.Kaarten->Maak(johanna->Id)->Label = "Johanna Visser";
        auto d = o.Diensten<PersoonKiezerViewModel::Diensten>(uitvoerder_);
        // Ok and Cancel as the opener hears them.
        d.OnGekozen = [this](std::shared_ptr<Radix> kaart) {
            gekozen_ = kaart ? kaart->Id : -1;
            ++keerGekozen_;
        };
        d.OnAnnuleer = [this] { ++geannuleerd_; };
        d.DoelType = ChartType::Composiet;
        gekozen_ = 0;
        keerGekozen_ = 0;
        geannuleerd_ = 0;
        auto* vm = new PersoonKiezerViewModel(std::move(d));
        vm->Laad();
        return vm;
    }
    // The person picker over persons without a folder, each with a natal chart: names with
    // particles and hyphens (Pierre de Fermat, Jean-Baptiste Poquelin-Molière, Anne-Louise
    // Germaine de Staël-Holstein), Zeno with a first name only, and `extra` more, Persoon 01 and
    // on, so that the cards fill more than the list shows.
    Q_INVOKABLE QObject* persoonKiezerMetNamen(int extra)
    {
        Opslag o;
        const auto persoon = [&](const char* voor, std::optional<std::string> tussen, const char* achter) {
            auto p = o.Personen->Maak(voor);
            p->Tussenvoegsels = std::move(tussen);
            p->Achternaam = achter;
            o.Kaarten->Maak(p->Id)->Label = p->Naam();
        };
        persoon("Pierre", "de", "Fermat");
        persoon("Jean-Baptiste", std::nullopt, "Poquelin-Molière");
        persoon("Anne-Louise Germaine", "de", "Staël-Holstein");
        persoon("Zeno", std::nullopt, "");
        for (int i = 1; i <= extra; ++i) {
            char nummer[12];
            std::snprintf(nummer, sizeof nummer, "%02d", i);
            persoon("Persoon", std::nullopt, nummer);
        }
        auto* vm = new PersoonKiezerViewModel(o.Diensten<PersoonKiezerViewModel::Diensten>(uitvoerder_));
        vm->Laad();
        return vm;
    }
    // The id of the chart the picker made last handed over with Ok (0: none yet).
    Q_INVOKABLE int gekozen() const { return gekozen_; }
    // How often a chart was handed over.
    Q_INVOKABLE int keerGekozen() const { return keerGekozen_; }
    // How often it was cancelled.
    Q_INVOKABLE int geannuleerd() const { return geannuleerd_; }

private:
    std::shared_ptr<test::GeheugenPersonen> zijbalkPersonen_;
    int gekozen_ = 0;
    int keerGekozen_ = 0;
    int geannuleerd_ = 0;

    // The stores of a persons screen in memory, and the services it is made with: these
    // stores, a security session and scripted PIN dialogs, the work on the shared pool.
    struct Opslag {
        std::shared_ptr<test::GeheugenMappen> Mappen = std::make_shared<test::GeheugenMappen>();
        std::shared_ptr<test::GeheugenPersonen> Personen = std::make_shared<test::GeheugenPersonen>();
        std::shared_ptr<test::GeheugenKaarten> Kaarten = std::make_shared<test::GeheugenKaarten>();
        std::shared_ptr<BeveiligingSessie> Sessie = std::make_shared<BeveiligingSessie>();
        // Set PIN stores a PIN (InstellendePincodes); otherwise the dialog is cancelled.
        bool PincodeInstelbaar = false;

        template <class D> D Diensten(ITaakUitvoerder& uitvoerder) const
        {
            D d;
            d.Personen = Personen;
            d.Kaarten = Kaarten;
            d.Mappen = Mappen;
            if (PincodeInstelbaar)
                d.PincodeDialogs = std::make_shared<InstellendePincodes>(Mappen, Sessie);
            else
                d.PincodeDialogs = std::make_shared<test::GescriptePincodes>(Sessie);
            d.Sessie = Sessie;
            d.Uitvoerder = &uitvoerder;
            return d;
        }
    };
    struct Zijbalk {
        std::shared_ptr<Persoon> Johanna;
        std::shared_ptr<Persoon> Karel;
    };
    // Folders Familie with its subfolder Neven, and Kliënten with `pinHash`; Johanna Visser and
    // Piet de Boer in Familie, Karel Anker in Neven, Anneke Smit in Kliënten and Zeno Zwerver
    // outside every folder.
    static Zijbalk VulZijbalk(Opslag& o, const std::string& pinHash)
    {
        const auto familie = o.Mappen->Maak("Familie");
        const auto neven = o.Mappen->Maak("Neven", familie->Id);
        const auto klienten = o.Mappen->Maak("Kliënten", std::nullopt, pinHash);
        const auto persoon = [&](const char* voor, const char* achter, std::optional<int> map) {
            auto p = o.Personen->Maak(voor, map);
            p->Achternaam = achter;
            return p;
        };
        Zijbalk z;
        z.Johanna = persoon("Johanna", "Visser", familie->Id);
        persoon("Piet", "de Boer", familie->Id);
        z.Karel = persoon("Karel", "Anker", neven->Id);
        persoon("Anneke", "Smit", klienten->Id);
        persoon("Zeno", "Zwerver", std::nullopt);
        return z;
    }

    ITaakUitvoerder& uitvoerder_;
};

namespace {
const TestFabriekRegistratie<PersonenFabriek> registratie("PersonenFabriek");
} // namespace

} // namespace vdv

#include "PersonenFabriek.moc"
