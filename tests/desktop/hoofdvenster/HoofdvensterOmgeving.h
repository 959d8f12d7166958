#pragma once

// A main window on fakes: persons, charts, folders and notes in memory, the real security
// session with a scripted PIN service, settings in a temporary folder, an ephemeris with
// fixed answers that can be told to fail, the real chart state cache and navigation
// service, a worker pool that runs when the test says, and a logger that keeps its lines.
// The window and its screens take them from one service container, as in the program.

#include "composition/ServiceContainer.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "services/chart/NepEfemeride.h"
#include "support/GeheugenNotities.h"
#include "support/VastleggendeLogger.h"

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

namespace vdv::testhulp {

class FaalbareEfemeride final : public test::NepEfemeride {
public:
    std::atomic<bool> Faal{false};
    // Points the files do not give: counted as failed in the positions' origin.
    std::vector<AstroPoint> ZonderPositie;
    PositieBerekeningResultaat BerekenPositiesMetHerkomst(const DateTimeOffset& t, std::span<const AstroPoint> p,
                                                          ZodiacSystem z, Ayanamsa a, double o,
                                                          std::stop_token ct) override
    {
        if (Faal) throw std::runtime_error("ephemeride onleesbaar");
        auto uit = NepEfemeride::BerekenPositiesMetHerkomst(t, p, z, a, o, ct);
        if (!ZonderPositie.empty()) {
            uit.Herkomst.AantalMislukt = static_cast<int>(ZonderPositie.size());
            uit.Herkomst.ZonderPositie = ZonderPositie;
            uit.Herkomst.GezochteBestanden = "seas_18.se1";
        }
        return uit;
    }
};

// The parts change that gives a window a live chart the fakes can show: `scherm`, titled
// "Nu", as the screen of the moment of now.
template <class S> std::function<void(MainWindowViewModel::Diensten&)> LiveStandIn(std::shared_ptr<S> scherm)
{
    return [scherm](MainWindowViewModel::Diensten& d) {
        d.MaakLiveHoroscoop = [scherm](const MainWindowViewModel::LiveHoroscoopVerzoek&,
                                       std::function<void(MainWindowViewModel::SchermMetTitel)> getoond,
                                       MainWindowViewModel::Afgerond geladen) {
            getoond({scherm, QStringLiteral("Nu")});
            geladen(nullptr);
        };
    };
}

struct HoofdvensterOmgeving {
    test::Taal Nl{"nl"};
    KaartOmgeving Kaarten;
    std::shared_ptr<FaalbareEfemeride> Ephemeris = std::make_shared<FaalbareEfemeride>();
    std::shared_ptr<test::NepAspectEngine> Aspecten = std::make_shared<test::NepAspectEngine>();
    std::shared_ptr<test::GeheugenNotities> Notities = std::make_shared<test::GeheugenNotities>();
    std::shared_ptr<test::VastleggendeLogger> Logger = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<ChartStateCache> Cache = std::make_shared<ChartStateCache>();
    std::shared_ptr<NavigationService> Navigatie = std::make_shared<NavigationService>(*Cache);
    std::shared_ptr<ServiceContainer> Programma = std::make_shared<ServiceContainer>();
    HandmatigeUitvoerder Pool;
    GescripteDialogHost Dialogen;
    std::unique_ptr<MainWindowViewModel> Vm;

    // `pas` may register other services (or fakes in place of these) and change the
    // window's own parts before the window is made.
    explicit HoofdvensterOmgeving(std::function<void(ServiceContainer&)> registreer = {},
                                  std::function<void(MainWindowViewModel::Diensten&)> pas = {})
    {
        Ephemeris->posities = {PuntPositie{AstroPoint::Zon, 10.0, 0, 1, 1},
                               PuntPositie{AstroPoint::Maan, 100.0, 0, 1, 13}};
        ServiceContainer& c = *Programma;
        c.RegistreerInstantie<IPersonRepository>(Kaarten.Personen);
        c.RegistreerInstantie<IRadixRepository>(Kaarten.Kaarten);
        c.RegistreerInstantie<IMapRepository>(Kaarten.Mappen);
        c.RegistreerInstantie<INotitieRepository>(Notities);
        c.RegistreerInstantie<IBeveiligingSessie>(Kaarten.Sessie);
        c.RegistreerInstantie<AppSettingsService>(Kaarten.Instellingen);
        c.RegistreerInstantie<IPlatformService>(Kaarten.Platform);
        c.RegistreerInstantie<IEphemerisService>(Ephemeris);
        c.RegistreerInstantie<IAspectEngine>(Aspecten);
        c.RegistreerInstantie<ISternwaldLogger>(Logger);
        if (registreer) registreer(c);
        auto d = NieuweDiensten();
        d.Cache = Cache;
        d.Navigatie = Navigatie;
        if (pas) pas(d);
        Vm = std::make_unique<MainWindowViewModel>(std::move(d));
    }

    // What the window kept goes with it: no screen of this window stays subscribed to the
    // language or the clock, with this window's pool gone, for whatever runs next.
    ~HoofdvensterOmgeving()
    {
        Navigatie->VerwerpTerugkeer();
        Navigatie->ZetCurrentView(nullptr);
        Cache->Wis();
    }

    HoofdvensterOmgeving(const HoofdvensterOmgeving&) = delete;
    HoofdvensterOmgeving& operator=(const HoofdvensterOmgeving&) = delete;

    // The parts of a main window over these fakes, with a cache and navigation of its own
    // (for a window a test makes itself).
    MainWindowViewModel::Diensten NieuweDiensten()
    {
        BeveiligingsDiensten beveiliging{std::make_shared<test::GescriptePincodes>(Kaarten.Sessie),
                                         Kaarten.Orchestrator, Kaarten.Sessie};
        return MainWindowViewModel::Diensten::Uit(Programma, std::move(beveiliging), Dialogen, Pool);
    }

    void Draai()
    {
        while (Pool.Wachtend() > 0) Pool.VoerUitEnLever();
    }

    // Opens a chart the way the side bar does and runs everything it starts.
    std::optional<bool> Open(const std::shared_ptr<Radix>& kaart)
    {
        std::optional<bool> uitkomst;
        Vm->NavigateToChart(kaart, false, [&](bool getoond) { uitkomst = getoond; });
        Draai();
        return uitkomst;
    }

    std::shared_ptr<ChartViewModel> ChartScherm() const
    {
        return std::dynamic_pointer_cast<ChartViewModel>(Navigatie->CurrentView());
    }
};

} // namespace vdv::testhulp
