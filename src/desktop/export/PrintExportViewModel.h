#pragma once

// The screen on which the user turns the active chart into a PDF: the chart report (the
// wheel with its colour scheme, sizes and layers, the birth-data lines of the header, the
// positions, aspects, houses with their rulers, the statistics and the sections of the
// technique screens computed for this chart) or, opened from the statistics command, the
// one-page landscape dashboard: the wheel, the chart data, the aspect grid, the positions,
// the distribution, the polarity, element and modality bars and the company details, each in
// a zone the user places in the zone designer. The pages are previewed as the choices change
// (ExportBasisViewModel) and saved through the platform's save dialog.
//
// The choices start from the stored print export settings and are written back, as a change
// of only what was changed here, after every preview, before an export and when the user
// leaves. What a section of a technique screen is depends on the data: a section whose
// screen was not computed for this chart cannot be chosen.
//
// The report takes the true obliquity of the chart's birth moment (once per chart) and, in a
// sidereal setting, the ayanamsa of that moment with the zodiac offset; a chart without a
// birth moment prints with the mean obliquity 23.4393° (none is computed for the year 1).
// Both are worked out on the worker pool with the report itself.

#include "core/enums/DashboardStatistiekStijl.h"
#include "core/enums/DashboardWielKleurPreset.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/settings/DashboardZoneLayout.h"
#include "core/settings/PrintExportInstellingen.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "core/settings/display/ColorScheme.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/diensten/PrintExportGegevens.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/StatusRegel.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/rapport/DashboardExportOpties.h"
#include "desktop/rapport/ExportBasisViewModel.h"
#include "desktop/rapport/OntbrekendeTekens.h"
#include "desktop/rapport/PrintExportOpties.h"
#include "desktop/rapport/WielSchemaKeuze.h"
#include "desktop/scherm/SchermOpening.h"
#include "rendering/WielContext.h"
#include "services/settings/AppSettingsService.h"
#include "services/settings/InstellingenVerschil.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class ServiceContainer;

