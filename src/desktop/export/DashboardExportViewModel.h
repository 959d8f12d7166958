/*
 * Keeps the dashboard page's zones, sizes and wheel settings and offers them to QML as bound
 * properties. The zone setters go through one helper that is handed the zone and its signal, and
 * the radio-style flags are views of two enum choices in the base's k_. Wheel settings and the
 * chart without aspect lines sit in mutable caches, so a change to a choice behind them must drop
 * the caches before the notify signal goes out. The base class drives the rest: it calls the
 * overrides here to collect the choices for storing, to react to a change and to start the export.
 */
#pragma once

// The one-page landscape dashboard of the active chart, opened from the statistics command:
// the wheel, the chart data, the aspect grid, the positions, the distribution, the polarity,
// element and modality bars and the company details, each in a zone the user places in the
// zone designer (qml/componenten/DashboardPreview.qml, which binds to the members below by
// name). The page is previewed as the choices change and saved through the platform's save
// dialog; the choices are stored as KaartExportBasis describes.

#include "core/enums/DashboardStatistiekStijl.h"
#include "core/enums/DashboardWielKleurPreset.h"
#include "core/settings/DashboardZoneLayout.h"
#include "core/settings/display/ColorScheme.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/export/KaartExportBasis.h"
#include "desktop/rapport/DashboardExportOpties.h"
#include "rendering/WielContext.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <string_view>

