#pragma once

// The live chart: the chart of one moment at one place, first the present moment at the
// place of the active chart (or the default place of the settings), beside tables of the
// positions, the planets (house, declination, latitude, I-Ching), the aspects and the house
// cusps, and the wheel settings. It opens following the clock: the moment moves on every
// whole second until the user steps, plays or types a moment ("now" takes it back to the
// clock). The moment moves with the time animation of the base; another place comes from
// the place search, which keeps the instant and shows it in the new place's zone.
//
// Every new moment, place or display setting recomputes on the worker pool through the
// base's newest-wins runner: the worker computes the chart and makes every row of the four
// tables; only the current run's result reaches the screen. A tick costs the user-interface
// thread little: the tables take the new rows in place and announce only those that show
// something else (from one second to the next mostly the angles and the Moon), the wheel
// gets the new chart and the display settings change only when they do. A failed run is
// logged with "[LiveHoroscoop]" and shown as a sentence in the user's language; the wheel and
// the tables keep the last good moment. A date or time edit recomputes 50 ms after the last
// one. Off show (kept for the way back) it does nothing; shown again it computes anew.
//
// The wheel settings panel edits the wheel as on the chart screen and writes it to the
// settings (one write at a time, the newest state last); which points and aspects it shows
// goes to the settings' point and aspect lists, which the next opening of any chart reads.
// The screen stores no chart.

#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/settings/display/LosseObjectLayout.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/diensten/PlaatsSuggesties.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/SchrijfWachtrij.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/live/LiveHoroscoopTabellen.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/TijdAnimatieViewModel.h"
#include "desktop/weergave/AspectRij.h"
#include "desktop/weergave/ChartSettingsPanelViewModel.h"
#include "desktop/weergave/GebeurtenisRijen.h"
#include "desktop/weergave/HuisCuspRij.h"
#include "desktop/weergave/PuntPositieRij.h"
#include "desktop/weergave/WielPaneelOpslag.h"
#include "services/chart/LiveHoroscoopBerekening.h"
#include "services/settings/AppSettingsService.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class PlaatsZoeker;

class LiveHoroscoopViewModel : public vdv::TijdAnimatieViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The live chart is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString plaatsnaam READ plaatsnaam NOTIFY plaatsChanged)
    Q_PROPERTY(double latitude READ latitude NOTIFY plaatsChanged)
    Q_PROPERTY(double longitude READ longitude NOTIFY plaatsChanged)
    // The moment and the place of the wheel shown: "1-1-2024 13:00:00 CET  Amsterdam, Nederland".
    Q_PROPERTY(QString kaartRegel READ kaartRegel NOTIFY kaartRegelChanged)
    Q_PROPERTY(QString plaatsZoek READ plaatsZoek WRITE setPlaatsZoek NOTIFY plaatsZoekChanged)
    Q_PROPERTY(bool isZoekend READ isZoekend NOTIFY isZoekendChanged)
    Q_PROPERTY(vdv::PlaatsSuggesties* locatieVoorstellingen READ locatieVoorstellingen CONSTANT)
    Q_PROPERTY(bool toonLocatieLijst READ toonLocatieLijst NOTIFY toonLocatieLijstChanged)
    // The place search's notice (no places database, a failed search); empty otherwise.
    Q_PROPERTY(QString plaatsMelding READ plaatsMelding NOTIFY plaatsMeldingChanged)
    // The chart's warning when not every point came from the ephemeris files: the points left
    // out and the files looked for. Empty for a chart that came whole from the files.
    Q_PROPERTY(QString rekenwijzeWaarschuwing READ rekenwijzeWaarschuwing NOTIFY rekenwijzeWaarschuwingChanged)
    Q_PROPERTY(bool paneelZichtbaar READ paneelZichtbaar WRITE setPaneelZichtbaar NOTIFY paneelZichtbaarChanged)
    // The side panel's tabs: positions, planets, aspects, houses, wheel settings.
    Q_PROPERTY(QStringList tabNamen READ tabNamen NOTIFY tabNamenChanged)
    Q_PROPERTY(int actieveTab READ actieveTab WRITE setActieveTab NOTIFY actieveTabChanged)
    Q_PROPERTY(vdv::ChartRenderDataPtr renderData READ RenderData NOTIFY renderDataChanged)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings NOTIFY displaySettingsChanged)
    Q_PROPERTY(bool toonMiniAspectGrid READ toonMiniAspectGrid NOTIFY displaySettingsChanged)
    // Where the wheel and the mini aspect grid lie on the wheel's canvas.
    Q_PROPERTY(vdv::LosseObjectLayout wielLayoutEffectief READ WielLayoutEffectief NOTIFY layoutsChanged)
    Q_PROPERTY(vdv::LosseObjectLayout gridLayoutEffectief READ GridLayoutEffectief NOTIFY layoutsChanged)
    Q_PROPERTY(vdv::ChartSettingsPanelViewModel* settingsPanelViewModel READ settingsPanelViewModel CONSTANT)
    // PuntPositieRij, PlanetRij, AspectRij and HuisCuspRij rows.
    Q_PROPERTY(vdv::WaardeLijst* posities READ Posities CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* planeten READ Planeten CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* aspecten READ Aspecten CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* huizen READ Huizen CONSTANT)

    Q_PROPERTY(vdv::Command* zoekPlaatsCommand READ zoekPlaatsCommand CONSTANT)
    Q_PROPERTY(vdv::Command* togglePaneelCommand READ togglePaneelCommand CONSTANT)

