#pragma once

// The transit drawing: the natal wheel of a chart with an outer ring of the transiting
// bodies at one moment, beside three tables (natal positions, transit positions, transit
// to natal aspects). The moment moves with the time animation of the base (date and time,
// steps, now, play); every new moment recomputes the ring, the angles and lots of the moment
// at the chosen place, the aspects and the tables on the worker pool.
//
// The first run (Laad) also computes the natal chart's obliquity and ayanamsa for its
// rows. A run that fails shows what went wrong as the error line and is logged with "[Transits]";
// the wheel and the tables keep what the last good run showed. The Ascendant and the
// Midheaven of the natal wheel come from the natal positions: a chart without them fails
// the computation rather than drawing them at 0°.
//
// A language switch relabels the rows and the ring's caption from the last result, without
// recomputing. The place of the moment is the chart's; a user who chose another place keeps
// it over a language switch.

#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/TijdAnimatieViewModel.h"
#include "desktop/weergave/AspectRij.h"
#include "desktop/weergave/PuntPositieRij.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/settings/AppSettingsService.h"
#include "services/transits/TransitTekeningBerekening.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class TransitTekeningViewModel : public vdv::TijdAnimatieViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The transit drawing is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ naam CONSTANT)
    Q_PROPERTY(double latitude READ latitude WRITE setLatitude NOTIFY plaatsChanged)
    Q_PROPERTY(double longitude READ longitude WRITE setLongitude NOTIFY plaatsChanged)
    Q_PROPERTY(QString plaatsnaam READ plaatsnaam WRITE setPlaatsnaam NOTIFY plaatsChanged)
    Q_PROPERTY(vdv::ChartRenderDataPtr renderData READ RenderData NOTIFY renderDataChanged)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings NOTIFY displaySettingsChanged)
    Q_PROPERTY(QVariantList nataalWeergave READ nataalWeergave NOTIFY nataalWeergaveChanged)
    Q_PROPERTY(QVariantList transitPosities READ transitPosities NOTIFY transitRijenChanged)
    Q_PROPERTY(QVariantList transitAspecten READ transitAspecten NOTIFY transitRijenChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ terugCommand CONSTANT)

public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;

    struct Argumenten {
        Bewijs Kaart; // required, with its chart
        Lijst<PuntPositie> NataalPosities;
        Lijst<HuisCusp> NataalHuizen;
        Lijst<Aspect> NataalAspecten;
        // The wheel as the chart screen draws it.
        ChartDisplaySettings Weergave;
        std::function<void()> OnClose; // leaves the screen
        // The person the chart is of, beside the title; none: the chart's label.
        std::optional<std::string> Naam;
    };

    // What the screen takes from the program's services.
    struct Diensten {
        std::shared_ptr<IEphemerisService> Ephemeris;
        std::shared_ptr<IAspectEngine> Aspecten;
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<ITimezoneService> Tijdzones;
        std::shared_ptr<ISternwaldLogger> Logger; // null: none

        static Diensten Uit(const ServiceContainer& diensten);
    };

    // The factory of the register: the active chart's positions, cusps and aspects with the
    // wheel as the chart screen draws it; computes nothing (NaTonen does).
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    // After it is shown: the first computation, under the window's busy mark. Its failure
    // shows in the screen, not as a failed opening.
    static void NaTonen(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar);

    // Shows the present moment and computes nothing yet; a proof without a chart fails with
    // ArgumentNullFout "kaart", missing services with ArgumentNullFout of theirs.
    TransitTekeningViewModel(Argumenten argumenten, Diensten diensten, ITaakUitvoerder& uitvoerder, Tijdbron tijd = {},
                             QObject* ouder = nullptr);
    ~TransitTekeningViewModel() override;

    // The first computation, with the natal chart's part; `klaar` once it came to rest. The
    // screen shows a failure itself.
    void Laad(std::function<void(std::exception_ptr)> klaar = {});

    QString SchermTitel() const override;
    QString naam() const { return naam_; }
    double latitude() const noexcept { return latitude_; }
    void setLatitude(double w);
    double longitude() const noexcept { return longitude_; }
    void setLongitude(double w);
    QString plaatsnaam() const { return plaatsnaam_; }
    void setPlaatsnaam(const QString& tekst);
    ChartRenderDataPtr RenderData() const { return renderData_; }
    ChartDisplaySettingsPtr DisplaySettings() const { return displaySettings_; }
    QVariantList nataalWeergave() const;
    QVariantList transitPosities() const;
    QVariantList transitAspecten() const;
    const std::vector<PuntPositieRij>& NataalRijen() const noexcept { return nataalRijen_; }
    const std::vector<PuntPositieRij>& TransitRijen() const noexcept { return transitRijen_; }
    const std::vector<AspectRij>& AspectRijen() const noexcept { return aspectRijen_; }

    Command* terugCommand() const { return terugCommand_; }

signals:
    void schermTitelChanged();
    void plaatsChanged();
    void renderDataChanged();
    void displaySettingsChanged();
    void nataalWeergaveChanged();
    void transitRijenChanged();

protected:
    const KaartTijdzone& Tijdzone() const override { return zone_; }
    void Bereken() override;
    void OnLanguageChanged() override;

private:
    struct Uitkomst {
        std::optional<TransitTekeningBerekening::Context> Nataal;
        TransitTekeningBerekening::Uitslag Transit;
        DateTimeOffset Moment;
    };

    void Toon(Uitkomst run);
    void BouwNataalRijen();
    void BouwTransitRijen();
    void BouwRenderData();
    QString Bijschrift() const;
    QString ChartPlaatsnaam() const;
    bool IsChartPlaats() const;
    void Sluiten();

    Argumenten a_;
    Diensten d_;
    std::shared_ptr<Radix> radix_;
    KaartTijdzone zone_;
    std::optional<double> nataalAsc_;
    std::optional<double> nataalMc_;
    QString naam_;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    QString plaatsnaam_;
    ChartDisplaySettingsPtr displaySettings_;
    ChartRenderDataPtr renderData_;
    // The last good run: what the tables and the ring show, rebuilt on a language switch.
    std::optional<TransitTekeningBerekening::Context> nataal_;
    std::optional<Uitkomst> laatste_;
    std::vector<PuntPositieRij> nataalRijen_;
    std::vector<PuntPositieRij> transitRijen_;
    std::vector<AspectRij> aspectRijen_;
    Command* terugCommand_ = nullptr;
};

} // namespace vdv
