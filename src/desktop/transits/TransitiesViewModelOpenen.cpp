// How the main window opens the transits screen: the services it takes, the natal chart behind
// the active one with its wheel and person, the first load once it is shown, and the storing
// of the chosen bodies in the settings.
#include "core/base/Fouten.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IRadixRepository.h"
#include "desktop/beveiliging/ISecurityOrchestrator.h"
#include "desktop/diensten/Geboortekaart.h"
#include "desktop/transits/TransitiesViewModel.h"
#include "services/chart/ChartAssembler.h"
#include "services/settings/AppSettingsService.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace vdv {

// The logger and the aspect engine are fetched with GeefAlsEr. Open tests the engine for null, and
// without one the screen keeps the wheel of the active chart.
TransitiesViewModel::Diensten TransitiesViewModel::Diensten::Uit(const ServiceContainer& diensten,
                                                                 const BeveiligingsDiensten& beveiliging)
{
    return {
        diensten.Geef<IRadixRepository>(),  diensten.Geef<IPersonRepository>(),  beveiliging.Orchestrator,
        diensten.Geef<IEphemerisService>(), diensten.Geef<AppSettingsService>(), diensten.GeefAlsEr<ISternwaldLogger>(),
        diensten.GeefAlsEr<IAspectEngine>()};
}

// Fills the arguments that need no lookup first, then hands two functions to o.Stappen. The first
// finds the chart, its wheel and the name, working on copies; the second completes a with them and
// gives the screen and its title to gebouwd.
void TransitiesViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    struct Gevonden {
        GeboortekaartMetPosities Geboorte;
        std::optional<std::string> Naam;
        ChartRenderDataPtr Wiel; // of the followed natal chart; null: the chart screen's
    };
    const Diensten d = Diensten::Uit(o.Diensten, o.Beveiliging);
    Argumenten a;
    a.Ephemeris = d.Ephemeris;
    a.OnClose = o.Terug;
    a.Instellingen = o.Instellingen;
    a.HuisSysteem = o.Instellingen->HuisSysteem;
    if (const auto chart = o.Cache.ActieveWiel()) a.WielData = chart->RenderData;
    a.DisplaySettings = std::make_shared<const ChartDisplaySettings>(o.Venster.WielWeergave());
    a.TransitPuntenOpslaan = MaakTransitPuntenOpslag(d.Instellingen);
    a.Logger = d.Logger;
    // Holds the window by reference, so the window must outlive the screen that keeps this
    // function.
    a.OnExportPdf = [&venster = o.Venster](TransitsExportVerzoek verzoek) {
        venster.OpenTransitsExport(std::move(verzoek));
    };
    o.Stappen.Voer<Gevonden>(
        [d, actief = o.Kaart, posities = o.Cache.ActievePosities().value_or(Lijst<PuntPositie>{}),
         s = o.Instellingen](std::stop_token ct) {
            Gevonden g;
            g.Geboorte = ZoekGeboortekaart(actief, posities, *d.Kaarten, *d.Orchestrator, *d.Ephemeris, *s, ct);
            // The wheel shows the chart the transits are to, not the return or other chart
            // that was active.
            if (g.Geboorte.Kaart != actief && d.Aspects)
                g.Wiel = GeboorteWiel(
                    ChartAssembler(d.Ephemeris, d.Aspects)
                        .Build(*g.Geboorte.Kaart->Kaart(), *s, AspectConfiguratieBouwer::Bouw(*s), std::nullopt, ct));
            // Only an id above 0 is looked up. With id 0, an unknown person or an empty name, Naam
            // stays empty and the screen takes the name from the cache.
            const int id = g.Geboorte.Kaart->Kaart()->PersoonId;
            const auto persoon = id > 0 ? d.Personen->GetById(id, ct) : nullptr;
            if (persoon && !persoon->Naam().empty()) g.Naam = persoon->Naam();
            return g;
        },
        [a, cacheNaam = o.Cache.ActievePersoonNaam(), &uitvoerder = o.Uitvoerder, gebouwd,
         wielOmgeving = o.Diensten.GeefAlsEr<WielOmgevingPerTaal>()](Gevonden g) mutable {
            a.Kaart = std::move(g.Geboorte.Kaart);
            a.RadixPosities = std::move(g.Geboorte.Posities);
            a.PersoonNaam = g.Naam ? g.Naam : cacheNaam;
            if (g.Wiel) a.WielData = std::move(g.Wiel);
            auto vm = MaakScherm<TransitiesViewModel>(std::move(a), uitvoerder);
            vm->VolgWielOmgeving(std::move(wielOmgeving));
            // Taken before vm is moved: the braces below are evaluated from left to right, so vm
            // could already be empty if the title were read there.
            const QString titel = vm->SchermTitel();
            gebouwd(SchermMetTitel{std::move(vm), titel});
        },
        mislukt);
}

