#pragma once

// The transits export of one chart: the user picks a period, the transiting bodies, which of
// the three lists go into the document and in which order (transit aspects, sign ingresses,
// house ingresses), the house system of the house ingresses, the wheel's colour scheme and
// sizes and the lines of the header, watches one page of the document at a time, and saves
// it as a PDF. The choices start from the stored transits export settings and are written
// back on export and when the user leaves.
//
// Every change starts a new preview 200 ms after the last one (newest wins): the ticked lists
// are computed for the period, the document is made in memory and its first page is
// rasterised; a page change rasterises another page of that same document. The export
// writes the lists of the last preview, and only when that preview was made for the inputs
// as they are now (bodies, lists, period and house system): while a newer preview is still
// waiting or running, after one failed or was cancelled, and with no body ticked, it is
// refused with a status line.
//
// A custom period runs from midnight of its From day to midnight after its To day, wall clock
// of the chart's zone, so From = To is that one day. House ingresses are found against the
// tropical cusps of the chart; the cusp printed is in the zodiac of the settings.

#include "core/base/Lijst.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/PeriodeKeuze.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/chart/PuntPositie.h"
#include "core/settings/TransitsExportInstellingen.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/export/ExportSectieKeuze.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/StatusRegel.h"
#include "desktop/rapport/ExportBasisViewModel.h"
#include "desktop/rapport/ExportMaat.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/rapport/TransitsExportModus.h"
#include "desktop/rapport/TransitsExportOpties.h"
#include "desktop/rapport/TransitsExportSectie.h"
#include "desktop/weergave/GebeurtenisRijen.h"
#include "desktop/weergave/PuntSelectieCatalogus.h"
#include "pdf/core/PdfBytes.h"
#include "rendering/WielContext.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vdv {

class AppSettingsService;
class ITaakUitvoerder;