namespace vdv {

// QML can name this type for its properties but cannot create one, as the constructor wants the
// export data, the services and a task runner. The property names are the contract with the QML
// side: after a rename the C++ still compiles, while bindings to the old name read undefined at
// run time. Property types are written with vdv:: because moc keeps them as text and does not
// resolve the namespace around the class.
class DashboardExportViewModel : public vdv::KaartExportBasis {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard is opened from the Chart menu.")
    // While on, the preview column holds the zone designer; leaving it takes the zones the
    // designer hands back and makes the preview again.
    Q_PROPERTY(bool isEditModus READ IsEditModus WRITE SetIsEditModus NOTIFY isEditModusChanged)
    Q_PROPERTY(QString layoutKnopLabel READ LayoutKnopLabel NOTIFY layoutKnopLabelChanged)
    Q_PROPERTY(vdv::LosseObjectLayout dashboardWielLayout READ DashboardWielLayout WRITE SetDashboardWielLayout NOTIFY
                   dashboardWielLayoutChanged)
    Q_PROPERTY(vdv::LosseObjectLayout dashboardMetadataLayout READ DashboardMetadataLayout WRITE
                   SetDashboardMetadataLayout NOTIFY dashboardMetadataLayoutChanged)
    Q_PROPERTY(vdv::LosseObjectLayout dashboardAspectgridLayout READ DashboardAspectgridLayout WRITE
                   SetDashboardAspectgridLayout NOTIFY dashboardAspectgridLayoutChanged)
    Q_PROPERTY(vdv::LosseObjectLayout dashboardPlaneetverdelingLayout READ DashboardPlaneetverdelingLayout WRITE
                   SetDashboardPlaneetverdelingLayout NOTIFY dashboardPlaneetverdelingLayoutChanged)
    Q_PROPERTY(vdv::LosseObjectLayout dashboardPlaneetpositiesLayout READ DashboardPlaneetpositiesLayout WRITE
                   SetDashboardPlaneetpositiesLayout NOTIFY dashboardPlaneetpositiesLayoutChanged)
    Q_PROPERTY(vdv::LosseObjectLayout dashboardPolariteitenLayout READ DashboardPolariteitenLayout WRITE
                   SetDashboardPolariteitenLayout NOTIFY dashboardPolariteitenLayoutChanged)
    Q_PROPERTY(vdv::LosseObjectLayout dashboardElementenLayout READ DashboardElementenLayout WRITE
                   SetDashboardElementenLayout NOTIFY dashboardElementenLayoutChanged)
    Q_PROPERTY(vdv::LosseObjectLayout dashboardModaliteitenLayout READ DashboardModaliteitenLayout WRITE
                   SetDashboardModaliteitenLayout NOTIFY dashboardModaliteitenLayoutChanged)
    Q_PROPERTY(vdv::LosseObjectLayout dashboardBedrijfsgegevensLayout READ DashboardBedrijfsgegevensLayout WRITE
                   SetDashboardBedrijfsgegevensLayout NOTIFY dashboardBedrijfsgegevensLayoutChanged)
    Q_PROPERTY(bool inclDashboardAspecten READ InclDashboardAspecten WRITE SetInclDashboardAspecten NOTIFY
                   dashboardOptiesChanged)
    Q_PROPERTY(bool inclDashboardPercentages READ InclDashboardPercentages WRITE SetInclDashboardPercentages NOTIFY
                   dashboardOptiesChanged)
    Q_PROPERTY(double dashboardSymboolGrootte READ DashboardSymboolGrootte WRITE SetDashboardSymboolGrootte NOTIFY
                   dashboardOptiesChanged)
    Q_PROPERTY(double dashboardTekenGrootte READ DashboardTekenGrootte WRITE SetDashboardTekenGrootte NOTIFY
                   dashboardOptiesChanged)
    Q_PROPERTY(double dashboardAspectgridGrootte READ DashboardAspectgridGrootte WRITE SetDashboardAspectgridGrootte
                   NOTIFY dashboardOptiesChanged)
    // "16", "26", "185 pt".
    Q_PROPERTY(QString dashboardSymboolGrootteTekst READ DashboardSymboolGrootteTekst NOTIFY dashboardOptiesChanged)
    Q_PROPERTY(QString dashboardTekenGrootteTekst READ DashboardTekenGrootteTekst NOTIFY dashboardOptiesChanged)
    Q_PROPERTY(
        QString dashboardAspectgridGrootteTekst READ DashboardAspectgridGrootteTekst NOTIFY dashboardOptiesChanged)
    // The aspect grid's bounds and steps (the glyphs' are the base's `symboolMaat` and `tekenMaat`).
    Q_PROPERTY(vdv::ExportMaat aspectgridMaat READ AspectgridMaat CONSTANT)
    // The wheel's colour preset and the statistics style as radio choices: writing true
    // chooses, writing false does nothing.
    Q_PROPERTY(bool wielKleurPastel READ WielKleurPastel WRITE SetWielKleurPastel NOTIFY dashboardOptiesChanged)
    Q_PROPERTY(bool wielKleurHeldereKleuren READ WielKleurHeldereKleuren WRITE SetWielKleurHeldereKleuren NOTIFY
                   dashboardOptiesChanged)
    Q_PROPERTY(bool wielKleurZwartWit READ WielKleurZwartWit WRITE SetWielKleurZwartWit NOTIFY dashboardOptiesChanged)
    Q_PROPERTY(bool statistiekKleur READ StatistiekKleur WRITE SetStatistiekKleur NOTIFY dashboardOptiesChanged)
    Q_PROPERTY(
        bool statistiekZwartWit READ StatistiekZwartWit WRITE SetStatistiekZwartWit NOTIFY dashboardOptiesChanged)
    Q_PROPERTY(bool grijstintenAspectGrid READ GrijstintenAspectGrid NOTIFY dashboardOptiesChanged)
    // What the designer draws with: the dashboard's wheel settings, those of the bars, and the
    // panel colours taken from the wheel's scheme.
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr dashboardWielInstellingen READ DashboardWielInstellingen NOTIFY
                   dashboardWielChanged)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr dashboardElementenInstellingen READ DashboardElementenInstellingen NOTIFY
                   dashboardWielChanged)
    Q_PROPERTY(QColor dashboardAchtergrondKleur READ DashboardAchtergrondKleur NOTIFY dashboardWielChanged)
    Q_PROPERTY(QColor dashboardRandKleur READ DashboardRandKleur NOTIFY dashboardWielChanged)
    Q_PROPERTY(QColor dashboardTekstKleur READ DashboardTekstKleur NOTIFY dashboardWielChanged)
    Q_PROPERTY(QColor dashboardGrijsKleur READ DashboardGrijsKleur NOTIFY dashboardWielChanged)
    // The chart as the designer shows it; the effective one without aspect lines when they
    // are not to be shown. Undefined without a drawn chart.
    Q_PROPERTY(QVariant dashboardRenderData READ DashboardRenderData NOTIFY gegevensChanged)
    Q_PROPERTY(QVariant dashboardEffectiefRenderData READ DashboardEffectiefRenderData NOTIFY dashboardWielChanged)
    Q_PROPERTY(vdv::PuntPositieLijst dashboardPosities READ DashboardPosities NOTIFY gegevensChanged)
    Q_PROPERTY(vdv::HuisCuspLijst dashboardHuizen READ DashboardHuizen NOTIFY gegevensChanged)
    // Undefined when the chart has no distribution.
    Q_PROPERTY(QVariant dashboardPlaneetverdelingData READ DashboardPlaneetverdelingData NOTIFY gegevensChanged)
    Q_PROPERTY(vdv::ElementTelling dashboardElementenData READ DashboardElementenData NOTIFY gegevensChanged)
    Q_PROPERTY(vdv::ModaliteitTelling dashboardModaliteitenData READ DashboardModaliteitenData NOTIFY gegevensChanged)
    Q_PROPERTY(vdv::PolariteitTelling dashboardPolariteitenData READ DashboardPolariteitenData NOTIFY gegevensChanged)
    Q_PROPERTY(QString dashboardPersoonNaam READ DashboardPersoonNaam NOTIFY gegevensChanged)
    Q_PROPERTY(QString dashboardRadixLabel READ DashboardRadixLabel NOTIFY gegevensChanged)
    Q_PROPERTY(bool dashboardHeeftRadixLabel READ DashboardHeeftRadixLabel NOTIFY gegevensChanged)
    Q_PROPERTY(QString dashboardDatumTijd READ DashboardDatumTijd NOTIFY gegevensChanged)
    Q_PROPERTY(QString dashboardPlaatsnaam READ DashboardPlaatsnaam NOTIFY tekstenChanged)
    Q_PROPERTY(QString dashboardHuisSystemNaam READ DashboardHuisSystemNaam NOTIFY tekstenChanged)
    Q_PROPERTY(bool dashboardBedrijfsgegevensZichtbaar READ DashboardBedrijfsgegevensZichtbaar NOTIFY optiesChanged)
    Q_PROPERTY(QString dashboardBedrijfsgegevensVoorbeeldTekst READ DashboardBedrijfsgegevensVoorbeeldTekst CONSTANT)
    Q_PROPERTY(vdv::WielOmgeving* wielOmgeving READ wielOmgeving NOTIFY wielOmgevingChanged)
    Q_PROPERTY(vdv::Command* dashboardSymboolGroterCommand READ dashboardSymboolGroterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* dashboardSymboolKleinerCommand READ dashboardSymboolKleinerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* dashboardTekenGroterCommand READ dashboardTekenGroterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* dashboardTekenKleinerCommand READ dashboardTekenKleinerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* dashboardGridGroterCommand READ dashboardGridGroterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* dashboardGridKleinerCommand READ dashboardGridKleinerCommand CONSTANT)
    // Enabled in edit mode: the standard zones again.
    Q_PROPERTY(vdv::Command* resetDashboardLayoutCommand READ resetDashboardLayoutCommand CONSTANT)
    // Refused while an export runs.
    Q_PROPERTY(vdv::Command* exporteerDashboardCommand READ exporteerDashboardCommand CONSTANT)

