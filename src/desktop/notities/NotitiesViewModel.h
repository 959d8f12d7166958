#pragma once

// The notes screen of one stored chart: its dated notes, newest first, beside the chart's
// wheel, and an editor to add a note or change one. A note can be copied as plain text or
// deleted after a question.
//
// The editor is either adding (no `bewerkId`) or editing one note. Writes run on the worker
// pool one at a time and are never cancelled once they started: leaving the screen while a
// note is being written waits for the write, and leaving with unsaved input in the editor
// asks first whether to discard it. Loading another note over unsaved input asks too.
//
// Its factory (Open) reads the notes on a worker thread, with the access proof of the
// person's birth chart for a chart that is not one, and builds the view model with them on
// the user-interface thread.

#include "composition/ServiceContainer.h"
#include "core/interfaces/INotitieRepository.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftInvoer.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/notities/NotitieRegelVm.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/WielViewModel.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vdv {

class IKlembord;
class ITaakUitvoerder;

class NotitiesViewModel : public vdv::WielViewModel, public IHeeftSchermTitel, public IHeeftInvoer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The notes screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(QString horoscooptype READ Horoscooptype NOTIFY kopTekstenChanged)
    Q_PROPERTY(QString geboortedatum READ Geboortedatum NOTIFY kopTekstenChanged)
    Q_PROPERTY(bool toonGeboortedatum READ ToonGeboortedatum CONSTANT)
    Q_PROPERTY(QString horoscoopDatum READ HoroscoopDatum NOTIFY kopTekstenChanged)
    Q_PROPERTY(bool toonHoroscoopDatum READ ToonHoroscoopDatum CONSTANT)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData CONSTANT)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* notities READ NotitieLijst CONSTANT)
    Q_PROPERTY(bool heeftNotities READ HeeftNotities NOTIFY notitiesChanged)
    Q_PROPERTY(QString editorTekst READ EditorTekst WRITE SetEditorTekst NOTIFY editorTekstChanged)
    Q_PROPERTY(QString editorTitel READ EditorTitel WRITE SetEditorTitel NOTIFY editorTitelChanged)
    Q_PROPERTY(bool isBewerkModus READ IsBewerkModus NOTIFY bewerkIdChanged)
    Q_PROPERTY(QString opslaanKnopTekst READ OpslaanKnopTekst NOTIFY bewerkIdChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)

    Q_PROPERTY(vdv::Command* opslaanCommand READ OpslaanCommand CONSTANT)
    Q_PROPERTY(vdv::Command* bewerkLadenCommand READ BewerkLadenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerBewerkenCommand READ AnnuleerBewerkenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* verwijderenCommand READ VerwijderenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;

    struct Argumenten {
        Bewijs Thema;                             // the chart; required
        std::shared_ptr<INotitieRepository> Repo; // required
        std::function<void()> OnClose;            // leaves the screen
        Bewijs PersoonGeboorteRadix;              // the person's natal chart, may be null
        std::optional<QString> PersoonNaam;
        ChartRenderDataPtr RenderData;            // may be null: no wheel
        ChartDisplaySettingsPtr DisplaySettings;  // null: the defaults
        std::shared_ptr<ISternwaldLogger> Logger; // null: none
    };

    // What the screen takes from the program's services.
    struct Diensten {
        std::shared_ptr<INotitieRepository> Notities;
        std::shared_ptr<IRadixRepository> Kaarten;           // the person's birth chart
        std::shared_ptr<ISecurityOrchestrator> Orchestrator; // its access proof
        std::shared_ptr<ISternwaldLogger> Logger;

        static Diensten Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging);
    };

    // The screen of the opening's chart, with its notes and, for a chart that is not the
    // birth chart, the person's birth chart (after its PINs; none when refused).
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // The notes of a chart, newest first; blocking, for a worker thread.
    static std::vector<std::shared_ptr<Notitie>> LeesNotities(INotitieRepository& repo, int radixId,
                                                              std::stop_token ct = {});

    // A proof without a chart fails with ArgumentNullFout "thema"; no repository, "repo".
    NotitiesViewModel(Argumenten argumenten, const std::vector<std::shared_ptr<Notitie>>& notities,
                      ITaakUitvoerder& uitvoerder, IDialogHost& dialogen, IKlembord* klembord = nullptr,
                      QObject* ouder = nullptr);
    ~NotitiesViewModel() override;

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    QString Horoscooptype() const { return horoscooptype_; }
    QString Geboortedatum() const { return geboortedatum_; }
    bool ToonGeboortedatum() const noexcept { return toonGeboortedatum_; }
    QString HoroscoopDatum() const { return horoscoopDatum_; }
    bool ToonHoroscoopDatum() const noexcept { return toonHoroscoopDatum_; }
    ChartRenderDataPtr WielData() const { return wielData_; }
    bool HeeftWiel() const noexcept { return wielData_ != nullptr; }
    ChartDisplaySettingsPtr DisplaySettings() const { return displaySettings_; }
    const std::vector<NotitieRegelVm*>& Notities() const noexcept { return notities_; }
    ObjectLijst* NotitieLijst() const noexcept { return lijst_; }
    bool HeeftNotities() const noexcept { return !notities_.empty(); }
    QString EditorTekst() const { return editorTekst_; }
    void SetEditorTekst(const QString& tekst);
    QString EditorTitel() const { return editorTitel_; }
    void SetEditorTitel(const QString& titel);
    std::optional<int> BewerkId() const noexcept { return bewerkId_; }
    bool IsBewerkModus() const noexcept { return bewerkId_.has_value(); }
    QString OpslaanKnopTekst() const;
    // A note is being written or deleted.
    bool IsBezig() const noexcept { return schrijven_.IsBezig(); }

    Command* OpslaanCommand() const { return opslaan_; }
    Command* BewerkLadenCommand() const { return bewerkLaden_; }
    Command* AnnuleerBewerkenCommand() const { return annuleerBewerken_; }
    Command* KopieerCommand() const { return kopieer_; }
    Command* VerwijderenCommand() const { return verwijderen_; }
    Command* TerugCommand() const { return terug_; }

    // The operations behind the commands.
    bool KanOpslaan() const;
    void Opslaan();
    void BewerkLaden(NotitieRegelVm* regel);
    void AnnuleerBewerken() { ResetEditor(); }
    void Kopieer(NotitieRegelVm* regel);
    void Verwijderen(NotitieRegelVm* regel);
    void Sluiten();

    // Whether loading `doel` into the editor would throw away input: not for the note that
    // is already in it.
    bool HeeftConceptDieVerlorenGaat(const NotitieRegelVm* doel) const;
    // Whether leaving now would throw away input: a new note with text or a title, or an
    // edited note whose text or title differ from what is stored.
    bool HeeftOnopgeslagenInvoer() const;
    // The same for every other way out (the side bar, a menu screen): the main window asks
    // first. Not once the screen's own Close has asked.
    bool HeeftIngevoerdeGegevens() const override { return !gesloten_ && HeeftOnopgeslagenInvoer(); }

