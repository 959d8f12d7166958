// The transits export from the transits screen's export button: the request it hands over
// (that screen's chart with its positions and natal wheel, its bodies, house system and the
// list of the open tab); the side bar hidden while the export is shown, and the way back to
// the transits screen.

#include "desktop/export/TransitsExportViewModel.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/transits/TransitiesViewModel.h"

namespace vdv {

void MainWindowViewModel::OpenTransitsExport(TransitsExportVerzoek verzoek)
{
    ChartStateCache& c = *d_.Cache;
    if (!c.ActieveKaart() || !c.ActieveKaart()->Kaart() || !c.ActievePosities()) return;
    if (!verzoek.Kaart || !verzoek.Kaart->Kaart()) return;

    TransitsExportViewModel::Argumenten a;
    a.Kaart = std::move(verzoek.Kaart);
    a.Posities = std::move(verzoek.Posities);
    a.Ephemeris = d_.Fabriek.Ephemeris;
    a.RenderData = std::move(verzoek.RenderData);
    a.Weergave = verzoek.Weergave ? verzoek.Weergave->ShallowCopy() : ChartDisplaySettings();
    a.Instellingen = d_.Instellingen;
    a.Platform = d_.Platform;
    a.PersoonNaam = verzoek.PersoonNaam ? std::move(verzoek.PersoonNaam) : c.ActievePersoonNaam();
    a.Logger = d_.Logger;
    a.StartSectie = verzoek.StartSectie;
    a.HuisSysteem = verzoek.HuisSysteem;
    a.Punten = std::move(verzoek.Punten);
    if (d_.Programma)
        if (const auto wiel = d_.Programma->GeefAlsEr<WielOmgevingPerTaal>()) a.Wiel = wiel->Huidig()->Context();
    // After the export's own handler has ended: the export goes when another screen shows.
    a.OnTerug = [this] {
        QMetaObject::invokeMethod(
            this, [this] { SluitTransitsExport(); }, Qt::QueuedConnection);
    };
    if (!a.Ephemeris || !a.Instellingen) return;

    zijbalkVoorTransitsExport_ = sidebarVisible_;
    setSidebarVisible(false);
    auto vm = MaakScherm<TransitsExportViewModel>(std::move(a), *d_.Uitvoerder);
    ToonScherm(std::move(vm), QTekst(Teksten().TransitsExportTitel()));
}

void MainWindowViewModel::SluitTransitsExport()
{
    if (zijbalkVoorTransitsExport_) setSidebarVisible(*std::exchange(zijbalkVoorTransitsExport_, std::nullopt));
    if (const Scherm& scherm = d_.Cache->Last(ChartStateCache::Slot::Transities)) {
        const auto* vm = qobject_cast<const TransitiesViewModel*>(scherm.get());
        ToonScherm(scherm, vm ? vm->SchermTitel() : QString());
        return;
    }
    ToonActieveKaart();
}

} // namespace vdv
