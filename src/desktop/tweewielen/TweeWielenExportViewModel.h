#pragma once

// The screen on which the user prepares the two-wheel PDF: the colour scheme of the wheels,
// the wheel, symbol and sign sizes in fixed steps, which parts the page carries (aspects in
// the wheels, the degree next to each planet, the points that change house, the birth data
// lines, the company details) and the preview with its zoom. Its choices start from the
// stored two-wheel export settings and are written back after every preview, before every
// export and when the user leaves, as a change of only what was changed here (a field
// changed elsewhere meanwhile keeps its value).
//
// The preview is the page itself, made 200 ms after the last change of a choice on the
// worker pool and rasterised there (the base's newest-wins preview). The
// export asks for a file in the platform's save dialog, writes the page there (through a
// temporary file that replaces the target only once it is complete) and says in the status
// line where it went, or why it failed (logged with "[TweeWielenExport]").

#include "core/enums/HouseSystem.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PositieHerkomst.h"
#include "core/settings/TweeWielenExportInstellingen.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/StatusRegel.h"
#include "desktop/rapport/ExportBasisViewModel.h"
#include "desktop/rapport/ExportMaat.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/rapport/TweeWielenExportOpties.h"
#include "desktop/rapport/WielSchemaKeuze.h"
#include "desktop/weergave/HuisVerschilRij.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/settings/AppSettingsService.h"
#include "services/settings/InstellingenVerschil.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace vdv {

class ITaakUitvoerder;

class TweeWielenExportViewModel : public vdv::ExportBasisViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The two-wheel export is opened from the two-wheel screen.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    // The five colour schemes by name; the index is the chosen one's.
    Q_PROPERTY(QStringList wielSchemaNamen READ wielSchemaNamen NOTIFY schermTitelChanged)
    Q_PROPERTY(int wielSchemaIndex READ wielSchemaIndex WRITE setWielSchemaIndex NOTIFY optiesChanged)
    Q_PROPERTY(int wielGroottePt READ wielGroottePt WRITE setWielGroottePt NOTIFY optiesChanged)
    Q_PROPERTY(double symboolGrootte READ symboolGrootte WRITE setSymboolGrootte NOTIFY optiesChanged)
    Q_PROPERTY(double tekenGrootte READ tekenGrootte WRITE setTekenGrootte NOTIFY optiesChanged)
    // "400 pt", "16", "26".
    Q_PROPERTY(QString wielGrootteTekst READ wielGrootteTekst NOTIFY optiesChanged)
    Q_PROPERTY(QString symboolGrootteTekst READ symboolGrootteTekst NOTIFY optiesChanged)
    Q_PROPERTY(QString tekenGrootteTekst READ tekenGrootteTekst NOTIFY optiesChanged)
    // The sizes' bounds and steps.
    Q_PROPERTY(vdv::ExportMaat wielMaat READ WielMaat CONSTANT)
    Q_PROPERTY(vdv::ExportMaat symboolMaat READ SymboolMaat CONSTANT)
    Q_PROPERTY(vdv::ExportMaat tekenMaat READ TekenMaat CONSTANT)
    Q_PROPERTY(bool inclAspecten READ inclAspecten WRITE setInclAspecten NOTIFY optiesChanged)
    Q_PROPERTY(bool graadBijPlaneet READ graadBijPlaneet WRITE setGraadBijPlaneet NOTIFY optiesChanged)
    Q_PROPERTY(bool inclHuisVerschillen READ inclHuisVerschillen WRITE setInclHuisVerschillen NOTIFY optiesChanged)
    Q_PROPERTY(bool inclDatumTijd READ inclDatumTijd WRITE setInclDatumTijd NOTIFY optiesChanged)
    Q_PROPERTY(bool inclUtcTijd READ inclUtcTijd WRITE setInclUtcTijd NOTIFY optiesChanged)
    Q_PROPERTY(bool inclGeboorteplaats READ inclGeboorteplaats WRITE setInclGeboorteplaats NOTIFY optiesChanged)
    Q_PROPERTY(bool inclExacteLocatie READ inclExacteLocatie WRITE setInclExacteLocatie NOTIFY optiesChanged)
    Q_PROPERTY(bool inclKaartType READ inclKaartType WRITE setInclKaartType NOTIFY optiesChanged)
    Q_PROPERTY(bool toonBedrijfsgegevens READ toonBedrijfsgegevens WRITE setToonBedrijfsgegevens NOTIFY optiesChanged)
    Q_PROPERTY(bool heeftHuisVerschillen READ heeftHuisVerschillen CONSTANT)
    Q_PROPERTY(bool bedrijfsgegevensBeschikbaar READ bedrijfsgegevensBeschikbaar CONSTANT)
    // An export runs.
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(QString statusTekst READ statusTekst NOTIFY statusTekstChanged)

    Q_PROPERTY(vdv::Command* wielGroterCommand READ wielGroterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* wielKleinerCommand READ wielKleinerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* symboolGroterCommand READ symboolGroterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* symboolKleinerCommand READ symboolKleinerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* tekenGroterCommand READ tekenGroterCommand CONSTANT)
    Q_PROPERTY(vdv::Command* tekenKleinerCommand READ tekenKleinerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* exporteerPdfCommand READ exporteerPdfCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ terugCommand CONSTANT)

