#pragma once

// The half-sums (midpoints) screen of the active chart: the midpoint on the shorter arc of
// every pair of nineteen points (the Sun to Pluto, both north and south nodes, Chiron, the
// lots of Fortune and Spirit, Ascendant and Midheaven), with the points that occupy it by
// conjunction or by a multiple of 45° within 1.5°. A point the chart lacks, that has no value
// or that the settings switch off takes no part: it forms no pair and occupies none. The list
// is filtered (all, real ones only, occupied only), sorted (by the points, by degree, occupied
// first) and laid out in three columns that read down one after the other. The screen copies
// the list by degree and has an education panel.
//
// The midpoints are worked once, on the user-interface thread (171 pairs at most); the
// filters only choose from them again, the language makes the rows anew.

#include "core/base/Lijst.h"
#include "core/calculation/HalfsomData.h"
#include "core/models/chart/PuntPositie.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/rapport/IRapportSectie.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/SchermStatus.h"
#include "desktop/scherm/WielViewModel.h"
#include "desktop/weergave/EducatieRij.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace vdv {

class IAppStrings;
class IKlembord;

class HalfsomRij {
    Q_GADGET
    QML_VALUE_TYPE(halfsomRij)
    Q_PROPERTY(QString weergave READ Weergave CONSTANT)
    Q_PROPERTY(QString positieTekst MEMBER PositieTekst CONSTANT)
    Q_PROPERTY(QString bezettingLabel MEMBER BezettingLabel CONSTANT)
    Q_PROPERTY(bool heeftBezetting READ HeeftBezetting CONSTANT)
    Q_PROPERTY(bool isEcht MEMBER IsEcht CONSTANT)
    Q_PROPERTY(QString naamA MEMBER NaamA CONSTANT)
    Q_PROPERTY(QString naamB MEMBER NaamB CONSTANT)

public:
    // "☉ / ☽".
    QString Weergave() const { return SymboolA + QStringLiteral(" / ") + SymboolB; }
    bool HeeftBezetting() const { return !BezettingLabel.isEmpty(); }

    AstroPoint PuntA = AstroPoint::Zon;
    AstroPoint PuntB = AstroPoint::Zon;
    double Positie = 0.0; // the midpoint, 0..360
    QString SymboolA;
    QString SymboolB;
    QString NaamA;
    QString NaamB;
    QString LengteTekst;  // "15°30'00\"" within the sign
    QString TekenSymbool; // the sign of the rounded midpoint
    QString PositieTekst; // both: "15°30'00\" ♉"
    bool IsEcht = false;  // a point stands on the midpoint itself
    // "= ♂" for a conjunction, "/90° ♄" for a hard angle, joined by spaces; empty for none.
    QString BezettingLabel;
};

// One line of the three columns: the rows that stand at the same height in the first, the
// second and the third column. The first column is never shorter than the others, so only
// the second and third cell can be empty (at the foot of a list that does not divide by three).
class HalfsomRegel {
    Q_GADGET
    QML_VALUE_TYPE(halfsomRegel)
    Q_PROPERTY(vdv::HalfsomRij eerste MEMBER Eerste CONSTANT)
    Q_PROPERTY(vdv::HalfsomRij tweede MEMBER Tweede CONSTANT)
    Q_PROPERTY(vdv::HalfsomRij derde MEMBER Derde CONSTANT)
    Q_PROPERTY(bool heeftTweede MEMBER HeeftTweede CONSTANT)
    Q_PROPERTY(bool heeftDerde MEMBER HeeftDerde CONSTANT)

public:
    HalfsomRij Eerste;
    HalfsomRij Tweede;
    HalfsomRij Derde;
    bool HeeftTweede = false;
    bool HeeftDerde = false;
};

class HalfsommenViewModel : public vdv::WielViewModel, public IHeeftSchermTitel, public IRapportSectie {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The half-sums screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData CONSTANT)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    // Each a halfsomRij: the first, second and last third of the filtered, sorted list.
    Q_PROPERTY(vdv::WaardeLijst* kolom1 READ Kolom1 CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* kolom2 READ Kolom2 CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* kolom3 READ Kolom3 CONSTANT)
    // Each a halfsomRegel: the three columns a line at a time, for a list view that makes only
    // the lines in view.
    Q_PROPERTY(vdv::WaardeLijst* regels READ Regels CONSTANT)
    Q_PROPERTY(bool alleenEchte READ AlleenEchte WRITE SetAlleenEchte NOTIFY filterChanged)
    Q_PROPERTY(bool alleenBezet READ AlleenBezet WRITE SetAlleenBezet NOTIFY filterChanged)
    Q_PROPERTY(bool sorteringIsPlaneten READ SorteringIsPlaneten WRITE SetSorteringIsPlaneten NOTIFY filterChanged)
    Q_PROPERTY(bool sorteringIsGraden READ SorteringIsGraden WRITE SetSorteringIsGraden NOTIFY filterChanged)
    Q_PROPERTY(bool sorteringIsBezetting READ SorteringIsBezetting WRITE SetSorteringIsBezetting NOTIFY filterChanged)
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieLijst CONSTANT)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)

