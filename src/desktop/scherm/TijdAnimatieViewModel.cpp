#include "desktop/scherm/TijdAnimatieViewModel.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/kit/QmlGrens.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/weergave/InvoerTekst.h"
#include "localization/astro/AstroTeksten.h"
#include "platform/log/SternwaldLog.h"

#include <QTimer>

namespace vdv {

namespace {

QTime AlsQTime(TimeSpan t)
{
    return QTime(t.Hours(), t.Minutes(), t.Seconds());
}

} // namespace

TijdAnimatieViewModel::TijdAnimatieViewModel(ITaakUitvoerder& uitvoerder, Tijdbron tijd, QObject* ouder)
    : WielViewModel(ouder), tijd_(std::move(tijd)), berekening_(uitvoerder)
{
    if (!tijd_.Nu) tijd_.Nu = [] { return DateTimeOffset::UtcNow(); };
    if (!tijd_.Wacht)
        tijd_.Wacht = [this](std::chrono::milliseconds duur, std::function<void()> daarna) {
            QTimer::singleShot(duur, Qt::PreciseTimer, this, std::move(daarna));
        };
    berekening_.ZetBezigGewijzigd([this](bool) { emit isBezigChanged(); });

    vorigeStapCommand_ = new Command([this](const QVariant&) { Stap(-1); }, this);
    volgendeStapCommand_ = new Command([this](const QVariant&) { Stap(1); }, this);
    nuCommand_ = new Command([this](const QVariant&) { NaarNu(); }, this);
    speelStopCommand_ = new Command([this](const QVariant&) { Speel(1); }, this);
    speelTerugStopCommand_ = new Command([this](const QVariant&) { Speel(-1); }, this);
}

TijdAnimatieViewModel::~TijdAnimatieViewModel() = default;

// ---- The moment ---------------------------------------------------------------------------

DateTimeOffset TijdAnimatieViewModel::HuidigMoment() const
{
    if (moment_) return *moment_;
    const QDate d = huidigDatum_.isValid() ? huidigDatum_ : QDate(1, 1, 1);
    DateTime wandklok(d.year(), d.month(), d.day());
    if (huidigTijd_) wandklok = wandklok.Add(*huidigTijd_);
    return Tijdzone().NaarUtc(wandklok);
}

void TijdAnimatieViewModel::ZetMoment(const DateTimeOffset& moment)
{
    const DateTime wandklok = Tijdzone().NaarKaartTijd(moment).Wandklok;
    zetMoment_ = true;
    moment_ = moment;
    setHuidigDatum(QDate(wandklok.Year(), wandklok.Month(), wandklok.Day()));
    const TimeSpan tijd = wandklok.TimeOfDay();
    if (huidigTijd_ != tijd) {
        huidigTijd_ = tijd;
        emit huidigTijdChanged();
    }
    zetMoment_ = false;
}

void TijdAnimatieViewModel::setHuidigDatum(const QDate& datum)
{
    if (datum == huidigDatum_) return;
    huidigDatum_ = datum;
    if (!zetMoment_) {
        StopKlok();
        moment_.reset();
        AanDeGrens([this] { OpMomentGewijzigd(); },
                   [this](std::exception_ptr f) {
                       MeldFout(SternwaldLog::Instance(), "[Animatie] Datum instellen mislukt", f);
                   });
    }
    emit huidigDatumChanged();
}

QString TijdAnimatieViewModel::huidigTijd() const
{
    return huidigTijd_ ? InvoerTekst::Tijd(AlsQTime(*huidigTijd_)) : QString();
}

void TijdAnimatieViewModel::setHuidigTijd(const QString& tijd)
{
    std::optional<TimeSpan> nieuw;
    if (!tijd.trimmed().isEmpty()) {
        const auto gelezen = InvoerTekst::LeesTijd(tijd);
        if (!gelezen) return; // the field marks a text that is no time; the moment stays
        nieuw = TimeSpan::FromTicks(gelezen->msecsSinceStartOfDay() * TimeSpan::TicksPerMillisecond);
    }
    // The field shows whole seconds: the same text is no change of the exact moment.
    if (huidigTijd_ && nieuw && AlsQTime(*huidigTijd_) == AlsQTime(*nieuw)) return;
    if (huidigTijd_ == nieuw) return;
    huidigTijd_ = nieuw;
    if (!zetMoment_) {
        StopKlok();
        moment_.reset();
        OpMomentGewijzigd();
    }
    emit huidigTijdChanged();
}

// ---- Speeds -------------------------------------------------------------------------------

QStringList TijdAnimatieViewModel::snelheden() const
{
    QStringList namen;
    for (const SnelheidsKeuze& s : Snelheden()) namen << QTekst(s.Naam);
    return namen;
}

int TijdAnimatieViewModel::snelheidIndex() const
{
    if (!snelheid_) return -1;
    const auto lijst = Snelheden();
    for (std::size_t i = 0; i < lijst.size(); ++i)
        if (lijst[i] == *snelheid_) return static_cast<int>(i);
    return -1;
}

void TijdAnimatieViewModel::setSnelheidIndex(int index)
{
    const auto lijst = Snelheden();
    if (index < 0 || static_cast<std::size_t>(index) >= lijst.size()) return;
    ZetGeselecteerdeSnelheid(lijst[static_cast<std::size_t>(index)]);
}

void TijdAnimatieViewModel::ZetGeselecteerdeSnelheid(std::optional<SnelheidsKeuze> snelheid)
{
    // The label counts too: after a language switch the same speed is announced anew.
    const bool zelfde = snelheid_.has_value() == snelheid.has_value() &&
                        (!snelheid || (snelheid_->Code == snelheid->Code && snelheid_->Naam == snelheid->Naam));
    if (zelfde) return;
    snelheid_ = std::move(snelheid);
    emit geselecteerdeSnelheidChanged();
}

void TijdAnimatieViewModel::StelStandaardSnelheidIn()
{
    ZetGeselecteerdeSnelheid(Snelheden()[TijdAnimatie::StandaardSnelheid]);
}

// ---- Status and failures ------------------------------------------------------------------

void TijdAnimatieViewModel::ZetStatusTekst(const QString& tekst)
{
    if (tekst == statusTekst_) return;
    statusTekst_ = tekst;
    emit statusTekstChanged();
}

void TijdAnimatieViewModel::MeldBerekenFout(ISternwaldLogger& log, std::string_view regel, std::exception_ptr fout)
{
    StopSpelen();
    StopKlok();
    log.Fout(regel, fout);
    // The engine's own message goes to the log only; the user reads what went wrong, and reads
    // it again in the new language after a switch.
    ToonFout(FoutTekst::Van(fout, &IAppStrings::TijdAnimatieBerekenMislukt));
}

// ---- Steps and play -----------------------------------------------------------------------

void TijdAnimatieViewModel::Stap(int richting)
{
    StopSpelen();
    StopKlok();
    std::optional<DateTimeOffset> volgend;
    try {
        volgend = TijdAnimatie::VolgendMoment(HuidigMoment(), TijdAnimatie::Stap(snelheid_), richting);
    } catch (const ArgumentFout&) {
        // The typed date has no instant in the zone: the computation reports that.
        Bereken();
        return;
    }
    // A step beyond the representable dates stays where it is.
    if (!volgend) return;
    ZetMoment(*volgend);
    Bereken();
}

void TijdAnimatieViewModel::NaarNu()
{
    StopSpelen();
    if (VolgtKlokNaNu()) {
        StartKlok();
    } else {
        ZetMoment(tijd_.Nu());
    }
    Bereken();
}

// ---- Following the clock ------------------------------------------------------------------

void TijdAnimatieViewModel::StartKlok()
{
    const std::uint64_t run = ++klokRun_;
    // The whole second of now: the fields show seconds, and every tick lands on one.
    const DateTimeOffset nu = tijd_.Nu();
    ZetMoment(nu.AddTicks(-(nu.UtcTicks() % TimeSpan::TicksPerSecond)));
    if (!volgtKlok_) {
        volgtKlok_ = true;
        emit volgtKlokChanged();
    }
    PlanKlokTik(run);
}

void TijdAnimatieViewModel::StopKlok()
{
    ++klokRun_;
    if (!volgtKlok_) return;
    volgtKlok_ = false;
    emit volgtKlokChanged();
}

void TijdAnimatieViewModel::PlanKlokTik(std::uint64_t run)
{
    // Timed from the clock each time, so late ticks never add up.
    const std::int64_t binnen = tijd_.Nu().UtcTicks() % TimeSpan::TicksPerSecond;
    const auto tot = std::chrono::milliseconds((TimeSpan::TicksPerSecond - binnen) / TimeSpan::TicksPerMillisecond + 1);
    tijd_.Wacht(tot, [this, run] { KlokTik(run); });
}

void TijdAnimatieViewModel::KlokTik(std::uint64_t run)
{
    if (run != klokRun_ || IsDisposed()) return;
    // The nearest whole second: a timer a little early still shows the second it was set for.
    const DateTimeOffset nu = tijd_.Nu().AddMilliseconds(500);
    const DateTimeOffset seconde = nu.AddTicks(-(nu.UtcTicks() % TimeSpan::TicksPerSecond));
    if (!moment_ || *moment_ != seconde) {
        ZetMoment(seconde);
        Bereken();
    }
    PlanKlokTik(run);
}

void TijdAnimatieViewModel::Speel(int richting)
{
    if (TijdAnimatie::MoetStoppen(speelRichting_, richting)) {
        StopSpelen();
        return;
    }
    StopSpelen();
    StopKlok();
    const std::uint64_t run = ++speelRun_;
    ZetSpeelRichting(richting);
    SpeelTik(run);
}

void TijdAnimatieViewModel::SpeelTik(std::uint64_t run)
{
    if (run != speelRun_ || IsDisposed()) return;
    std::optional<DateTimeOffset> volgend;
    try {
        volgend = TijdAnimatie::VolgendMoment(HuidigMoment(), TijdAnimatie::Stap(snelheid_), speelRichting_);
        if (volgend) ZetMoment(*volgend);
    } catch (const ArgumentFout&) {
        volgend.reset();
    }
    if (!volgend) {
        // The end of the dates (or of the zone's): the last moment shown stays.
        StopSpelen();
        return;
    }
    Bereken();
    berekening_.NaAfloop([this, run](std::exception_ptr fout) {
        // A failure has stopped playing already (MeldBerekenFout); a cancellation ends it.
        if (fout || run != speelRun_) return;
        tijd_.Wacht(TijdAnimatie::SpeelPauze, [this, run] { SpeelTik(run); });
    });
}

void TijdAnimatieViewModel::StopSpelen()
{
    ++speelRun_;
    ZetSpeelRichting(0);
}

void TijdAnimatieViewModel::ZetSpeelRichting(int richting)
{
    if (speelRichting_ == richting) return;
    speelRichting_ = richting;
    emit speelTipsChanged();
    emit speelRichtingChanged();
}

QString TijdAnimatieViewModel::speelKnopTekst() const
{
    return QTekst(TijdAnimatie::VooruitKnopTekst(speelRichting_));
}

QString TijdAnimatieViewModel::speelTerugKnopTekst() const
{
    return QTekst(TijdAnimatie::AchteruitKnopTekst(speelRichting_));
}

QString TijdAnimatieViewModel::speelKnopTip() const
{
    return QTekst(TijdAnimatie::VooruitKnopTip(speelRichting_, Teksten()));
}

QString TijdAnimatieViewModel::speelTerugKnopTip() const
{
    return QTekst(TijdAnimatie::AchteruitKnopTip(speelRichting_, Teksten()));
}

// ---- Language, time display and disposal --------------------------------------------------

void TijdAnimatieViewModel::OnLanguageChanged()
{
    const std::string code = snelheid_ ? snelheid_->Code : std::string("dag");
    emit snelhedenChanged();
    const auto lijst = Snelheden();
    std::optional<SnelheidsKeuze> gekozen = lijst[TijdAnimatie::StandaardSnelheid];
    for (const SnelheidsKeuze& s : lijst)
        if (s.Code == code) {
            gekozen = s;
            break;
        }
    ZetGeselecteerdeSnelheid(gekozen);
    emit speelTipsChanged();
}

void TijdAnimatieViewModel::OnTijdWeergaveChanged()
{
    OnLanguageChanged();
    // Off show the chart is computed when it comes back.
    if (IsGetoond()) Bereken();
}

void TijdAnimatieViewModel::OnGetoondChanged()
{
    if (!IsGetoond()) {
        // No tick and no play step computes a chart that nobody sees; the screen still
        // follows the clock and takes it up again when it is shown.
        StopSpelen();
        ++klokRun_;
        return;
    }
    if (volgtKlok_) StartKlok();
    Bereken();
}

void TijdAnimatieViewModel::Dispose(bool disposing)
{
    if (disposing) {
        StopSpelen();
        StopKlok();
        berekening_.Annuleer();
    }
    WielViewModel::Dispose(disposing);
}

} // namespace vdv
