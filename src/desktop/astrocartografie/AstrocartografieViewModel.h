#pragma once

// The astrocartography screen of a chart: the angle lines (AC, DC, MC, IC) of the ten
// planets and Chiron on a world map, for the birth moment, for the solar return of a
// chosen year, for both together (the return's lines as an overlay), or with the
// cyclocartography lines of a chosen date beside the natal ones. One switch per planet
// filters the lines shown and their parans; a clicked line is explained beside the map.
// The cyclocartography date moves with a slider (days since birth), a date field, and an
// animation of 20 steps a second at a chosen speed.
//
// Every change of the source, the year or (in cyclocartography) the date starts a new
// computation 250 ms after the last one, on the worker pool through the kit's newest-wins
// runner: a computation that a newer one superseded publishes nothing, so while the
// animation steps only the date and its texts move and the lines follow once the date has
// stood still. A switched planet filters the lines at hand and finds their parans on a
// runner of their own. No moment for the source (a composite chart; no solar return in
// the year; a composite chart whose stored frame cannot be trusted) empties the map and
// says why; a failure is logged with "[Astrocarto]" and shown as a text of the catalogue.
//
// The map draws the planets' glyphs in the wheel's fonts (`wielOmgeving`). It is a control
// of the layout: the view model asks it to centre on the birth
// place (`kaartNaarLocatie`) and to zoom (`kaartZoomIn`, `kaartZoomUit`), and hands it the
// lines, the parans and the options as properties.

#include "core/astrocartography/AstrocartografieBronModus.h"
#include "core/astrocartography/AstrocartografieLijn.h"
#include "core/astrocartography/Paran.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"
#include "core/time/DateTimeOffset.h"
#include "desktop/controls/KaartWaarden.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/WielViewModel.h"

#include <QDate>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class Command;
class EducatieNiveaus;
class ObjectLijst;
class AstrocartoPlaneetToggle;

class AstrocartografieViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The astrocartography screen is opened by the main window.")
    Q_MOC_INCLUDE("desktop/kit/Command.h")
    Q_MOC_INCLUDE("desktop/kit/ObjectLijst.h")
    Q_MOC_INCLUDE("desktop/weergave/EducatieRij.h")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    Q_PROPERTY(bool heeftStatus READ HeeftStatus NOTIFY statusTekstChanged)

    // The source: 0 natal, 1 solar return, 2 comparison, 3 cyclocartography.
    Q_PROPERTY(int bronModus READ BronModusIndex WRITE SetBronModusIndex NOTIFY bronModusChanged)
    Q_PROPERTY(bool isSolaarModus READ IsSolaarModus NOTIFY bronModusChanged)
    Q_PROPERTY(bool isVergelijkenModus READ IsVergelijkenModus NOTIFY bronModusChanged)
    Q_PROPERTY(bool isCcgModus READ IsCcgModus NOTIFY bronModusChanged)
    Q_PROPERTY(QStringList bronModusOpties READ BronModusOpties NOTIFY tekstenChanged)
    Q_PROPERTY(int solaarJaar READ SolaarJaar WRITE SetSolaarJaar NOTIFY solaarJaarChanged)
    Q_PROPERTY(int minJaar READ MinJaar CONSTANT)
    Q_PROPERTY(int maxJaar READ MaxJaar CONSTANT)
    Q_PROPERTY(QString gebruiktMomentTekst READ GebruiktMomentTekst NOTIFY gebruiktMomentTekstChanged)
    // The legend's names of the natal, solar-return and cyclocartography lines, without the
    // line sample their texts begin with: the layout draws each sample as its lines are drawn.
    Q_PROPERTY(QString legendaNataal READ LegendaNataal NOTIFY tekstenChanged)
    Q_PROPERTY(QString legendaSolaar READ LegendaSolaar NOTIFY tekstenChanged)
    Q_PROPERTY(QString legendaCcg READ LegendaCcg NOTIFY tekstenChanged)

    // The map.
    Q_PROPERTY(vdv::LijnenPtr zichtbareLijnen READ ZichtbareLijnen NOTIFY lijnenChanged)
    Q_PROPERTY(vdv::LijnenPtr overlayLijnen READ OverlayLijnen NOTIFY lijnenChanged)
    Q_PROPERTY(vdv::LijnenPtr ccgLijnen READ CcgLijnen NOTIFY lijnenChanged)
    Q_PROPERTY(vdv::ParansPtr parans READ Parans NOTIFY paransChanged)
    // Index into zichtbareLijnen; -1: none.
    Q_PROPERTY(int geselecteerdeLijn READ GeselecteerdeLijnIndex NOTIFY geselecteerdeLijnChanged)
    // 0 by planet, 1 by line type.
    Q_PROPERTY(int kleurmodus READ Kleurmodus WRITE SetKleurmodus NOTIFY kleurmodusChanged)
    // 0 flat, 1 Web Mercator.
    Q_PROPERTY(int projectie READ Projectie WRITE SetProjectie NOTIFY projectieChanged)
    // The chart's place as the map marks it: x the longitude, y the latitude.
    Q_PROPERTY(QPointF geboorteplaats READ Geboorteplaats CONSTANT)
    Q_PROPERTY(bool referentieLijnenZichtbaar READ ReferentieLijnenZichtbaar WRITE SetReferentieLijnenZichtbaar NOTIFY
                   referentieLijnenZichtbaarChanged)
    Q_PROPERTY(bool paransZichtbaar READ ParansZichtbaar WRITE SetParansZichtbaar NOTIFY paransZichtbaarChanged)
    Q_PROPERTY(vdv::ObjectLijst* planeetToggles READ PlaneetToggles CONSTANT)
    Q_PROPERTY(QString detailKop READ DetailKop NOTIFY detailChanged)
    Q_PROPERTY(QString detailTekst READ DetailTekst NOTIFY detailChanged)

    // Cyclocartography.
    Q_PROPERTY(QString ccgDatumTekst READ CcgDatumTekst NOTIFY ccgDatumChanged)
    // The widest date of the date field's form in the language ("28 september 2026"): the
    // field is made wide enough for every date, so it does not change width as the date moves.
    Q_PROPERTY(QString ccgBreedsteDatumTekst READ CcgBreedsteDatumTekst NOTIFY tekstenChanged)
    Q_PROPERTY(QString ccgLeeftijdTekst READ CcgLeeftijdTekst NOTIFY ccgDatumChanged)
    Q_PROPERTY(
        QDate ccgDatumGeselecteerd READ CcgDatumGeselecteerd WRITE SetCcgDatumGeselecteerd NOTIFY ccgDatumChanged)
    Q_PROPERTY(double ccgSliderWaarde READ CcgSliderWaarde WRITE SetCcgSliderWaarde NOTIFY ccgDatumChanged)
    Q_PROPERTY(double ccgSliderMin READ CcgSliderMin CONSTANT)
    Q_PROPERTY(double ccgSliderMax READ CcgSliderMax CONSTANT)
    Q_PROPERTY(bool ccgSpeelt READ CcgSpeelt NOTIFY ccgSpeeltChanged)
    // The speeds offered, in the language's numbers ("0,5 d/s"), and the chosen one.
    Q_PROPERTY(QStringList ccgSnelheidOpties READ CcgSnelheidOpties NOTIFY tekstenChanged)
    Q_PROPERTY(int ccgSnelheidIndex READ CcgSnelheidIndex WRITE SetCcgSnelheidIndex NOTIFY ccgSnelheidChanged)

    Q_PROPERTY(bool heeftSolaarZoeker READ HeeftSolaarZoeker CONSTANT)
    Q_PROPERTY(bool heeftLunaarZoeker READ HeeftLunaarZoeker CONSTANT)
    Q_PROPERTY(bool heeftLocatieZoekers READ HeeftLocatieZoekers CONSTANT)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* solaarZoekerOpenenCommand READ SolaarZoekerOpenenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* lunaarZoekerOpenenCommand READ LunaarZoekerOpenenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* startCcgCommand READ StartCcgCommand CONSTANT)
    Q_PROPERTY(vdv::Command* stopCcgCommand READ StopCcgCommand CONSTANT)
    Q_PROPERTY(vdv::Command* zoomInCommand READ ZoomInCommand CONSTANT)
    Q_PROPERTY(vdv::Command* zoomUitCommand READ ZoomUitCommand CONSTANT)
    Q_PROPERTY(vdv::Command* naarGeboorteplaatsCommand READ NaarGeboorteplaatsCommand CONSTANT)
    // Its parameter is the index of the clicked line in zichtbareLijnen, -1 for none.
    Q_PROPERTY(vdv::Command* selecteerLijnCommand READ SelecteerLijnCommand CONSTANT)

