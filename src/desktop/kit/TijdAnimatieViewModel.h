#pragma once

// The base of the screens that show a chart at one moment and move that moment through
// time (the transit drawing, the live chart): the date and time inputs, one step back or
// forward at the chosen speed, back to now, and playing forwards or backwards.
//
// The derived screen names the chart's zone (Tijdzone) and recomputes its chart for
// HuidigMoment() in Bereken(), on the runner Berekening() of this base: the runner's busy
// flag is the screen's `isBezig`, a newer computation supersedes the running one, and
// disposal cancels it. A computation that fails reports through MeldBerekenFout, which
// logs it at error level, shows "Fout: <message>" as the screen's error line
// (`foutmelding`) and stops playing; the screen clears that line when a computation shows.
// `statusTekst` is the screen's own line beside it, for what is no failure.
//
// The moment: after a step, now or a play tick, HuidigMoment() is exactly the moment set
// (seconds and all); after the user changed the date or the time it is read again from the
// two fields as wall clock in the chart's zone (no time: midnight). Setting the fields from
// a moment is no user edit and starts nothing.
//
// Following the clock (a screen that asks for it, VolgtKlokNaNu): after "now" the moment
// moves on with the clock, one whole second at a time, each tick timed anew from the clock
// (to the next whole second), so the shown moment never drifts from the present. A step,
// playing and every edit of the date or the time stop it; "now" starts it again.
//
// Playing: each tick sets the next moment, recomputes, waits for that computation to end
// and then pauses 1,200 ms; the speed is read again at every tick. A second press of the
// same play button stops, the other button turns round, a step or now stops first. Play
// stops at the end of the representable dates and when a computation fails. Stopping lets
// a running computation finish, so the wheel and the date fields show the same moment.
//
// User-interface thread only.

#include "core/kaarttijd/KaartTijdzone.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/TijdAnimatie.h"
#include "desktop/kit/WielViewModel.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>

namespace vdv {

class ISternwaldLogger;
class ITaakUitvoerder;

class TijdAnimatieViewModel : public vdv::WielViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A time animation is the base of a screen.")
    Q_PROPERTY(QDate huidigDatum READ huidigDatum WRITE setHuidigDatum NOTIFY huidigDatumChanged)
    // "HH:mm" or "HH:mm:ss"; empty for no time (midnight).
    Q_PROPERTY(QString huidigTijd READ huidigTijd WRITE setHuidigTijd NOTIFY huidigTijdChanged)
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(QString statusTekst READ statusTekst NOTIFY statusTekstChanged)
    Q_PROPERTY(int speelRichting READ speelRichting NOTIFY speelRichtingChanged)
    Q_PROPERTY(QString speelKnopTekst READ speelKnopTekst NOTIFY speelRichtingChanged)
    Q_PROPERTY(QString speelTerugKnopTekst READ speelTerugKnopTekst NOTIFY speelRichtingChanged)
    Q_PROPERTY(QString speelKnopTip READ speelKnopTip NOTIFY speelTipsChanged)
    Q_PROPERTY(QString speelTerugKnopTip READ speelTerugKnopTip NOTIFY speelTipsChanged)
    // The speed labels in the current language, in the order of TijdAnimatie::Snelheden.
    Q_PROPERTY(QStringList snelheden READ snelheden NOTIFY snelhedenChanged)
    // The chosen speed's place in that list; -1 for none.
    Q_PROPERTY(int snelheidIndex READ snelheidIndex WRITE setSnelheidIndex NOTIFY geselecteerdeSnelheidChanged)
    // The moment moves on with the clock, every whole second.
    Q_PROPERTY(bool volgtKlok READ volgtKlok NOTIFY volgtKlokChanged)

    Q_PROPERTY(vdv::Command* vorigeStapCommand READ vorigeStapCommand CONSTANT)
    Q_PROPERTY(vdv::Command* volgendeStapCommand READ volgendeStapCommand CONSTANT)
    Q_PROPERTY(vdv::Command* nuCommand READ nuCommand CONSTANT)
    Q_PROPERTY(vdv::Command* speelStopCommand READ speelStopCommand CONSTANT)
    Q_PROPERTY(vdv::Command* speelTerugStopCommand READ speelTerugStopCommand CONSTANT)

public:
    // Runs `daarna` once `duur` has passed (the play pause); the default is a single-shot
    // timer of the view model. Tests hand in one they fire themselves.
    using Pauze = std::function<void(std::chrono::milliseconds duur, std::function<void()> daarna)>;
    // The present instant; the default is the system clock.
    using Klok = std::function<DateTimeOffset()>;

    struct Tijdbron {
        Klok Nu;
        Pauze Wacht;
    };

    ~TijdAnimatieViewModel() override;

    using WielViewModel::Dispose;

    // The moment shown; fails (the zone's ArgumentFout) when the date and time typed have no
    // instant in the chart's zone.
    DateTimeOffset HuidigMoment() const;

