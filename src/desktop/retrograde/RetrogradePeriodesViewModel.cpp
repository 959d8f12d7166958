/*
 * Computes the retrograde periods of one year on a worker and turns them into table rows, a copy
 * text and time windows. Open builds the screen and Laden starts its first run; after that each
 * change of year calls Laad again. A result goes through ZetPerioden, which keeps the list and
 * rebuilds the rows from it, and a failure goes through Mislukt to the error line. The kept list
 * and the kept failure let a change of language redo the texts without a new computation. Year and
 * month are wall-clock values of the zone and become universal time in Middernacht.
 */
#include "desktop/retrograde/RetrogradePeriodesViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/utilities/GraadDelen.h"
#include "core/utilities/GraadNotatie.h"
#include "desktop/controls/RetrogradeKleuren.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kit/QtMoment.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/retrograde/RetrogradeEducatieContent.h"
#include "localization/astro/AstroTeksten.h"
#include "services/astronomie/RetrogradeBerekening.h"

#include <QVariantMap>
#include <cmath>
#include <string>

namespace vdv {

namespace {

// Pads with spaces on the right but does not cut: "Mercurius" (9) at width 12 gets three spaces,
// while a text longer than the width stays whole and pushes the rest of its line to the right.
QString Uitgevuld(const QString& tekst, int breedte)
{
    return tekst.leftJustified(breedte, QLatin1Char(' '));
}

} // namespace

// ---- Opening ---------------------------------------------------------------------------------

RetrogradePeriodesViewModel::Diensten RetrogradePeriodesViewModel::Diensten::Uit(const ServiceContainer& diensten)
{
    return {diensten.Geef<IEphemerisService>(), diensten.GeefAlsEr<ISternwaldLogger>()};
}

void RetrogradePeriodesViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    // The logger may be missing here; the constructor then puts a null logger in its place, so
    // later calls need no check.
    const Diensten d = Diensten::Uit(o.Diensten);
    Argumenten a;
    a.Ephemeris = d.Ephemeris;
    a.Zone = o.Instellingen ? KaartTijdzone::VoorInstellingen(*o.Instellingen, KaartTijdzoneBron::Uit(o.Diensten))
                            : KaartTijdzoneBron::VoorStandaard(&o.Diensten);
    a.OnClose = o.Terug;
    a.Logger = d.Logger;
    auto vm = MaakScherm<RetrogradePeriodesViewModel>(std::move(a), o.Uitvoerder);
    // Read before the braces below: their parts are evaluated from left to right, so the pointer
    // has already been moved away when the title's turn comes.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

void RetrogradePeriodesViewModel::Laden(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar)
{
    auto* vm = qobject_cast<RetrogradePeriodesViewModel*>(scherm.get());
    // For a null screen or one of another class the cast gives null. There is nothing to load
    // then, but klaar still runs, so that the opener does not keep waiting.
    if (vm == nullptr) {
        if (klaar) klaar(nullptr);
        return;
    }
    vm->Laad(std::move(klaar));
}

// ---- Construction ----------------------------------------------------------------------------

RetrogradePeriodesViewModel::RetrogradePeriodesViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : LocalizedViewModel(ouder), ephemeris_(std::move(a.Ephemeris)),
      zone_(a.Zone ? std::move(*a.Zone) : KaartTijdzone::AlleenUtc(nullptr)), onClose_(std::move(a.OnClose)),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), klembord_(a.Klembord), taak_(uitvoerder)
{
    // Tests the field and not the argument, which the initialiser list has already moved from.
    if (!ephemeris_) throw ArgumentNullFout("ephemeris");
    // The zone's clock decides the first year and month: at 23:30 UTC on 31 December a zone one
    // hour ahead already opens on January of the next year.
    const DateTimeOffset nu = a.Nu ? a.Nu() : DateTimeOffset::UtcNow();
    const DateTime lokaal = zone_.NaarKaartTijd(nu).Wandklok;
    jaar_ = lokaal.Year();
    maand_ = lokaal.Month();

    rijen_ = new WaardeLijst(this);
    educatie_ = new EducatieNiveaus(this);
    // The callback uses kopieer_, which is made further down. That works because the constructor
    // starts no run, so the busy state cannot change before the command exists.
    taak_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        kopieer_->VerversKanUitvoeren();
    });

    // The year commands have no limit of their own; a year that cannot be converted ends in the
    // error line through Laad. The month commands stop at 1 and 12 and do not roll over into
    // another year.
    vorigJaar_ = new Command([this](const QVariant&) { SetJaar(jaar_ - 1); }, this);
    volgendJaar_ = new Command([this](const QVariant&) { SetJaar(jaar_ + 1); }, this);
    vorigeMaand_ = new Command([this](const QVariant&) { SetMaand(maand_ - 1); }, [this] { return maand_ > 1; }, this);
    volgendeMaand_ =
        new Command([this](const QVariant&) { SetMaand(maand_ + 1); }, [this] { return maand_ < 12; }, this);
    // This condition depends on the busy state and on the rows, so both the busy callback and
    // ZetPerioden must refresh the command.
    kopieer_ = new Command([this](const QVariant&) { Kopieer(); },
                           [this] { return !taak_.IsBezig() && !rijen_->IsLeeg(); }, this);
    terug_ = new Command(
        [this](const QVariant&) {
            if (onClose_) onClose_();
        },
        this);
    // The astrologer's set goes first and the beginner's second, here and in OnLanguageChanged.
    // Both have the same type, so the compiler would not notice a swap.
    educatie_->Vul(RetrogradeEducatieContent::Astroloog(Teksten().TaalCode()),
                   RetrogradeEducatieContent::Beginner(Teksten().TaalCode()));
}

