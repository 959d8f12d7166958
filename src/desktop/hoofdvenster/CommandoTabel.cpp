/*
 * Holds the main window's commands as one constant table: each row ties an id to an action, a
 * condition for its availability, or both, and some rows hold the id alone. The actions are
 * lambdas without captures that receive the window, the command's argument and an error callback,
 * so the table itself keeps no state. Several rows do no work of their own but run another command
 * of the window by its id, which makes those ids a link between rows: renaming one means changing
 * the rows that call it as well. The table leaves this file only as a read-only span.
 */
#include "desktop/hoofdvenster/CommandoTabel.h"

#include "desktop/export/PrintExportViewModel.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"

namespace vdv {

namespace {

using W = MainWindowViewModel;
using F = CommandoRij::Fout;

// The condition shared by the rows that need an active chart, whether or not it has been stored;
// rows that need a stored chart ask hasActiveOpgeslagenChart instead. It reads the window anew at
// each call and takes it as const, so testing a command cannot change anything.
bool Kaart(const W& w)
{
    return w.hasActiveChart();
}

// A condition that fails whatever the state of the window. That differs from a row with nullptr in
// this place, which names no condition at all. The unused parameter is there to give it the same
// signature as the other conditions.
bool Nooit(const W&)
{
    return false;
}

// In the order of the window's command table; the rules are the window's properties.
constexpr CommandoRij tabel[] = {
    {.Id = "wisselSidebarCommand", .Doet = [](W& w, const QVariant&, const F&) { w.WisselSidebar(); }, .Blijft = true},
    {"terugNaarVorigeViewCommand", [](W& w, const QVariant&, const F&) { w.TerugNaarVorigeView(); },
     [](const W& w) { return w.kanTerug(); }},
    {.Id = "wisselChartPaneelCommand",
     .Doet = [](W& w, const QVariant&, const F&) { w.WisselChartPaneel(); },
     .Blijft = true},
    {"bewerktGeboortegegevensInChartCommand", [](W& w, const QVariant&, const F&) { w.OpenRadixBewerken(); },
     [](const W& w) { return w.hasActiveOpgeslagenChart(); }},
    // The birth data editor for the active chart, back to that chart; the screens that edit
    // another chart's data open it through this command with their own chart and way back.
    {"radixBewerkenCommand", nullptr, Kaart},
    {"navigateToPersonListCommand", [](W& w, const QVariant&, const F& fout) { w.NavigateToPersonList(fout); }, nullptr,
     "[Personen]"},
    {"personenBeheerCommand"},
    {"openBackupDialogCommand"},
    {"openBedrijfsgegevensDialogCommand"},
    {"newChartCommand",
     [](W& w, const QVariant& soort, const F& fout) {
         // The argument is optional for the caller: a QVariant without a value becomes an empty
         // string, and NieuweKaartSoort turns that text into the kind of chart. The error callback
         // goes along to the input screen's opening, so a failure there is reported through this
         // command.
         w.OpenInvoerScherm(W::NieuweKaartSoort(soort.toString()), fout);
     },
     nullptr, "[Invoer]"},
    {"exporteerPdfCommand", nullptr, Kaart},
    // The same export screen, as the one-page dashboard.
    {"exporteerStatistiekenPdfCommand",
     [](W& w, const QVariant&, const F&) {
         // Goes through the other command instead of opening a screen itself, so both exports
         // share one path and differ only in the argument. The constant is read as Latin-1, so it
         // must not hold characters outside that set.
         w.Commando("exporteerPdfCommand")->execute(QString::fromLatin1(PrintExportViewModel::StatistiekenParameter));
     },
     Kaart},
    {"toonChartCommand", [](W& w, const QVariant&, const F&) { w.ToonChart(); }, Kaart},
    {"toonHoroscoopgegevensCommand", nullptr, Kaart},
    {"toonNotitiesCommand", nullptr, [](const W& w) { return w.hasActiveOpgeslagenChart(); }},
    {"toonAspectenlijstCommand", nullptr, Kaart},
    {"toonHalfsommenCommand", nullptr, Kaart},
    {"toonTransitiesCommand", nullptr, Kaart},
    {"toonAspectenCommand", nullptr, Kaart},
    {"toonWindroosCommand", nullptr, Kaart},
    {"toonLocalSpaceCommand", nullptr, Kaart},
    {"toonAstrocartografieCommand", nullptr, Kaart},
    {"toonSolaarLocatieZoekerCommand", nullptr, Kaart},
    {"toonLunaarLocatieZoekerCommand", nullptr, Kaart},
    {"toonHarmonicsCommand", nullptr, Kaart},
    {"toonAntiscionenCommand", nullptr, Kaart},
    {"toonDecanatenCommand", nullptr, Kaart},
    {"toonAiDuidingCommand", nullptr, Kaart},
    {"toonDuidingenCommand", nullptr, [](const W& w) { return w.duidingBeschikbaar(); }},
    {"toonDispositorCommand", nullptr, Kaart},
    {"toonPlaneetwaarderingCommand", nullptr, Kaart},
    {"toonPlaneetverdelingCommand", nullptr, Kaart},
    {"toonAspectPatronenCommand", nullptr, Kaart},
    {"toonPlaneetPatronenCommand", nullptr, Kaart},
    {"toonComposietCombineViewCommand", nullptr, [](const W& w) { return w.isComposietOfCombine(); }},
    {"toonUurhoekAnalyseCommand", nullptr, [](const W& w) { return w.isUurhoekActief(); }},
    {"toonTweeWielenCommand", nullptr, Kaart},
    {"combineerCommand", nullptr, Kaart},
    {"toonProgressiesCommand", nullptr, Kaart},
    {"masterWachtwoordBeherenCommand", [](W& w, const QVariant&, const F& fout) { w.MasterWachtwoordBeheren(fout); },
     nullptr, "[Pincode]", true},
    {"vergrendelSessieCommand", [](W& w, const QVariant&, const F& fout) { w.VergrendelSessie(fout); }, nullptr,
     "[Pincode]"},
    {"toonSynastrieCommand", [](W& w, const QVariant&, const F&) { w.Commando("combineerCommand")->execute(); }, Kaart},
    {"kaartMetTransitsCommand", [](W& w, const QVariant&, const F& fout) { w.KaartMetTransits(fout); },
     [](const W& w) { return w.isChartOfTransitView(); }, "[Transits]"},
    {"combineerDubbeleTekeningCommand", nullptr, Kaart},
    // The combining command without a mode: the outer ring.
    {"combineerBuitenRingCommand", [](W& w, const QVariant&, const F&) { w.Commando("combineerCommand")->execute(); },
     Kaart},
    {"toonLevenslijnCommand", nullptr, Kaart},
    {"toonMaandatumsCommand"},
    {"toonRetrogradePeriodesCommand"},
    // Deleting a chart with its notes cannot be undone: the command asks first.
    {"verwijderChartCommand", [](W& w, const QVariant&, const F& fout) { w.BevestigEnVerwijderChart(fout); }, Kaart,
     "[Chart]"},
    {"huidigeMomentCommand", [](W& w, const QVariant&, const F&) { w.HuidigeMoment(); },
     [](const W& w) { return w.kanHuidigeMoment(); }},
    {"orbReductieCommand", [](W& w, const QVariant&, const F&) { w.OrbReductie(); }, Kaart},
    {"duidingMakenCommand", [](W& w, const QVariant&, const F&) { w.DuidingMaken(); }, Nooit, {}, true},
    {"openPlaneetInstellingenCommand"},
    {"openAspectInstellingenCommand"},
    {"openSettingsCommand"},
    {"openKleurenAanpassenCommand"},
    // The language stays switched when it cannot be stored; the operation logs that itself.
    {.Id = "stelTaalInCommand",
     .Doet = [](W& w, const QVariant& code, const F&) { w.StelTaalIn(code.toString()); },
     .Blijft = true},
    {"toonAstrologischeBegrippenCommand"},
    {"toonGeschiedenisCommand"},
    {"toonOverCommand", [](W& w, const QVariant&, const F& fout) { w.ToonOver(fout); }, nullptr, "[Over]", true},
    {"exitCommand", [](W& w, const QVariant&, const F&) { w.Exit(); }},
    {"toonHeerschapCommand", nullptr, Kaart},
    {"toonDigniteitenCommand", nullptr, Kaart},
    {"toonTijdsherenCommand", nullptr, Kaart},
    {"toonArchetypenZielsevolutieCommand", nullptr, Kaart},
};

} // namespace

// The span points at a table that exists for the whole run of the program, so callers may keep it
// without copying the rows. Its length is taken from the array, which means that a new row needs
// no count to be updated, and the rows come out in the order in which they are written above.
std::span<const CommandoRij> HoofdvensterCommandos()
{
    return tabel;
}

} // namespace vdv
