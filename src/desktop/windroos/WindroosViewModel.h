#pragma once

// The wind rose of the active chart: every point the rose shows (the Sun to Pluto, the four
// node points, Chiron and the two Black Moons) in the compass direction in which it stood at
// the chart's moment and place, above or below the horizon by its altitude, with the
// explanations at two levels beside it. The azimuths and altitudes come from the ephemeris
// service (BerekenAzimutten, in the chart's zodiac) on the screen's runner: the opener shows
// the screen and then waits for the first run (Laden). A point without a position, or without
// an azimuth or altitude, fails the run (OntbrekendePuntenFout): it is never drawn at 0°.
//
// A failure is logged at error level with the screen's tag ("[Windroos]") and shown as a text
// of the current language, which a language switch writes anew; the engine's own message goes
// to the log only. Only the current run publishes: a superseded run's azimuths never reach the
// rose. `isBezig` is the runner's flag.

#include "core/base/Lijst.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "desktop/controls/WindroosRenderData.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/WielViewModel.h"
#include "desktop/weergave/EducatieRij.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class ServiceContainer;

class WindroosViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wind rose is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    // Null until the first run has come back; then the points drawn.
    Q_PROPERTY(vdv::WindroosRenderDataPtr renderData READ RenderData NOTIFY renderDataChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    struct Diensten {
        std::shared_ptr<IEphemerisService> Ephemeris;
        std::shared_ptr<ISternwaldLogger> Logger;

        static Diensten Uit(const ServiceContainer& diensten);
    };

    struct Argumenten {
        // The chart: its moment, place and label.
        std::shared_ptr<const Radix> Kaart;
        // The person's name; empty: the chart's label.
        std::string Naam;
        Lijst<PuntPositie> Posities;
        ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
        Ayanamsa AyanamsaKeuze = Ayanamsa::Lahiri;
        double ZodiacOffset = 0.0;
        std::shared_ptr<IEphemerisService> Ephemeris;
        // Null: the program's log.
        std::shared_ptr<ISternwaldLogger> Logger;
        std::function<void()> Terug;
    };

    // Without a chart or an ephemeris fails with ArgumentNullFout. Nothing is computed until Laad.
    WindroosViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~WindroosViewModel() override;

    using LocalizedViewModel::Dispose;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    // The opener's step after showing: the first run, `klaar` (always without an error: the
    // screen shows its own) when it came back.
    static void Laden(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar);

    // Computes the azimuths anew; `klaar` runs once the screen is at rest (with the error of
    // a failed run, null otherwise).
    void Laad(std::function<void(std::exception_ptr)> klaar = {});

    // Whether the rose shows a point: Sun to Pluto and the node points, Chiron, the Black Moons.
    static bool IsWeergavePunt(AstroPoint punt);

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    const WindroosRenderDataPtr& RenderData() const noexcept { return renderData_; }
    bool IsBezig() const noexcept { return berekening_.IsBezig(); }
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }
    Command* TerugCommand() const noexcept { return terugCommand_; }

signals:
    void schermTitelChanged();
    void renderDataChanged();
    void isBezigChanged();

protected:
    void OnLanguageChanged() override;
    void OnGetoondChanged() override;
    void Dispose(bool disposing) override;

private:
    // What went wrong in the last run, kept so a language switch writes it anew.
    struct Storing {
        std::vector<AstroPoint> Ontbrekend; // empty: another failure
        std::optional<FoutTekst> Soort;     // the text of a failure of a kind the user can meet
    };

    void VulEducatieIn();
    void ToonStoring();

    std::shared_ptr<const Radix> kaart_;
    QString naam_;
    Lijst<PuntPositie> posities_;
    ZodiacSystem zodiac_;
    Ayanamsa ayanamsa_;
    double zodiacOffset_;
    std::shared_ptr<IEphemerisService> ephemeris_;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::function<void()> terug_;

    WindroosRenderDataPtr renderData_;
    std::optional<Storing> storing_;
    // A run was asked for while the screen was off show: it runs once shown.
    bool ingehaald_ = true;

    EducatieNiveaus* educatie_;
    Command* terugCommand_;
    AchtergrondTaak berekening_;
};

} // namespace vdv