public:
    // Width of the landscape page in points: the aspect grid's zone is as wide as the grid.
    static constexpr double DashboardPaginaBreedte = 842.0;

    // `terug` leaves the screen once the choices are written.
    DashboardExportViewModel(PrintExportGegevens gegevens, std::function<void()> terug, Diensten diensten,
                             ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~DashboardExportViewModel() override;

    QString SchermTitel() const override;
    bool IsDashboardModus() const noexcept override { return true; }
    // The bounds depend on no object state, which is what lets the property be CONSTANT: it has no
    // notify signal, so a value that could change would stay stale in QML.
    static constexpr ExportMaat AspectgridMaat() noexcept { return ExportMaten::DashboardAspectgrid; }

    bool IsEditModus() const noexcept { return editModus_; }
    void SetIsEditModus(bool aan);
    QString LayoutKnopLabel() const;
    // The zone getters dereference their optional without a check, so zones_ must hold a value for
    // all nine before QML first reads them. The layout is returned by value: a caller that alters
    // its copy changes nothing here until it hands the layout to the setter.
    LosseObjectLayout DashboardWielLayout() const { return *zones_.Wiel; }
    void SetDashboardWielLayout(const LosseObjectLayout& l)
    {
        // The optional itself is passed, not its value, so ZetZone can store straight into zones_.
        // The signal goes along as a member pointer and has to be the one named in this zone's
        // Q_PROPERTY; with another zone's signal the value would change while the bindings on this
        // one kept the old place.
        ZetZone(zones_.Wiel, l, &DashboardExportViewModel::dashboardWielLayoutChanged);
    }
    LosseObjectLayout DashboardMetadataLayout() const { return *zones_.Metadata; }
    void SetDashboardMetadataLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Metadata, l, &DashboardExportViewModel::dashboardMetadataLayoutChanged);
    }
    LosseObjectLayout DashboardAspectgridLayout() const { return *zones_.Aspectgrid; }
    void SetDashboardAspectgridLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Aspectgrid, l, &DashboardExportViewModel::dashboardAspectgridLayoutChanged);
    }
    LosseObjectLayout DashboardPlaneetverdelingLayout() const { return *zones_.Planeetverdeling; }
    void SetDashboardPlaneetverdelingLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Planeetverdeling, l, &DashboardExportViewModel::dashboardPlaneetverdelingLayoutChanged);
    }
    LosseObjectLayout DashboardPlaneetpositiesLayout() const { return *zones_.Planeetposities; }
    void SetDashboardPlaneetpositiesLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Planeetposities, l, &DashboardExportViewModel::dashboardPlaneetpositiesLayoutChanged);
    }
    LosseObjectLayout DashboardPolariteitenLayout() const { return *zones_.Polariteiten; }
    void SetDashboardPolariteitenLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Polariteiten, l, &DashboardExportViewModel::dashboardPolariteitenLayoutChanged);
    }
    LosseObjectLayout DashboardElementenLayout() const { return *zones_.Elementen; }
    void SetDashboardElementenLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Elementen, l, &DashboardExportViewModel::dashboardElementenLayoutChanged);
    }
    LosseObjectLayout DashboardModaliteitenLayout() const { return *zones_.Modaliteiten; }
    void SetDashboardModaliteitenLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Modaliteiten, l, &DashboardExportViewModel::dashboardModaliteitenLayoutChanged);
    }
    // A further zone would need the same set as this one: property, getter, setter and signal
    // here, and a pair in GeladenZones, without which its stored place would be passed over at
    // loading.
    LosseObjectLayout DashboardBedrijfsgegevensLayout() const { return *zones_.Bedrijfsgegevens; }
    void SetDashboardBedrijfsgegevensLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Bedrijfsgegevens, l, &DashboardExportViewModel::dashboardBedrijfsgegevensLayoutChanged);
    }
    // The nine zones as they are now (what is stored and printed).
    DashboardZoneLayout HuidigeDashboardLayout() const { return zones_; }
    // The standard zones again.
    void ResetDashboardLayout();

    // The two include flags are read straight from the base's k_, the copy of the stored choices.
    // The three sizes below have fields of their own instead, so they reach the stored settings
    // only if VulKeuzes writes them there.
    bool InclDashboardAspecten() const noexcept { return k_.InclDashboardAspecten; }
    void SetInclDashboardAspecten(bool aan);
    bool InclDashboardPercentages() const noexcept { return k_.InclDashboardPercentages; }
    void SetInclDashboardPercentages(bool aan);
    // Held as float and handed out as double. 16 and 26 survive that exactly, but 16.1 comes back
    // as about 16.1000004, so a comparison with the decimal that was written can fail.
    double DashboardSymboolGrootte() const noexcept { return dashSymbool_; }
    void SetDashboardSymboolGrootte(double grootte);
    double DashboardTekenGrootte() const noexcept { return dashTeken_; }
    void SetDashboardTekenGrootte(double grootte);
    double DashboardAspectgridGrootte() const noexcept { return dashGrid_; }
    void SetDashboardAspectgridGrootte(double grootte);
    QString DashboardSymboolGrootteTekst() const;
    QString DashboardTekenGrootteTekst() const;
    QString DashboardAspectgridGrootteTekst() const;
    DashboardWielKleurPreset WielKleurPreset() const noexcept { return k_.WielKleurPreset; }
    void SetWielKleurPreset(DashboardWielKleurPreset preset);
    DashboardStatistiekStijl StatistiekStijl() const noexcept { return k_.StatistiekStijl; }
    void SetStatistiekStijl(DashboardStatistiekStijl stijl);
    // The three wheel flags are computed from the one preset, so no two of them can be true
    // together and there is no second copy to keep in step.
    bool WielKleurPastel() const noexcept { return k_.WielKleurPreset == DashboardWielKleurPreset::Pastel; }
    // When another radio button is chosen, the one that was on may write false. With Pastel on and
    // black and white chosen, SetWielKleurZwartWit(true) sets the preset and
    // SetWielKleurPastel(false) does nothing, so it does not matter which of the two arrives
    // first. Acting on the false would need a guess at what to choose instead.
    void SetWielKleurPastel(bool aan)
    {
        if (aan) SetWielKleurPreset(DashboardWielKleurPreset::Pastel);
    }
    bool WielKleurHeldereKleuren() const noexcept
    {
        return k_.WielKleurPreset == DashboardWielKleurPreset::HeldereKleuren;
    }
    void SetWielKleurHeldereKleuren(bool aan)
    {
        if (aan) SetWielKleurPreset(DashboardWielKleurPreset::HeldereKleuren);
    }
    bool WielKleurZwartWit() const noexcept { return k_.WielKleurPreset == DashboardWielKleurPreset::ZwartWit; }
    void SetWielKleurZwartWit(bool aan)
    {
        if (aan) SetWielKleurPreset(DashboardWielKleurPreset::ZwartWit);
    }
    // The statistics style is a choice of its own beside the wheel's preset: a coloured wheel can
    // stand next to black and white bars, and the other way round.
    bool StatistiekKleur() const noexcept { return k_.StatistiekStijl == DashboardStatistiekStijl::Kleur; }
    void SetStatistiekKleur(bool aan)
    {
        if (aan) SetStatistiekStijl(DashboardStatistiekStijl::Kleur);
    }
    bool StatistiekZwartWit() const noexcept { return k_.StatistiekStijl == DashboardStatistiekStijl::ZwartWit; }
    void SetStatistiekZwartWit(bool aan)
    {
        if (aan) SetStatistiekStijl(DashboardStatistiekStijl::ZwartWit);
    }
    // One black and white choice is enough. Pastel with Kleur gives false, Pastel with a ZwartWit
    // style gives true, and a ZwartWit wheel with Kleur gives true as well. Because both choices
    // feed it, a change of either one has to emit dashboardOptiesChanged.
    bool GrijstintenAspectGrid() const noexcept { return StatistiekZwartWit() || WielKleurZwartWit(); }

    // Made once and kept until a choice that goes into them changes.
    ChartDisplaySettingsPtr DashboardWielInstellingen() const;
    // Separate from the wheel's settings because the bars also take the colours of the statistics
    // style, which the wheel does not use. This result therefore goes stale on a change of preset
    // and on a change of style.
    ChartDisplaySettingsPtr DashboardElementenInstellingen() const;
    QColor DashboardAchtergrondKleur() const;
    QColor DashboardRandKleur() const;
    QColor DashboardTekstKleur() const;
    QColor DashboardGrijsKleur() const;
    // A QVariant can say that there is nothing: an invalid one arrives in QML as undefined, which
    // a binding can test before it draws.
    QVariant DashboardRenderData() const;
    // Depends on the choice to show aspects as well as on the chart, and is announced by
    // dashboardWielChanged. Changing that choice must therefore emit this signal beside
    // dashboardOptiesChanged, or the designer keeps drawing the lines as before.
    QVariant DashboardEffectiefRenderData() const;
    // g_ is the export data that was moved into the base at construction; the positions, houses
    // and counts are handed out from it as they came, without any calculation here.
    PuntPositieLijst DashboardPosities() const { return g_.Posities; }
    HuisCuspLijst DashboardHuizen() const { return g_.Huizen; }
    QVariant DashboardPlaneetverdelingData() const;
    // The three counts are plain values and have no undefined state, unlike the distribution
    // above: a binding on them gets an object whatever the chart holds.
    ElementTelling DashboardElementenData() const { return g_.ElementenData; }
    ModaliteitTelling DashboardModaliteitenData() const { return g_.ModaliteitenData; }
    PolariteitTelling DashboardPolariteitenData() const { return g_.PolariteitenData; }
    QString DashboardPersoonNaam() const { return RadixNaam(); }
    QString DashboardRadixLabel() const;
    bool DashboardHeeftRadixLabel() const;
    QString DashboardDatumTijd() const;
    QString DashboardPlaatsnaam() const;
    QString DashboardHuisSystemNaam() const;
    // Two conditions, because the choice can be switched on after the base's constructor has
    // cleared it for lack of details. Choice on and no details gives false, so the designer shows
    // no empty company zone.
    bool DashboardBedrijfsgegevensZichtbaar() const noexcept
    {
        return k_.ToonBedrijfsgegevens && BedrijfsgegevensBeschikbaar();
    }
    QString DashboardBedrijfsgegevensVoorbeeldTekst() const;
    // The caller gets a plain pointer and does not own it. The environment can be replaced while
    // the screen is open, so QML has to read it again on wielOmgevingChanged and must not keep the
    // old one.
    WielOmgeving* wielOmgeving() const noexcept { return wiel_.Huidig(); }

    // The command properties are CONSTANT, so QML may read each pointer once and keep it. The
    // fields start as null: the commands have to be made before the screen is bound, and must not
    // be replaced by new ones afterwards.
    Command* dashboardSymboolGroterCommand() const { return dashSymboolGroter_; }
    Command* dashboardSymboolKleinerCommand() const { return dashSymboolKleiner_; }
    Command* dashboardTekenGroterCommand() const { return dashTekenGroter_; }
    Command* dashboardTekenKleinerCommand() const { return dashTekenKleiner_; }
    Command* dashboardGridGroterCommand() const { return dashGridGroter_; }
    Command* dashboardGridKleinerCommand() const { return dashGridKleiner_; }
    Command* resetDashboardLayoutCommand() const { return resetLayout_; }
    // The base's own export command under the name this page's QML uses. The base makes it call
    // the virtual Exporteer, so pressing it runs the override below, and its enabled state is the
    // one the base keeps.
    Command* exporteerDashboardCommand() const { return ExportCommand(); }

    // The dashboard's choices as the screen shows them now.
    DashboardExportOpties BouwDashboardOpties() const;
    // The export data's wheel settings in the dashboard's colour preset and sizes, with the
    // house rulers as chosen.
    ChartDisplaySettings BouwDashboardWielInstellingen() const;
    // Those with the bar colours of the statistics style.
    ChartDisplaySettings BouwDashboardElementenInstellingen() const;
    // Takes the scheme as const and gives back a new one, so the scheme of the chart on the main
    // screen is not recoloured along with the dashboard.
    static ColorScheme BouwHeldereKleurenSchema(const ColorScheme& schema);
    // Needs no scheme to start from: unlike the bright colours, black and white comes out the same
    // whichever scheme the chart has.
    static ColorScheme BouwDashboardZwartWitWielSchema();
    // A colour text with the given alpha (the text's own alpha is ignored); fully transparent
    // white for a text that does not read.
    static QColor ParseBrush(std::string_view kleur, int alpha);

