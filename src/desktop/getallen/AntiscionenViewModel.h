#pragma once

// The antiscia screen of the active chart: for every point its position, its antiscion (the
// mirror point over the solstice axis, 0° Cancer to 0° Capricorn) and its contra-antiscion
// (over the equinox axis, 0° Aries to 0° Libra), each with the ruler of the sign it falls in,
// classical or modern; below them the mirror-point contacts between the points, and an
// education panel of two reading levels. The axes are always the tropical ones: in a sidereal
// chart a point is taken back to the tropical zodiac, mirrored there and shown sidereal again.
//
// Every degree text comes from GraadOpmaak, rounded to whole seconds first, so the sign and its
// ruler are those of the rounded mirror point (29°59'59.6" of Virgo shows as 00°00'00" of
// Libra, ruled by Venus). The rows are plain arithmetic and are made on the user-interface
// thread, anew at a change of the ruler school or the language.

#include "core/base/Lijst.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/PuntPositie.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/WielViewModel.h"
#include "desktop/weergave/EducatieRij.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <string>

namespace vdv {

class IAppStrings;

// One point of the table.
class SpiegelpuntRij {
    Q_GADGET
    QML_VALUE_TYPE(spiegelpuntRij)
    Q_PROPERTY(int punt READ PuntWaarde CONSTANT)
    Q_PROPERTY(QString planeetSymbool MEMBER PlaneetSymbool CONSTANT)
    Q_PROPERTY(QString planeet MEMBER Planeet CONSTANT)
    Q_PROPERTY(QString positieGetal MEMBER PositieGetal CONSTANT)
    Q_PROPERTY(QString positieTeken MEMBER PositieTeken CONSTANT)
    Q_PROPERTY(QString antiscionGetal MEMBER AntiscionGetal CONSTANT)
    Q_PROPERTY(QString antiscionTeken MEMBER AntiscionTeken CONSTANT)
    Q_PROPERTY(QString antiscionHeerser MEMBER AntiscionHeerser CONSTANT)
    Q_PROPERTY(QString contraAntiscionGetal MEMBER ContraAntiscionGetal CONSTANT)
    Q_PROPERTY(QString contraAntiscionTeken MEMBER ContraAntiscionTeken CONSTANT)
    Q_PROPERTY(QString contraAntiscionHeerser MEMBER ContraAntiscionHeerser CONSTANT)

public:
    int PuntWaarde() const noexcept { return static_cast<int>(Punt); }

    AstroPoint Punt = AstroPoint::Zon;
    QString PlaneetSymbool;
    QString Planeet;
    QString PositieGetal;
    QString PositieTeken;
    QString AntiscionGetal;
    QString AntiscionTeken;
    QString AntiscionHeerser; // "—" for a sign without a ruler, or a mirror point without a value
    QString ContraAntiscionGetal;
    QString ContraAntiscionTeken;
    QString ContraAntiscionHeerser;
};

// One mirror-point contact.
class SpiegelpuntVerbindingRij {
    Q_GADGET
    QML_VALUE_TYPE(spiegelpuntVerbindingRij)
    Q_PROPERTY(QString puntA MEMBER PuntA CONSTANT)
    Q_PROPERTY(QString puntB MEMBER PuntB CONSTANT)
    Q_PROPERTY(QString type MEMBER Type CONSTANT)
    Q_PROPERTY(QString orb MEMBER Orb CONSTANT)

public:
    QString PuntA;
    QString PuntB;
    QString Type; // "Antiscion" or "Contra-antiscion"
    QString Orb;  // two decimals in the language's culture and "°"
};

class AntiscionenViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The antiscia screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData CONSTANT)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    // Each a spiegelpuntRij, in the order of the chart's positions.
    Q_PROPERTY(vdv::WaardeLijst* spiegelpunten READ SpiegelpuntLijst CONSTANT)
    // Each a spiegelpuntVerbindingRij, in the order they were found.
    Q_PROPERTY(vdv::WaardeLijst* verbindingen READ VerbindingLijst CONSTANT)
    Q_PROPERTY(bool geenVerbindingen READ GeenVerbindingen NOTIFY rijenChanged)
    Q_PROPERTY(
        bool gebruikModerneHeersers READ GebruikModerneHeersers WRITE SetGebruikModerneHeersers NOTIFY optiesChanged)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    struct Argumenten {
        std::string Naam; // the person's name, else the chart's label
        Lijst<PuntPositie> Posities;
        Lijst<Aspect> Verbindingen;              // the antiscion and contra-antiscion contacts
        std::function<void()> Terug;             // none: the back button does nothing
        ChartRenderDataPtr WielData;             // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings; // null: the defaults (tropical)
        // Used only when the display settings say the chart is sidereal.
        double AyanamsaGraden = 0.0;
        double ZodiacOffset = 0.0;
    };

    explicit AntiscionenViewModel(Argumenten a, QObject* ouder = nullptr);
    ~AntiscionenViewModel() override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // The row of one point; the zodiac is sidereal when `siderisch`, with that ayanamsa and
    // offset.
    static SpiegelpuntRij MaakRij(const PuntPositie& positie, bool moderneHeersers, bool siderisch, double ayanamsa,
                                  double offset, const IAppStrings& teksten);

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    bool HeeftWiel() const noexcept { return wielData_ != nullptr; }
    const ChartRenderDataPtr& WielData() const noexcept { return wielData_; }
    const ChartDisplaySettingsPtr& DisplaySettings() const noexcept { return displaySettings_; }
    WaardeLijst* SpiegelpuntLijst() const noexcept { return spiegelpunten_; }
    WaardeLijst* VerbindingLijst() const noexcept { return verbindingen_; }
    bool GeenVerbindingen() const;
    bool GebruikModerneHeersers() const noexcept { return moderneHeersers_; }
    void SetGebruikModerneHeersers(bool aan);
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }

    Command* TerugCommand() const noexcept { return terugCommand_; }

signals:
    void schermTitelChanged();
    void rijenChanged();
    void optiesChanged();

protected:
    void OnLanguageChanged() override;

private:
    void VulSpiegelpunten();
    void VulVerbindingen();
    void VulEducatieIn();

    QString naam_;
    Lijst<PuntPositie> posities_;
    Lijst<Aspect> contacten_;
    std::function<void()> terug_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    double ayanamsa_;
    double offset_;
    bool moderneHeersers_ = false;

    WaardeLijst* spiegelpunten_;
    WaardeLijst* verbindingen_;
    EducatieNiveaus* educatie_;
    Command* terugCommand_;
};

} // namespace vdv