public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;

    // The codes of the colour schemes, in the order of the list.
    static std::span<const std::string_view> SchemaCodes();
    // The sizes' bounds: the steps keep to them; the setters and the stored record take what
    // they are given.
    static constexpr ExportMaat WielMaat() noexcept { return ExportMaten::TweeWielenWiel; }
    static constexpr ExportMaat SymboolMaat() noexcept { return ExportMaten::Symbool; }
    static constexpr ExportMaat TekenMaat() noexcept { return ExportMaten::Teken; }

    // What the two-wheel screen hands over: both charts with their house systems, names,
    // wheels and provenance, the points that change house and its display settings.
    struct Argumenten {
        Bewijs KaartLinks, KaartRechts;
        HouseSystem HuisSysteemLinks = HouseSystem::Placidus, HuisSysteemRechts = HouseSystem::Porphyry;
        QString NaamLinks, NaamRechts;
        ChartRenderDataPtr RenderDataLinks, RenderDataRechts;
        std::vector<HuisVerschilRij> HuisVerschillen;
        ChartDisplaySettings Weergave;
        PositieHerkomst HerkomstLinks, HerkomstRechts;
        // The save dialog; none refuses the export.
        std::shared_ptr<IPlatformService> Platform;
        // The wheels' fonts; none takes the program's embedded ones.
        std::shared_ptr<const WielContext> Wiel;
        // Leaves the screen (once the choices are written).
        std::function<void()> OnTerug;
    };

    // A missing settings service is an ArgumentNullFout "instellingen".
    TweeWielenExportViewModel(Argumenten argumenten, std::shared_ptr<AppSettingsService> instellingen,
                              std::shared_ptr<ISternwaldLogger> logger, ITaakUitvoerder& uitvoerder,
                              QObject* ouder = nullptr);
    ~TweeWielenExportViewModel() override;

    QString SchermTitel() const override;
    QStringList wielSchemaNamen() const;
    int wielSchemaIndex() const { return schemaIndex_; }
    void setWielSchemaIndex(int index);
    std::string_view WielSchemaCode() const { return SchemaCodes()[static_cast<std::size_t>(schemaIndex_)]; }
    int wielGroottePt() const { return k_.WielGroottePt; }
    void setWielGroottePt(int pt);
    double symboolGrootte() const { return k_.SymboolGrootte; }
    void setSymboolGrootte(double grootte);
    double tekenGrootte() const { return k_.TekenGrootte; }
    void setTekenGrootte(double grootte);
    QString wielGrootteTekst() const;
    QString symboolGrootteTekst() const;
    QString tekenGrootteTekst() const;
    bool inclAspecten() const { return k_.InclAspecten; }
    void setInclAspecten(bool aan) { Zet(k_.InclAspecten, aan); }
    bool graadBijPlaneet() const { return k_.GraadBijPlaneet; }
    void setGraadBijPlaneet(bool aan) { Zet(k_.GraadBijPlaneet, aan); }
    bool inclHuisVerschillen() const { return k_.InclHuisVerschillen; }
    void setInclHuisVerschillen(bool aan) { Zet(k_.InclHuisVerschillen, aan); }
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
    bool heeftHuisVerschillen() const { return !a_.HuisVerschillen.empty(); }
    bool bedrijfsgegevensBeschikbaar() const { return bedrijf_; }
    bool isBezig() const { return exportBezig_; }
    QString statusTekst() const { return status_.Tekst(); }

    Command* wielGroterCommand() const { return wielGroter_; }
    Command* wielKleinerCommand() const { return wielKleiner_; }
    Command* symboolGroterCommand() const { return symboolGroter_; }
    Command* symboolKleinerCommand() const { return symboolKleiner_; }
    Command* tekenGroterCommand() const { return tekenGroter_; }
    Command* tekenKleinerCommand() const { return tekenKleiner_; }
    Command* exporteerPdfCommand() const { return exporteer_; }
    Command* terugCommand() const { return terug_; }

    // The choices as the settings record keeps them.
    TweeWielenExportInstellingen Keuzes() const;
    // The page's options: company details only while there are any.
    TweeWielenExportOpties BouwOpties() const;
    // The colours of the chosen scheme, from the two-wheel screen's.
    ColorScheme BouwSchema() const;
    // The two-wheel screen's display settings with these colours and the degree labels as
    // chosen; the screen's own settings stay as they were.
    ChartDisplaySettings KloonMetSchema(const ColorScheme& schema) const;
    // What the page is made of.
    TweeWielenGegevens PaginaGegevens() const;
    // "Anna - Bert.pdf": both names, a "/" in them made "-".
    QString VoorgesteldeBestandsnaam() const;
    // The save dialog, then the page written to the file chosen.
    void ExporteerPdf();
    // Writes what changed here since the screen opened (or since the last write) into the
    // stored settings, on the worker pool; `klaar` afterwards, also when the write failed
    // (logged as a warning).
    void SlaKeuzesOp(std::function<void()> klaar = {});
    const Argumenten& Gegevens() const noexcept { return a_; }