class TransitsExportViewModel : public vdv::ExportBasisViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The transits export is opened from the transits screen.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    // The sections in document order: each an ExportSectieKeuze.
    Q_PROPERTY(vdv::ObjectLijst* secties READ SectiesLijst CONSTANT)
    // The five colour schemes by name; the index is the chosen one's.
    Q_PROPERTY(QStringList wielSchemaNamen READ WielSchemaNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int wielSchemaIndex READ WielSchemaIndex WRITE SetWielSchemaIndex NOTIFY optiesChanged)
    // The house systems by name, in the order of the enumeration, and the chosen one's place.
    Q_PROPERTY(QStringList huissysteemNamen READ HuissysteemNamen NOTIFY tekstenChanged)
    Q_PROPERTY(
        int gekozenHuissysteemIndex READ GekozenHuissysteemIndex WRITE SetGekozenHuissysteemIndex NOTIFY optiesChanged)
    Q_PROPERTY(bool huisovergangenGeselecteerd READ HuisovergangenGeselecteerd NOTIFY sectiesChanged)
    // The member name of the period choice ("Week", "Maand", "Kwartaal", "Jaar", "Aangepast").
    Q_PROPERTY(QString periode READ PeriodeNaam WRITE SetPeriodeNaam NOTIFY optiesChanged)
    Q_PROPERTY(bool toonCustomDatums READ ToonCustomDatums NOTIFY optiesChanged)
    Q_PROPERTY(QDate vanDatum READ VanDatumQt WRITE SetVanDatumQt NOTIFY optiesChanged)
    Q_PROPERTY(QDate totDatum READ TotDatumQt WRITE SetTotDatumQt NOTIFY optiesChanged)
    Q_PROPERTY(int wielGroottePt READ WielGroottePt WRITE SetWielGroottePt NOTIFY optiesChanged)
    Q_PROPERTY(double symboolGrootte READ SymboolGrootte WRITE SetSymboolGrootte NOTIFY optiesChanged)
    Q_PROPERTY(double tekenGrootte READ TekenGrootte WRITE SetTekenGrootte NOTIFY optiesChanged)
    // "350 pt", "16", "26".
    Q_PROPERTY(QString wielGrootteTekst READ WielGrootteTekst NOTIFY optiesChanged)
    Q_PROPERTY(QString symboolGrootteTekst READ SymboolGrootteTekst NOTIFY optiesChanged)
    Q_PROPERTY(QString tekenGrootteTekst READ TekenGrootteTekst NOTIFY optiesChanged)
    // The sizes' bounds and steps.
    Q_PROPERTY(vdv::ExportMaat wielMaat READ WielMaat CONSTANT)
    Q_PROPERTY(vdv::ExportMaat symboolMaat READ SymboolMaat CONSTANT)
    Q_PROPERTY(vdv::ExportMaat tekenMaat READ TekenMaat CONSTANT)
    Q_PROPERTY(bool inclWiel READ InclWiel WRITE SetInclWiel NOTIFY optiesChanged)
    Q_PROPERTY(bool inclDatumTijd READ InclDatumTijd WRITE SetInclDatumTijd NOTIFY optiesChanged)
    Q_PROPERTY(bool inclGeboorteplaats READ InclGeboorteplaats WRITE SetInclGeboorteplaats NOTIFY optiesChanged)
    Q_PROPERTY(bool inclKaartType READ InclKaartType WRITE SetInclKaartType NOTIFY optiesChanged)
    Q_PROPERTY(bool toonBedrijfsgegevens READ ToonBedrijfsgegevens WRITE SetToonBedrijfsgegevens NOTIFY optiesChanged)
    Q_PROPERTY(bool bedrijfsgegevensBeschikbaar READ BedrijfsgegevensBeschikbaar CONSTANT)
    // Each a PuntGroep.
    Q_PROPERTY(vdv::ObjectLijst* puntGroepen READ PuntGroepenLijst CONSTANT)
    // An export is being written (the preview's own flag is the base's).
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY bezigChanged)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    Q_PROPERTY(QString voortgangTekst READ VoortgangTekst NOTIFY voortgangTekstChanged)

    // The parameter: the ExportSectieKeuze of the row.
    Q_PROPERTY(vdv::Command* sectieOmhoogCommand READ SectieOmhoogCommand CONSTANT)
    Q_PROPERTY(vdv::Command* sectieOmlaagCommand READ SectieOmlaagCommand CONSTANT)
    Q_PROPERTY(vdv::Command* wielGroterCommand READ WielGroterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* wielKleinerCommand READ WielKleinerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* symboolGroterCommand READ SymboolGroterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* symboolKleinerCommand READ SymboolKleinerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* tekenGroterCommand READ TekenGroterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* tekenKleinerCommand READ TekenKleinerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* allesTonenCommand READ AllesTonenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* standaardHerstellenCommand READ StandaardHerstellenCommand CONSTANT)
    // Refused while an export is written.
    Q_PROPERTY(vdv::Command* exporteerPdfCommand READ ExporteerPdfCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;

    static constexpr ExportMaat WielMaat() noexcept { return ExportMaten::TransitsWiel; }
    static constexpr ExportMaat SymboolMaat() noexcept { return ExportMaten::Symbool; }
    static constexpr ExportMaat TekenMaat() noexcept { return ExportMaten::Teken; }

    struct Argumenten {
        Bewijs Kaart;                                     // required
        Lijst<PuntPositie> Posities;                      // the chart's positions
        std::shared_ptr<IEphemerisService> Ephemeris;     // required
        ChartRenderDataPtr RenderData;                    // null: no wheel
        ChartDisplaySettings Weergave;                    // the chart screen's display settings
        std::shared_ptr<AppSettingsService> Instellingen; // required
        std::shared_ptr<IPlatformService> Platform;       // the save dialog; none: the export does nothing
        // Leaves the screen, once the choices are written.
        std::function<void()> OnTerug;
        std::optional<std::string> PersoonNaam; // none: the chart's label
        std::shared_ptr<ISternwaldLogger> Logger;
        TransitsExportModus StartSectie = TransitsExportModus::Aspecten;
        HouseSystem HuisSysteem = HouseSystem::Placidus;
        std::vector<AstroPoint> Punten;               // none: the stored ones
        std::shared_ptr<const WielContext> Wiel;      // the wheel's fonts; null: the embedded ones
        const RapportTekst::Bronnen* Fonts = nullptr; // null: the embedded ones
        std::function<DateTimeOffset()> Nu;           // null: the clock
    };

    // Without a chart an ArgumentNullFout "kaart", without ephemeris "ephemeris", without the
    // settings service "instellingen". The first preview is asked for at once.
    TransitsExportViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~TransitsExportViewModel() override;

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }

    ObjectLijst* SectiesLijst() const noexcept { return sectiesLijst_; }
    const std::vector<ExportSectieKeuze*>& Secties() const noexcept { return secties_; }
    QStringList WielSchemaNamen() const;
    int WielSchemaIndex() const noexcept { return schemaIndex_; }
    void SetWielSchemaIndex(int index);
    QStringList HuissysteemNamen() const;
    HouseSystem GekozenHuissysteem() const noexcept { return huisSysteem_; }
    void SetGekozenHuissysteem(HouseSystem systeem);
    int GekozenHuissysteemIndex() const;
    void SetGekozenHuissysteemIndex(int index);
    bool HuisovergangenGeselecteerd() const;

    PeriodeKeuze Periode() const noexcept { return periode_; }
    void SetPeriode(PeriodeKeuze periode);
    QString PeriodeNaam() const;
    void SetPeriodeNaam(const QString& naam);
    bool ToonCustomDatums() const noexcept { return periode_ == PeriodeKeuze::Aangepast; }
    // Calendar dates (midnight); none is an empty date field.
    const std::optional<DateTime>& VanDatum() const noexcept { return van_; }
    const std::optional<DateTime>& TotDatum() const noexcept { return tot_; }
    void SetVanDatum(std::optional<DateTime> datum);
    void SetTotDatum(std::optional<DateTime> datum);
    QDate VanDatumQt() const;
    void SetVanDatumQt(const QDate& datum);
    QDate TotDatumQt() const;
    void SetTotDatumQt(const QDate& datum);

    int WielGroottePt() const noexcept { return wielGrootte_; }
    void SetWielGroottePt(int pt);
    double SymboolGrootte() const noexcept { return symboolGrootte_; }
    void SetSymboolGrootte(double grootte);
    double TekenGrootte() const noexcept { return tekenGrootte_; }
    void SetTekenGrootte(double grootte);
    QString WielGrootteTekst() const;
    QString SymboolGrootteTekst() const;
    QString TekenGrootteTekst() const;
    bool InclWiel() const noexcept { return inclWiel_; }
    void SetInclWiel(bool aan) { Zet(inclWiel_, aan); }
    bool InclDatumTijd() const noexcept { return inclDatumTijd_; }
    void SetInclDatumTijd(bool aan) { Zet(inclDatumTijd_, aan); }
    bool InclGeboorteplaats() const noexcept { return inclGeboorteplaats_; }
    void SetInclGeboorteplaats(bool aan) { Zet(inclGeboorteplaats_, aan); }
    bool InclKaartType() const noexcept { return inclKaartType_; }
    void SetInclKaartType(bool aan) { Zet(inclKaartType_, aan); }
    bool ToonBedrijfsgegevens() const noexcept { return toonBedrijf_; }
    void SetToonBedrijfsgegevens(bool aan) { Zet(toonBedrijf_, aan && bedrijf_); }
    bool BedrijfsgegevensBeschikbaar() const noexcept { return bedrijf_; }

    ObjectLijst* PuntGroepenLijst() const noexcept { return groepenLijst_; }
    const std::vector<PuntGroep*>& PuntGroepen() const noexcept { return groepen_; }
    // The ticked bodies in the order of the groups.
    std::vector<AstroPoint> GeselecteerdePunten() const;
    // The kinds of the ticked rows, in the order of the list.
    std::vector<TransitsExportModus> GeselecteerdeSectieTypes() const;
    void AllesTonen();
    void StandaardHerstellen();
    void SectieOmhoog(const ExportSectieKeuze* rij);
    void SectieOmlaag(const ExportSectieKeuze* rij);

    bool IsBezig() const noexcept { return bezig_; }
    QString StatusTekst() const { return status_.Tekst(); }
    QString VoortgangTekst() const { return voortgang_; }

    Command* SectieOmhoogCommand() const { return omhoog_; }
    Command* SectieOmlaagCommand() const { return omlaag_; }
    Command* WielGroterCommand() const { return wielGroter_; }
    Command* WielKleinerCommand() const { return wielKleiner_; }
    Command* SymboolGroterCommand() const { return symboolGroter_; }
    Command* SymboolKleinerCommand() const { return symboolKleiner_; }
    Command* TekenGroterCommand() const { return tekenGroter_; }
    Command* TekenKleinerCommand() const { return tekenKleiner_; }
    Command* AllesTonenCommand() const { return allesTonen_; }
    Command* StandaardHerstellenCommand() const { return standaard_; }
    Command* ExporteerPdfCommand() const { return exporteer_; }
    Command* TerugCommand() const { return terug_; }

    // The computed range: start, end and whether it was cut to five years. A custom end
    // before its start is an ArgumentFout.
    struct Bereik {
        DateTimeOffset Van, Tot;
        bool Ingekort = false;
    };
    Bereik BerekeningsPeriode() const;
    // "1-6-2024 — 8-6-2024   ·   Times in …".
    std::string BerekeningsPeriodeLabel(const Bereik& bereik, const std::vector<DateTimeOffset>& momenten) const;
    TransitsExportOpties BouwOpties(std::string periodeLabel) const;
    // The rows of the last preview of each list (empty before one came).
    const Lijst<TransitRij>& AspectRijen() const noexcept { return rijen_.Aspecten; }
    const Lijst<IngresRij>& IngresRijen() const noexcept { return rijen_.Ingressen; }
    const Lijst<HuisIngresRij>& HuisIngresRijen() const noexcept { return rijen_.Huizen; }

    // Saves the choices and the document to the path (what the export does after its dialog).
    void ExporteerNaar(std::string pad);
    void Exporteer();
    // The chart's label with "/" as "-", then "-transits.pdf".
    std::string VoorgesteldeBestandsnaam() const;
    // Writes the choices into the stored settings on the worker pool; `klaar` afterwards,
    // also when the write failed (logged as a warning).
    void SlaKeuzesOp(std::function<void()> klaar = {});
    TransitsExportInstellingen Keuzes() const;