// taak_ is the last field declared and therefore the first destroyed, while the other fields its
// callbacks use still exist.
RetrogradePeriodesViewModel::~RetrogradePeriodesViewModel() = default;

void RetrogradePeriodesViewModel::Dispose(bool disposing)
{
    if (disposing) taak_.Annuleer();
    LocalizedViewModel::Dispose(disposing);
}

// ---- The computation -------------------------------------------------------------------------

void RetrogradePeriodesViewModel::Laad(std::function<void(std::exception_ptr)> klaar)
{
    // The old year's rows go at once: neither a load nor a failure shows them under the new year.
    ZetPerioden(nullptr);
    // Without this a change of language after a successful reload would bring the old failure back
    // through ToonMislukt.
    fout_ = nullptr;
    ZetFoutmelding(std::nullopt);
    statusRegel_.Wis();
    // Fixed at the start of the run, so a failure names the year that was asked for and does not
    // depend on jaar_ at the moment it arrives.
    const int jaar = jaar_;
    try {
        const DateTimeOffset van = JaarStart();
        const DateTimeOffset tot = JaarEinde();
        // The work captures its own share of the ephemeris and the two bounds by value, and not
        // this: on the worker it reads no field of the screen, and the ephemeris lives as long as
        // the run needs it.
        taak_.Start<std::vector<RetrogradePeriode>>(
            [ephemeris = ephemeris_, van, tot](std::stop_token ct) {
                return RetrogradeBerekening::Bereken(*ephemeris, van, tot, ct);
            },
            [this](std::vector<RetrogradePeriode> perioden) {
                ZetPerioden(std::make_shared<const std::vector<RetrogradePeriode>>(std::move(perioden)));
            },
            [this, jaar](std::exception_ptr fout) {
                foutJaar_ = jaar;
                Mislukt(fout);
            });
    } catch (...) {
        // A year the zone cannot convert: nothing runs, and a run still on its way is dropped.
        taak_.Annuleer();
        foutJaar_ = jaar;
        Mislukt(std::current_exception());
        // No run will report the end here, so klaar gets the error directly, after the error line
        // has been set. The return keeps it from also being handed to NaAfloop.
        if (klaar) klaar(std::current_exception());
        return;
    }
    if (klaar) taak_.NaAfloop(std::move(klaar));
}

