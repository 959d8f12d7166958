#pragma once

// The chart data screen: every computed value of the active chart in one place beside a small
// wheel. A data tab (name, chart type, place, local and universal time, coordinates, house
// system, local sidereal time, RAMC, Julian day, Vertex and East Point), the positions (glyph,
// name, longitude in the sign, house, retrograde mark, declination with an out-of-bounds
// mark, ecliptic latitude, I-Ching hexagram and line), the house cusps with their rulers, the
// distribution over elements, modalities and polarities by sign and by house (the panel
// `statistiek`, with its three options), and explanations at two levels.
//
// The opener works the astronomy out on the worker pool (the chart's zone, Julian day,
// sidereal time, obliquity, ayanamsa and the declination of every point) and builds the
// screen when that is done, so it shows complete. Its texts are made on the user-interface
// thread from the kept numbers, and made again in the new language on a switch (the decimal
// commas of the RAMC and the Julian day follow it). A failure of the ephemeris fails the
// opening: the screen is not shown, and the opener logs it as "[Horoscoopgegevens]".
//
// A sidereal chart's declinations are those of its tropical longitudes; its signs, houses
// and hexagrams are those of the longitudes shown. A declination beyond the obliquity (not
// equal to it) is out of bounds; the Sun, which sets the bounds, never is.

#include "core/base/Lijst.h"
#include "core/enums/HouseSystem.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/kaarttijd/KaartTijd.h"
#include "core/models/chart/HuisCusp.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/WielViewModel.h"
#include "services/astronomie/KaartgegevensBerekening.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <string>

namespace vdv {

class Command;
class DispositorViewModel;
class EducatieNiveaus;
class ITaakUitvoerder;
class WaardeLijst;

class HoroscoopgegevensViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chart data screen is opened by the main window.")
    Q_MOC_INCLUDE("desktop/weergave/DispositorViewModel.h")
    Q_MOC_INCLUDE("desktop/kit/Command.h")
    Q_MOC_INCLUDE("desktop/kit/WaardeLijst.h")
    Q_MOC_INCLUDE("desktop/weergave/EducatieRij.h")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY gegevensChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    // The kind of chart in the current language (not its label).
    Q_PROPERTY(QString horoscooptype READ Horoscooptype NOTIFY gegevensChanged)
    Q_PROPERTY(QString plaats READ Plaats NOTIFY gegevensChanged)
    Q_PROPERTY(QString datumLokaal READ DatumLokaal NOTIFY gegevensChanged)
    Q_PROPERTY(QString breedtegraad READ Breedtegraad NOTIFY gegevensChanged)
    Q_PROPERTY(QString lengtegraad READ Lengtegraad NOTIFY gegevensChanged)
    Q_PROPERTY(QString huissysteem READ Huissysteem NOTIFY gegevensChanged)
    Q_PROPERTY(QString gmt READ Gmt NOTIFY gegevensChanged)
    Q_PROPERTY(QString sterrentijd READ Sterrentijd NOTIFY gegevensChanged)
    Q_PROPERTY(QString ramc READ Ramc NOTIFY gegevensChanged)
    Q_PROPERTY(QString julianDay READ JulianDay NOTIFY gegevensChanged)
    // The longitude in the sign, or "—" for a chart without the point.
    Q_PROPERTY(QString vertex READ Vertex NOTIFY gegevensChanged)
    Q_PROPERTY(QString eastPoint READ EastPoint NOTIFY gegevensChanged)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData CONSTANT)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    // Each a planetRij, by point; the Ascendant and the MC last.
    Q_PROPERTY(vdv::WaardeLijst* planeten READ Planeten CONSTANT)
    // Each a huisRij, by house number.
    Q_PROPERTY(vdv::WaardeLijst* huizen READ Huizen CONSTANT)
    Q_PROPERTY(vdv::DispositorViewModel* statistiek READ Statistiek CONSTANT)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    struct Argumenten {
        KaartgegevensInvoer Invoer;
        KaartgegevensAstronomie Astronomie;
        // The chart's moment in its zone; none: worked out from the chart on construction,
        // with Tijdzones (null: the fallback service of KaartTijdzoneBron).
        std::optional<KaartTijd> Tijd;
        std::shared_ptr<ITimezoneService> Tijdzones;
        Lijst<HuisCusp> Huizen;
        std::optional<std::string> Naam; // the person's name; none: the chart's label
        HouseSystem HuisSysteem = HouseSystem::Placidus;
        std::function<void()> Terug;             // none: the back button does nothing
        ChartRenderDataPtr WielData;             // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings; // null: the defaults
    };

    explicit HoroscoopgegevensViewModel(Argumenten a, QObject* ouder = nullptr);
    ~HoroscoopgegevensViewModel() override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    QString Horoscooptype() const { return horoscooptype_; }
    QString Plaats() const { return plaats_; }
    QString DatumLokaal() const { return datumLokaal_; }
    QString Breedtegraad() const { return breedtegraad_; }
    QString Lengtegraad() const { return lengtegraad_; }
    QString Huissysteem() const { return huissysteem_; }
    QString Gmt() const { return gmt_; }
    QString Sterrentijd() const { return sterrentijd_; }
    QString Ramc() const { return ramc_; }
    QString JulianDay() const { return julianDay_; }
    QString Vertex() const { return vertex_; }
    QString EastPoint() const { return eastPoint_; }
    bool HeeftWiel() const noexcept { return wielData_ != nullptr; }
    const ChartRenderDataPtr& WielData() const noexcept { return wielData_; }
    const ChartDisplaySettingsPtr& DisplaySettings() const noexcept { return displaySettings_; }
    WaardeLijst* Planeten() const noexcept { return planeten_; }
    WaardeLijst* Huizen() const noexcept { return huizen_; }
    DispositorViewModel* Statistiek() const noexcept { return statistiek_; }
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }
    Command* TerugCommand() const noexcept { return terugCommand_; }

    // Whether a point has a row: not hidden in the display settings' map (a point the map
    // does not name is shown), and never one of the four angles by its own position (the
    // Ascendant and the MC come from the chart's angles; the Descendant and IC have none).
    bool IsZichtbaarInWiel(AstroPoint punt) const;

signals:
    void gegevensChanged();

protected:
    void OnLanguageChanged() override;

private:
    void VulTeksten();
    void VulEducatieIn();

    KaartgegevensInvoer invoer_;
    KaartgegevensAstronomie astronomie_;
    KaartTijd tijd_;
    Lijst<HuisCusp> cusps_;
    HouseSystem huisSysteem_;
    std::function<void()> terug_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;

    QString naam_;
    QString horoscooptype_;
    QString plaats_;
    QString datumLokaal_;
    QString breedtegraad_;
    QString lengtegraad_;
    QString huissysteem_;
    QString gmt_;
    QString sterrentijd_;
    QString ramc_;
    QString julianDay_;
    QString vertex_;
    QString eastPoint_;

    WaardeLijst* planeten_;
    WaardeLijst* huizen_;
    DispositorViewModel* statistiek_;
    EducatieNiveaus* educatie_;
    Command* terugCommand_;
};

} // namespace vdv
