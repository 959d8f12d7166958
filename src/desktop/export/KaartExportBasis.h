#pragma once

// What the chart export's two screens share: the chart report (PrintExportViewModel) and the
// one-page dashboard (DashboardExportViewModel) are made from the same export data of the
// active chart, start from the same stored print export settings and write them back, as a
// change of only what was changed here, after every preview, before an export and when the
// user leaves.
//
// Shared: the person's name and birth line, the wheel's colour scheme and sizes with their
// steps (the outer ring's glyphs are chosen on both screens), the company details' box, the
// export with its status line and busy flag, and back. Loading repairs what a stored
// dashboard layout cannot keep (a zone that is not there takes its standard place, a wheel
// zone that covers the page gives the whole standard layout), so both screens write the
// same zones back when they were not changed.

#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/settings/PrintExportInstellingen.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/diensten/PrintExportGegevens.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/StatusRegel.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/rapport/ExportBasisViewModel.h"
#include "desktop/rapport/ExportMaat.h"
#include "desktop/rapport/OntbrekendeTekens.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/rapport/WielSchemaKeuze.h"
#include "services/settings/AppSettingsService.h"
#include "services/settings/InstellingenVerschil.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <string>

namespace vdv {

class ServiceContainer;

class KaartExportBasis : public vdv::ExportBasisViewModel, public IHeeftSchermTitel {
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
    Q_PROPERTY(int wielGroottePt READ WielGroottePt WRITE SetWielGroottePt NOTIFY optiesChanged)
    Q_PROPERTY(double symboolGrootte READ SymboolGrootte WRITE SetSymboolGrootte NOTIFY optiesChanged)
    Q_PROPERTY(double tekenGrootte READ TekenGrootte WRITE SetTekenGrootte NOTIFY optiesChanged)
    // 0 or less: not set (the wheel takes 0.85 × the symbol size).
    Q_PROPERTY(double buitenRingSymboolGrootte READ BuitenRingSymboolGrootte WRITE SetBuitenRingSymboolGrootte NOTIFY
                   optiesChanged)
    // The outer ring's size as drawn: the one set, else 0.85 × the symbol size.
    Q_PROPERTY(double getekendeBuitenRingSymboolGrootte READ GetekendeBuitenRingSymboolGrootte NOTIFY optiesChanged)
    // "480 pt", "16", "26", and the outer ring's size as drawn ("14").
    Q_PROPERTY(QString wielGrootteTekst READ WielGrootteTekst NOTIFY optiesChanged)
    Q_PROPERTY(QString symboolGrootteTekst READ SymboolGrootteTekst NOTIFY optiesChanged)
    Q_PROPERTY(QString tekenGrootteTekst READ TekenGrootteTekst NOTIFY optiesChanged)
    Q_PROPERTY(QString buitenRingSymboolGrootteTekst READ BuitenRingSymboolGrootteTekst NOTIFY optiesChanged)
    // The sizes' bounds and steps.
    Q_PROPERTY(vdv::ExportMaat wielMaat READ WielMaat CONSTANT)
    Q_PROPERTY(vdv::ExportMaat symboolMaat READ SymboolMaat CONSTANT)
    Q_PROPERTY(vdv::ExportMaat tekenMaat READ TekenMaat CONSTANT)
    Q_PROPERTY(vdv::ExportMaat buitenRingMaat READ BuitenRingMaat CONSTANT)
    Q_PROPERTY(bool toonBedrijfsgegevens READ toonBedrijfsgegevens WRITE setToonBedrijfsgegevens NOTIFY optiesChanged)
    Q_PROPERTY(bool heeftBuitenRing READ HeeftBuitenRing NOTIFY gegevensChanged)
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
    Q_PROPERTY(vdv::Command* terugCommand READ terugCommand CONSTANT)

public:
    struct Diensten {
        std::shared_ptr<AppSettingsService> Instellingen; // none: nothing is loaded or stored
        std::shared_ptr<IEphemerisService> Ephemeris;     // none: no true obliquity, no ayanamsa
        std::shared_ptr<IPlatformService> Platform;       // none: no save dialog, so no export
        std::shared_ptr<ISternwaldLogger> Logger;
        std::shared_ptr<ITimezoneService> Tijdzones; // the birth line's; the program's when null
        std::shared_ptr<WielOmgevingPerTaal> Wielen; // the wheel's fonts; the program's when null

        static Diensten Uit(const ServiceContainer& diensten);
    };

    ~KaartExportBasis() override;

    QString RadixNaam() const;
    QString GeboorteInfo() const;
    virtual bool IsDashboardModus() const noexcept = 0;

    QStringList WielSchemaNamen() const;
    int WielSchemaIndex() const noexcept { return schemaIndex_; }
    void SetWielSchemaIndex(int index);
    WielSchemaKeuze GeselecteerdWielSchema() const;

