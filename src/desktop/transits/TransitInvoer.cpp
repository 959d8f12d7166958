/*
 * Keeps the inputs as wall clock values (date, time of day, optional end date) and converts them
 * to instants through the chart's zone only when asked. The setters for QML translate their input
 * and pass it to typed setters, which stay silent when nothing changes. Validity is computed on
 * each read and not stored, so every setter it depends on also emits periodeGeldigChanged.
 */
#include "desktop/transits/TransitInvoer.h"

#include "core/base/Enum.h"
#include "core/calculation/PeriodeBereik.h"
#include "desktop/kit/QmlGrens.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/transits/TransitTekst.h"
#include "desktop/weergave/InvoerTekst.h"

#include <QTime>

namespace vdv {

namespace {

DateTime AlsDatum(const QDate& d)
{
    return DateTime(d.year(), d.month(), d.day());
}

QDate AlsQDate(const DateTime& d)
{
    return QDate(d.Year(), d.Month(), d.Day());
}

} // namespace

TransitInvoer::TransitInvoer(KaartTijdzone zone, const DateTimeOffset& nu, MeldFout meldFout, QObject* ouder)
    : QObject(ouder), zone_(std::move(zone)), meldFout_(std::move(meldFout))
{
    const DateTime lokaal = zone_.NaarKaartTijd(nu).Wandklok;
    peilDatum_ = lokaal.Date();
    // Drops the seconds: 14:37:52 becomes 877 minutes, which is 14:37.
    peilTijd_ = TimeSpan::FromMinutes(lokaal.Hour() * 60 + lokaal.Minute());
    totDatum_ = peilDatum_.AddDays(7);
}

QDate TransitInvoer::PeilDatumQt() const
{
    return AlsQDate(peilDatum_);
}

void TransitInvoer::SetPeilDatumQt(const QDate& datum)
{
    if (!datum.isValid()) return;
    // Only the date is replaced; the time of day already held is added back.
    AanDeGrens([&] { SetPeilWandklok(AlsDatum(datum).Add(peilTijd_)); },
               [this](std::exception_ptr f) { meldFout_("[Transits] Peildatum instellen mislukt", f); });
}

QString TransitInvoer::PeilTijdTekst() const
{
    return InvoerTekst::Tijd(QTime(0, 0).addSecs(static_cast<int>(peilTijd_.TotalSeconds())));
}

void TransitInvoer::SetPeilTijdTekst(const QString& tijd)
{
    const auto t = InvoerTekst::LeesTijd(tijd);
    if (!t) return;
    // Whole seconds since midnight: "14:37" gives 52620000 ms, so 52620 s.
    SetPeilWandklok(peilDatum_.Add(TimeSpan::FromSeconds(t->msecsSinceStartOfDay() / 1000)));
}

void TransitInvoer::SetPeilWandklok(const DateTime& wandklok)
{
    const DateTime datum = wandklok.Date();
    const TimeSpan tijd = wandklok.TimeOfDay();
    if (datum == peilDatum_ && tijd == peilTijd_) return;
    // Both parts are stored before the first signal, so a listener never reads a new date with an
    // old time.
    peilDatum_ = datum;
    peilTijd_ = tijd;
    emit peilMomentChanged();
    emit periodeGeldigChanged();
}

QString TransitInvoer::PeriodeNaam() const
{
    return QTekst(NaamOfGetal(periode_));
}

void TransitInvoer::SetPeriodeNaam(const QString& naam)
{
    if (const auto p = transittekst::LidMetNaam<PeriodeKeuze>(naam)) SetPeriode(*p);
}

void TransitInvoer::SetPeriode(PeriodeKeuze periode)
{
    if (periode == periode_) return;
    periode_ = periode;
    emit periodeChanged();
    emit periodeGeldigChanged();
}

QDate TransitInvoer::TotDatumQt() const
{
    return totDatum_ ? AlsQDate(*totDatum_) : QDate();
}

void TransitInvoer::SetTotDatumQt(const QDate& datum)
{
    // An invalid date clears the end date here, whereas SetPeilDatumQt ignores one.
    AanDeGrens([&] { SetTotDatum(datum.isValid() ? std::optional<DateTime>(AlsDatum(datum)) : std::nullopt); },
               [this](std::exception_ptr f) { meldFout_("[Transits] Einddatum instellen mislukt", f); });
}

void TransitInvoer::SetTotDatum(std::optional<DateTime> datum)
{
    // TotMoment adds one day to this value and relies on it being midnight: 5 March 18:00 is kept
    // as 5 March, and the period ends at 6 March 00:00.
    if (datum) datum = datum->Date();
    if (datum == totDatum_) return;
    totDatum_ = datum;
    emit totDatumChanged();
    emit periodeGeldigChanged();
}

void TransitInvoer::SetToonCuspTransits(bool ja)
{
    if (ja == toonCusp_) return;
    toonCusp_ = ja;
    emit toonCuspTransitsChanged();
}

void TransitInvoer::SetToonVertexTransits(bool ja)
{
    if (ja == toonVertex_) return;
    toonVertex_ = ja;
    emit toonVertexTransitsChanged();
}

DateTimeOffset TransitInvoer::PeilMoment() const
{
    return zone_.NaarUtc(PeilWandklok());
}

std::optional<DateTimeOffset> TransitInvoer::TotMoment() const
{
    // The end date counts whole: the period runs to the midnight after it.
    if (!totDatum_) return std::nullopt;
    // The day is added on the wall clock before the conversion, so an end date of 23 or 25 hours
    // at a clock change still counts whole.
    return zone_.NaarUtc(totDatum_->AddDays(1));
}

bool TransitInvoer::IsPeriodeGeldig() const
{
    // The end date matters only for a custom period; the other choices are valid whatever it
    // holds.
    if (periode_ != PeriodeKeuze::Aangepast) return true;
    if (!totDatum_) return false;
    try {
        // TotMoment has a value here because the end date was tested above. A conversion error
        // counts as not valid, so reading the property does not throw into QML.
        return PeilMoment() <= *TotMoment();
    } catch (const std::exception&) {
        return false;
    }
}

std::pair<DateTimeOffset, DateTimeOffset> TransitInvoer::Bereik() const
{
    // Unlike IsPeriodeGeldig, this lets a conversion error through to the caller.
    const DateTimeOffset start = PeilMoment();
    const PeriodeBereik b = PeriodeBereik::NaarBereik(periode_, start, TotMoment(), start);
    return {b.Van, b.Tot};
}

} // namespace vdv