public:
    struct Argumenten {
        std::string Plaatsnaam; // the stored label, as the place was saved
        std::string TijdzoneId; // empty: local mean time of the longitude
        double Latitude = 0.0;
        double Longitude = 0.0;
        bool AlleenUtc = false; // a composite or combined chart's place: universal time only
        // The wheel as the settings draw it; the settings' own when none.
        std::optional<ChartDisplaySettings> Weergave;
        // Opens the colour editor from the settings panel; none: the button does nothing.
        std::function<void()> KleurenEditor;
    };

    struct Diensten {
        std::shared_ptr<IEphemerisService> Ephemeris;
        std::shared_ptr<IAspectEngine> Aspecten;
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<IGeoService> Geo; // null: no place search
        std::shared_ptr<ITimezoneService> Tijdzones;
        std::shared_ptr<ISternwaldLogger> Logger; // null: none

        static Diensten Uit(const ServiceContainer& diensten);
    };

    enum Tab { TabPosities = 0, TabPlaneten, TabAspecten, TabHuizen, TabInstellingen };

    // Missing ephemeris, aspects or settings fail with ArgumentNullFout. Shows the present
    // moment and follows the clock; computes nothing until Laad.
    LiveHoroscoopViewModel(Argumenten argumenten, Diensten diensten, ITaakUitvoerder& uitvoerder, Tijdbron tijd = {},
                           QObject* ouder = nullptr);
    ~LiveHoroscoopViewModel() override;

    using TijdAnimatieViewModel::Dispose;

    // The first computation; `klaar` once it came to rest (with the error of a failed run).
    void Laad(std::function<void(std::exception_ptr)> klaar = {});
    // Moves the chart to suggestion `index` (the instant stays); another index does nothing.
    Q_INVOKABLE void kiesLocatie(int index);
    // The size of the wheel's canvas in the layout.
    Q_INVOKABLE void stelCanvasBoundsIn(double breedte, double hoogte);

    QString SchermTitel() const override;
    QString plaatsnaam() const { return plaatsnaam_; }
    double latitude() const noexcept { return latitude_; }
    double longitude() const noexcept { return longitude_; }
    QString kaartRegel() const { return kaartRegel_; }
    QString plaatsZoek() const { return plaatsZoek_; }
    void setPlaatsZoek(const QString& tekst);
    bool isZoekend() const noexcept { return isZoekend_; }
    PlaatsSuggesties* locatieVoorstellingen() const noexcept { return suggesties_; }
    bool toonLocatieLijst() const;
    QString plaatsMelding() const { return plaatsMelding_.value_or(QString()); }
    QString rekenwijzeWaarschuwing() const { return rekenwijzeWaarschuwing_; }
    bool paneelZichtbaar() const noexcept { return paneelZichtbaar_; }
    void setPaneelZichtbaar(bool zichtbaar);
    QStringList tabNamen() const;
    int actieveTab() const noexcept { return actieveTab_; }
    void setActieveTab(int tab);
    ChartRenderDataPtr RenderData() const { return renderData_; }
    ChartDisplaySettingsPtr DisplaySettings() const { return displaySettings_; }
    bool toonMiniAspectGrid() const { return displaySettings_->ToonMiniAspectGrid; }
    // Computed at every read from the canvas and the display settings.
    LosseObjectLayout WielLayoutEffectief() const;
    LosseObjectLayout GridLayoutEffectief() const;
    ChartSettingsPanelViewModel* settingsPanelViewModel() const noexcept { return panel_; }
    WaardeLijst* Posities() const noexcept { return posities_; }
    WaardeLijst* Planeten() const noexcept { return planeten_; }
    WaardeLijst* Aspecten() const noexcept { return aspecten_; }
    WaardeLijst* Huizen() const noexcept { return huizen_; }
    std::vector<PuntPositieRij> PositieRijen() const { return posities_->Als<PuntPositieRij>(); }
    std::vector<PlanetRij> PlaneetRijen() const { return planeten_->Als<PlanetRij>(); }
    std::vector<AspectRij> AspectRijen() const { return aspecten_->Als<AspectRij>(); }
    std::vector<HuisCuspRij> HuisRijen() const { return huizen_->Als<HuisCuspRij>(); }
    // The last good run; none before the first.
    const std::optional<LiveHoroscoopBerekening::Uitslag>& Laatste() const noexcept { return laatste_; }
    double CanvasBreedte() const noexcept { return canvasBreedte_; }
    double CanvasHoogte() const noexcept { return canvasHoogte_; }

    Command* zoekPlaatsCommand() const { return zoekPlaatsCommand_; }
    Command* togglePaneelCommand() const { return togglePaneelCommand_; }

    // The delay between the last date or time edit and its computation.
    static constexpr std::chrono::milliseconds PlanVertraging{50};

