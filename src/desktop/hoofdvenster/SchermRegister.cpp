#include "desktop/hoofdvenster/SchermRegister.h"

#include "desktop/analyse/AiDuidingViewModel.h"
#include "desktop/analyse/TekstlijstViewModel.h"
#include "desktop/aspectpatronen/AspectPatronenViewModel.h"
#include "desktop/aspectraster/AspectGridViewModel.h"
#include "desktop/astrocartografie/AstrocartografieViewModel.h"
#include "desktop/composiet/ComposietHoroscoopViewModel.h"
#include "desktop/dispositoren/DispositoriesViewModel.h"
#include "desktop/duiding/DuidingenViewModel.h"
#include "desktop/export/DashboardExportViewModel.h"
#include "desktop/export/PrintExportViewModel.h"
#include "desktop/export/TransitsExportViewModel.h"
#include "desktop/getallen/AntiscionenViewModel.h"
#include "desktop/getallen/DecanatenViewModel.h"
#include "desktop/getallen/HalfsommenViewModel.h"
#include "desktop/getallen/HarmonicsViewModel.h"
#include "desktop/heerschap/ArchetypenZielsevolutieViewModel.h"
#include "desktop/heerschap/DigniteitenViewModel.h"
#include "desktop/heerschap/HeerschapViewModel.h"
#include "desktop/heerschap/TijdsherenViewModel.h"
#include "desktop/instellingen/AspectInstellingenViewModel.h"
#include "desktop/instellingen/PlaneetInstellingenViewModel.h"
#include "desktop/instellingen/SettingsViewModel.h"
#include "desktop/invoer/NieuweHoroscoopViewModel.h"
#include "desktop/invoer/NieuweKaartViewModel.h"
#include "desktop/invoer/RadixBewerkenViewModel.h"
#include "desktop/kaart/BuitenRingOpening.h"
#include "desktop/kaart/ChartViewModel.h"
#include "desktop/kaartgegevens/HoroscoopgegevensViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kleuren/KleurenAanpassenViewModel.h"
#include "desktop/levenslijn/LevenslijnViewModel.h"
#include "desktop/live/LiveHoroscoopViewModel.h"
#include "desktop/localspace/LocalSpaceViewModel.h"
#include "desktop/locatiezoeker/LunaarLocatieZoekerViewModel.h"
#include "desktop/locatiezoeker/SolaarLocatieZoekerViewModel.h"
#include "desktop/maandatums/MaandatumsViewModel.h"
#include "desktop/naslag/AstrologischeBegrippenViewModel.h"
#include "desktop/naslag/GeschiedenisViewModel.h"
#include "desktop/notities/NotitiesViewModel.h"
#include "desktop/onderhoud/OnderhoudDialogen.h"
#include "desktop/personen/PersonenBeheerViewModel.h"
#include "desktop/personen/PersonenLijstViewModel.h"
#include "desktop/planeten/PlaneetPatronenViewModel.h"
#include "desktop/planeten/PlaneetSelectieViewModel.h"
#include "desktop/planeten/PlaneetverdelingViewModel.h"
#include "desktop/planeten/PlaneetwaarderingViewModel.h"
#include "desktop/progressies/ProgressiesViewModel.h"
#include "desktop/retrograde/RetrogradePeriodesViewModel.h"
#include "desktop/scherm/PersoonKiezerViewModel.h"
#include "desktop/transits/TransitTekeningViewModel.h"
#include "desktop/transits/TransitiesViewModel.h"
#include "desktop/tweewielen/TweeWielenExportViewModel.h"
#include "desktop/tweewielen/TweeWielenViewModel.h"
#include "desktop/uurhoek/UurhoekAnalyseViewModel.h"
#include "desktop/windroos/WindroosViewModel.h"

#include <QDirIterator>
#include <QHash>