signals:
    void schermTitelChanged();
    void kopTekstenChanged();
    void notitiesChanged();
    void editorTekstChanged();
    void editorTitelChanged();
    void bewerkIdChanged();
    void isBezigChanged();

protected:
    void OnLanguageChanged() override;
    void OnTijdWeergaveChanged() override;

private:
    void ResetEditor();
    void ZetBewerkId(std::optional<int> id);
    void HerberekeKlapStatus();
    // The rows to the list the layout shows.
    void ToonRijen();
    void BerekenMomentTeksten();
    NotitieRegelVm* ZoekRegel(int id) const;
    // Asks a yes/no question; `verder(ja, gevraagd)`: `gevraagd` false when there was no
    // window to ask over.
    void Vraag(QString vraag, std::function<void(bool ja, bool gevraagd)> verder);
    void NaSchrijven();
    static NotitieRegelVm* AlsRegel(const QVariant& parameter);

    std::shared_ptr<INotitieRepository> repo_;
    std::function<void()> onClose_;
    Bewijs thema_;
    std::shared_ptr<Radix> kaart_;
    Bewijs persoonGeboorteRadix_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IDialogHost& dialogen_;
    IKlembord* klembord_;
    AchtergrondTaak schrijven_;

    QString naam_;
    QString horoscooptype_;
    QString geboortedatum_;
    bool toonGeboortedatum_ = false;
    QString horoscoopDatum_;
    bool toonHoroscoopDatum_ = false;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    std::vector<NotitieRegelVm*> notities_;
    ObjectLijst* lijst_ = nullptr;
    QString editorTekst_;
    QString editorTitel_;
    std::optional<int> bewerkId_;
    bool vraagOpen_ = false;
    bool sluitNaSchrijven_ = false;
    bool gesloten_ = false;

    Command* opslaan_ = nullptr;
    Command* bewerkLaden_ = nullptr;
    Command* annuleerBewerken_ = nullptr;
    Command* kopieer_ = nullptr;
    Command* verwijderen_ = nullptr;
    Command* terug_ = nullptr;
};

} // namespace vdv