signals:
    void isEditModusChanged();
    void layoutKnopLabelChanged();
    // One signal for each zone, so that moving one makes QML read that zone again and leaves the
    // bindings of the other eight alone.
    void dashboardWielLayoutChanged();
    void dashboardMetadataLayoutChanged();
    void dashboardAspectgridLayoutChanged();
    void dashboardPlaneetverdelingLayoutChanged();
    void dashboardPlaneetpositiesLayoutChanged();
    void dashboardPolariteitenLayoutChanged();
    void dashboardElementenLayoutChanged();
    void dashboardModaliteitenLayoutChanged();
    void dashboardBedrijfsgegevensLayoutChanged();
    // Shared by the include flags, the sizes and their texts, the radio flags and the greyscale
    // flag. One emission makes QML read them all again, which is how switching one radio flag on
    // also shows the others as off.
    void dashboardOptiesChanged();
    // Covers what comes out of the caches and the four panel colours. Bindings read again while
    // the signal is being emitted, so it must follow InvalideerWielCache; in the other order they
    // would fetch the old settings and not be told again.
    void dashboardWielChanged();
    void wielOmgevingChanged();

protected:
    PdfBron MaakVoorvertoningBron() override;
    // The base's version emits tekstenChanged, on which the place and house system names depend,
    // renews the status text and asks for a new preview. An override that left out the call to it
    // would keep those in the old language.
    void OnLanguageChanged() override;
    // Called by the base's Keuzes as its last step, on a copy of k_ that already has the common
    // sizes filled in. What is not written into k here keeps the value k_ has, so choices held
    // outside k_, such as the zones and the three sizes, are stored only through this method.
    void VulKeuzes(PrintExportInstellingen& k) const override;
    // The base's setters call this on every real change. Its version emits optiesChanged, rechecks
    // the export command and asks for the preview, so an override has to keep those three steps.
    void OptiesGewijzigd() override;
    void Exporteer() override;