// Logging stands apart from showing, so that ToonMislukt can repeat the sentence in another
// language without a second log entry.
void RetrogradePeriodesViewModel::Mislukt(std::exception_ptr fout)
{
    fout_ = fout;
    logger_->Fout("[Retrograde] Laden mislukt", fout);
    ToonMislukt();
}

void RetrogradePeriodesViewModel::ToonMislukt()
{
    if (!fout_) return;
    // The year's sentence, and after it the failure's kind when it has one (the failure's own
    // message is in the log). Shown again in the new language after a switch.
    const std::string jaar = std::to_string(foutJaar_);
    // The text function holds copies of the year and the exception, so it does not depend on
    // fields that a later Laad clears or overwrites.
    const std::exception_ptr fout = fout_;
    ZetFoutmelding(FoutTekst([jaar, fout](const IAppStrings& t) {
        std::string tekst = FormatteerTekst(t.RetrogradeMislukt(), jaar);
        if (FoutTekst::HeeftSoort(fout)) tekst += " " + FoutTekst::Van(fout).In(t);
        return tekst;
    }));
}

// Null empties the table. The rows must be filled before the last step, because the copy command's
// condition looks at them.
void RetrogradePeriodesViewModel::ZetPerioden(RetrogradePerioden perioden)
{
    perioden_ = std::move(perioden);
    VulRijen();
    emit periodenChanged();
    kopieer_->VerversKanUitvoeren();
}

QString RetrogradePeriodesViewModel::DatumTijdTekst(const DateTimeOffset& moment) const
{
    // Shown to the minute: the nearest minute, so the text is never more than 30 s off.
    const DateTimeOffset afgerond = moment.AddSeconds(30);
    // The half minute was added before the conversion, so a carry reaches the date as well:
    // 23:59:40 becomes 00:00 of the next day.
    DateTime klok = zone_.NaarKaartTijd(afgerond).Wandklok;
    return QTekst(DatumOpmaak::DatumTijd(klok));
}

// No rounding here, unlike DatumTijdTekst: a shadow that starts at 23:59:40 keeps the date of that
// day.
QString RetrogradePeriodesViewModel::DatumTekst(const DateTimeOffset& moment) const
{
    return QTekst(DatumOpmaak::Datum(zone_.NaarKaartTijd(moment).Wandklok));
}

// Rebuilds the whole table from perioden_, after a new result and after a change of language.
// Without periods the replacement is an empty list, which removes the old rows.
void RetrogradePeriodesViewModel::VulRijen()
{
    std::vector<RetrogradePeriodeRij> rijen;
    if (perioden_) {
        const IAppStrings& t = Teksten();
        for (const RetrogradePeriode& p : *perioden_) {
            RetrogradePeriodeRij r;
            r.Punt = p.Punt;
            r.PlaneetSymbool = QTekst(AstroTeksten::PuntSymbool(p.Punt));
            r.PlaneetNaam = QTekst(AstroTeksten::PuntNaam(p.Punt, t));
            r.RxDatum = DatumTijdTekst(p.RxStatie);
            r.DirectDatum = DatumTijdTekst(p.DirectStatie);
            r.RxPositie = QTekst(GraadNotatie::FormatteerGraadInTeken(p.RxLongitude));
            r.DirectPositie = QTekst(GraadNotatie::FormatteerGraadInTeken(p.DirectLongitude));
            // Divides as floating point to keep the part of a day until the formatting: 21.6 days
            // prints as 22, where a division of whole numbers would give 21.
            const double dagen =
                static_cast<double>((p.DirectStatie - p.RxStatie).Ticks()) / static_cast<double>(TimeSpan::TicksPerDay);
            r.Duur = QTekst(FormatteerGetal(dagen, "F0") + " " + std::string(t.RetrogradeDagenAfkorting()));
            // Stations can lie on both sides of 0° Aries: for 2° and 352° a plain subtraction
            // gives 350, though the arc is 10. NormDiff handles that turn, and the absolute value
            // drops the direction.
            const auto boog = GraadDelen::VanBoog(
                std::abs(RetrogradeBerekening::NormDiff(p.RxLongitude - p.DirectLongitude)), Boogprecisie::Minuut);
            // Minutes take two digits, so 12 degrees and 5 minutes reads 12°05'. An arc that
            // cannot be split shows the placeholder.
            r.Boog = boog ? QStringLiteral("%1°%2'").arg(boog->Graden).arg(boog->Minuten, 2, 10, QLatin1Char('0'))
                          : QTekst(GraadNotatie::Plaatshouder);
            r.Schaduw = DatumTekst(p.VoorschaduwStart) + QStringLiteral(" → ") + DatumTekst(p.NaschaduwEinde);
            r.Kleur = QTekst(RetrogradeKleuren::Hex(p.Punt));
            rijen.push_back(std::move(r));
        }
    }
    rijen_->Vervang(WaardeLijst::Van(rijen));
}