signals:
    void schermTitelChanged();
    void plaatsChanged();
    void kaartRegelChanged();
    void plaatsZoekChanged();
    void isZoekendChanged();
    void toonLocatieLijstChanged();
    void plaatsMeldingChanged();
    void rekenwijzeWaarschuwingChanged();
    void paneelZichtbaarChanged();
    void tabNamenChanged();
    void actieveTabChanged();
    void renderDataChanged();
    void displaySettingsChanged();
    void layoutsChanged();

protected:
    const KaartTijdzone& Tijdzone() const override { return zone_; }
    void Bereken() override;
    void OpMomentGewijzigd() override;
    bool VolgtKlokNaNu() const override { return true; }
    void OnLanguageChanged() override;
    void OnGetoondChanged() override;
    void Dispose(bool disposing) override;

private:
    // What one run hands back: the chart and the rows of its tables.
    struct Run {
        LiveHoroscoopBerekening::Uitslag Uitslag;
        LiveHoroscoopTabellen::Rijen Rijen;
        std::shared_ptr<const AppSettings> Instellingen; // as the run read them
    };

    void Toon(Run run);
    void ZetRijen(const LiveHoroscoopTabellen::Rijen& rijen);
    // The tables anew from the last result, in the current language and display settings.
    void BouwRijenOpnieuw();
    void ZetKaartRegel();
    // The warning of the last result, in the current language.
    void ZetRekenwijzeWaarschuwing();
    void ZetPlaatsMelding(std::optional<QString> tekst);
    // The place line of a places database that cannot be searched (missing or damaged).
    QString GeenPlaatsen() const;
    QString VertaaldePlaatsnaam() const;
    void MaakZone();
    // The wheel and the runs get a copy of the panel's settings.
    void PubliceerWeergave();
    void SlaWielOp(std::function<void()> daarna);
    // Point, aspect and fixed-star visibility and the colour scheme changed elsewhere (the
    // planet or aspect settings, the colour editor) while the screen was off show.
    void HerlaadZichtbaarheid();

    Argumenten a_;
    Diensten d_;
    KaartTijdzone zone_;
    std::string plaatsLabel_;
    std::string tijdzoneId_;
    bool alleenUtc_ = false;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    QString plaatsnaam_;
    QString plaatsZoek_;
    bool isZoekend_ = false;
    std::optional<QString> plaatsMelding_;
    QString rekenwijzeWaarschuwing_;
    bool paneelZichtbaar_ = true;
    int actieveTab_ = TabPosities;
    double canvasBreedte_ = 800.0;
    double canvasHoogte_ = 600.0;
    QString kaartRegel_;
    // The panel's settings, which it edits in place, and the copy the wheel and the runs read.
    std::shared_ptr<ChartDisplaySettings> werk_;
    ChartDisplaySettingsPtr displaySettings_;
    ChartRenderDataPtr renderData_;
    std::optional<LiveHoroscoopBerekening::Uitslag> laatste_;
    PlaatsSuggesties* suggesties_ = nullptr;
    PlaatsZoeker* zoeker_ = nullptr;
    ChartSettingsPanelViewModel* panel_ = nullptr;
    std::unique_ptr<WielPaneelOpslag> wielOpslag_;
    SchrijfWachtrij wielSchrijven_;
    WaardeLijst* posities_ = nullptr;
    WaardeLijst* planeten_ = nullptr;
    WaardeLijst* aspecten_ = nullptr;
    WaardeLijst* huizen_ = nullptr;
    QTimer plan_;
    Command* zoekPlaatsCommand_ = nullptr;
    Command* togglePaneelCommand_ = nullptr;
};

} // namespace vdv