private:
    struct Dashboard;
    // Dashboard is only declared here. A function may be declared with an incomplete return type,
    // so the struct's contents can stay in the implementation file, where it must be complete
    // before this is defined or called.
    Dashboard MaakDashboard() const;
    void MaakDashboardCommands();
    // zone must be a member of zones_ and gewijzigd the signal of that same zone; the compiler
    // cannot check the pairing, since all nine have the same types.
    void ZetZone(std::optional<LosseObjectLayout>& zone, const LosseObjectLayout& layout,
                 void (DashboardExportViewModel::*gewijzigd)());
    void DashboardGewijzigd(bool wiel);
    void InvalideerWielCache();

    // The zones, sizes and the settings made from them.
    DashboardZoneLayout zones_;
    bool editModus_ = false;
    float dashSymbool_ = 16;
    float dashTeken_ = 26;
    float dashGrid_ = 185;
    // Mutable because the const getters fill these on first read. A null pointer means not made
    // yet. The two settings and the chart below rest on the same choices, so a change that
    // outdates one has to be weighed for all three.
    mutable ChartDisplaySettingsPtr dashWiel_;
    mutable ChartDisplaySettingsPtr dashElementen_;
    // The optional and the pointer inside it say different things: no value means not worked out
    // yet, a value holding null means worked out and there is no chart. With the pointer alone, a
    // missing chart would be looked up anew at every read.
    mutable std::optional<ChartRenderDataPtr> dashZonderAspecten_;
    WielOmgevingVolger wiel_;
    // Plain pointers for reading. The base makes its commands with the screen as QObject parent,
    // which deletes them; these follow the same pattern and are not to be deleted by hand.
    Command* dashSymboolGroter_ = nullptr;
    Command* dashSymboolKleiner_ = nullptr;
    Command* dashTekenGroter_ = nullptr;
    Command* dashTekenKleiner_ = nullptr;
    Command* dashGridGroter_ = nullptr;
    Command* dashGridKleiner_ = nullptr;
    Command* resetLayout_ = nullptr;
};

} // namespace vdv