// ---- Year and month --------------------------------------------------------------------------

void RetrogradePeriodesViewModel::SetJaar(int jaar)
{
    // Setting the same year again does not reload it; a repeat after a failure has to call Laad
    // itself.
    if (jaar == jaar_) return;
    jaar_ = jaar;
    emit jaarChanged();
    // The month window contains the year, so it moves too although the month stays the same. Both
    // signals go out before Laad finds out whether the year can be converted.
    emit maandVensterChanged();
    Laad();
}

void RetrogradePeriodesViewModel::SetMaand(int maand)
{
    // Keeps maand_ within 1..12, which the DateTime in Middernacht and the December case in
    // MaandEinde rely on.
    if (maand == maand_ || maand < 1 || maand > 12) return;
    maand_ = maand;
    emit maandChanged();
    // No Laad here: the periods of the whole year are already there, and just the window and the
    // two month commands depend on the month.
    emit maandVensterChanged();
    vorigeMaand_->VerversKanUitvoeren();
    volgendeMaand_->VerversKanUitvoeren();
}

void RetrogradePeriodesViewModel::SetMaandIndex(int index)
{
    // Checked before adding 1, so that the largest int cannot overflow. Index 0 is January and 11
    // is December.
    if (index < 0 || index > 11) return;
    SetMaand(index + 1);
}

DateTimeOffset RetrogradePeriodesViewModel::Middernacht(int jaar, int maand) const
{
    if (jaar < 1 || jaar > 9998) throw ArgumentBuitenBereikFout("Jaar buiten 1..9998: " + std::to_string(jaar), "jaar");
    // Midnight on the zone's clock, not in universal time: for a zone one hour ahead, 1 January
    // 00:00 becomes 31 December 23:00 UTC.
    return zone_.NaarUtc(DateTime(jaar, maand, 1));
}

DateTimeOffset RetrogradePeriodesViewModel::MaandStart() const
{
    return Middernacht(jaar_, maand_);
}

DateTimeOffset RetrogradePeriodesViewModel::MaandEinde() const
{
    // The end is the first moment of the next month, so December 2024 ends at midnight of 1
    // January 2025.
    return maand_ == 12 ? Middernacht(jaar_ + 1, 1) : Middernacht(jaar_, maand_ + 1);
}

DateTimeOffset RetrogradePeriodesViewModel::JaarStart() const
{
    return Middernacht(jaar_, 1);
}

DateTimeOffset RetrogradePeriodesViewModel::JaarEinde() const
{
    // Needs the following year as well: for 9998 it asks Middernacht for 9999, which throws, so
    // that year has a start but no end and does not load.
    return Middernacht(jaar_ + 1, 1);
}

TijdVenster RetrogradePeriodesViewModel::MaandVenster() const
{
    // SetJaar announces the window before a bad year is reported, so this can be read with such a
    // year. If either end fails, the whole window is empty.
    try {
        return {zone_.NaarLokaleTijd(MaandStart()), zone_.NaarLokaleTijd(MaandEinde())};
    } catch (...) {
        return {};
    }
}

// The layout reads the windows while the year may be out of range: then there is no window.
#define VDV_ALS_QT(Naam)                                                                                               \
    QDateTime RetrogradePeriodesViewModel::Naam##Qt() const                                                            \
    {                                                                                                                  \
        try {                                                                                                          \
            return QtMoment(Naam());                                                                                   \
        } catch (...) {                                                                                                \
            return {};                                                                                                 \
        }                                                                                                              \
    }