    QDate huidigDatum() const { return huidigDatum_; }
    void setHuidigDatum(const QDate& datum);
    QString huidigTijd() const;
    void setHuidigTijd(const QString& tijd);
    bool isBezig() const noexcept { return berekening_.IsBezig(); }
    QString statusTekst() const { return statusTekst_; }
    int speelRichting() const noexcept { return speelRichting_; }
    QString speelKnopTekst() const;
    QString speelTerugKnopTekst() const;
    QString speelKnopTip() const;
    QString speelTerugKnopTip() const;
    QStringList snelheden() const;
    int snelheidIndex() const;
    void setSnelheidIndex(int index);
    bool volgtKlok() const noexcept { return volgtKlok_; }

    // Built anew, in the current language, on every read.
    std::vector<SnelheidsKeuze> Snelheden() const { return TijdAnimatie::Snelheden(Teksten()); }
    const std::optional<SnelheidsKeuze>& GeselecteerdeSnelheid() const noexcept { return snelheid_; }
    void ZetGeselecteerdeSnelheid(std::optional<SnelheidsKeuze> snelheid);

    Command* vorigeStapCommand() const { return vorigeStapCommand_; }
    Command* volgendeStapCommand() const { return volgendeStapCommand_; }
    Command* nuCommand() const { return nuCommand_; }
    Command* speelStopCommand() const { return speelStopCommand_; }
    Command* speelTerugStopCommand() const { return speelTerugStopCommand_; }

    // Stops a running play loop; a computation it started still ends and shows.
    void StopSpelen();
    // Stops following the clock; the moment shown stays.
    void StopKlok();

signals:
    void huidigDatumChanged();
    void huidigTijdChanged();
    void isBezigChanged();
    void statusTekstChanged();
    void speelRichtingChanged();
    void speelTipsChanged();
    void snelhedenChanged();
    void geselecteerdeSnelheidChanged();
    void volgtKlokChanged();

protected:
    TijdAnimatieViewModel(ITaakUitvoerder& uitvoerder, Tijdbron tijd = {}, QObject* ouder = nullptr);

    // The chart's zone: the wall clock of the date and time fields.
    virtual const KaartTijdzone& Tijdzone() const = 0;
    // Recomputes and shows the chart for HuidigMoment() on Berekening(); reports its own
    // failures through MeldBerekenFout.
    virtual void Bereken() = 0;
    // The user changed the date or the time; the base recomputes at once.
    virtual void OpMomentGewijzigd() { Bereken(); }
    // Whether "now" goes on following the clock; the base does not.
    virtual bool VolgtKlokNaNu() const { return false; }

    void OnLanguageChanged() override;
    void OnTijdWeergaveChanged() override;
    void Dispose(bool disposing) override;

    AchtergrondTaak& Berekening() noexcept { return berekening_; }
    // The present instant, from the clock the screen was given.
    DateTimeOffset Nu() const { return tijd_.Nu(); }
    // Shows the moment in the fields without recomputing.
    void ZetBeginMoment(const DateTimeOffset& moment) { ZetMoment(moment); }
    void StelStandaardSnelheidIn();
    // Shows the present moment and follows the clock from the next whole second on; the
    // caller computes the moment shown.
    void StartKlok();
    void ZetStatusTekst(const QString& tekst);
    // A failure of the computation: logged at error level as `regel` with the error, shown
    // as the error line in the current language (the points that could not be computed
    // named, or the chart of the moment not computed), and playing and the clock stop.
    void MeldBerekenFout(ISternwaldLogger& log, std::string_view regel, std::exception_ptr fout);

private:
    void ZetMoment(const DateTimeOffset& moment);
    void Stap(int richting);
    void NaarNu();
    void Speel(int richting);
    void SpeelTik(std::uint64_t run);
    void ZetSpeelRichting(int richting);
    void PlanKlokTik(std::uint64_t run);
    void KlokTik(std::uint64_t run);

    Tijdbron tijd_;
    AchtergrondTaak berekening_;
    QDate huidigDatum_;
    std::optional<TimeSpan> huidigTijd_;
    // True only while the animation itself writes the two fields.
    bool zetMoment_ = false;
    // The exact moment last set by the animation; gone after a user edit.
    std::optional<DateTimeOffset> moment_;
    QString statusTekst_;
    int speelRichting_ = 0;
    // The current play loop; a tick of an older one does nothing.
    std::uint64_t speelRun_ = 0;
    std::optional<SnelheidsKeuze> snelheid_;
    bool volgtKlok_ = false;
    // The current clock; a tick of an older one does nothing.
    std::uint64_t klokRun_ = 0;

    Command* vorigeStapCommand_ = nullptr;
    Command* volgendeStapCommand_ = nullptr;
    Command* nuCommand_ = nullptr;
    Command* speelStopCommand_ = nullptr;
    Command* speelTerugStopCommand_ = nullptr;
};

} // namespace vdv
