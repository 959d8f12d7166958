#pragma once

// The planet patterns screen of the active chart: how the planets spread around the zodiac,
// classified into one of Jones's whole-chart shapes (bundle, bowl, bucket, sling, locomotive,
// splash, splay, seesaw, fan) or undetermined. It shows the shape's name and description, the
// focal planet of the shapes that have one (the bucket's handle, the sling's apex, the
// locomotive's leading planet), the occupied arc and the largest empty segment, the planets
// taken into account with their count per element and modality, and the small wheel with the
// empty segment drawn as an arc and the planets taken into account marked. Six switches choose
// the points and the strictness of the handle; each change classifies again at once (a table
// walk over at most twenty points, on the user-interface thread).
//
// Degrees are whole degrees from the one formatter (GraadOpmaak: rounded first, then split,
// with the carry into the next sign), so a gap that ends at 29.7° Virgo reads "0° Weegschaal".
// The element and modality counts are those of the chart data screen (ElementAnalyse) over
// the planets classified. A planet of the set whose position has no longitude fails the
// classification: the error line says so and the figures stay empty.

#include "core/base/Lijst.h"
#include "core/calculation/ElementTelling.h"
#include "core/calculation/ModaliteitTelling.h"
#include "core/interfaces/IPlaneetPatroonAnalyzer.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/JonesPatroon.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/SchermStatus.h"
#include "desktop/scherm/WielViewModel.h"
#include "desktop/weergave/EducatieRij.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vdv {

class IAppStrings;
class IKlembord;
class ISternwaldLogger;

class PlaneetPatronenViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The planet patterns screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData NOTIFY wielDataChanged)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    Q_PROPERTY(bool gebruikChiron READ GebruikChiron WRITE SetGebruikChiron NOTIFY optiesChanged)
    Q_PROPERTY(bool gebruikAsteroiden READ GebruikAsteroiden WRITE SetGebruikAsteroiden NOTIFY optiesChanged)
    Q_PROPERTY(bool gebruikHoeken READ GebruikHoeken WRITE SetGebruikHoeken NOTIFY optiesChanged)
    Q_PROPERTY(bool gebruikMaansknoop READ GebruikMaansknoop WRITE SetGebruikMaansknoop NOTIFY optiesChanged)
    Q_PROPERTY(bool gebruikKlassiekeSet READ GebruikKlassiekeSet WRITE SetGebruikKlassiekeSet NOTIFY optiesChanged)
    Q_PROPERTY(bool gebruikStrengHengsel READ GebruikStrengHengsel WRITE SetGebruikStrengHengsel NOTIFY optiesChanged)
    // The classification: empty texts and zero counts until one succeeded.
    Q_PROPERTY(QString patroonNaam READ PatroonNaam NOTIFY patroonChanged)
    Q_PROPERTY(QString omschrijving READ Omschrijving NOTIFY patroonChanged)
    Q_PROPERTY(QString betrokkenPlanetenTekst READ BetrokkenPlanetenTekst NOTIFY patroonChanged)
    Q_PROPERTY(bool heeftFocuspunt READ HeeftFocuspunt NOTIFY patroonChanged)
    Q_PROPERTY(QString focuspuntLabel READ FocuspuntLabel NOTIFY patroonChanged)
    Q_PROPERTY(QString focuspuntNaam READ FocuspuntNaam NOTIFY patroonChanged)
    Q_PROPERTY(QString bezetteBoogTekst READ BezetteBoogTekst NOTIFY patroonChanged)
    Q_PROPERTY(QString leegSegmentTekst READ LeegSegmentTekst NOTIFY patroonChanged)
    Q_PROPERTY(int elemVuur READ ElemVuur NOTIFY patroonChanged)
    Q_PROPERTY(int elemAarde READ ElemAarde NOTIFY patroonChanged)
    Q_PROPERTY(int elemLucht READ ElemLucht NOTIFY patroonChanged)
    Q_PROPERTY(int elemWater READ ElemWater NOTIFY patroonChanged)
    Q_PROPERTY(int modHoofd READ ModHoofd NOTIFY patroonChanged)
    Q_PROPERTY(int modVast READ ModVast NOTIFY patroonChanged)
    Q_PROPERTY(int modBeweeglijk READ ModBeweeglijk NOTIFY patroonChanged)
    Q_PROPERTY(bool heeftVerdeling READ HeeftVerdeling NOTIFY patroonChanged)
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieLijst CONSTANT)
    // How the last copy went; empty before.
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    // Refused until a classification succeeded.
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)