// Each line defines one getter, MaandStart giving MaandStartQt, that returns a null QDateTime
// where the plain method throws.
VDV_ALS_QT(MaandStart)
VDV_ALS_QT(MaandEinde)
VDV_ALS_QT(JaarStart)
VDV_ALS_QT(JaarEinde)
#undef VDV_ALS_QT

// ---- Texts -----------------------------------------------------------------------------------

QString RetrogradePeriodesViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuRetrogradePeriodes());
}

QStringList RetrogradePeriodesViewModel::MaandNamen() const
{
    QStringList namen;
    for (int m = 1; m <= 12; ++m) {
        QString naam = QTekst(Cultuur::Huidig().MaandNaam(m));
        // Month names can start with a small letter, as "januari" does, and stand alone here, so
        // the first letter is raised. An empty name has no first character to index.
        if (!naam.isEmpty()) naam[0] = naam[0].toUpper();
        namen << naam;
    }
    return namen;
}

QVariantList RetrogradePeriodesViewModel::PlaneetLabels() const
{
    QVariantList uit;
    // The colour comes from the same function as in the table rows, so a planet looks the same in
    // both. QML finds the values by these key names.
    for (const AstroPoint p : RetrogradeKleuren::Volgorde())
        uit << QVariantMap{{QStringLiteral("symbool"), QTekst(AstroTeksten::PuntSymbool(p))},
                           {QStringLiteral("naam"), QTekst(AstroTeksten::PuntNaam(p, Teksten()))},
                           {QStringLiteral("kleur"), QTekst(RetrogradeKleuren::Hex(p))}};
    return uit;
}

QString RetrogradePeriodesViewModel::TijdenInZoneTekst() const
{
    // Gathers the shadow's ends as well as the stations, since the table shows all four, and the
    // zone text has to hold for each of them.
    std::vector<DateTimeOffset> momenten;
    if (perioden_)
        for (const RetrogradePeriode& p : *perioden_) {
            momenten.push_back(p.VoorschaduwStart);
            momenten.push_back(p.RxStatie);
            momenten.push_back(p.DirectStatie);
            momenten.push_back(p.NaschaduwEinde);
        }
    return QTekst(FormatteerTekst(Teksten().TijdenInZoneFormaat(), zone_.ZoneTekstVoorMomenten(momenten)));
}

QString RetrogradePeriodesViewModel::KopieerTekst() const
{
    QStringList regels;
    regels << QStringLiteral("=== %1 %2 ===").arg(SchermTitel()).arg(jaar_);
    // Built from the table's rows, so the copy has the same language and rounding as the screen.
    // The shadow is left out.
    for (const RetrogradePeriodeRij& r : Rijen())
        regels << Uitgevuld(r.PlaneetNaam, 12) + QLatin1Char(' ') + r.RxDatum + QLatin1Char(' ') +
                      Uitgevuld(r.RxPositie, 16) + QStringLiteral(" → ") + r.DirectDatum + QLatin1Char(' ') +
                      Uitgevuld(r.DirectPositie, 16) + QStringLiteral(" (") + r.Duur + QStringLiteral(", ") + r.Boog +
                      QStringLiteral(")");
    return regels.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void RetrogradePeriodesViewModel::Kopieer()
{
    statusRegel_.Kopieer(KopieerTekst(), klembord_);
}

void RetrogradePeriodesViewModel::OnLanguageChanged()
{
    // The rows hold finished texts, so they are made again from the kept periods.
    VulRijen();
    educatie_->Vul(RetrogradeEducatieContent::Astroloog(Teksten().TaalCode()),
                   RetrogradeEducatieContent::Beginner(Teksten().TaalCode()));
    ToonMislukt();
    statusRegel_.Wis();
    emit tekstenChanged();
    // The sentence about the zone is a translated text but notifies through this signal, so
    // tekstenChanged alone would leave it in the old language.
    emit periodenChanged();
}

} // namespace vdv