    // The setters take what they are given (a slider snaps to its own steps); the steps keep
    // to the bounds, and what is stored is clamped to them.
    int WielGroottePt() const noexcept { return wielGrootte_; }
    void SetWielGroottePt(int pt);
    double SymboolGrootte() const noexcept { return symbool_; }
    void SetSymboolGrootte(double grootte);
    double TekenGrootte() const noexcept { return teken_; }
    void SetTekenGrootte(double grootte);
    double BuitenRingSymboolGrootte() const noexcept { return buitenRing_; }
    void SetBuitenRingSymboolGrootte(double grootte);
    double GetekendeBuitenRingSymboolGrootte() const noexcept;
    QString WielGrootteTekst() const;
    QString SymboolGrootteTekst() const;
    QString TekenGrootteTekst() const;
    QString BuitenRingSymboolGrootteTekst() const;
    static constexpr ExportMaat WielMaat() noexcept { return ExportMaten::KaartWiel; }
    static constexpr ExportMaat SymboolMaat() noexcept { return ExportMaten::Symbool; }
    static constexpr ExportMaat TekenMaat() noexcept { return ExportMaten::Teken; }
    static constexpr ExportMaat BuitenRingMaat() noexcept { return ExportMaten::BuitenRingSymbool; }

    bool toonBedrijfsgegevens() const { return k_.ToonBedrijfsgegevens; }
    void setToonBedrijfsgegevens(bool aan) { Zet(k_.ToonBedrijfsgegevens, aan); }
    bool HeeftBuitenRing() const noexcept;
    bool BedrijfsgegevensBeschikbaar() const noexcept { return bedrijf_; }
    bool IsBezig() const noexcept { return bezig_; }
    QString StatusTekst() const { return status_.Tekst(); }
    // The export data the document is made from now.
    const PrintExportGegevens& Gegevens() const noexcept { return g_; }

    Command* wielGroterCommand() const { return wielGroter_; }
    Command* wielKleinerCommand() const { return wielKleiner_; }
    Command* symboolGroterCommand() const { return symboolGroter_; }
    Command* symboolKleinerCommand() const { return symboolKleiner_; }
    Command* tekenGroterCommand() const { return tekenGroter_; }
    Command* tekenKleinerCommand() const { return tekenKleiner_; }
    Command* buitenRingSymboolGroterCommand() const { return buitenRingGroter_; }
    Command* buitenRingSymboolKleinerCommand() const { return buitenRingKleiner_; }
    Command* terugCommand() const { return terug_; }

    // The choices as the settings record keeps them.
    PrintExportInstellingen Keuzes() const;
    // Writes what changed here since the screen opened (or since the last write); `klaar`
    // afterwards, also when the write failed (logged as a warning).
    void SlaKeuzesOp(std::function<void()> klaar = {});

signals:
    void tekstenChanged();
    void optiesChanged();
    void isBezigChanged();
    void statusTekstChanged();
    void gegevensChanged();

protected:
    // `terug` leaves the screen once the choices are written. The screen asks for its first
    // preview itself, once it is made.
    KaartExportBasis(PrintExportGegevens gegevens, std::function<void()> terug, Diensten diensten,
                     ITaakUitvoerder& uitvoerder, QObject* ouder);

    void VoorvertoningGevraagd() override;
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

    // The screen's own choices written into the record (the base's are there already).
    virtual void VulKeuzes(PrintExportInstellingen&) const {}
    // A shared choice changed: tells the layout, the export command and the preview.
    virtual void OptiesGewijzigd();
    // The export command: runs Exporteer when no export runs, a save dialog is there and
    // KanExporteren holds.
    virtual void Exporteer() = 0;
    virtual bool KanExporteren() const { return true; }
    Command* ExportCommand() const noexcept { return exporteer_; }
    bool KanNuExporteren() const { return !bezig_ && d_.Platform != nullptr && KanExporteren(); }

    void Zet(bool& veld, bool waarde);
    void ZetStatus(QString tekst);
    // A failure, shown again in the new language after a switch.
    void ZetStatus(FoutTekst tekst);
    // What a document needs of the services (texts, log, zones, the wheel's fonts).
    RapportOmgeving MaakOmgeving() const;
    // The save dialog and the writing on a worker, with the status line and the log lines
    // `regel` + " gestart" / " voltooid: …" and, on failure, `foutRegel` with the error.
    // `ontbrekend`: the characters the file's generation left out, named in the status.
    void VoerExportUit(std::string titel, std::string naam, std::function<void(const std::string&)> schrijf,
                       std::string regel, std::string foutRegel, std::shared_ptr<const OntbrekendeTekens> ontbrekend);

    PrintExportGegevens g_;
    Diensten d_;
    AchtergrondStappen stappen_;
    // The stored choices, with the dashboard's zones as loaded.
    PrintExportInstellingen k_;

private:
    void MaakGrootteCommands();
    void ZetBezig(bool bezig);

    std::function<void()> terugNaar_;
    InstellingenVerschil<PrintExportInstellingen> verschil_;
    int wielGrootte_ = 480;
    float symbool_ = 16;
    float teken_ = 26;
    float buitenRing_ = 0;
    int schemaIndex_ = 0;
    bool bedrijf_ = false;
    bool bezig_ = false;
    StatusRegel status_;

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