public:
    struct Argumenten {
        std::string Naam;
        std::shared_ptr<IPlaneetPatroonAnalyzer> Analyzer;
        Lijst<PuntPositie> Posities;
        std::function<void()> Terug;
        ChartRenderDataPtr WielData;              // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings;  // null: the defaults
        std::shared_ptr<ISternwaldLogger> Logger; // null: nothing logged
        IKlembord* Klembord = nullptr;            // null: the system clipboard
    };

    // Builds the screen without classifying; Herbereken does that (the opener calls it).
    explicit PlaneetPatronenViewModel(Argumenten a, QObject* ouder = nullptr);
    ~PlaneetPatronenViewModel() override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // Classifies with the current switches and refreshes every figure and the wheel; a
    // failure shows in the error line and leaves the figures empty.
    void Herbereken();

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    bool HeeftWiel() const noexcept { return basisWiel_ != nullptr; }
    const ChartRenderDataPtr& WielData() const noexcept { return wielData_; }
    const ChartDisplaySettingsPtr& DisplaySettings() const noexcept { return displaySettings_; }

    bool GebruikChiron() const noexcept { return opties_.GebruikChiron; }
    bool GebruikAsteroiden() const noexcept { return opties_.GebruikAsteroiden; }
    bool GebruikHoeken() const noexcept { return opties_.GebruikHoeken; }
    bool GebruikMaansknoop() const noexcept { return opties_.GebruikMaansknoop; }
    bool GebruikKlassiekeSet() const noexcept { return opties_.GebruikKlassiekeSet; }
    bool GebruikStrengHengsel() const noexcept { return opties_.GebruikStrengHengsel; }
    void SetGebruikChiron(bool aan);
    void SetGebruikAsteroiden(bool aan);
    void SetGebruikHoeken(bool aan);
    void SetGebruikMaansknoop(bool aan);
    void SetGebruikKlassiekeSet(bool aan);
    void SetGebruikStrengHengsel(bool aan);

    const std::optional<JonesPatroon>& Resultaat() const noexcept { return resultaat_; }
    QString PatroonNaam() const { return patroonNaam_; }
    QString Omschrijving() const { return omschrijving_; }
    QString BetrokkenPlanetenTekst() const { return betrokken_; }
    bool HeeftFocuspunt() const noexcept { return !focuspuntNaam_.isEmpty(); }
    QString FocuspuntLabel() const { return focuspuntLabel_; }
    QString FocuspuntNaam() const { return focuspuntNaam_; }
    QString BezetteBoogTekst() const { return bezetteBoog_; }
    QString LeegSegmentTekst() const { return leegSegment_; }
    int ElemVuur() const noexcept { return elementen_.Vuur; }
    int ElemAarde() const noexcept { return elementen_.Aarde; }
    int ElemLucht() const noexcept { return elementen_.Lucht; }
    int ElemWater() const noexcept { return elementen_.Water; }
    int ModHoofd() const noexcept { return modaliteiten_.Hoofd; }
    int ModVast() const noexcept { return modaliteiten_.Vast; }
    int ModBeweeglijk() const noexcept { return modaliteiten_.Beweeglijk; }
    bool HeeftVerdeling() const noexcept { return elementen_.Totaal() > 0; }
    ObjectLijst* EducatieLijst() const noexcept { return educatie_; }
    QString StatusTekst() const { return statusRegel_.Tekst(); }

    Command* TerugCommand() const noexcept { return terugCommand_; }
    Command* KopieerCommand() const noexcept { return kopieerCommand_; }

    // The name, "Planeetpatroon: <shape>", an empty line, the description, the focal planet
    // (when there is one), the occupied arc and the planets; no line end after the last.
    QString KopieerTekst() const;
    void Kopieer();

    // A longitude as whole degrees in its sign, "5° Kreeft", from the one formatter.
    static QString FormatLongitude(double lengte, const IAppStrings& teksten);

signals:
    void schermTitelChanged();
    void wielDataChanged();
    void optiesChanged();
    void patroonChanged();
    void statusTekstChanged();

protected:
    void OnLanguageChanged() override;

private:
    void ZetOptie(bool PlaneetPatroonOpties::*veld, bool aan);
    void VulVeldenIn();
    void WisVelden();
    void UpdateWiel();

    QString naam_;
    std::shared_ptr<IPlaneetPatroonAnalyzer> analyzer_;
    Lijst<PuntPositie> posities_;
    std::function<void()> terug_;
    ChartRenderDataPtr basisWiel_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IKlembord* klembord_;
    PlaneetPatroonOpties opties_;
    std::optional<JonesPatroon> resultaat_;

    QString patroonNaam_;
    QString omschrijving_;
    QString betrokken_;
    QString focuspuntLabel_;
    QString focuspuntNaam_;
    QString bezetteBoog_;
    QString leegSegment_;
    ElementTelling elementen_;
    ModaliteitTelling modaliteiten_;
    SchermStatus statusRegel_{this, [this] { emit statusTekstChanged(); }};

    ObjectLijst* educatie_;
    Command* terugCommand_;
    Command* kopieerCommand_;
};

} // namespace vdv