public:
    static constexpr int MinimumJaar = 1800;
    static constexpr int MaximumJaar = 2400;
    static constexpr int HerlaadWachtMs = 250;
    static constexpr int CcgTimerFps = 20;
    static constexpr double DagenPerJaar = 365.2422;
    static constexpr double CcgSliderMinDagen = -1826.211;
    static constexpr double CcgSliderMaxDagen = 43829.064;
    static constexpr std::size_t CcgCacheMaxSize = 60;
    static constexpr int GeboorteplaatsZoom = 6;
    // The map opens on the birth place at a zoom where its continent is recognisable.
    static constexpr int OpeningsZoom = 3;
    // The animation's speeds in days per second.
    static constexpr double CcgSnelheden[] = {0.5, 1.0, 7.0, 30.0};

    enum class StatusSoort {
        Geen,
        SolaarBerekeningMislukt,
        NietBeschikbaarComposiet,
        NietBeschikbaarComposietOngeverifieerd,
        // The ephemeris gave no position for points the lines need (named).
        PuntenOntbreken,
        // The lines could not be computed.
        Fout,
        // The parans of the planets switched on could not be computed.
        ParansFout,
    };

    struct Argumenten {
        std::shared_ptr<IEphemerisService> Efemeride; // required
        std::shared_ptr<const Radix> Kaart;           // required
        std::optional<std::string> Naam;              // none: the chart's label
        std::shared_ptr<const AppSettings> Instellingen;
        std::shared_ptr<ISternwaldLogger> Logger;
        // The chart's time zone; none: the chart's own (KaartTijdzoneBron::Voor).
        std::optional<KaartTijdzone> Zone;
        std::function<void()> Sluiten;
        std::function<void()> SolaarZoekerOpenen; // none: no button
        std::function<void()> LunaarZoekerOpenen; // none: no button
        // The moment the screen starts at (the cyclocartography date and the year); none: now.
        std::optional<DateTimeOffset> Nu;
    };

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // No ephemeris fails with ArgumentNullFout "efemeride", no chart with "kaart". Nothing
    // is computed until Herlaad (the opener starts it).
    AstrocartografieViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~AstrocartografieViewModel() override;

    using LocalizedViewModel::Dispose;

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    bool IsBezig() const noexcept { return laden_.IsBezig(); }
    StatusSoort Status() const noexcept { return status_; }
    QString StatusTekst() const;
    bool HeeftStatus() const noexcept { return status_ != StatusSoort::Geen; }

    AstrocartografieBronModus BronModus() const noexcept { return bron_; }
    void SetBronModus(AstrocartografieBronModus modus);
    int BronModusIndex() const noexcept { return static_cast<int>(bron_); }
    void SetBronModusIndex(int index);
    bool IsSolaarModus() const noexcept
    {
        return bron_ == AstrocartografieBronModus::Solaar || bron_ == AstrocartografieBronModus::Vergelijken;
    }
    bool IsVergelijkenModus() const noexcept { return bron_ == AstrocartografieBronModus::Vergelijken; }
    bool IsCcgModus() const noexcept { return bron_ == AstrocartografieBronModus::Ccg; }
    QStringList BronModusOpties() const;
    int SolaarJaar() const noexcept { return jaar_; }
    void SetSolaarJaar(int jaar);
    int MinJaar() const noexcept { return MinimumJaar; }
    int MaxJaar() const noexcept { return MaximumJaar; }
    QString GebruiktMomentTekst() const;
    QString LegendaNataal() const;
    QString LegendaSolaar() const;
    QString LegendaCcg() const;
    const std::optional<DateTimeOffset>& GebruiktMoment() const noexcept { return gebruiktMoment_; }

    // All lines of the moment (null before the first computation), the ones of the planets
    // switched on, and the overlay and cyclocartography lines (null outside their modes).
    const LijnenPtr& Lijnen() const noexcept { return lijnen_; }
    LijnenPtr ZichtbareLijnen() const { return zichtbaar_; }
    LijnenPtr OverlayLijnen() const { return overlay_; }
    LijnenPtr CcgLijnen() const { return ccg_; }
    ParansPtr Parans() const { return parans_; }
    const std::optional<AstrocartografieLijn>& GeselecteerdeLijn() const noexcept { return geselecteerd_; }
    int GeselecteerdeLijnIndex() const;
    int Kleurmodus() const noexcept { return kleurmodus_; }
    void SetKleurmodus(int modus);
    int Projectie() const noexcept { return projectie_; }
    QPointF Geboorteplaats() const { return QPointF(kaart_->Longitude, kaart_->Latitude); }
    void SetProjectie(int projectie);
    bool ReferentieLijnenZichtbaar() const noexcept { return referentie_; }
    void SetReferentieLijnenZichtbaar(bool aan);
    bool ParansZichtbaar() const noexcept { return paransZichtbaar_; }
    void SetParansZichtbaar(bool aan);
    ObjectLijst* PlaneetToggles() const noexcept { return toggles_; }
    QString DetailKop() const;
    QString DetailTekst() const;

    const DateTimeOffset& CcgDatum() const noexcept { return ccgDatum_; }
    void SetCcgDatum(const DateTimeOffset& datum);
    QString CcgDatumTekst() const;
    QString CcgBreedsteDatumTekst() const;
    QString CcgLeeftijdTekst() const;
    QDate CcgDatumGeselecteerd() const;
    void SetCcgDatumGeselecteerd(const QDate& datum);
    double CcgSliderWaarde() const noexcept { return slider_; }
    void SetCcgSliderWaarde(double dagen);
    double CcgSliderMin() const noexcept { return CcgSliderMinDagen; }
    double CcgSliderMax() const noexcept { return CcgSliderMaxDagen; }
    bool CcgSpeelt() const noexcept { return speelt_; }
    double CcgSnelheidDagenPerSec() const noexcept { return CcgSnelheden[snelheid_]; }
    QStringList CcgSnelheidOpties() const;
    int CcgSnelheidIndex() const noexcept { return snelheid_; }
    void SetCcgSnelheidIndex(int index);

    bool HeeftSolaarZoeker() const noexcept { return static_cast<bool>(solaarZoeker_); }
    bool HeeftLunaarZoeker() const noexcept { return static_cast<bool>(lunaarZoeker_); }
    bool HeeftLocatieZoekers() const noexcept { return HeeftSolaarZoeker() || HeeftLunaarZoeker(); }
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }

    Command* TerugCommand() const noexcept { return terug_; }
    Command* SolaarZoekerOpenenCommand() const noexcept { return solaarZoekerCmd_; }
    Command* LunaarZoekerOpenenCommand() const noexcept { return lunaarZoekerCmd_; }
    Command* StartCcgCommand() const noexcept { return startCcg_; }
    Command* StopCcgCommand() const noexcept { return stopCcg_; }
    Command* ZoomInCommand() const noexcept { return zoomIn_; }
    Command* ZoomUitCommand() const noexcept { return zoomUit_; }
    Command* NaarGeboorteplaatsCommand() const noexcept { return naarGeboorteplaats_; }
    Command* SelecteerLijnCommand() const noexcept { return selecteer_; }

    // Starts the computation for the present inputs at once (the opener's first one, and
    // the end of the 250 ms wait).
    void Herlaad();
    // Whether a computation waits for the inputs to stand still.
    bool HerlaadGepland() const { return herlaadTimer_.isActive(); }
    // The line at `index` of the visible lines selected, or none (-1); the detail follows.
    void SelecteerLijn(int index);
    void StartCcg();
    void StopCcg();
    // One step of the animation (the timer's tick).
    void CcgStap();
    // The layout's map is there: it is centred on the birth place.
    Q_INVOKABLE void koppelKaart();

