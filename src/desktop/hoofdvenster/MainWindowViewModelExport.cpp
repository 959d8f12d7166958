// The chart report from the menu: the active chart's export data with every section of the
// report's own, a file chosen in the platform's save dialog, the file written on a worker and
// the outcome in the window's status line.

#include "core/base/FoutBericht.h"
#include "core/calculation/HoroscoopStatistieken.h"
#include "core/utilities/TekstOpmaak.h"
#include "desktop/export/ParvekPdfExportService.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"

namespace vdv {

// Everything the report needs is gathered here first, from the cache, the settings and the wheel's
// environment; the work handed to `stappen_` then runs on those captured values and does not reach
// back into the window. Its outcome comes back through one of the two callbacks at the end, for a
// result or for an error.
void MainWindowViewModel::ExporteerPdf()
{
    ChartStateCache& c = *d_.Cache;
    const auto radix = ActieveRadix();
    // A chart still without positions, houses or aspects gives no report, and the status line
    // stays as it was.
    if (!radix || !c.ActievePosities() || !c.ActieveHuizen() || !c.ActieveAspecten() || !d_.Platform) return;
    if (BlokkeerAfgeleidSchermVoorHarmonischeComposiet()) return;

    PrintExportGegevens g = MaakBasisGegevens();
    // The screens of other techniques stay out: their rows belong to the user-interface thread.
    g.AspectPatronen = nullptr;
    // Computed from the positions and houses already in `g`, so the statistics agree with the
    // tables printed beside them.
    g.Statistieken = HoroscoopStatistieken::Bereken(g.Posities.Vector(), g.Huizen.Vector());
    PrintExportOpties o;
    o.Wiel = o.Huizen = o.Statistieken = o.Posities = o.Aspecten = true;
    const auto s = Huidig();
    std::optional<double> ayanamsa;
    // Left empty for any other zodiac system, and passed on that way to the report.
    if (s->ZodiacSysteem == ZodiacSystem::Siderisch) ayanamsa = BerekenSpiegelpuntZodiacTriplet(*radix).first;
    const double offset = s->ZodiacOffset;
    RapportOmgeving omgeving;
    omgeving.Logger = d_.Logger;
    if (d_.Programma)
        if (const auto wiel = d_.Programma->GeefAlsEr<WielOmgevingPerTaal>()) omgeving.Wiel = wiel->Huidig()->Context();

    const IAppStrings& t = Teksten();
    const std::string titel(t.TitelExporteerPdf());
    std::string naam = TekstOpmaak::SchoonRegel(g.PersoonNaam, 80);
    // These characters would be read as part of a path: "A/B: C" becomes "A_B_ C", and the
    // proposed file "A_B_ C.pdf".
    for (char& teken : naam)
        if (teken == '/' || teken == '\\' || teken == ':') teken = '_';
    naam = (naam.empty() ? std::string("Sternwald") : naam) + ".pdf";
    ZetStatus(QTekst(t.StatusBezig()));
    stappen_.Voer<std::optional<std::string>>(
        [platform = d_.Platform, ephemeris = d_.Fabriek.Ephemeris, radix, g = std::move(g), o, ayanamsa, offset,
         omgeving, titel, naam](std::stop_token) -> std::optional<std::string> {
            // No path means no file was chosen: nothing is written, and the empty result clears
            // the busy text below.
            const auto pad = platform->PickSaveFile(titel, naam, {"pdf"});
            if (!pad) return std::nullopt;
            // Without an ephemeris the report is still written, with the obliquity left empty.
            const std::optional<double> obliquiteit =
                ephemeris ? ParvekPdfExportService::ObliquiteitVoor(*radix, *ephemeris) : std::nullopt;
            ParvekPdfExportService::Genereer(*pad, g, o, obliquiteit, ayanamsa, offset, omgeving);
            return pad;
        },
        [this](std::optional<std::string> pad) {
            if (!pad) {
                ZetStatus(QString());
                return;
            }
            d_.Logger->Info("[Pdf] Horoscooprapport opgeslagen: " + *pad);
            ZetStatus(QTekst(std::string(Teksten().StatusPdfOpgeslagen()) + ": " + *pad));
        },
        [this](std::exception_ptr fout) {
            d_.Logger->Fout("[Pdf] Horoscooprapport schrijven mislukt", fout);
            ZetStatus(QTekst(std::string(Teksten().Fout()) + ": " + FoutBericht(fout)));
        });
}

} // namespace vdv
