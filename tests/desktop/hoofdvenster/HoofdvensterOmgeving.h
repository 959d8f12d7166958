#pragma once

// A main window on fakes: persons, charts and folders in memory, the real security
// session with a scripted PIN service, settings in a temporary folder, an ephemeris with
// fixed answers that can be told to fail, the real chart state cache and navigation
// service, a worker pool that runs when the test says, and a logger that keeps its lines.

#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "services/chart/NepEfemeride.h"
#include "support/VastleggendeLogger.h"

#include <atomic>
#include <memory>
#include <stdexcept>

namespace vdv::testhulp {

class FaalbareEfemeride final : public test::NepEfemeride {
public:
    std::atomic<bool> Faal{false};
    PositieBerekeningResultaat BerekenPositiesMetHerkomst(const DateTimeOffset& t, std::span<const AstroPoint> p,
                                                          ZodiacSystem z, Ayanamsa a, double o,
                                                          std::stop_token ct) override
    {
        if (Faal) throw std::runtime_error("ephemeride onleesbaar");
        return NepEfemeride::BerekenPositiesMetHerkomst(t, p, z, a, o, ct);
    }
};

struct HoofdvensterOmgeving {
    test::Taal Nl{"nl"};
    KaartOmgeving Kaarten;
    std::shared_ptr<FaalbareEfemeride> Ephemeris = std::make_shared<FaalbareEfemeride>();
    std::shared_ptr<test::NepAspectEngine> Aspecten = std::make_shared<test::NepAspectEngine>();
    std::shared_ptr<test::VastleggendeLogger> Logger = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<ChartStateCache> Cache = std::make_shared<ChartStateCache>();
    std::shared_ptr<NavigationService> Navigatie = std::make_shared<NavigationService>(*Cache);
    HandmatigeUitvoerder Pool;
    GescripteDialogHost Dialogen;
    std::unique_ptr<MainWindowViewModel> Vm;

    explicit HoofdvensterOmgeving(std::function<void(MainWindowViewModel::Diensten&)> pas = {})
    {
        Ephemeris->posities = {PuntPositie{AstroPoint::Zon, 10.0, 0, 1, 1},
                               PuntPositie{AstroPoint::Maan, 100.0, 0, 1, 13}};
        MainWindowViewModel::Diensten d;
        d.Personen = Kaarten.Personen;
        d.Kaarten = Kaarten.Kaarten;
        d.Mappen = Kaarten.Mappen;
        d.Sessie = Kaarten.Sessie;
        d.Instellingen = Kaarten.Instellingen;
        d.Platform = Kaarten.Platform;
        d.Cache = Cache;
        d.Navigatie = Navigatie;
        d.Orchestrator = Kaarten.Orchestrator;
        d.Fabriek.Ephemeris = Ephemeris;
        d.Fabriek.Aspects = Aspecten;
        d.Logger = Logger;
        d.Uitvoerder = &Pool;
        d.DialogHost = &Dialogen;
        if (pas) pas(d);
        Vm = std::make_unique<MainWindowViewModel>(std::move(d));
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
