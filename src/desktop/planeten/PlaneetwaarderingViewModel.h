#pragma once

// The planet rating screen of the active chart: the essential dignity of the ten planets, one
// row each with its position, the major dignities or debilities it holds (domicile,
// exaltation, detriment, fall, or peregrine), the minor ones (triplicity, term, face, shown on
// request) and the signed total (5 domicile, 4 exaltation, 3 triplicity, 2 term, 1 face, −5
// detriment, −4 fall). The score is the engine's (EssentieleDigniteiten::BerekenScore: the
// Dorothean triplicities by sect, the Egyptian terms, the Chaldean faces), the sect the one
// day-chart test of the system (a chart without the Sun or the Ascendant counts as a night
// chart). Selecting a row marks its planet on the small wheel; the table copies as text.
//
// The position comes from the one formatter (rounded to whole seconds first, with the carry)
// and the dignities are looked up on that rounded longitude, so a planet at 29°59'59.6" of
// Virgo reads 00°00'00" Libra and is rated in Libra. A planet without a longitude fails the
// rating: the error line says so and the table stays empty.

#include "core/base/Lijst.h"
#include "core/calculation/DignityScore.h"
#include "core/models/chart/KaartHorizon.h"
#include "core/models/chart/PuntPositie.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/WaardeLijst.h"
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

class PlaneetwaarderingRij {
    Q_GADGET
    QML_VALUE_TYPE(planeetwaarderingRij)
    Q_PROPERTY(int punt READ PuntWaarde CONSTANT)
    Q_PROPERTY(QString symbool MEMBER Symbool CONSTANT)
    Q_PROPERTY(QString planeet MEMBER Planeet CONSTANT)
    Q_PROPERTY(QString positie MEMBER Positie CONSTANT)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)
    Q_PROPERTY(QString majeureStatus MEMBER MajeureStatus CONSTANT)
    Q_PROPERTY(QString mineureStatus MEMBER MineureStatus CONSTANT)
    Q_PROPERTY(QString score MEMBER Score CONSTANT)
    Q_PROPERTY(bool isPositief MEMBER IsPositief CONSTANT)
    Q_PROPERTY(bool isNegatief MEMBER IsNegatief CONSTANT)
    Q_PROPERTY(bool majeurPositief MEMBER MajeurPositief CONSTANT)
    Q_PROPERTY(bool majeurNegatief MEMBER MajeurNegatief CONSTANT)

public:
    // The row of a planet at a longitude already rounded by the formatter.
    static PlaneetwaarderingRij Maak(AstroPoint punt, const DignityScore& score, const IAppStrings& teksten,
                                     double lengte);

    int PuntWaarde() const noexcept { return static_cast<int>(Punt); }

    AstroPoint Punt = AstroPoint::Zon;
    QString Symbool;
    QString Planeet;
    QString Positie; // "05°30'00\""
    QString Teken;   // the sign's glyph
    QString MajeureStatus;
    QString MineureStatus;
    QString Score; // "+8", "0", "-5"
    bool IsPositief = false;
    bool IsNegatief = false;
    bool MajeurPositief = false;
    bool MajeurNegatief = false;
};

class PlaneetwaarderingViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The planet rating screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData NOTIFY wielDataChanged)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    // Each a planeetwaarderingRij.
    Q_PROPERTY(vdv::WaardeLijst* rijen READ RijLijst CONSTANT)
    // The selected row; -1 for none. Cleared whenever the rows are made anew.
    Q_PROPERTY(int geselecteerdeIndex READ GeselecteerdeIndex WRITE SetGeselecteerdeIndex NOTIFY selectieChanged)
    Q_PROPERTY(bool toonMineure READ ToonMineure WRITE SetToonMineure NOTIFY toonMineureChanged)
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieLijst CONSTANT)
    // How the last copy went; empty before.
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)

public:
    struct Argumenten {
        // The chart's sky, for the sect beyond the polar circles; none only for a chart
        // without a sky of its own.
        explicit Argumenten(std::optional<KaartHorizon> horizon) : Horizon(horizon) {}

        std::optional<KaartHorizon> Horizon;
        std::string Naam;
        Lijst<PuntPositie> Posities;
        std::function<void()> Terug;
        ChartRenderDataPtr WielData;              // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings;  // null: the defaults
        std::shared_ptr<ISternwaldLogger> Logger; // null: nothing logged
        IKlembord* Klembord = nullptr;            // null: the system clipboard
    };

    explicit PlaneetwaarderingViewModel(Argumenten a, QObject* ouder = nullptr);
    ~PlaneetwaarderingViewModel() override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    bool HeeftWiel() const noexcept { return basisWiel_ != nullptr; }
    const ChartRenderDataPtr& WielData() const noexcept { return wielData_; }
    const ChartDisplaySettingsPtr& DisplaySettings() const noexcept { return displaySettings_; }
    WaardeLijst* RijLijst() const noexcept { return rijen_; }
    int GeselecteerdeIndex() const noexcept { return geselecteerd_; }
    void SetGeselecteerdeIndex(int index);
    bool ToonMineure() const noexcept { return toonMineure_; }
    void SetToonMineure(bool aan);
    ObjectLijst* EducatieLijst() const noexcept { return educatie_; }
    QString StatusTekst() const { return statusRegel_.Tekst(); }

    Command* TerugCommand() const noexcept { return terugCommand_; }
    Command* KopieerCommand() const noexcept { return kopieerCommand_; }

    // A line per row: the glyph, the name in 20 characters, the major status in 22, the minor
    // status in 22 when shown, then the score; no line end after the last.
    QString KopieerTekst() const;
    void Kopieer();

signals:
    void schermTitelChanged();
    void wielDataChanged();
    void selectieChanged();
    void toonMineureChanged();
    void statusTekstChanged();

protected:
    void OnLanguageChanged() override;

private:
    void Bereken();
    void VerversWiel();

    QString naam_;
    Lijst<PuntPositie> posities_;
    std::optional<KaartHorizon> horizon_;
    std::function<void()> terug_;
    ChartRenderDataPtr basisWiel_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IKlembord* klembord_;
    int geselecteerd_ = -1;
    bool toonMineure_ = false;
    SchermStatus statusRegel_{this, [this] { emit statusTekstChanged(); }};

    WaardeLijst* rijen_;
    ObjectLijst* educatie_;
    Command* terugCommand_;
    Command* kopieerCommand_;
};

} // namespace vdv
