#pragma once

// The harmonics screen: the birth chart behind the active one with every active point's
// longitude multiplied by a harmonic factor H, modulo 360°; each point with its natal and its
// harmonic position, and the major aspects between the harmonic positions (conjunction and
// opposition within 8°, square, trine and sextile within 6°). The factor is chosen from 2 to
// 10, 12 and 16 (4 at first). Selecting a position marks its point on the small wheel, an
// aspect both of its points. The screen copies the positions as plain text and has an
// education panel.
//
// The node and Black Moon variants the settings do not use and the points they switch off
// are left out, as is a point without a value. The tables are arithmetic, made on the
// user-interface thread at every factor and language.

#include "core/base/Lijst.h"
#include "core/enums/AspectType.h"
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
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace vdv {

class IAppStrings;
class IKlembord;

class HarmonicsRij {
    Q_GADGET
    QML_VALUE_TYPE(harmonicsRij)
    Q_PROPERTY(QString puntNaam MEMBER PuntNaam CONSTANT)
    Q_PROPERTY(QString puntSymbool MEMBER PuntSymbool CONSTANT)
    Q_PROPERTY(QString radixLengte MEMBER RadixLengte CONSTANT)
    Q_PROPERTY(QString harmonicsLengte MEMBER HarmonicsLengte CONSTANT)

public:
    AstroPoint Punt = AstroPoint::Zon;
    QString PuntNaam;
    QString PuntSymbool;
    QString RadixLengte;     // "15°15'00\" ♉"
    QString HarmonicsLengte; // the same for the harmonic longitude
    double Longitude = 0.0;  // harmonic, 0..360
};

class HarmonicsAspectRij {
    Q_GADGET
    QML_VALUE_TYPE(harmonicsAspectRij)
    Q_PROPERTY(QString puntA MEMBER PuntA CONSTANT)
    Q_PROPERTY(QString puntB MEMBER PuntB CONSTANT)
    Q_PROPERTY(QString aspect MEMBER Aspect CONSTANT)
    Q_PROPERTY(QString orb MEMBER Orb CONSTANT)

public:
    AstroPoint PuntAPoint = AstroPoint::Zon;
    AstroPoint PuntBPoint = AstroPoint::Zon;
    QString PuntA; // glyph, a space, name
    QString PuntB;
    QString Aspect; // glyph, a space, name
    QString Orb;    // one decimal in the language's culture and "°"
};

class HarmonicsViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The harmonics screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData NOTIFY wielDataChanged)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    Q_PROPERTY(QVariantList beschikbareFactoren READ BeschikbareFactorenVoorQml CONSTANT)
    Q_PROPERTY(int harmonieFactor READ HarmonieFactor WRITE SetHarmonieFactor NOTIFY harmonieFactorChanged)
    // The factor's place among the offered ones, for the choice.
    Q_PROPERTY(int factorIndex READ FactorIndex WRITE SetFactorIndex NOTIFY harmonieFactorChanged)
    // Each a harmonicsRij, in the order of the points' values.
    Q_PROPERTY(vdv::WaardeLijst* posities READ PositieLijst CONSTANT)
    // Each a harmonicsAspectRij.
    Q_PROPERTY(vdv::WaardeLijst* aspecten READ AspectLijst CONSTANT)
    // The selected rows; -1 for none. Cleared when the tables are made anew.
    Q_PROPERTY(int geselecteerdePositie READ GeselecteerdePositie WRITE SetGeselecteerdePositie NOTIFY selectieChanged)
    Q_PROPERTY(int geselecteerdAspect READ GeselecteerdAspect WRITE SetGeselecteerdAspect NOTIFY selectieChanged)
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieLijst CONSTANT)
    // "H" and the factor; for two seconds after a copy how it went.
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)

public:
    static const std::vector<int>& BeschikbareFactoren();
    static constexpr int StandaardFactor = 4;
    static constexpr int KopieMeldingMs = 2000;

    struct Argumenten {
        std::string Naam;
        Lijst<PuntPositie> Posities;        // of the birth chart
        std::set<AstroPoint> ActievePunten; // the settings' active points
        bool GebruikWareNode = false;
        bool GebruikWareZwarteMaan = false;
        std::function<void()> Terug;
        ChartRenderDataPtr WielData;
        ChartDisplaySettingsPtr DisplaySettings;
        IKlembord* Klembord = nullptr;
    };

    explicit HarmonicsViewModel(Argumenten a, QObject* ouder = nullptr);
    ~HarmonicsViewModel() override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // (longitude × factor) mod 360, in 0..360.
    static double HarmonischeLengte(double lengte, int factor) noexcept;

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    bool HeeftWiel() const noexcept { return basisWiel_ != nullptr; }
    const ChartRenderDataPtr& WielData() const noexcept { return wielData_; }
    const ChartDisplaySettingsPtr& DisplaySettings() const noexcept { return displaySettings_; }
    QVariantList BeschikbareFactorenVoorQml() const;
    int HarmonieFactor() const noexcept { return factor_; }
    // A factor outside the offered ones is refused (nothing changes).
    void SetHarmonieFactor(int factor);
    int FactorIndex() const;
    void SetFactorIndex(int index);
    WaardeLijst* PositieLijst() const noexcept { return posities_; }
    WaardeLijst* AspectLijst() const noexcept { return aspecten_; }
    int GeselecteerdePositie() const noexcept { return positieKeuze_; }
    void SetGeselecteerdePositie(int index);
    int GeselecteerdAspect() const noexcept { return aspectKeuze_; }
    void SetGeselecteerdAspect(int index);
    ObjectLijst* EducatieLijst() const noexcept { return educatie_; }
    QString StatusTekst() const { return statusRegel_.Tekst(); }

    Command* TerugCommand() const noexcept { return terugCommand_; }
    Command* KopieerCommand() const noexcept { return kopieerCommand_; }

    // A line per position: the name in 22 characters, the natal longitude in 20, " → H",
    // the factor, ": " and the harmonic longitude; no line end after the last.
    QString KopieerTekst() const;
    void Kopieer();

signals:
    void schermTitelChanged();
    void wielDataChanged();
    void harmonieFactorChanged();
    void selectieChanged();
    void statusTekstChanged();

protected:
    void OnLanguageChanged() override;

private:
    void Herbereken();
    void VerversWiel();

    QString naam_;
    std::vector<PuntPositie> punten_; // the active points with a value, by point
    std::function<void()> terug_;
    ChartRenderDataPtr basisWiel_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    IKlembord* klembord_;
    int factor_ = StandaardFactor;
    int positieKeuze_ = -1;
    int aspectKeuze_ = -1;
    SchermStatus statusRegel_{this, [this] { emit statusTekstChanged(); }};
    QTimer kopieMelding_;

    WaardeLijst* posities_;
    WaardeLijst* aspecten_;
    ObjectLijst* educatie_;
    Command* terugCommand_;
    Command* kopieerCommand_;
};

} // namespace vdv