class PrintExportViewModel : public vdv::ExportBasisViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The PDF export is opened from the Chart menu.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    // The person's name and the birth line ("14-3-1975 09:20 CET · Amsterdam").
    Q_PROPERTY(QString naam READ RadixNaam CONSTANT)
    Q_PROPERTY(QString geboorteInfo READ GeboorteInfo NOTIFY tekstenChanged)
    Q_PROPERTY(bool isDashboardModus READ IsDashboardModus CONSTANT)

    // The five colour schemes by name; the index is the chosen one's.
    Q_PROPERTY(QStringList wielSchemaNamen READ WielSchemaNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int wielSchemaIndex READ WielSchemaIndex WRITE SetWielSchemaIndex NOTIFY optiesChanged)
    Q_PROPERTY(bool inclWiel READ inclWiel WRITE setInclWiel NOTIFY optiesChanged)
    Q_PROPERTY(bool inclAspectenInWiel READ inclAspectenInWiel WRITE setInclAspectenInWiel NOTIFY optiesChanged)
    Q_PROPERTY(bool graadBijPlaneet READ graadBijPlaneet WRITE setGraadBijPlaneet NOTIFY optiesChanged)
    Q_PROPERTY(int wielGroottePt READ WielGroottePt WRITE SetWielGroottePt NOTIFY optiesChanged)
    Q_PROPERTY(double symboolGrootte READ SymboolGrootte WRITE SetSymboolGrootte NOTIFY optiesChanged)
    Q_PROPERTY(double tekenGrootte READ TekenGrootte WRITE SetTekenGrootte NOTIFY optiesChanged)
    // 0 or less: not set (the wheel takes 0.85 × the symbol size).
    Q_PROPERTY(double buitenRingSymboolGrootte READ BuitenRingSymboolGrootte WRITE SetBuitenRingSymboolGrootte NOTIFY
                   optiesChanged)
    // "480 pt", "16", "26", and the outer ring's size as drawn ("14").
    Q_PROPERTY(QString wielGrootteTekst READ WielGrootteTekst NOTIFY optiesChanged)
    Q_PROPERTY(QString symboolGrootteTekst READ SymboolGrootteTekst NOTIFY optiesChanged)
    Q_PROPERTY(QString tekenGrootteTekst READ TekenGrootteTekst NOTIFY optiesChanged)
    Q_PROPERTY(QString buitenRingSymboolGrootteTekst READ BuitenRingSymboolGrootteTekst NOTIFY optiesChanged)
    Q_PROPERTY(bool inclDatumTijd READ inclDatumTijd WRITE setInclDatumTijd NOTIFY optiesChanged)
    Q_PROPERTY(bool inclUtcTijd READ inclUtcTijd WRITE setInclUtcTijd NOTIFY optiesChanged)
    Q_PROPERTY(bool inclGeboorteplaats READ inclGeboorteplaats WRITE setInclGeboorteplaats NOTIFY optiesChanged)
    Q_PROPERTY(bool inclExacteLocatie READ inclExacteLocatie WRITE setInclExacteLocatie NOTIFY optiesChanged)
    Q_PROPERTY(bool inclKaartType READ inclKaartType WRITE setInclKaartType NOTIFY optiesChanged)
    Q_PROPERTY(bool toonBedrijfsgegevens READ toonBedrijfsgegevens WRITE setToonBedrijfsgegevens NOTIFY optiesChanged)
    Q_PROPERTY(bool inclPosities READ inclPosities WRITE setInclPosities NOTIFY optiesChanged)
    Q_PROPERTY(bool inclAspecten READ inclAspecten WRITE setInclAspecten NOTIFY optiesChanged)
    Q_PROPERTY(bool inclHuizen READ inclHuizen WRITE setInclHuizen NOTIFY optiesChanged)
    Q_PROPERTY(bool inclKlassiekeHeersersInHuizen READ inclKlassiekeHeersersInHuizen WRITE
                   setInclKlassiekeHeersersInHuizen NOTIFY optiesChanged)
    Q_PROPERTY(bool inclModerneHeersersInHuizen READ inclModerneHeersersInHuizen WRITE setInclModerneHeersersInHuizen
                   NOTIFY optiesChanged)
    Q_PROPERTY(bool inclStatistieken READ inclStatistieken WRITE setInclStatistieken NOTIFY optiesChanged)
    Q_PROPERTY(
        bool inclStatistiekenElement READ inclStatistiekenElement WRITE setInclStatistiekenElement NOTIFY optiesChanged)
    Q_PROPERTY(bool inclStatistiekenKwaliteit READ inclStatistiekenKwaliteit WRITE setInclStatistiekenKwaliteit NOTIFY
                   optiesChanged)
    Q_PROPERTY(bool inclStatistiekenPolariteit READ inclStatistiekenPolariteit WRITE setInclStatistiekenPolariteit
                   NOTIFY optiesChanged)
    Q_PROPERTY(bool inclProgressies READ inclProgressies WRITE setInclProgressies NOTIFY optiesChanged)
    Q_PROPERTY(bool inclTransities READ inclTransities WRITE setInclTransities NOTIFY optiesChanged)
    Q_PROPERTY(bool inclLevenslijn READ inclLevenslijn WRITE setInclLevenslijn NOTIFY optiesChanged)
    Q_PROPERTY(bool inclHalfsommen READ inclHalfsommen WRITE setInclHalfsommen NOTIFY optiesChanged)
    Q_PROPERTY(bool inclAspectPatronen READ inclAspectPatronen WRITE setInclAspectPatronen NOTIFY optiesChanged)

    // What the data holds: a section without its data cannot be chosen. The calculate command
    // replaces the data with one in which every section screen is computed for the chart.
    Q_PROPERTY(bool heeftProgressies READ HeeftProgressies NOTIFY gegevensChanged)
    Q_PROPERTY(bool heeftTransities READ HeeftTransities NOTIFY gegevensChanged)
    Q_PROPERTY(bool heeftLevenslijn READ HeeftLevenslijn NOTIFY gegevensChanged)
    Q_PROPERTY(bool heeftHalfsommen READ HeeftHalfsommen NOTIFY gegevensChanged)
    Q_PROPERTY(bool heeftAspectPatronen READ HeeftAspectPatronen NOTIFY gegevensChanged)
    Q_PROPERTY(bool heeftStatistieken READ HeeftStatistieken NOTIFY gegevensChanged)
    Q_PROPERTY(bool heeftBuitenRing READ HeeftBuitenRing NOTIFY gegevensChanged)
    Q_PROPERTY(bool bedrijfsgegevensBeschikbaar READ BedrijfsgegevensBeschikbaar CONSTANT)
    // An export runs (the dialog, the writing).
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    // Whether the screen can compute the section screens itself (the chart report of the
    // active chart), and whether it is doing so.
    Q_PROPERTY(bool kanBerekenSecties READ KanBerekenSecties CONSTANT)
    Q_PROPERTY(bool isBerekenen READ IsBerekenen NOTIFY isBerekenenChanged)

    Q_PROPERTY(vdv::Command* wielGroterCommand READ wielGroterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* wielKleinerCommand READ wielKleinerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* symboolGroterCommand READ symboolGroterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* symboolKleinerCommand READ symboolKleinerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* tekenGroterCommand READ tekenGroterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* tekenKleinerCommand READ tekenKleinerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* buitenRingSymboolGroterCommand READ buitenRingSymboolGroterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* buitenRingSymboolKleinerCommand READ buitenRingSymboolKleinerCommand CONSTANT)
    // Refused while an export runs and while the choices leave nothing to print.
    Q_PROPERTY(vdv::Command* exporteerPdfCommand READ exporteerPdfCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ terugCommand CONSTANT)
    // Refused while a computation runs and without a way to compute.
    Q_PROPERTY(vdv::Command* berekenSectiesCommand READ berekenSectiesCommand CONSTANT)

    // ---- The dashboard (opened from the statistics command) ----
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
    static constexpr int WielMin = 150, WielMax = 520, WielStap = 5;
    static constexpr float SymboolMin = 8, SymboolMax = 28, TekenMin = 10, TekenMax = 48, BuitenRingMin = 6;

    struct Diensten {
        std::shared_ptr<AppSettingsService> Instellingen; // none: nothing is loaded or stored
        std::shared_ptr<IEphemerisService> Ephemeris;     // none: no true obliquity, no ayanamsa
        std::shared_ptr<IPlatformService> Platform;       // none: no save dialog, so no export
        std::shared_ptr<ISternwaldLogger> Logger;
        std::shared_ptr<ITimezoneService> Tijdzones; // the birth line's; the program's when null
        std::shared_ptr<WielOmgevingPerTaal> Wielen; // the wheel's fonts; the program's when null

        static Diensten Uit(const ServiceContainer& diensten);
    };

    // Computes every section screen of the chart at once and hands over the export data with
    // them (`klaar`), or the failure (`fout`); on the user-interface thread, later or at once.
    using SectieBerekening = std::function<void(std::function<void(PrintExportGegevens)> klaar,
                                                std::function<void(std::exception_ptr)> fout)>;

    // `terug` leaves the screen once the choices are written; `dashboardModus` opens the
    // dashboard instead of the chart report; without `berekenSecties` the screen offers
    // no computation of the sections.
    PrintExportViewModel(PrintExportGegevens gegevens, std::function<void()> terug, Diensten diensten,
                         bool dashboardModus, ITaakUitvoerder& uitvoerder, SectieBerekening berekenSecties = {},
                         QObject* ouder = nullptr);
    ~PrintExportViewModel() override;

    // The factory of the screen register: the active chart's export data with the screens
    // computed for it and its statistics; the parameter "statistieken" opens the
    // dashboard.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    static constexpr const char* StatistiekenParameter = "statistieken";

    QString SchermTitel() const override;
    QString RadixNaam() const;
    QString GeboorteInfo() const;
    bool IsDashboardModus() const noexcept { return dashboard_; }

    QStringList WielSchemaNamen() const;
    int WielSchemaIndex() const noexcept { return schemaIndex_; }
    void SetWielSchemaIndex(int index);
    WielSchemaKeuze GeselecteerdWielSchema() const;

    int WielGroottePt() const noexcept { return wielGrootte_; }
    void SetWielGroottePt(int pt);
    double SymboolGrootte() const noexcept { return symbool_; }
    void SetSymboolGrootte(double grootte);
    double TekenGrootte() const noexcept { return teken_; }
    void SetTekenGrootte(double grootte);
    double BuitenRingSymboolGrootte() const noexcept { return buitenRing_; }
    void SetBuitenRingSymboolGrootte(double grootte);
    QString WielGrootteTekst() const;
    QString SymboolGrootteTekst() const;
    QString TekenGrootteTekst() const;
    QString BuitenRingSymboolGrootteTekst() const;

    bool inclWiel() const { return k_.InclWiel; }
    void setInclWiel(bool aan) { Zet(k_.InclWiel, aan); }
    bool inclAspectenInWiel() const { return k_.InclAspectenInWiel; }
    void setInclAspectenInWiel(bool aan) { Zet(k_.InclAspectenInWiel, aan); }
    bool graadBijPlaneet() const { return k_.GraadBijPlaneet; }
    void setGraadBijPlaneet(bool aan) { Zet(k_.GraadBijPlaneet, aan); }
    bool inclDatumTijd() const { return k_.InclDatumTijd; }
    void setInclDatumTijd(bool aan) { Zet(k_.InclDatumTijd, aan); }
    bool inclUtcTijd() const { return k_.InclUtcTijd; }
    void setInclUtcTijd(bool aan) { Zet(k_.InclUtcTijd, aan); }
    bool inclGeboorteplaats() const { return k_.InclGeboorteplaats; }
    void setInclGeboorteplaats(bool aan) { Zet(k_.InclGeboorteplaats, aan); }
    bool inclExacteLocatie() const { return k_.InclExacteLocatie; }
    void setInclExacteLocatie(bool aan) { Zet(k_.InclExacteLocatie, aan); }
    bool inclKaartType() const { return k_.InclKaartType; }
    void setInclKaartType(bool aan) { Zet(k_.InclKaartType, aan); }
    bool toonBedrijfsgegevens() const { return k_.ToonBedrijfsgegevens; }
    void setToonBedrijfsgegevens(bool aan) { Zet(k_.ToonBedrijfsgegevens, aan); }
    bool inclPosities() const { return k_.InclPosities; }
    void setInclPosities(bool aan) { Zet(k_.InclPosities, aan); }
    bool inclAspecten() const { return k_.InclAspecten; }
    void setInclAspecten(bool aan) { Zet(k_.InclAspecten, aan); }
    bool inclHuizen() const { return k_.InclHuizen; }
    void setInclHuizen(bool aan) { Zet(k_.InclHuizen, aan); }
    bool inclKlassiekeHeersersInHuizen() const { return k_.InclKlassiekeHeersersInHuizen; }
    void setInclKlassiekeHeersersInHuizen(bool aan) { Zet(k_.InclKlassiekeHeersersInHuizen, aan); }
    bool inclModerneHeersersInHuizen() const { return k_.InclModerneHeersersInHuizen; }
    void setInclModerneHeersersInHuizen(bool aan) { Zet(k_.InclModerneHeersersInHuizen, aan); }
    bool inclStatistieken() const { return k_.InclStatistieken; }
    void setInclStatistieken(bool aan) { Zet(k_.InclStatistieken, aan); }
    bool inclStatistiekenElement() const { return k_.InclStatistiekenElement; }
    void setInclStatistiekenElement(bool aan) { Zet(k_.InclStatistiekenElement, aan); }
    bool inclStatistiekenKwaliteit() const { return k_.InclStatistiekenKwaliteit; }
    void setInclStatistiekenKwaliteit(bool aan) { Zet(k_.InclStatistiekenKwaliteit, aan); }
    bool inclStatistiekenPolariteit() const { return k_.InclStatistiekenPolariteit; }
    void setInclStatistiekenPolariteit(bool aan) { Zet(k_.InclStatistiekenPolariteit, aan); }
    bool inclProgressies() const { return progressies_; }
    void setInclProgressies(bool aan) { Zet(progressies_, aan); }
    bool inclTransities() const { return transities_; }
    void setInclTransities(bool aan) { Zet(transities_, aan); }
    bool inclLevenslijn() const { return levenslijn_; }
    void setInclLevenslijn(bool aan) { Zet(levenslijn_, aan); }
    bool inclHalfsommen() const { return halfsommen_; }
    void setInclHalfsommen(bool aan) { Zet(halfsommen_, aan); }
    bool inclAspectPatronen() const { return aspectPatronen_; }
    void setInclAspectPatronen(bool aan) { Zet(aspectPatronen_, aan); }

    bool HeeftProgressies() const noexcept { return g_.Progressies != nullptr; }
    bool HeeftTransities() const noexcept { return g_.Transities != nullptr; }
    bool HeeftLevenslijn() const noexcept { return g_.Levenslijn != nullptr; }
    bool HeeftHalfsommen() const noexcept { return g_.Halfsommen != nullptr; }
    bool HeeftAspectPatronen() const noexcept { return g_.AspectPatronen != nullptr; }
    bool HeeftStatistieken() const noexcept { return g_.Statistieken.has_value(); }
    bool HeeftBuitenRing() const noexcept;
    bool BedrijfsgegevensBeschikbaar() const noexcept { return bedrijf_; }
    bool IsBezig() const noexcept { return bezig_; }
    QString StatusTekst() const { return status_.Tekst(); }
    bool KanBerekenSecties() const noexcept { return static_cast<bool>(sectieBerekening_); }
    bool IsBerekenen() const noexcept { return berekenen_; }
    // The export data the report is made from now.
    const PrintExportGegevens& Gegevens() const noexcept { return g_; }

    Command* wielGroterCommand() const { return wielGroter_; }
    Command* wielKleinerCommand() const { return wielKleiner_; }
    Command* symboolGroterCommand() const { return symboolGroter_; }
    Command* symboolKleinerCommand() const { return symboolKleiner_; }
    Command* tekenGroterCommand() const { return tekenGroter_; }
    Command* tekenKleinerCommand() const { return tekenKleiner_; }
    Command* buitenRingSymboolGroterCommand() const { return buitenRingGroter_; }
    Command* buitenRingSymboolKleinerCommand() const { return buitenRingKleiner_; }
    Command* exporteerPdfCommand() const { return exporteer_; }
    Command* terugCommand() const { return terug_; }
    Command* berekenSectiesCommand() const { return berekenSecties_; }

    // The report's choices as the screen shows them now.
    PrintExportOpties BouwOpties() const;
    // Whether those choices print anything besides the header.
    bool HeeftInhoud() const;
    // The chart screen's wheel settings in the chosen colour scheme, with the house rulers
    // and the degree next to each planet as chosen.
    ChartDisplaySettings BouwWielInstellingen() const;
    // The choices as the settings record keeps them.
    PrintExportInstellingen Keuzes() const;
    // Writes what changed here since the screen opened (or since the last write); `klaar`
    // afterwards, also when the write failed (logged as a warning).
    void SlaKeuzesOp(std::function<void()> klaar = {});
    // The true obliquity the report takes: computed once for the chart's birth moment,
    // none without an ephemeris service or without a birth moment. Blocking; any thread.
    std::optional<double> WareObliquiteit() const;

    // ---- The dashboard ----
    static constexpr float DashboardGridMin = 150, DashboardGridMax = 400, DashboardGridStap = 10;
    // Width of the landscape page in points: the aspect grid's zone is as wide as the grid.
    static constexpr double DashboardPaginaBreedte = 842.0;

    bool IsEditModus() const noexcept { return editModus_; }
    void SetIsEditModus(bool aan);
    QString LayoutKnopLabel() const;
    LosseObjectLayout DashboardWielLayout() const { return *zones_.Wiel; }
    void SetDashboardWielLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Wiel, l, &PrintExportViewModel::dashboardWielLayoutChanged);
    }
    LosseObjectLayout DashboardMetadataLayout() const { return *zones_.Metadata; }
    void SetDashboardMetadataLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Metadata, l, &PrintExportViewModel::dashboardMetadataLayoutChanged);
    }
    LosseObjectLayout DashboardAspectgridLayout() const { return *zones_.Aspectgrid; }
    void SetDashboardAspectgridLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Aspectgrid, l, &PrintExportViewModel::dashboardAspectgridLayoutChanged);
    }
    LosseObjectLayout DashboardPlaneetverdelingLayout() const { return *zones_.Planeetverdeling; }
    void SetDashboardPlaneetverdelingLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Planeetverdeling, l, &PrintExportViewModel::dashboardPlaneetverdelingLayoutChanged);
    }
    LosseObjectLayout DashboardPlaneetpositiesLayout() const { return *zones_.Planeetposities; }
    void SetDashboardPlaneetpositiesLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Planeetposities, l, &PrintExportViewModel::dashboardPlaneetpositiesLayoutChanged);
    }
    LosseObjectLayout DashboardPolariteitenLayout() const { return *zones_.Polariteiten; }
    void SetDashboardPolariteitenLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Polariteiten, l, &PrintExportViewModel::dashboardPolariteitenLayoutChanged);
    }
    LosseObjectLayout DashboardElementenLayout() const { return *zones_.Elementen; }
    void SetDashboardElementenLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Elementen, l, &PrintExportViewModel::dashboardElementenLayoutChanged);
    }
    LosseObjectLayout DashboardModaliteitenLayout() const { return *zones_.Modaliteiten; }
    void SetDashboardModaliteitenLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Modaliteiten, l, &PrintExportViewModel::dashboardModaliteitenLayoutChanged);
    }
    LosseObjectLayout DashboardBedrijfsgegevensLayout() const { return *zones_.Bedrijfsgegevens; }
    void SetDashboardBedrijfsgegevensLayout(const LosseObjectLayout& l)
    {
        ZetZone(zones_.Bedrijfsgegevens, l, &PrintExportViewModel::dashboardBedrijfsgegevensLayoutChanged);
    }
    // The nine zones as they are now (what is stored and printed).
    DashboardZoneLayout HuidigeDashboardLayout() const { return zones_; }
    // The standard zones again.
    void ResetDashboardLayout();

    bool InclDashboardAspecten() const noexcept { return k_.InclDashboardAspecten; }
    void SetInclDashboardAspecten(bool aan);
    bool InclDashboardPercentages() const noexcept { return k_.InclDashboardPercentages; }
    void SetInclDashboardPercentages(bool aan);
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
    bool WielKleurPastel() const noexcept { return k_.WielKleurPreset == DashboardWielKleurPreset::Pastel; }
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
    bool GrijstintenAspectGrid() const noexcept { return StatistiekZwartWit() || WielKleurZwartWit(); }

    // Made once and kept until a choice that goes into them changes.
    ChartDisplaySettingsPtr DashboardWielInstellingen() const;
    ChartDisplaySettingsPtr DashboardElementenInstellingen() const;
    QColor DashboardAchtergrondKleur() const;
    QColor DashboardRandKleur() const;
    QColor DashboardTekstKleur() const;
    QColor DashboardGrijsKleur() const;
    QVariant DashboardRenderData() const;
    QVariant DashboardEffectiefRenderData() const;
    PuntPositieLijst DashboardPosities() const { return g_.Posities; }
    HuisCuspLijst DashboardHuizen() const { return g_.Huizen; }
    QVariant DashboardPlaneetverdelingData() const;
    ElementTelling DashboardElementenData() const { return g_.ElementenData; }
    ModaliteitTelling DashboardModaliteitenData() const { return g_.ModaliteitenData; }
    PolariteitTelling DashboardPolariteitenData() const { return g_.PolariteitenData; }
    QString DashboardPersoonNaam() const { return RadixNaam(); }
    QString DashboardRadixLabel() const;
    bool DashboardHeeftRadixLabel() const;
    QString DashboardDatumTijd() const;
    QString DashboardPlaatsnaam() const;
    QString DashboardHuisSystemNaam() const;
    bool DashboardBedrijfsgegevensZichtbaar() const noexcept { return k_.ToonBedrijfsgegevens && bedrijf_; }
    QString DashboardBedrijfsgegevensVoorbeeldTekst() const;
    WielOmgeving* wielOmgeving() const noexcept { return wiel_.Huidig(); }

    Command* dashboardSymboolGroterCommand() const { return dashSymboolGroter_; }
    Command* dashboardSymboolKleinerCommand() const { return dashSymboolKleiner_; }
    Command* dashboardTekenGroterCommand() const { return dashTekenGroter_; }
    Command* dashboardTekenKleinerCommand() const { return dashTekenKleiner_; }
    Command* dashboardGridGroterCommand() const { return dashGridGroter_; }
    Command* dashboardGridKleinerCommand() const { return dashGridKleiner_; }
    Command* resetDashboardLayoutCommand() const { return resetLayout_; }
    Command* exporteerDashboardCommand() const { return exporteerDashboard_; }

    // The dashboard's choices as the screen shows them now.
    DashboardExportOpties BouwDashboardOpties() const;
    // The export data's wheel settings in the dashboard's colour preset and sizes, with the
    // house rulers as chosen.
    ChartDisplaySettings BouwDashboardWielInstellingen() const;
    // Those with the bar colours of the statistics style.
    ChartDisplaySettings BouwDashboardElementenInstellingen() const;
    static ColorScheme BouwHeldereKleurenSchema(const ColorScheme& schema);
    static ColorScheme BouwDashboardZwartWitWielSchema();
    // A colour text with the given alpha (the text's own alpha is ignored); fully transparent
    // white for a text that does not read.
    static QColor ParseBrush(std::string_view kleur, int alpha);

