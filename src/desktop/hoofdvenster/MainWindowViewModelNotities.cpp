// The notes screen of the active stored chart: its notes (and, for a chart that is not the
// birth chart, the person's birth chart for the title band) are read on the worker pool,
// then the screen is shown beside the chart's wheel; closing it returns to the chart.
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/notities/NotitiesViewModel.h"

namespace vdv {

namespace {

// Without a dialog host nothing can be asked: every question stays unanswered.
class GeenDialogen final : public IDialogHost {
public:
    void Toon(std::shared_ptr<DialoogViewModel>, std::function<void()> gesloten) override
    {
        if (gesloten) gesloten();
    }
};

struct NotitiesGelezen {
    std::vector<std::shared_ptr<Notitie>> Notities;
    std::shared_ptr<const VrijgegevenKaart> Geboorte;
};

} // namespace

void MainWindowViewModel::ToonNotities(Afgerond klaar)
{
    const Bewijs bewijs = d_.Cache->ActieveKaart();
    const auto kaart = bewijs ? bewijs->Kaart() : nullptr;
    if (!kaart || kaart->Id <= 0 || !d_.Notities || isBusy()) return;

    VoerSectieSchermUit(
        bewijs,
        [this, kaart](Bewijs b, TerugNaarKaart terug, std::function<void(SchermMetTitel)> gebouwd, Afgerond fout) {
            stappen_.Voer<NotitiesGelezen>(
                [repo = d_.Notities, kaarten = d_.Kaarten, orchestrator = d_.Orchestrator, kaart](std::stop_token ct) {
                    NotitiesGelezen g;
                    g.Notities = NotitiesViewModel::LeesNotities(*repo, kaart->Id, ct);
                    if (kaart->Type != ChartType::Geboortekaart && kaarten && orchestrator) {
                        for (const auto& r : kaarten->GetByPerson(kaart->PersoonId, ct)) {
                            if (r && r->Type == ChartType::Geboortekaart && r->Id != kaart->Id) {
                                // The same person's folder: nothing more to unlock.
                                g.Geboorte = orchestrator->VraagKaartToegang(r, ct);
                                break;
                            }
                        }
                    }
                    return g;
                },
                [this, b, terug = std::move(terug), gebouwd](NotitiesGelezen g) {
                    static GeenDialogen geenDialogen;
                    NotitiesViewModel::Argumenten a;
                    a.Thema = b;
                    a.Repo = d_.Notities;
                    a.OnClose = terug;
                    a.PersoonGeboorteRadix = std::move(g.Geboorte);
                    if (const auto& naam = d_.Cache->ActievePersoonNaam()) a.PersoonNaam = QTekst(*naam);
                    if (const auto& chart = d_.Cache->ActieveChartVm()) a.RenderData = chart->RenderData();
                    a.DisplaySettings = std::make_shared<const ChartDisplaySettings>(BouwDisplaySettings(*Huidig()));
                    a.Logger = d_.Logger;
                    auto vm = MaakScherm<NotitiesViewModel>(
                        std::move(a), g.Notities, *d_.Uitvoerder,
                        d_.DialogHost != nullptr ? *d_.DialogHost : static_cast<IDialogHost&>(geenDialogen));
                    const QString titel = vm->SchermTitel();
                    gebouwd(SchermMetTitel{std::move(vm), titel});
                },
                [fout](std::exception_ptr e) {
                    if (fout) fout(e);
                });
        },
        {}, std::move(klaar));
}

} // namespace vdv
