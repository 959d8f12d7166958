#pragma once

// The screen on which the user turns the active chart into a PDF: the chart report (the
// wheel with its colour scheme, sizes and layers, the birth-data lines of the header, the
// positions, aspects, houses with their rulers, the statistics and the sections of the
// technique screens computed for this chart) or, opened in statistics-page mode, the page of
// the chart's spread over elements, modalities and polarities. The pages are previewed as
// the choices change (ExportBasisViewModel) and saved through the platform's save dialog.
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

#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/settings/PrintExportInstellingen.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "core/settings/display/ColorScheme.h"
#include "desktop/export/ExportBasisViewModel.h"
#include "desktop/export/PrintExportGegevens.h"
#include "desktop/export/PrintExportOpties.h"
#include "desktop/export/WielSchemaKeuze.h"
#include "desktop/kaart/InstellingenVerschil.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/SchermOpening.h"
#include "rendering/WielContext.h"
#include "services/settings/AppSettingsService.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class ServiceContainer;
class WielOmgevingPerTaal;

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

    // What the data holds: a section without its data cannot be chosen.
    Q_PROPERTY(bool heeftProgressies READ HeeftProgressies CONSTANT)
    Q_PROPERTY(bool heeftTransities READ HeeftTransities CONSTANT)
    Q_PROPERTY(bool heeftLevenslijn READ HeeftLevenslijn CONSTANT)
    Q_PROPERTY(bool heeftHalfsommen READ HeeftHalfsommen CONSTANT)
    Q_PROPERTY(bool heeftAspectPatronen READ HeeftAspectPatronen CONSTANT)
    Q_PROPERTY(bool heeftStatistieken READ HeeftStatistieken CONSTANT)
    Q_PROPERTY(bool heeftBuitenRing READ HeeftBuitenRing CONSTANT)
    Q_PROPERTY(bool bedrijfsgegevensBeschikbaar READ BedrijfsgegevensBeschikbaar CONSTANT)
    // An export runs (the dialog, the writing).
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)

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

    // `terug` leaves the screen once the choices are written; `dashboardModus` opens the
    // statistics page instead of the chart report.
    PrintExportViewModel(PrintExportGegevens gegevens, std::function<void()> terug, Diensten diensten,
                         bool dashboardModus, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~PrintExportViewModel() override;

    // The factory of the screen register: the active chart's export data with the screens
    // computed for it and its statistics; the parameter "statistieken" opens the
    // statistics page.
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
    QString StatusTekst() const { return statusTekst_; }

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

signals:
    void tekstenChanged();
    void optiesChanged();
    void isBezigChanged();
    void statusTekstChanged();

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
    void Exporteer();
    // What a report needs besides the choices, copied for the worker.
    Rapport MaakRapport() const;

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
    QString statusTekst_;
    std::shared_ptr<ObliquiteitCache> obliquiteit_;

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
};

} // namespace vdv
