// The transits export from the transits screen's export button: that screen's chart with its
// positions and natal wheel, its bodies, house system and the list of the open tab; the side
// bar hidden while the export is shown, and the way back to the transits screen.

#include "desktop/export/TransitsExportViewModel.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/transits/TransitiesViewModel.h"

namespace vdv {

void MainWindowViewModel::OpenTransitsExport(const TransitiesViewModel& transits)
{
    ChartStateCache& c = *d_.Cache;
    if (!c.ActieveKaart() || !c.ActieveKaart()->Kaart() || !c.ActievePosities()) return;
    if (!transits.Kaart() || !transits.Kaart()->Kaart()) return;

    TransitsExportViewModel::Argumenten a;
    a.Kaart = transits.Kaart();
    a.Posities = transits.RadixPosities();
    a.Ephemeris = d_.Fabriek.Ephemeris;
    a.RenderData = transits.BasisWiel();
    a.Weergave = transits.DisplaySettings() ? transits.DisplaySettings()->ShallowCopy() : ChartDisplaySettings();
    a.Instellingen = d_.Instellingen;
    a.Platform = d_.Platform;
    a.PersoonNaam = transits.PersoonNaam() ? transits.PersoonNaam() : c.ActievePersoonNaam();
    a.Logger = d_.Logger;
    // The list of the tab that is open: sign ingresses, house ingresses, else the aspects.
    a.StartSectie = transits.IsTekenovergangenTab()  ? TransitsExportModus::Tekenovergangen
                    : transits.IsHuisovergangenTab() ? TransitsExportModus::Huizenovergangen
                                                     : TransitsExportModus::Aspecten;
    a.HuisSysteem = transits.GekozenHuissysteem();
    a.Punten = transits.HuidigeTransitLichamen();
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