signals:
    void schermTitelChanged();
    void optiesChanged();
    void statusTekstChanged();
    void isBezigChanged();

protected:
    PdfBron MaakVoorvertoningBron() override;
    void VoorvertoningGevraagd() override;
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    void Zet(bool& veld, bool waarde);
    void ZetStatus(QString tekst);
    // A failure, shown again in the new language after a switch.
    void ZetStatus(FoutTekst tekst);
    void ZetExportBezig(bool bezig);
    void SchrijfPdf(std::string pad);
    RapportOmgeving Omgeving() const;

    Argumenten a_;
    std::shared_ptr<AppSettingsService> instellingen_;
    std::shared_ptr<ISternwaldLogger> logger_;
    AchtergrondStappen stappen_;
    bool exportBezig_ = false;
    TweeWielenExportInstellingen k_;
    int schemaIndex_ = 0;
    bool bedrijf_ = false;
    InstellingenVerschil<TweeWielenExportInstellingen> verschil_;
    StatusRegel status_;

    Command* wielGroter_ = nullptr;
    Command* wielKleiner_ = nullptr;
    Command* symboolGroter_ = nullptr;
    Command* symboolKleiner_ = nullptr;
    Command* tekenGroter_ = nullptr;
    Command* tekenKleiner_ = nullptr;
    Command* exporteer_ = nullptr;
    Command* terug_ = nullptr;
};

} // namespace vdv