namespace vdv {

namespace {

using V = Vereist;

// The combining command's parameter names what the second chart becomes: the double transit
// drawing ("DubbeleTransit"), the composite or Davison screen after the person picker
// ("Composiet", "Combine"), or else the outer ring of the chart screen after the picker.
void OpenCombineren(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    const QString modus = o.Parameter.toString();
    if (modus == QLatin1String("DubbeleTransit")) {
        o.Venster.Open("combineerDubbeleTekeningCommand", o.Kaart, o.Terug);
        return;
    }
    if (modus == QLatin1String("Composiet") || modus == QLatin1String("Combine")) {
        ComposietHoroscoopViewModel::OpenCombineer(o, std::move(gebouwd), std::move(mislukt));
        return;
    }
    OpenBuitenRing(o, std::move(gebouwd), std::move(mislukt));
}

// One row per screen of the content host. A new screen adds its row here; the command it
// names is in the command table already, its menu entry in the menu table.
const SchermRij schermen[] = {
    {&PersonenBeheerViewModel::staticMetaObject, "personenBeheerCommand", Opent::NaLaden, V::NietBezig, "[Personen]",
     &PersonenBeheerViewModel::Open},
    {&ChartViewModel::staticMetaObject, {}, Opent::Sectie, V::NietBezig | V::Kaart, "[Chart]"},
    // The chart of the present moment, made by the main window's current-moment opener.
    {&LiveHoroscoopViewModel::staticMetaObject, {}, Opent::MetEen, V::Niets, "[LiveHoroscoop]"},
    {&NieuweKaartViewModel::staticMetaObject,
     {},
     Opent::MetEen,
     V::Niets,
     "[NieuweKaart]",
     &NieuweKaartViewModel::Open},
    {&NieuweHoroscoopViewModel::staticMetaObject,
     {},
     Opent::MetEen,
     V::Niets,
     "[NieuweHoroscoop]",
     &NieuweHoroscoopViewModel::Open},
    {&RadixBewerkenViewModel::staticMetaObject, "radixBewerkenCommand", Opent::MetEen, V::Kaart, "[RadixBewerken]",
     &RadixBewerkenViewModel::Open},
    {&TekstlijstViewModel::staticMetaObject, "toonAspectenlijstCommand", Opent::Sectie,
     V::NietBezig | V::Kaart | V::Aspecten | V::Posities | V::GeenHarmonischeComposiet, "[Aspect]",
     &TekstlijstViewModel::OpenAspectenlijst},
    // The prompt for an AI assistant, built at once on the active chart; nothing is sent.
    {&AiDuidingViewModel::staticMetaObject, "toonAiDuidingCommand", Opent::MetEen,
     V::Kaart | V::Posities | V::Huizen | V::GeenHarmonischeComposiet, "[AiDuiding]", &AiDuidingViewModel::Open},
    {&NotitiesViewModel::staticMetaObject, "toonNotitiesCommand", Opent::Sectie,
     V::NietBezig | V::Kaart | V::OpgeslagenKaart, "[Notities]", &NotitiesViewModel::Open},
    // Needs no chart and opens also while the window works; Save and Cancel go back to the
    // chart it was opened over.
    {&SettingsViewModel::staticMetaObject, "openSettingsCommand", Opent::MetEen, V::Niets, "[Instellingen]",
     &SettingsViewModel::Open},
    // Worked from the natal chart behind the active one; kept, with the age and method the
    // user chose, for the chart's report.
    {&ProgressiesViewModel::staticMetaObject, "toonProgressiesCommand", Opent::Sectie,
     V::NietBezig | V::Kaart | V::Posities | V::GeenComposiet, "[Progressies]", &ProgressiesViewModel::Open,
     &ProgressiesViewModel::NaTonen, ChartStateCache::Slot::Progressies},
    // Worked from the natal chart behind the active one; the lists compute once it is shown.
    {&TransitiesViewModel::staticMetaObject, "toonTransitiesCommand", Opent::Sectie,
     V::NietBezig | V::Kaart | V::Posities | V::GeenComposiet, "[Transits]", &TransitiesViewModel::Open,
     &TransitiesViewModel::NaTonen, ChartStateCache::Slot::Transities},
    // Opened by the transits screen's export button, with that screen's chart and bodies.
    {&TransitsExportViewModel::staticMetaObject, {}, Opent::MetEen, V::Niets, "[TransitsExport]"},
    // Built on the active chart (no positions needed); the milestones are computed once it is
    // shown, the first rows showing while the search goes on.
    {&LevenslijnViewModel::staticMetaObject, "toonLevenslijnCommand", Opent::Sectie, V::NietBezig | V::Kaart,
     "[Levenslijn]", &LevenslijnViewModel::Open, &LevenslijnViewModel::Laden, ChartStateCache::Slot::Levenslijn},
    // Needs no chart; the window stays busy until the first year's periods are there.
    {&RetrogradePeriodesViewModel::staticMetaObject, "toonRetrogradePeriodesCommand", Opent::Sectie, V::NietBezig,
     "[Retrograde]", &RetrogradePeriodesViewModel::Open, &RetrogradePeriodesViewModel::Laden},
    // Needs no chart; the window stays busy until the first year's moon dates are there.
    {&MaandatumsViewModel::staticMetaObject, "toonMaandatumsCommand", Opent::Sectie, V::NietBezig, "[Maandatums]",
     &MaandatumsViewModel::Open, &MaandatumsViewModel::Laden},
    {&TransitTekeningViewModel::staticMetaObject, "combineerDubbeleTekeningCommand", Opent::Sectie,
     V::NietBezig | V::Kaart | V::Posities | V::Huizen | V::Aspecten | V::GeenComposiet, "[Transits]",
     &TransitTekeningViewModel::Open, &TransitTekeningViewModel::NaTonen},
    // Shown in the content area; they leave for the active chart, else for the chart of now.
    {&AspectInstellingenViewModel::staticMetaObject, "openAspectInstellingenCommand", Opent::MetEen, V::NietBezig,
     "[Aspecten]", &AspectInstellingenViewModel::Open},
    {&PlaneetInstellingenViewModel::staticMetaObject, "openPlaneetInstellingenCommand", Opent::MetEen, V::NietBezig,
     "[Planeten]", &PlaneetInstellingenViewModel::Open},
    {&HeerschapViewModel::staticMetaObject, "toonHeerschapCommand", Opent::Sectie,
     V::NietBezig | V::Kaart | V::Posities | V::Huizen | V::GeenHarmonischeComposiet, "[Heerschap]",
     &HeerschapViewModel::Open, nullptr, ChartStateCache::Slot::Heerschap},
    // Built at once on the active chart; it works its chains out once it is shown.
    {&DispositoriesViewModel::staticMetaObject, "toonDispositorCommand", Opent::MetEen,
     V::Kaart | V::Posities | V::Huizen | V::GeenHarmonischeComposiet, "[Disposities]", &DispositoriesViewModel::Open},
    // The window is busy while the chart's astronomy is worked out; shown complete.
    {&HoroscoopgegevensViewModel::staticMetaObject, "toonHoroscoopgegevensCommand", Opent::Sectie,
     V::NietBezig | V::Kaart | V::Posities | V::Huizen | V::GeenHarmonischeComposiet, "[Horoscoopgegevens]",
     &HoroscoopgegevensViewModel::Open},
    // Built at once on the active chart; the report and the narrative are written in the background.
    {&DuidingenViewModel::staticMetaObject, "toonDuidingenCommand", Opent::MetEen,
     V::Kaart | V::Posities | V::Huizen | V::GeenHarmonischeComposiet, "[Duidingen]", &DuidingenViewModel::Open},
    // The number screens: built on the active chart, at once but for the harmonics.
    {&AntiscionenViewModel::staticMetaObject, "toonAntiscionenCommand", Opent::MetEen,
     V::Kaart | V::Posities | V::GeenHarmonischeComposiet, "[Antiscion]", &AntiscionenViewModel::Open},
    {&DecanatenViewModel::staticMetaObject, "toonDecanatenCommand", Opent::MetEen,
     V::Kaart | V::Posities | V::GeenHarmonischeComposiet, "[Decanaten]", &DecanatenViewModel::Open},
    {&HalfsommenViewModel::staticMetaObject, "toonHalfsommenCommand", Opent::MetEen,
     V::Kaart | V::Posities | V::GeenHarmonischeComposiet, "[Halfsommen]", &HalfsommenViewModel::Open, nullptr,
     ChartStateCache::Slot::Halfsommen},
    {&AspectGridViewModel::staticMetaObject, "toonAspectenCommand", Opent::MetEen,
     V::Kaart | V::Aspecten | V::Posities | V::GeenHarmonischeComposiet, "[AspectGrid]", &AspectGridViewModel::Open},
    // Built at once on the active chart's aspects; the figures are found once it is shown.
    {&AspectPatronenViewModel::staticMetaObject, "toonAspectPatronenCommand", Opent::MetEen,
     V::Kaart | V::Aspecten | V::Posities | V::GeenHarmonischeComposiet, "[Patronen]", &AspectPatronenViewModel::Open,
     nullptr, ChartStateCache::Slot::AspectPatronen},
    // Worked from the birth chart behind the active one, which is read first.
    {&HarmonicsViewModel::staticMetaObject, "toonHarmonicsCommand", Opent::MetEen,
     V::Kaart | V::Posities | V::GeenHarmonischeComposiet, "[Harmonics]", &HarmonicsViewModel::Open},
    // The planet screens: built at once on the active chart.
    {&PlaneetPatronenViewModel::staticMetaObject, "toonPlaneetPatronenCommand", Opent::MetEen,
     V::Kaart | V::Posities | V::GeenHarmonischeComposiet, "[Planeetpatronen]", &PlaneetPatronenViewModel::Open},
    {&PlaneetverdelingViewModel::staticMetaObject, "toonPlaneetverdelingCommand", Opent::MetEen,
     V::Kaart | V::Posities | V::Huizen | V::GeenHarmonischeComposiet, "[Planeetverdeling]",
     &PlaneetverdelingViewModel::Open},
    {&PlaneetwaarderingViewModel::staticMetaObject, "toonPlaneetwaarderingCommand", Opent::MetEen,
     V::Kaart | V::Posities | V::Huizen | V::GeenHarmonischeComposiet, "[Planeetwaardering]",
     &PlaneetwaarderingViewModel::Open},
    // Shown by whoever asks for a choice of points; no command opens it.
    {&PlaneetSelectieViewModel::staticMetaObject, {}, Opent::MetEen, V::Niets, "[PlaneetSelectie]"},
    {&DigniteitenViewModel::staticMetaObject, "toonDigniteitenCommand", Opent::Sectie,
     V::NietBezig | V::Kaart | V::Posities | V::Huizen | V::GeenHarmonischeComposiet, "[Digniteiten]",
     &DigniteitenViewModel::Open, nullptr, ChartStateCache::Slot::Digniteiten},
    {&TijdsherenViewModel::staticMetaObject, "toonTijdsherenCommand", Opent::Sectie,
     V::NietBezig | V::Kaart | V::Posities | V::Huizen | V::GeenHarmonischeComposiet, "[Tijdsheren]",
     &TijdsherenViewModel::Open, nullptr, ChartStateCache::Slot::Tijdsheren},
    {&ArchetypenZielsevolutieViewModel::staticMetaObject, "toonArchetypenZielsevolutieCommand", Opent::Sectie,
     V::NietBezig | V::Kaart | V::Posities | V::Huizen | V::GeenHarmonischeComposiet, "[Archetypen]",
     &ArchetypenZielsevolutieViewModel::Open, nullptr, ChartStateCache::Slot::Archetypen},
    // Opens also while the window works, as the wheel's settings do.
    {&KleurenAanpassenViewModel::staticMetaObject, "openKleurenAanpassenCommand", Opent::MetEen, V::Niets, "[Kleuren]",
     &KleurenAanpassenViewModel::Open},
    {&AstrologischeBegrippenViewModel::staticMetaObject, "toonAstrologischeBegrippenCommand", Opent::MetEen,
     V::NietBezig, "[Begrippen]", &AstrologischeBegrippenViewModel::Open},
    {&GeschiedenisViewModel::staticMetaObject, "toonGeschiedenisCommand", Opent::MetEen, V::NietBezig, "[Geschiedenis]",
     &GeschiedenisViewModel::Open},
    // The horary chart judged; the window is busy while its stars, day and syzygy are read.
    {&UurhoekAnalyseViewModel::staticMetaObject, "toonUurhoekAnalyseCommand", Opent::Sectie,
     V::NietBezig | V::Kaart | V::Posities | V::Huizen | V::Aspecten | V::GeenHarmonischeComposiet, "[Uurhoek]",
     &UurhoekAnalyseViewModel::Open},
    // The chart's lines on the world map, computed once it is built; the newest is kept with the chart.
    {&AstrocartografieViewModel::staticMetaObject, "toonAstrocartografieCommand", Opent::MetEen,
     V::NietBezig | V::Kaart, "[Astrocarto]", &AstrocartografieViewModel::Open, nullptr,
     ChartStateCache::Slot::Astrocartografie},
    // The sky over the chart's place: shown, then the window is busy while the azimuths come.
    {&WindroosViewModel::staticMetaObject, "toonWindroosCommand", Opent::Sectie,
     V::NietBezig | V::Kaart | V::Posities | V::GeenHarmonischeComposiet, "[Windroos]", &WindroosViewModel::Open,
     &WindroosViewModel::Laden},
    // Built at once on the active chart; it searches when the user asks.
    {&SolaarLocatieZoekerViewModel::staticMetaObject, "toonSolaarLocatieZoekerCommand", Opent::MetEen, V::Kaart,
     "[ActiveAstro]", &SolaarLocatieZoekerViewModel::Open},
    // The same for the lunar returns of a year; the newest is kept with the chart.
    {&LunaarLocatieZoekerViewModel::staticMetaObject, "toonLunaarLocatieZoekerCommand", Opent::MetEen, V::Kaart,
     "[Discepolo][LR]", &LunaarLocatieZoekerViewModel::Open, nullptr, ChartStateCache::Slot::LunaarLocatieZoeker},
    // The directions of the active chart's points from its birth place (or a place searched);
    // shown once the first directions are computed.
    {&LocalSpaceViewModel::staticMetaObject, "toonLocalSpaceCommand", Opent::NaLaden,
     V::NietBezig | V::Kaart | V::Posities, "[LocalSpace]", &LocalSpaceViewModel::Open},
    // The active chart in two wheels; both are computed once the screen is shown.
    {&TweeWielenViewModel::staticMetaObject, "toonTweeWielenCommand", Opent::Sectie, V::NietBezig | V::Kaart,
     "[TweeWielen]", &TweeWielenViewModel::Open, &TweeWielenViewModel::NaTonen},
    // Opened by the two-wheel screen's print button, with that screen's charts and wheels.
    {&TweeWielenExportViewModel::staticMetaObject, {}, Opent::MetEen, V::Niets, "[TweeWielenExport]"},
    // The chart report and, with the parameter "statistieken", the one-page dashboard of the
    // active chart, with the screens computed for it; back to that chart.
    {&PrintExportViewModel::staticMetaObject, "exporteerPdfCommand", Opent::MetEen,
     V::NietBezig | V::Kaart | V::Posities | V::Huizen | V::Aspecten | V::GeenHarmonischeComposiet, "[Pdf]",
     &PrintExportViewModel::Open},
    // The one-page dashboard, made by the chart export's factory for the parameter "statistieken".
    {&DashboardExportViewModel::staticMetaObject, {}, Opent::MetEen, V::Niets, "[Pdf]"},
    // A stored composite or Davison chart, reopened from its two source charts.
    {&ComposietHoroscoopViewModel::staticMetaObject, "toonComposietCombineViewCommand", Opent::Sectie,
     V::NietBezig | V::Kaart, "[Composiet]", &ComposietHoroscoopViewModel::OpenOpgeslagen,
     &ComposietHoroscoopViewModel::NaTonen},
    // The person picker of the combining command: the composite or Davison screen follows
    // once a chart is chosen, or (any other mode) the chart screen with the chosen chart as
    // its outer ring. The other screens that combine charts open it themselves.
    {&PersoonKiezerViewModel::staticMetaObject, "combineerCommand", Opent::MetEen, V::NietBezig | V::Kaart,
     "[Composiet]", &OpenCombineren},
};

// One row per modal dialog a command opens over the window.
const DialoogRij dialogen[] = {
    {"openBackupDialogCommand", "[Backup]", &OnderhoudDialogen::OpenBackupEnHerstel},
    {"openBedrijfsgegevensDialogCommand", "[Bedrijfsgegevens]", &OnderhoudDialogen::OpenBedrijfsgegevens},
};

const QMetaObject* const zijbalk[] = {
    &PersonenLijstViewModel::staticMetaObject,
};

// Every .qml file of the module by its name without extension; the first found wins.
const QHash<QString, QUrl>& ModuleLayouts()
{
    static const QHash<QString, QUrl> layouts = [] {
        QHash<QString, QUrl> uit;
        const QString wortel = QStringLiteral(":/qt/qml/Vededuvezi");
        QDirIterator it(wortel, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pad = it.next();
            const QString naam = it.fileInfo().completeBaseName();
            if (!uit.contains(naam)) uit.insert(naam, QUrl(QStringLiteral("qrc") + pad));
        }
        return uit;
    }();
    return layouts;
}

} // namespace

std::span<const SchermRij> SchermRegister::Rijen()
{
    return schermen;
}

std::span<const QMetaObject* const> SchermRegister::Zijbalk()
{
    return zijbalk;
}

std::span<const DialoogRij> SchermRegister::Dialogen()
{
    return dialogen;
}

const DialoogRij* SchermRegister::DialoogVoorCommando(std::string_view commando)
{
    if (commando.empty()) return nullptr;
    for (const DialoogRij& rij : dialogen)
        if (rij.Commando == commando) return &rij;
    return nullptr;
}

const SchermRij* SchermRegister::VoorCommando(std::string_view commando)
{
    if (commando.empty()) return nullptr;
    for (const SchermRij& rij : schermen)
        if (rij.Commando == commando) return &rij;
    return nullptr;
}

const SchermRij* SchermRegister::VoorType(const QMetaObject& viewModel)
{
    for (const SchermRij& rij : schermen)
        if (rij.ViewModel == &viewModel) return &rij;
    return nullptr;
}

QString SchermRegister::TypeNaam(const QMetaObject& viewModel)
{
    QString naam = QString::fromLatin1(viewModel.className());
    const qsizetype scheiding = naam.lastIndexOf(QStringLiteral("::"));
    return scheiding < 0 ? naam : naam.mid(scheiding + 2);
}

QString SchermRegister::TypeNaam(const QObject* viewModel)
{
    return viewModel != nullptr ? TypeNaam(*viewModel->metaObject()) : QString();
}

QString SchermRegister::LayoutNaam(const QString& viewModelType)
{
    static const QString model = QStringLiteral("Model");
    return viewModelType.endsWith(QStringLiteral("ViewModel")) ? viewModelType.chopped(model.size()) : QString();
}

QUrl SchermRegister::ZoekLayout(const QString& naam)
{
    return naam.isEmpty() ? QUrl() : ModuleLayouts().value(naam);
}

QStringList SchermRegister::viewModelTypen() const
{
    QStringList uit;
    for (const SchermRij& rij : schermen) uit << TypeNaam(*rij.ViewModel);
    return uit;
}

QUrl SchermRegister::layoutVoor(const QObject* viewModel) const
{
    return layoutVoorType(TypeNaam(viewModel));
}

QUrl SchermRegister::layoutVoorType(const QString& viewModelType) const
{
    return ZoekLayout(layoutNaam(viewModelType));
}

QString SchermRegister::layoutNaam(const QString& viewModelType) const
{
    for (const SchermRij& rij : schermen)
        if (TypeNaam(*rij.ViewModel) == viewModelType) return LayoutNaam(viewModelType);
    return {};
}

QUrl SchermRegister::zijbalkLayoutVoor(const QObject* viewModel) const
{
    const QString type = TypeNaam(viewModel);
    for (const QMetaObject* m : zijbalk)
        if (TypeNaam(*m) == type) return ZoekLayout(LayoutNaam(type));
    return {};
}

} // namespace vdv
