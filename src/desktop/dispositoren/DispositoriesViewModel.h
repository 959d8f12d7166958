#pragma once

// The dispositors screen of the active chart: for each of the seven classical planets the
// chain from the planet to the ruler of its sign, to that ruler's ruler and so on, until a
// planet stands in its own sign (a final dispositor) or the chain closes in a loop. Every
// planet of the chains is listed once, where the first chain meets it; a summary line names
// the final dispositors, or else the planets that close a loop; beside them the chart's
// mutual receptions. Two switches change the rules: the modern rulers of Aquarius, Pisces
// and Scorpio (which also let the outer planets take part in the receptions), and the
// Ptolemaic terms for receptions by term. Selecting a row marks its planet on the small
// wheel and selects it for the chart's other screens. The screen copies its content as plain text and has an education
// panel.
//
// The chains and receptions are worked on the worker pool by the kit's newest-wins runner,
// at opening and at every change of a switch; the rows are made on the user-interface
// thread from the current texts and swapped in whole (a language switch remakes them from
// the kept result, without a new computation). The day-or-night test of the receptions
// needs the Sun and the Ascendant; without either the chart counts as a night chart. A
// failed run is logged as "[Disposities] Berekenen mislukt" and shown in the error line;
// its rows stay empty.

#include "core/base/Lijst.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/KaartHorizon.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/DispositorStap.h"
#include "core/models/technieken/MutueleReceptie.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/SchermStatus.h"
#include "desktop/scherm/WielViewModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vdv {

class Command;
class IKlembord;
class ISternwaldLogger;
class ITaakUitvoerder;
class ObjectLijst;
class ServiceContainer;
class WaardeLijst;
struct BeveiligingsDiensten;

class DispositoriesViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dispositors screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData NOTIFY wielDataChanged)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    // Each a dispositorRij: every planet of the chains once, in the order the chains meet them.
    Q_PROPERTY(vdv::WaardeLijst* keten READ KetenLijst CONSTANT)
    // Each a mutueleReceptieRij.
    Q_PROPERTY(vdv::WaardeLijst* recepties READ ReceptieLijst CONSTANT)
    // The computation found none (false while it runs or after it failed).
    Q_PROPERTY(bool geenRecepties READ GeenRecepties NOTIFY rijenChanged)
    // "✓ " and the final dispositors, else "↩ " and the planets that close a loop, else empty.
    Q_PROPERTY(QString eindHeersersSamenvatting READ EindHeersersSamenvatting NOTIFY rijenChanged)
    // The selected chain row; -1 for none.
    Q_PROPERTY(int geselecteerdeDispositorIndex READ GeselecteerdeDispositorIndex WRITE SetGeselecteerdeDispositorIndex
                   NOTIFY geselecteerdeDispositorChanged)
    Q_PROPERTY(
        bool gebruikModerneHeersers READ GebruikModerneHeersers WRITE SetGebruikModerneHeersers NOTIFY optiesChanged)
    Q_PROPERTY(bool gebruikPtolemaeischeTermen READ GebruikPtolemaeischeTermen WRITE SetGebruikPtolemaeischeTermen
                   NOTIFY optiesChanged)
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieLijst CONSTANT)
    // How the last copy went ("Gekopieerd", or that the clipboard was busy); empty before.
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)