void TransitiesViewModel::NaTonen(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar)
{
    auto* vm = qobject_cast<TransitiesViewModel*>(scherm.get());
    // A screen of another type is reported through klaar, not thrown.
    if (vm == nullptr) {
        klaar(std::make_exception_ptr(OngeldigeBewerkingFout("Het getoonde scherm is geen transitscherm.")));
        return;
    }
    vm->Laad(std::move(klaar));
}

// Makes the function that stores a choice as a difference from the previous one, so that bodies
// which reached the settings by another way stay. With 1, 2, 3 as the last choice and 1, 3, 4 as
// the new one, 4 is added and 2 removed; a stored list 1, 2, 3, 9 becomes 1, 3, 9, 4.
TransitiesViewModel::Opslaan
TransitiesViewModel::MaakTransitPuntenOpslag(std::shared_ptr<AppSettingsService> instellingen)
{
    // Shared by all copies of the returned function, which therefore compare with the same last
    // choice.
    struct Staat {
        std::mutex Slot;
        std::set<AstroPoint> Laatst;
    };
    auto staat = std::make_shared<Staat>();
    if (const auto& lijst = instellingen->Huidig()->ActueleTransitsPunten)
        for (std::int32_t p : *lijst) staat->Laatst.insert(static_cast<AstroPoint>(p));
    return [instellingen = std::move(instellingen), staat](std::vector<AstroPoint> keuze, std::stop_token ct) {
        std::vector<AstroPoint> erbij;
        std::set<AstroPoint> eraf;
        {
            // Comparing and replacing Laatst happen under one lock, so two calls cannot both start
            // from the same old choice. It is released before the settings are written.
            const std::lock_guard<std::mutex> slot(staat->Slot);
            const std::set<AstroPoint> nieuw(keuze.begin(), keuze.end());
            for (AstroPoint p : keuze)
                if (!staat->Laatst.contains(p) && std::find(erbij.begin(), erbij.end(), p) == erbij.end())
                    erbij.push_back(p);
            for (AstroPoint p : staat->Laatst)
                if (!nieuw.contains(p)) eraf.insert(p);
            staat->Laatst = nieuw;
        }
        instellingen->WerkBij(
            [&](AppSettings& s) {
                // Starts from the list as it is in the settings at this moment. A missing list
                // counts as empty, and afterwards a list is present even when nothing is chosen.
                std::vector<std::int32_t> lijst = s.ActueleTransitsPunten.value_or(std::vector<std::int32_t>{});
                std::erase_if(lijst, [&](std::int32_t p) { return eraf.contains(static_cast<AstroPoint>(p)); });
                for (AstroPoint p : erbij) {
                    const auto waarde = static_cast<std::int32_t>(p);
                    if (std::find(lijst.begin(), lijst.end(), waarde) == lijst.end()) lijst.push_back(waarde);
                }
                s.ActueleTransitsPunten = std::move(lijst);
            },
            ct);
    };
}

} // namespace vdv
