/*
 * Resolves a view model to the address of the QML layout that shows it, in two steps. The object's
 * runtime class name, stripped of its namespace, is looked up in a host's constant table, and the
 * layout name found there is looked up in an index of the module's .qml files. The screen host and
 * the side bar have separate tables but share that index. A miss in either step gives an empty
 * value instead of an error.
 */
#include "desktop/hoofdvenster/SchermSjablonen.h"

#include <QDirIterator>
#include <QHash>
#include <QMetaObject>

namespace vdv {

namespace {

// Both names are spelled out because the second can't always be derived from the first:
// NieuweKaartViewModel is shown by NewChartView. Matching is exact and case-sensitive, so renaming
// a class or a .qml file means changing its row too.
constexpr SchermSjablonen::Sjabloon schermTabel[] = {
    {"PersonenBeheerViewModel", "PersonenBeheerView"},
    {"ChartViewModel", "ChartView"},
    {"NieuweKaartViewModel", "NewChartView"},
    {"NieuweHoroscoopViewModel", "NieuweHoroscoopView"},
    {"RadixBewerkenViewModel", "RadixBewerkenView"},
    {"SettingsViewModel", "SettingsView"},
    {"TekstlijstViewModel", "TekstlijstView"},
    {"HoroscoopgegevensViewModel", "HoroscoopgegevensView"},
    {"NotitiesViewModel", "NotitiesView"},
    {"HalfsommenViewModel", "HalfsommenView"},
    {"TransitiesViewModel", "TransitiesView"},
    {"TransitsExportViewModel", "TransitsExportView"},
    {"PlaneetSelectieViewModel", "PlaneetSelectieView"},
    {"PlaneetInstellingenViewModel", "PlaneetInstellingenView"},
    {"AspectInstellingenViewModel", "AspectInstellingenView"},
    {"KleurenAanpassenViewModel", "KleurenAanpassenView"},
    {"PersoonKiezerViewModel", "PersoonKiezerView"},
    {"ComposietHoroscoopViewModel", "ComposietHoroscoopView"},
    {"TransitTekeningViewModel", "TransitTekeningView"},
    {"ProgressiesViewModel", "ProgressiesView"},
    {"AspectGridViewModel", "AspectGridView"},
    {"WindroosViewModel", "WindroosView"},
    {"LocalSpaceViewModel", "LocalSpaceView"},
    {"AstrocartografieViewModel", "AstrocartografieView"},
    {"HarmonicsViewModel", "HarmonicsView"},
    {"HeerschapViewModel", "HeerschapView"},
    {"DigniteitenViewModel", "DigniteitenView"},
    {"TijdsherenViewModel", "TijdsherenView"},
    {"ArchetypenZielsevolutieViewModel", "ArchetypenZielsevolutieView"},
    {"UurhoekAnalyseViewModel", "UurhoekAnalyseView"},
    {"LevenslijnViewModel", "LevenslijnView"},
    {"DecanatenViewModel", "DecanatenView"},
    {"AiDuidingViewModel", "AiDuidingView"},
    {"DuidingenViewModel", "DuidingenView"},
    {"DispositoriesViewModel", "DispositoriesView"},
    {"PlaneetwaarderingViewModel", "PlaneetwaarderingView"},
    {"PlaneetverdelingViewModel", "PlaneetverdelingView"},
    {"AspectPatronenViewModel", "AspectPatronenView"},
    {"PlaneetPatronenViewModel", "PlaneetPatronenView"},
    {"AntiscionenViewModel", "AntiscionenView"},
    {"RetrogradePeriodesViewModel", "RetrogradePeriodesView"},
    {"MaandatumsViewModel", "MaandatumsView"},
    {"TweeWielenViewModel", "TweeWielenView"},
    {"TweeWielenExportViewModel", "TweeWielenExportView"},
    {"LiveHoroscoopViewModel", "LiveHoroscoopView"},
    {"PrintExportViewModel", "PrintExportView"},
    {"AstrologischeBegrippenViewModel", "AstrologischeBegrippenView"},
    {"GeschiedenisViewModel", "GeschiedenisView"},
    {"SolaarLocatieZoekerViewModel", "SolaarLocatieZoekerView"},
    {"LunaarLocatieZoekerViewModel", "LunaarLocatieZoekerView"},
};

constexpr SchermSjablonen::Sjabloon zijbalkTabel[] = {
    {"PersonenLijstViewModel", "PersonListView"},
};

QString Tekst(std::string_view s)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Every .qml file of the module by its name without extension; the first found wins.
const QHash<QString, QUrl>& ModuleLayouts()
{
    // Filled on the first lookup and kept until the program ends, so the module's resources must
    // be registered before then; files that appear later are not found.
    static const QHash<QString, QUrl> layouts = [] {
        QHash<QString, QUrl> uit;
        const QString wortel = QStringLiteral(":/qt/qml/Vededuvezi");
        QDirIterator it(wortel, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pad = it.next();
            // The folder is dropped here, so two files with the same name in different folders
            // compete for one entry.
            const QString naam = it.fileInfo().completeBaseName();
            // `pad` starts with ":/", so the prefix turns ":/qt/qml/..." into the URL form
            // "qrc:/qt/qml/...".
            if (!uit.contains(naam)) uit.insert(naam, QUrl(QStringLiteral("qrc") + pad));
        }
        return uit;
    }();
    return layouts;
}

QUrl LayoutIn(std::span<const SchermSjablonen::Sjabloon> tabel, const QString& type)
{
    for (const auto& rij : tabel)
        if (Tekst(rij.ViewModel) == type) return SchermSjablonen::ZoekLayout(Tekst(rij.Layout));
    return {};
}

} // namespace

std::span<const SchermSjablonen::Sjabloon> SchermSjablonen::Scherm()
{
    return schermTabel;
}
std::span<const SchermSjablonen::Sjabloon> SchermSjablonen::Zijbalk()
{
    return zijbalkTabel;
}

QStringList SchermSjablonen::viewModelTypen() const
{
    QStringList uit;
    for (const auto& rij : schermTabel) uit << Tekst(rij.ViewModel);
    return uit;
}

QString SchermSjablonen::TypeNaam(const QObject* viewModel)
{
    // The empty name matches no row, so a null view model ends as an empty address in both hosts.
    if (viewModel == nullptr) return {};
    // className() names the nearest class that has Q_OBJECT. ZijbalkPersonenLijst declares none
    // and so reports a base's name; giving it the macro would make its lookup miss the side bar's
    // row.
    QString naam = QString::fromLatin1(viewModel->metaObject()->className());
    const qsizetype scheiding = naam.lastIndexOf(QStringLiteral("::"));
    // For "vdv::ChartViewModel" the last "::" is at 3, so the text from 5 on remains:
    // "ChartViewModel".
    return scheiding < 0 ? naam : naam.mid(scheiding + 2);
}

QUrl SchermSjablonen::ZoekLayout(const QString& naam)
{
    return ModuleLayouts().value(naam);
}

QUrl SchermSjablonen::layoutVoor(const QObject* viewModel) const
{
    return layoutVoorType(TypeNaam(viewModel));
}

QUrl SchermSjablonen::layoutVoorType(const QString& viewModelType) const
{
    return LayoutIn(schermTabel, viewModelType);
}

// Reads only the table, not the file index: a name here with an empty layoutVoorType means that
// the row exists but its file does not.
QString SchermSjablonen::layoutNaam(const QString& viewModelType) const
{
    for (const auto& rij : schermTabel)
        if (Tekst(rij.ViewModel) == viewModelType) return Tekst(rij.Layout);
    return {};
}

QUrl SchermSjablonen::zijbalkLayoutVoor(const QObject* viewModel) const
{
    return LayoutIn(zijbalkTabel, TypeNaam(viewModel));
}

} // namespace vdv
