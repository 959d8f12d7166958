#pragma once

// The AI interpretation prompt of the active chart: a plain text (AiDuidingPrompt) that the
// user copies and pastes into an AI assistant of their own choice. The program sends nothing
// anywhere; the screen shows the text, lets the user add a focus question and four optional
// sections, and puts it on the clipboard, beside a warning that it holds personal data.
//
// Every change of the question, of a switch or of the language builds the whole text again,
// at once, on the user-interface thread (a few dozen lines of table look-ups). The chart's
// data is fixed when the screen is made.

#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/KaartHorizon.h"
#include "core/models/chart/PuntPositie.h"
#include "desktop/analyse/AiDuidingPrompt.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/SchermStatus.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vdv {

class ChartDisplaySettings;
class IKlembord;

class AiDuidingViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The AI prompt screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(QString promptTekst READ PromptTekst NOTIFY promptTekstChanged)
    Q_PROPERTY(QString focusvraag READ Focusvraag WRITE SetFocusvraag NOTIFY focusvraagChanged)
    Q_PROPERTY(
        bool metStructuuroverzicht READ MetStructuuroverzicht WRITE SetMetStructuuroverzicht NOTIFY optiesChanged)
    Q_PROPERTY(bool metMajeureAspecten READ MetMajeureAspecten WRITE SetMetMajeureAspecten NOTIFY optiesChanged)
    // Only means something with the major aspects; the switch keeps its state while they are off.
    Q_PROPERTY(bool metToepassing READ MetToepassing WRITE SetMetToepassing NOTIFY optiesChanged)
    Q_PROPERTY(bool metHuiscuspen READ MetHuiscuspen WRITE SetMetHuiscuspen NOTIFY optiesChanged)
    // How the last copy went ("Gekopieerd" or that the clipboard was not available); empty before.
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)

public:
    struct Argumenten {
        std::string Naam; // the person, or the chart's label
        AiDuidingKaart Kaart;
        std::function<void()> Terug;
        IKlembord* Klembord = nullptr; // null: the system clipboard
    };

    explicit AiDuidingViewModel(Argumenten a, QObject* ouder = nullptr);
    ~AiDuidingViewModel() override;

    // The prompt of the active chart: the positions of the points its wheel shows (as the
    // chart screen's wheel shows them, or without a chart screen those the settings draw),
    // its cusps, the aspects between two such points, the house system of the settings and
    // the chart's type.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    // The chart screen's map of shown points when there is one (a point it does not name is
    // shown), else the points of the settings' planets and objects drawn in the wheel.
    // The sect is told from all positions and the chart's sky `horizon` (none for a chart
    // without a sky of its own).
    static AiDuidingKaart KaartVoorPrompt(const std::vector<PuntPositie>& posities, const std::vector<HuisCusp>& huizen,
                                          const std::vector<Aspect>& aspecten, const ChartDisplaySettings* wiel,
                                          const AppSettings& instellingen, const std::optional<KaartHorizon>& horizon);

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    QString PromptTekst() const { return prompt_; }
    QString Focusvraag() const { return focusvraag_; }
    void SetFocusvraag(const QString& vraag);
    bool MetStructuuroverzicht() const noexcept { return opties_.MetStructuuroverzicht; }
    void SetMetStructuuroverzicht(bool aan);
    bool MetMajeureAspecten() const noexcept { return opties_.MetMajeureAspecten; }
    void SetMetMajeureAspecten(bool aan);
    bool MetToepassing() const noexcept { return opties_.MetToepassing; }
    void SetMetToepassing(bool aan);
    bool MetHuiscuspen() const noexcept { return opties_.MetHuiscuspen; }
    void SetMetHuiscuspen(bool aan);
    QString StatusTekst() const { return statusRegel_.Tekst(); }

    Command* TerugCommand() const noexcept { return terugCommand_; }
    Command* KopieerCommand() const noexcept { return kopieerCommand_; }

    // Puts the whole prompt on the clipboard and says in the status line whether it took it.
    void Kopieer();

signals:
    void schermTitelChanged();
    void promptTekstChanged();
    void focusvraagChanged();
    void optiesChanged();
    void statusTekstChanged();

protected:
    void OnLanguageChanged() override;
    // Nothing here shows a time of day.
    void OnTijdWeergaveChanged() override {}

private:
    void HergenereerPrompt();
    void ZetOptie(bool AiDuidingOpties::*optie, bool aan);

    QString naam_;
    AiDuidingKaart kaart_;
    AiDuidingOpties opties_;
    QString focusvraag_;
    QString prompt_;
    SchermStatus statusRegel_{this, [this] { emit statusTekstChanged(); }};
    std::function<void()> terug_;
    IKlembord* klembord_;

    Command* terugCommand_;
    Command* kopieerCommand_;
};

} // namespace vdv