public:
    // The points whose chains are followed, in this order: the Sun to Saturn.
    static constexpr AstroPoint KetenBegin = AstroPoint::Zon;
    static constexpr AstroPoint KetenEinde = AstroPoint::Saturnus;

    struct Diensten {
        std::shared_ptr<ISternwaldLogger> Logger;
        static Diensten Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging);
    };

    // What one run hands back.
    struct Uitkomst {
        std::vector<std::vector<DispositorStap>> Ketens; // the Sun's first, each from start to end
        std::vector<MutueleReceptie> Recepties;
    };
    using Berekening =
        std::function<Uitkomst(std::span<const PuntPositie> posities, const std::optional<KaartHorizon>& horizon,
                               bool moderneHeersers, bool ptolemaeischeTermen)>;

    struct Argumenten {
        // The chart's sky (ChartStateCache::ActieveHorizon), asked for when the arguments are
        // made: beyond the polar circles the sect of the receptions needs it. None only for a
        // chart without a sky of its own.
        explicit Argumenten(std::optional<KaartHorizon> horizon) : Horizon(horizon) {}

        std::optional<KaartHorizon> Horizon;
        std::string Naam; // the person's name, else the chart's label
        Lijst<PuntPositie> Posities;
        Lijst<HuisCusp> Huizen;
        std::function<void()> Terug;              // none: the back button does nothing
        ChartRenderDataPtr WielData;              // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings;  // null: the defaults
        std::shared_ptr<ISternwaldLogger> Logger; // null: none
        IKlembord* Klembord = nullptr;            // null: the system clipboard
        Berekening Bereken;                       // none: Bereken below
        // A selected row's planet, for the other screens of the chart (the chart state
        // cache); clearing the selection tells nobody. None: the selection stays here.
        std::function<void(AstroPoint)> SelecteerPlaneet;
    };

    DispositoriesViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~DispositoriesViewModel() override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // The chains of the Sun to Saturn, step by step in that order (points absent from the
    // positions start none), and the mutual receptions; a chart without the Sun or the
    // Ascendant is a night chart. Any thread.
    static Uitkomst Bereken(std::span<const PuntPositie> posities, const std::optional<KaartHorizon>& horizon,
                            bool moderneHeersers, bool ptolemaeischeTermen);

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    bool IsBezig() const noexcept { return taak_.IsBezig(); }
    bool HeeftWiel() const noexcept { return basisWiel_ != nullptr; }
    const ChartRenderDataPtr& WielData() const noexcept { return wielData_; }
    const ChartDisplaySettingsPtr& DisplaySettings() const noexcept { return displaySettings_; }
    WaardeLijst* KetenLijst() const noexcept { return keten_; }
    WaardeLijst* ReceptieLijst() const noexcept { return recepties_; }
    bool GeenRecepties() const;
    QString EindHeersersSamenvatting() const;
    int GeselecteerdeDispositorIndex() const noexcept { return geselecteerd_; }
    void SetGeselecteerdeDispositorIndex(int index);
    bool GebruikModerneHeersers() const noexcept { return moderneHeersers_; }
    void SetGebruikModerneHeersers(bool aan);
    bool GebruikPtolemaeischeTermen() const noexcept { return ptolemaeischeTermen_; }
    void SetGebruikPtolemaeischeTermen(bool aan);
    ObjectLijst* EducatieLijst() const noexcept { return educatie_; }
    QString StatusTekst() const { return statusRegel_.Tekst(); }

    Command* TerugCommand() const noexcept { return terugCommand_; }
    Command* KopieerCommand() const noexcept { return kopieerCommand_; }

    // The content as plain text: a line per chain row (the planet and its ruler in fields of
    // 20 characters, the sign in brackets, the marks), then, when there are any, an empty
    // line and a line per mutual reception.
    QString KopieerTekst() const;
    void Kopieer();

signals:
    void schermTitelChanged();
    void isBezigChanged();
    void wielDataChanged();
    void rijenChanged();
    void geselecteerdeDispositorChanged();
    void optiesChanged();
    void statusTekstChanged();

protected:
    void OnLanguageChanged() override;

private:
    void Herbereken();
    void VulDisplayRijen();
    void VulEducatieIn();
    void VerversWielMarkering();

    QString naam_;
    Lijst<PuntPositie> posities_;
    Lijst<HuisCusp> huizen_;
    std::optional<KaartHorizon> horizon_;
    std::function<void()> terug_;
    ChartRenderDataPtr basisWiel_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IKlembord* klembord_;
    Berekening bereken_;
    std::function<void(AstroPoint)> selecteerPlaneet_;

    bool moderneHeersers_ = false;
    bool ptolemaeischeTermen_ = false;
    int geselecteerd_ = -1;
    std::optional<Uitkomst> uitkomst_;
    SchermStatus statusRegel_{this, [this] { emit statusTekstChanged(); }};

    WaardeLijst* keten_;
    WaardeLijst* recepties_;
    ObjectLijst* educatie_;
    Command* terugCommand_;
    Command* kopieerCommand_;

    // Last, so it goes first: nothing it still delivers reaches the members above.
    AchtergrondTaak taak_;
};

} // namespace vdv