signals:
    void tekstenChanged();
    void optiesChanged();
    void isBezigChanged();
    void statusTekstChanged();
    void gegevensChanged();
    void isBerekenenChanged();
    void isEditModusChanged();
    void layoutKnopLabelChanged();
    void dashboardWielLayoutChanged();
    void dashboardMetadataLayoutChanged();
    void dashboardAspectgridLayoutChanged();
    void dashboardPlaneetverdelingLayoutChanged();
    void dashboardPlaneetpositiesLayoutChanged();
    void dashboardPolariteitenLayoutChanged();
    void dashboardElementenLayoutChanged();
    void dashboardModaliteitenLayoutChanged();
    void dashboardBedrijfsgegevensLayoutChanged();
    void dashboardOptiesChanged();
    void dashboardWielChanged();
    void wielOmgevingChanged();

protected:
    PdfBron MaakVoorvertoningBron() override;
    void VoorvertoningGevraagd() override;
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    struct ObliquiteitCache;
    struct Rapport;

    void Zet(bool& veld, bool waarde);
    void OptiesGewijzigd();
    void ZetBezig(bool bezig);
    void ZetStatus(QString tekst);
    // A failure, shown again in the new language after a switch.
    void ZetStatus(FoutTekst tekst);
    void Exporteer();
    void BerekenSecties();
    void NeemSectiesOver(PrintExportGegevens gegevens);
    void ZetBerekenen(bool bezig);
    // What a report needs besides the choices, copied for the worker.
    Rapport MaakRapport() const;
    // The dashboard.
    struct Dashboard;
    Dashboard MaakDashboard() const;
    PdfBron MaakDashboardBron() const;
    void MaakDashboardCommands();
    void LaadDashboard(bool opgeslagen);
    void ZetZone(std::optional<LosseObjectLayout>& zone, const LosseObjectLayout& layout,
                 void (PrintExportViewModel::*gewijzigd)());
    void DashboardGewijzigd(bool wiel);
    void InvalideerWielCache();
    void ExporteerDashboard();
    // The save dialog and the writing on a worker, with the status line and the log lines
    // `regel` + " gestart" / " voltooid: …" and, on failure, `foutRegel` with the error.
    // `ontbrekend`: the characters the file's generation left out, named in the status.
    void VoerExportUit(std::string titel, std::string naam, std::function<void(const std::string&)> schrijf,
                       std::string regel, std::string foutRegel, std::shared_ptr<const OntbrekendeTekens> ontbrekend);

    PrintExportGegevens g_;
    std::function<void()> terugNaar_;
    Diensten d_;
    bool dashboard_ = false;
    AchtergrondStappen stappen_;
    PrintExportInstellingen k_;
    InstellingenVerschil<PrintExportInstellingen> verschil_;
    int wielGrootte_ = 480;
    float symbool_ = 16;
    float teken_ = 26;
    float buitenRing_ = 0;
    int schemaIndex_ = 0;
    bool progressies_ = false, transities_ = false, levenslijn_ = false, halfsommen_ = false, aspectPatronen_ = false;
    bool bedrijf_ = false;
    bool bezig_ = false;
    StatusRegel status_;
    std::shared_ptr<ObliquiteitCache> obliquiteit_;
    SectieBerekening sectieBerekening_;
    bool berekenen_ = false;
    // The computation whose answer is taken; a disposed screen takes none.
    int sectieRun_ = 0;

    // The dashboard: its zones, sizes and the settings made from them.
    DashboardZoneLayout zones_;
    bool editModus_ = false;
    float dashSymbool_ = 16;
    float dashTeken_ = 26;
    float dashGrid_ = 185;
    mutable ChartDisplaySettingsPtr dashWiel_;
    mutable ChartDisplaySettingsPtr dashElementen_;
    mutable std::optional<ChartRenderDataPtr> dashZonderAspecten_;
    WielOmgevingVolger wiel_;
    Command* dashSymboolGroter_ = nullptr;
    Command* dashSymboolKleiner_ = nullptr;
    Command* dashTekenGroter_ = nullptr;
    Command* dashTekenKleiner_ = nullptr;
    Command* dashGridGroter_ = nullptr;
    Command* dashGridKleiner_ = nullptr;
    Command* resetLayout_ = nullptr;
    Command* exporteerDashboard_ = nullptr;

    Command* wielGroter_ = nullptr;
    Command* wielKleiner_ = nullptr;
    Command* symboolGroter_ = nullptr;
    Command* symboolKleiner_ = nullptr;
    Command* tekenGroter_ = nullptr;
    Command* tekenKleiner_ = nullptr;
    Command* buitenRingGroter_ = nullptr;
    Command* buitenRingKleiner_ = nullptr;
    Command* exporteer_ = nullptr;
    Command* terug_ = nullptr;
    Command* berekenSecties_ = nullptr;
};

} // namespace vdv
