// The openers of the composite screen: combining the active chart with a chart chosen in
// the person picker (the combining command's modes "Composiet" and "Combine"), and reopening
// a stored composite or Davison chart from its two source charts.
#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/entiteiten/Radix.h"
#include "desktop/composiet/ComposietHoroscoopViewModel.h"
#include "desktop/diensten/CsvExport.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/scherm/PersoonKiezerViewModel.h"
#include "localization/LocalizationService.h"

namespace vdv {

namespace {

using Bewijs = ComposietHoroscoopViewModel::Bewijs;

// What building the screen needs once the opening has gone: the window, the services and
// the pool all outlive every screen.
struct Bouwplaats {
    const ServiceContainer& Diensten;
    IHoofdvenster& Venster;
    ITaakUitvoerder& Uitvoerder;
    AchtergrondStappen& Stappen;
    std::function<void()> Terug;
};

std::shared_ptr<ComposietHoroscoopViewModel> Bouw(const Bouwplaats& p, Bewijs bron1, Bewijs bron2, bool davison,
                                                  bool metOpslaan)
{
    auto d = ComposietHoroscoopViewModel::Diensten::Uit(p.Diensten);
    const auto s = d.Instellingen ? d.Instellingen->Huidig() : std::make_shared<const AppSettings>();
    ComposietHoroscoopViewModel::Argumenten a;
    a.Bron1 = std::move(bron1);
    a.Bron2 = std::move(bron2);
    a.IsDavison = davison;
    a.GebruikWareNode = s->GebruikWareNode;
    a.GebruikWareZwarteMaan = s->GebruikWareZwarteMaan;
    a.HuisSysteem = s->HuisSysteem;
    a.Opties = s->Composiet ? *s->Composiet : ComposietInstellingen{};
    a.Weergave = p.Venster.WielWeergave();
    IHoofdvenster& venster = p.Venster;
    AchtergrondStappen& stappen = p.Stappen;
    // Close goes back to the screen shown before the composite (and its picker) when that is
    // remembered, else the opening's way.
    a.Sluiten = [&venster, terug = p.Terug] {
        if (!venster.GaTerug() && terug) terug();
    };
    // A source chart is a trip with a way back to this very screen, its options and its
    // result as they are.
    auto zelf = std::make_shared<std::weak_ptr<ComposietHoroscoopViewModel>>();
    a.OpenBronkaart = [&venster, zelf](std::shared_ptr<Radix> kaart) {
        if (auto scherm = zelf->lock())
            venster.ToonKaartMetTerugweg(std::move(scherm), std::move(kaart));
        else
            venster.ToonKaart(std::move(kaart));
    };
    if (metOpslaan)
        if (auto kaarten = p.Diensten.GeefAlsEr<IRadixRepository>())
            a.SlaOp = [&venster, &stappen, kaarten](std::shared_ptr<Radix> kaart,
                                                    ComposietHoroscoopViewModel::Afgerond klaar) {
                // Stored, then said in the window's status line and shown in the side bar.
                stappen.Voer<std::shared_ptr<Radix>>(
                    [kaarten, kaart](std::stop_token ct) { return kaarten->Add(kaart, ct); },
                    [&venster, klaar](std::shared_ptr<Radix> opgeslagen) {
                        venster.ZetStatusTekst(QTekst(FormatteerTekst(
                            Cultuur::Huidig(), LocalizationService::Instance().Strings().StatusOpgeslagenAlsFormaat(),
                            opgeslagen->Label)));
                        venster.HerlaadZijbalk(klaar);
                    },
                    [klaar](std::exception_ptr fout) { klaar(fout); });
            };
    if (auto platform = p.Diensten.GeefAlsEr<IPlatformService>())
        a.ExporteerCsv = MaakCsvExport(std::move(platform), d.Logger, stappen);
    auto vm = MaakScherm<ComposietHoroscoopViewModel>(std::move(a), std::move(d), p.Uitvoerder);
    *zelf = vm;
    vm->VolgWielOmgeving(p.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
    return vm;
}

} // namespace

void ComposietHoroscoopViewModel::OpenCombineer(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const bool davison = o.Parameter.toString() == QLatin1String("Combine");
    if (!o.Kaart || !o.Kaart->Kaart()) throw ArgumentNullFout("kaart");

    const Bouwplaats plaats{o.Diensten, o.Venster, o.Uitvoerder, o.Stappen, o.Terug};
    auto kiezer = PersoonKiezerViewModel::VoorTweedeKaart(
        o, davison ? ChartType::Combine : ChartType::Composiet,
        [plaats, bron1 = o.Kaart, davison](std::shared_ptr<Persoon>, Bewijs bron2) {
            if (!bron2 || !bron2->Kaart() || !bron1->Kaart()) return;
            auto vm = Bouw(plaats, bron1, bron2, davison, true);
            const QString titel = vm->SchermTitel();
            // The screen before the picker stays the way back.
            plaats.Venster.HoudTerugweg(vm);
            plaats.Venster.ToonScherm(vm, titel);
            vm->Bereken();
        });
    const QString titel = kiezer->SchermTitel();
    gebouwd(SchermMetTitel{kiezer, titel});
}

void ComposietHoroscoopViewModel::OpenOpgeslagen(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    const std::shared_ptr<Radix> radix = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!radix) throw ArgumentNullFout("kaart");
    const bool davison = radix->Type == ChartType::Combine;
    const Bouwplaats plaats{o.Diensten, o.Venster, o.Uitvoerder, o.Stappen, o.Terug};
    // A new proof, so that the folders of both source charts are asked for where locked.
    o.Venster.VraagKaartToegangOpId(radix->Id, [plaats, davison, gebouwd, mislukt](Bewijs bewijs) {
        if (!bewijs) {
            mislukt(nullptr); // refused: nothing to say
            return;
        }
        const Bewijs b1 = bewijs->Bron1();
        const Bewijs b2 = bewijs->Bron2();
        if (!b1 || !b2 || !b1->Kaart() || !b2->Kaart()) {
            mislukt(
                std::make_exception_ptr(OngeldigeBewerkingFout(std::string(Teksten().FoutBronkaartenNietGevonden()))));
            return;
        }
        try {
            auto vm = Bouw(plaats, b1, b2, davison, false);
            const QString titel = vm->SchermTitel();
            // Close returns to the screen it was opened over.
            plaats.Venster.OnthouTerugweg(vm);
            gebouwd(SchermMetTitel{std::move(vm), titel});
        } catch (...) {
            mislukt(std::current_exception());
        }
    });
}

void ComposietHoroscoopViewModel::NaTonen(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar)
{
    auto* vm = qobject_cast<ComposietHoroscoopViewModel*>(scherm.get());
    if (vm == nullptr) {
        if (klaar) klaar(nullptr);
        return;
    }
    // The screen has logged and shown a failed computation already.
    vm->Bereken([klaar = std::move(klaar)](std::exception_ptr) {
        if (klaar) klaar(nullptr);
    });
}

} // namespace vdv