signals:
    void tekstenChanged();
    void isBezigChanged();
    void statusTekstChanged();
    void bronModusChanged();
    void solaarJaarChanged();
    void gebruiktMomentTekstChanged();
    void lijnenChanged();
    void paransChanged();
    void geselecteerdeLijnChanged();
    void kleurmodusChanged();
    void projectieChanged();
    void referentieLijnenZichtbaarChanged();
    void paransZichtbaarChanged();
    void detailChanged();
    void ccgDatumChanged();
    void ccgSpeeltChanged();
    void ccgSnelheidChanged();
    // To the layout's map control.
    void kaartNaarLocatie(double lat, double lon, int zoom);
    void kaartZoomIn();
    void kaartZoomUit();

protected:
    void OnLanguageChanged() override;
    void OnGetoondChanged() override;
    void Dispose(bool disposing) override;

private:
    // What one computation hands back.
    struct Uitslag {
        StatusSoort Status = StatusSoort::Geen;
        bool Leeg = false; // no moment: the map is emptied
        std::optional<DateTimeOffset> GebruiktMoment;
        bool GebruiktMomentBlijft = false; // cyclocartography leaves it as it is
        LijnenPtr Lijnen, Overlay, Ccg;
        ParansPtr Parans;
    };
    // The cyclocartography lines of a day, and the natal lines with their parans that stay
    // the same whatever the date, shared with the workers.
    struct CcgCache {
        std::mutex Slot;
        std::map<long long, LijnenPtr> Dagen;
        LijnenPtr NataleLijnen;
        ParansPtr NataleParans;
    };

    // Two lines are the same line when they belong to the same point and angle.
    static bool ZelfdeLijn(const AstrocartografieLijn& a, const AstrocartografieLijn& b) noexcept;
    void PlanHerlaad();
    void Klaar(Uitslag u);
    void Mislukt(std::exception_ptr fout);
    void VulToggles(const std::vector<AstrocartografieLijn>& lijnen);
    void FilterLijnen();
    LijnenPtr Filter(const LijnenPtr& lijnen) const;
    void ZetStatus(StatusSoort soort, std::vector<AstroPoint> punten = {});
    void ZetSpeelt(bool speelt);
    void SyncSlider();
    DateTimeOffset Geboorte() const { return kaart_->GeboorteTijdUtc; }
    void NaarGeboorteplaats();

    std::shared_ptr<IEphemerisService> efemeride_;
    std::shared_ptr<const Radix> kaart_;
    QString naam_;
    std::shared_ptr<const AppSettings> instellingen_;
    std::shared_ptr<ISternwaldLogger> logger_;
    KaartTijdzone zone_;
    std::function<void()> sluiten_, solaarZoeker_, lunaarZoeker_;
    std::shared_ptr<CcgCache> ccgCache_;
    AchtergrondTaak laden_;
    AchtergrondTaak paransTaak_;
    QTimer herlaadTimer_;
    QTimer ccgTimer_;

    AstrocartografieBronModus bron_ = AstrocartografieBronModus::Nataal;
    int jaar_;
    std::optional<DateTimeOffset> gebruiktMoment_;
    LijnenPtr lijnen_, zichtbaar_, overlay_, ccg_;
    ParansPtr parans_;
    std::optional<AstrocartografieLijn> geselecteerd_;
    int kleurmodus_ = 0;
    int projectie_ = 0;
    bool referentie_ = true;
    bool paransZichtbaar_ = false;
    StatusSoort status_ = StatusSoort::Geen;
    std::vector<AstroPoint> statusPunten_;
    std::optional<FoutTekst> statusFout_; // a failure of a kind the user can meet
    DateTimeOffset ccgDatum_;
    double slider_ = 0.0;
    bool syncBezig_ = false;
    bool speelt_ = false;
    int snelheid_ = 2; // 7 days a second
    bool herlaadBijTonen_ = false;
    bool vulToggles_ = false; // the switches are set by a computation, not by the user

    ObjectLijst* toggles_;
    EducatieNiveaus* educatie_;
    Command* terug_;
    Command* solaarZoekerCmd_;
    Command* lunaarZoekerCmd_;
    Command* startCcg_;
    Command* stopCcg_;
    Command* zoomIn_;
    Command* zoomUit_;
    Command* naarGeboorteplaats_;
    Command* selecteer_;
};

} // namespace vdv
