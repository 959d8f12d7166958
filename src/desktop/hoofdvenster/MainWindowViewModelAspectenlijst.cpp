// The aspect list of the active chart: the chart's aspects as the wheel shows them (the
// enabled aspect types, both points visible), beside the chart screen's wheel.
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "desktop/analyse/TekstlijstViewModel.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"

namespace vdv {

// Narrows the active chart's aspects to the ones its wheel draws and opens them as a text list
// screen. ToonAspectenlijst gathers the report data first and hands VoerSectieSchermUit a builder;
// when run, the builder reads the cache, filters with AspectenVoorLijst and starts making the
// list. The finished screen goes back through gebouwd together with its title, a failure through
// fout.
std::vector<Aspect> MainWindowViewModel::AspectenVoorLijst(const std::vector<Aspect>& aspecten,
                                                           const std::set<AspectType>& aanAspecten,
                                                           const ChartDisplaySettings* wiel)
{
    // Without wheel settings each point counts as visible, so only the enabled aspect types still
    // filter.
    const auto zichtbaar = [wiel](AstroPoint p) { return wiel == nullptr || wiel->IsPuntZichtbaar(p); };
    std::vector<Aspect> uit;
    for (const Aspect& a : aspecten)
        if (aanAspecten.contains(a.Type) && zichtbaar(a.PuntA) && zichtbaar(a.PuntB)) uit.push_back(a);
    return uit;
}

void MainWindowViewModel::ToonAspectenlijst(Afgerond klaar)
{
    if (isBusy()) return;
    const Bewijs bewijs = d_.Cache->ActieveKaart();
    if (!bewijs || !bewijs->Kaart() || !d_.Cache->ActieveAspecten() || !d_.Cache->ActievePosities()) return;
    if (BlokkeerAfgeleidSchermVoorHarmonischeComposiet()) return;
    // Kept for printing the list, once the program prints.
    PrintExportGegevens basis = MaakBasisGegevens();

    std::weak_ptr<bool> levend = levend_;
    VoerSectieSchermUit(
        bewijs,
        [this, levend, basis = std::move(basis)](Bewijs, TerugNaarKaart terug,
                                                 std::function<void(SchermMetTitel)> gebouwd, Afgerond fout) {
            const ChartStateCache& c = *d_.Cache;
            // There may be no chart screen; then wiel and WielData are null and the list is still
            // built.
            const auto& chart = c.ActieveChartVm();
            const ChartDisplaySettingsPtr wiel = chart ? chart->DisplaySettings() : nullptr;
            const AspectConfiguration configuratie = AspectConfiguratieBouwer::Bouw(*Huidig());

            TekstlijstViewModel::Argumenten a;
            a.Basis = basis;
            // Missing aspects become an empty list. The temporary vector may be passed by
            // reference, because the filter copies what it keeps into a new one.
            a.Aspecten = AspectenVoorLijst(c.ActieveAspecten() ? c.ActieveAspecten()->Vector() : std::vector<Aspect>{},
                                           configuratie.EnabledAspects, wiel.get());
            a.Terug = std::move(terug);
            a.PersoonNaam = c.ActievePersoonNaam();
            a.WielData = chart ? chart->RenderData() : nullptr;
            a.DisplaySettings = wiel;
            TekstlijstViewModel::MaakAspectenlijst(
                std::move(a), *d_.Uitvoerder,
                [levend, gebouwd](std::shared_ptr<TekstlijstViewModel> vm) {
                    if (!levend.lock()) return;
                    // The title is read before vm is moved into the SchermMetTitel; after the move
                    // the pointer is empty.
                    const QString titel = vm->Titel();
                    gebouwd(SchermMetTitel{std::move(vm), titel});
                },
                [levend, fout](std::exception_ptr e) {
                    if (levend.lock() && fout) fout(e);
                });
        },
        {}, std::move(klaar));
}

} // namespace vdv