signals:
    void tekstenChanged();
    void optiesChanged();
    void sectiesChanged();
    void bezigChanged();
    void statusTekstChanged();
    void voortgangTekstChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;
    // The ticked lists computed for the period and the document made of them; none (with the
    // reason in the status line) without a body, a list or a valid period.
    PdfBron MaakVoorvertoningBron() override;
    void VoorvertoningGetoond() override;

public:
    // What one computation was asked: the inputs that decide the rows.
    struct Invoer {
        std::vector<AstroPoint> Punten;
        std::vector<TransitsExportModus> Types; // the kinds computed, sorted
        PeriodeKeuze Periode = PeriodeKeuze::Week;
        std::optional<DateTime> Van, Tot;
        HouseSystem HuisSysteem = HouseSystem::Placidus;
        friend bool operator==(const Invoer&, const Invoer&) = default;
    };
    struct Rijen {
        Lijst<TransitRij> Aspecten;
        Lijst<IngresRij> Ingressen;
        Lijst<HuisIngresRij> Huizen;
        std::vector<DateTimeOffset> Momenten; // of the aspects, then sign and house ingresses
    };
    Invoer HuidigeInvoer() const;

private:
    // What one preview computed, written by its worker and read once its document shows;
    // the bodies done so far, read while it runs.
    struct Uitslag {
        Invoer Voor;
        bool Ingekort = false;
        Rijen R;
        std::atomic<int> Voltooid{0}, Totaal{0};
    };

    // The stored choices taken at opening; the screen's commands.
    void LaadKeuzes(const TransitsExportInstellingen& k);
    void MaakCommands();
    // Whether the choices make a document: with none, the status says what is missing.
    bool KeuzesCompleet();
    void BouwPuntGroepen(const std::set<AstroPoint>& gekozen);
    void BouwSecties(const std::vector<std::pair<TransitsExportModus, bool>>& rijen);
    QString SectieNaam(TransitsExportModus type) const;
    std::vector<TransitsExportSectie> MaakSecties(const Rijen& rijen) const;
    PrintExportGegevens BouwExportGegevens() const;
    void Zet(bool& veld, bool waarde);
    void Gewijzigd();
    void ZetStatus(QString tekst);
    // A failure, shown again in the new language after a switch.
    void ZetStatus(FoutTekst tekst);
    void ZetVoortgang(QString tekst);
    void ZetBezig(bool bezig);
    void LeesVoortgang();
    QString BouwStatusTekst(const Rijen& rijen, bool ingekort) const;
    DateTime Vandaag() const;
    RapportOmgeving Omgeving() const;

    Argumenten a_;
    std::shared_ptr<const Radix> radix_;
    std::shared_ptr<ISternwaldLogger> logger_;
    KaartTijdzone zone_;
    QString naam_;

    int schemaIndex_ = 0;
    int wielGrootte_ = 350;
    double symboolGrootte_ = 16;
    double tekenGrootte_ = 26;
    bool inclWiel_ = true, inclDatumTijd_ = true, inclGeboorteplaats_ = true, inclKaartType_ = true;
    bool toonBedrijf_ = false;
    bool bedrijf_ = false;
    PeriodeKeuze periode_ = PeriodeKeuze::Week;
    std::optional<DateTime> van_, tot_;
    HouseSystem huisSysteem_;

    std::vector<PuntGroep*> groepen_;
    ObjectLijst* groepenLijst_ = nullptr;
    std::vector<ExportSectieKeuze*> secties_;
    ObjectLijst* sectiesLijst_ = nullptr;

    // The last preview: its rows with the inputs they were computed for, its document.
    Rijen rijen_;
    std::optional<Invoer> rijenInvoer_;
    std::shared_ptr<Uitslag> laatste_;
    StatusRegel status_;
    QString voortgang_;
    bool bezig_ = false;
    bool weggegooid_ = false;

    Command* omhoog_ = nullptr;
    Command* omlaag_ = nullptr;
    Command* wielGroter_ = nullptr;
    Command* wielKleiner_ = nullptr;
    Command* symboolGroter_ = nullptr;
    Command* symboolKleiner_ = nullptr;
    Command* tekenGroter_ = nullptr;
    Command* tekenKleiner_ = nullptr;
    Command* allesTonen_ = nullptr;
    Command* standaard_ = nullptr;
    Command* exporteer_ = nullptr;
    Command* terug_ = nullptr;

    QTimer voortgangTimer_;
    // Last, so it goes first: nothing it still delivers reaches the members above.
    AchtergrondStappen stappen_;
};

} // namespace vdv