public:
    enum class Sortering { Planeten = 0, Graden = 1, Bezetting = 2 };

    // The points whose pairs are worked, by the value order of the sort "by points".
    static const std::vector<AstroPoint>& HalfsomPunten();
    static constexpr double Orb = 1.5;

    struct Argumenten {
        std::string Naam;
        Lijst<PuntPositie> Posities;
        std::set<AstroPoint> ActievePunten; // the settings' active points
        std::function<void()> Terug;
        ChartRenderDataPtr WielData;
        ChartDisplaySettingsPtr DisplaySettings;
        IKlembord* Klembord = nullptr;
    };

    explicit HalfsommenViewModel(Argumenten a, QObject* ouder = nullptr);
    ~HalfsommenViewModel() override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // The row of one midpoint in the given texts.
    static HalfsomRij MaakRij(const HalfsomData& data, const IAppStrings& teksten);

    QString SchermTitel() const override;
    // The rows of its section of the chart report, as it shows them now.
    void VulRapportSectie(RapportSectieRijen& rijen) const override;
    QString Naam() const { return naam_; }
    bool HeeftWiel() const noexcept { return wielData_ != nullptr; }
    const ChartRenderDataPtr& WielData() const noexcept { return wielData_; }
    const ChartDisplaySettingsPtr& DisplaySettings() const noexcept { return displaySettings_; }
    WaardeLijst* Kolom1() const noexcept { return kolommen_[0]; }
    WaardeLijst* Kolom2() const noexcept { return kolommen_[1]; }
    WaardeLijst* Kolom3() const noexcept { return kolommen_[2]; }
    WaardeLijst* Regels() const noexcept { return regels_; }
    bool AlleenEchte() const noexcept { return alleenEchte_; }
    void SetAlleenEchte(bool aan);
    bool AlleenBezet() const noexcept { return alleenBezet_; }
    void SetAlleenBezet(bool aan);
    Sortering HuidigeSortering() const noexcept { return sortering_; }
    void SetSortering(Sortering s);
    bool SorteringIsPlaneten() const noexcept { return sortering_ == Sortering::Planeten; }
    bool SorteringIsGraden() const noexcept { return sortering_ == Sortering::Graden; }
    bool SorteringIsBezetting() const noexcept { return sortering_ == Sortering::Bezetting; }
    // True chooses that order; false does nothing.
    void SetSorteringIsPlaneten(bool aan);
    void SetSorteringIsGraden(bool aan);
    void SetSorteringIsBezetting(bool aan);
    ObjectLijst* EducatieLijst() const noexcept { return educatie_; }
    QString StatusTekst() const { return statusRegel_.Tekst(); }

    // Every midpoint, before the filters, in pair order.
    const std::vector<HalfsomRij>& AlleRijen() const noexcept { return alle_; }
    // The rows shown, in the order of the sort (column 1, then 2, then 3).
    std::vector<HalfsomRij> Getoond() const;

    Command* TerugCommand() const noexcept { return terugCommand_; }
    Command* KopieerCommand() const noexcept { return kopieerCommand_; }

    // The rows shown, by degree whatever the sort: "☉ / ☽  15°30'00\" ♉" a line each, no line
    // end after the last.
    QString KopieerTekst() const;
    void Kopieer();

signals:
    void schermTitelChanged();
    void filterChanged();
    void statusTekstChanged();

protected:
    void OnLanguageChanged() override;

private:
    void BerekenAlle();
    void PasFilter();

    QString naam_;
    std::vector<HalfsomData> halfsommen_;
    std::function<void()> terug_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    IKlembord* klembord_;
    bool alleenEchte_ = false;
    bool alleenBezet_ = false;
    Sortering sortering_ = Sortering::Planeten;
    std::vector<HalfsomRij> alle_;
    SchermStatus statusRegel_{this, [this] { emit statusTekstChanged(); }};

    WaardeLijst* kolommen_[3];
    WaardeLijst* regels_;
    ObjectLijst* educatie_;
    Command* terugCommand_;
    Command* kopieerCommand_;
};

} // namespace vdv
