/*
 * Turns a typed date, time and zone into a moment, and keeps the offset text and the messages
 * beside them in step. A setter stores its value, signals it and calls Herbereken, which refreshes
 * the offset text unless the user types it, and then the three messages. The time is read in one
 * of three ways: by the zone, by the local mean time of the longitude, or by the typed offset;
 * tijdBasis() says which one applies. Utc() answers none when the input gives no moment, while
 * OpslagMoment, meant for saving, throws when the offset or zone cannot be used.
 */
#include "desktop/invoer/MomentInvoer.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/kaarttijd/Stadstijd.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/SchermFout.h"
#include "desktop/scherm/InvoerHulp.h"

#include <QRegularExpression>
#include <cstdlib>

namespace vdv {

MomentInvoer::MomentInvoer(Regels regels, QDate datum, QString tijd, QString tijdzoneId, QObject* ouder)
    : QObject(ouder), r_(std::move(regels)), datum_(datum), tijd_(std::move(tijd)), tijdzoneId_(std::move(tijdzoneId))
{
    // Checked first, because the zone calculations use this service without testing it again.
    if (!r_.Tijdzones) throw ArgumentNullFout("tijdzones");
    r_.Logger = NullSternwaldLogger::OfNull(std::move(r_.Logger));
    // Set directly, without a signal. The offset text and the messages are not worked out here;
    // they wait for the first change that reaches Herbereken.
    tijdGeldig_ = InvoerHulp::LeesTijd(tijd_).has_value();
    gebruikLmt_ = new Command([this](const QVariant&) { setTijdBasis(TijdBasis::Lmt); }, this);
}

// ---- Date and time ----------------------------------------------------------------------

void MomentInvoer::setDatum(const QDate& d)
{
    if (!d.isValid() || d == datum_) return;
    datum_ = d;
    emit datumChanged();
    Herbereken();
}

void MomentInvoer::setTijd(const QString& t)
{
    if (t == tijd_) return;
    tijd_ = t;
    emit tijdChanged();
    // The text is kept as typed even when it is no time. Only the validity flag shows that, and
    // Herbereken then calculates with midnight.
    setTijdGeldig(InvoerHulp::LeesTijd(t).has_value());
    Herbereken();
}

void MomentInvoer::setTijdGeldig(bool g)
{
    if (g == tijdGeldig_) return;
    tijdGeldig_ = g;
    emit tijdGeldigChanged();
}

void MomentInvoer::setIsTijdOnbekend(bool b)
{
    // A screen whose rules do not allow an unknown time keeps the typed one, whatever is asked
    // here.
    if (!r_.KanTijdOnbekend || b == tijdOnbekend_) return;
    tijdOnbekend_ = b;
    emit isTijdOnbekendChanged();
    Herbereken();
}

void MomentInvoer::ZetWandklok(const DateTime& klok, const char* tijdFormaat)
{
    // Each setter recalculates by itself, so listeners briefly see the new date with the old time.
    setDatum(QDate(klok.Year(), klok.Month(), klok.Day()));
    setTijd(QTekst(FormatteerDatum(klok, tijdFormaat)));
}

std::optional<TimeSpan> MomentInvoer::Tijd() const
{
    // An unknown time counts as noon. The typed text stays in tijd_ and is read again once the
    // time is known.
    if (tijdOnbekend_) return TimeSpan::FromHours(12);
    return InvoerHulp::LeesTijd(tijd_);
}

std::optional<DateTime> MomentInvoer::Wandklok() const
{
    return InvoerHulp::Wandklok(datum_, Tijd());
}

// Falls back to 00:00 when the time cannot be read, so that the offset and abbreviation of the
// date can still be shown while the user is typing. Wandklok() is the strict form, for results
// that need a real time.
DateTime MomentInvoer::WandklokOfMiddernacht() const
{
    return DateTime(datum_.year(), datum_.month(), datum_.day()) + Tijd().value_or(TimeSpan::Zero());
}

// ---- Zone, basis and offset ----------------------------------------------------------

namespace {

// Whole minutes, cut toward zero, as the zone service keeps an offset with seconds.
TimeSpan HeleMinuten(TimeSpan offset)
{
    // Integer division drops the seconds for both signs: +0:19:32 becomes +0:19 and -0:19:32
    // becomes -0:19.
    return TimeSpan(offset.Ticks() / TimeSpan::TicksPerMinute * TimeSpan::TicksPerMinute);
}

} // namespace

MomentInvoer::TijdBasis MomentInvoer::tijdBasis() const
{
    // A place without a zone leaves its longitude to read the time by.
    if (basis_ == TijdBasis::Zone && !kanZone()) return TijdBasis::Lmt;
    return basis_;
}

void MomentInvoer::setTijdBasis(TijdBasis basis)
{
    if (basis == basis_) return;
    // basis_ is what was chosen, tijdBasis() what applies. Going from Zone to Lmt at a place
    // without a zone changes the first but not the second, so nothing is signalled or
    // recalculated.
    const TijdBasis was = tijdBasis();
    basis_ = basis;
    if (tijdBasis() == was) return;
    emit tijdBasisChanged();
    emit tijdzoneAfkortingChanged();
    Herbereken();
}

KaartTijdzone MomentInvoer::Zone() const
{
    // An empty zone id leaves only the longitude to go by. OpgeslagenTijdzoneId empties the id in
    // the same case, so the stored chart is read the same way as it was entered.
    const QString zone = tijdBasis() == TijdBasis::Lmt ? QString() : tijdzoneId_;
    return KaartTijdzone::VoorZone(StdTekst(zone), r_.Tijdzones, Lengtegraad());
}

std::string MomentInvoer::OpgeslagenTijdzoneId() const
{
    return tijdBasis() == TijdBasis::Lmt ? std::string() : StdTekst(tijdzoneId_);
}

void MomentInvoer::ZetTijdzone(const QString& tijdzoneId)
{
    if (tijdzoneId == tijdzoneId_) return;
    // Taken before the id changes, because gaining or losing a zone can switch the basis in force
    // between Zone and Lmt without basis_ changing.
    const TijdBasis was = tijdBasis();
    tijdzoneId_ = tijdzoneId;
    emit tijdzoneIdChanged();
    if (tijdBasis() != was) emit tijdBasisChanged();
    Herbereken();
}

void MomentInvoer::ZetOffset(TimeSpan offset)
{
    setTijdBasis(TijdBasis::Offset);
    ZetOffsetTekst(FormatOffset(offset));
    HerzieTijdMelding();
}

void MomentInvoer::setUtcOffsetTekst(const QString& t)
{
    // Read only on the typed basis; otherwise the zone's offset replaces it at the next change.
    ZetOffsetTekst(t);
}

void MomentInvoer::ZetOffsetTekst(const QString& t)
{
    if (t == utcOffsetTekst_) return;
    utcOffsetTekst_ = t;
    emit utcOffsetTekstChanged();
}

std::optional<TimeSpan> MomentInvoer::GetypteOffset() const
{
    return tijdBasis() == TijdBasis::Offset ? ParseUtcOffset(utcOffsetTekst_) : std::nullopt;
}

// A computed moment, when given, is used as the instant, and the typed clock then plays no part in
// it. The basis still decides the offset it is stored with, so an unreadable offset or unknown
// zone throws in that case too.
DateTimeOffset MomentInvoer::OpslagMoment(const std::optional<DateTimeOffset>& berekend) const
{
    const DateTime klok = WandklokOfMiddernacht();
    if (tijdBasis() == TijdBasis::Offset) {
        const auto offset = GetypteOffset();
        if (!offset) throw ArgumentFout("De UTC-afwijking is niet te lezen.", "utcOffsetTekst");
        // The typed offset may hold seconds, which a stored offset cannot: the instant takes
        // them, the offset keeps its whole minutes.
        const DateTimeOffset moment =
            berekend ? *berekend
                     : DateTimeOffset((klok - *offset).SpecifyKind(DateTimeKind::Unspecified), TimeSpan::Zero());
        // With clock 12:00 and offset +0:19:32 the instant is 11:40:28 UT. It is stored at +0:19,
        // so its local time reads 11:59:28 while the instant stays exact.
        return moment.ToOffset(HeleMinuten(*offset));
    }
    const KaartTijdzone zone = Zone();
    // Also for a computed moment: its instant is known, its offset in the zone is not.
    if (zone.Modus() == KaartTijdzoneModus::Zone && !zone.ZoneIsBekend()) {
        const std::string id = zone.ZoneId().value_or(std::string());
        throw SchermFout(SchermFoutSoort::TijdzoneOnbekend, "Onbekende tijdzone '" + id + "'", {id});
    }
    return zone.NaarLokaleTijd(berekend ? *berekend : zone.NaarUtc(klok));
}

void MomentInvoer::Herbereken()
{
    // A typed offset is the user's own input and must not be overwritten from the zone.
    if (tijdBasis() != TijdBasis::Offset) {
        try {
            // Through the chart zone, as the moment is saved: the zone's rule (before the zone's
            // first standard time the place's own mean time), or the local mean time of the longitude.
            const KaartTijdzone zone = Zone();
            const DateTime klok = WandklokOfMiddernacht();
            ZetOffsetTekst(FormatOffset(zone.NaarKaartTijd(zone.NaarUtc(klok)).Offset));
        } catch (const std::exception& e) {
            // The offset text keeps its last value after a failure, and the messages below are
            // still refreshed.
            r_.Logger->Waarschuwing("[Tijdzone] Herberekenen offset mislukt voor '" + StdTekst(tijdzoneId_) +
                                    "': " + e.what());
        }
        // The date or time may have moved into or out of summer time, so the abbreviation can
        // change while the zone stays the same.
        emit tijdzoneAfkortingChanged();
    }
    HerzieTijdMelding();
    HerzieStadstijd();
    HerzieBereikMelding();
}

void MomentInvoer::ZetLaatsteMoment(std::optional<DateTimeOffset> laatste)
{
    laatsteMoment_ = laatste;
    HerzieBereikMelding();
}

std::optional<DateTimeOffset> MomentInvoer::Utc() const
{
    const auto klok = Wandklok();
    if (!klok) return std::nullopt;
    try {
        if (tijdBasis() == TijdBasis::Offset) {
            const auto offset = GetypteOffset();
            if (!offset) return std::nullopt;
            // The offset is subtracted to reach universal time: 14:30 at +2:00 gives 12:30 at
            // offset zero.
            return DateTimeOffset((*klok - *offset).SpecifyKind(DateTimeKind::Unspecified), TimeSpan::Zero());
        }
        return Zone().NaarUtc(*klok);
    } catch (const std::exception& e) {
        r_.Logger->Waarschuwing("[Tijdzone] Moment in UT niet te bepalen voor '" + StdTekst(tijdzoneId_) +
                                "': " + e.what());
        return std::nullopt;
    }
}

void MomentInvoer::HerzieBereikMelding()
{
    QString melding;
    if (laatsteMoment_) {
        // A moment exactly equal to the last one gives no message. Without a readable moment, or
        // without a limit, the text stays empty and clears an earlier message.
        if (const auto utc = Utc(); utc && *utc > *laatsteMoment_) {
            const IAppStrings& t = LocalizedViewModel::Teksten();
            melding = QTekst(
                FormatteerTekst(t.MeldingVoorbijEfemeride(),
                                DatumOpmaak::DatumTijd(laatsteMoment_->UtcDateTime(), false, Cultuur::Huidig())));
        }
    }
    if (melding == bereikMelding_) return;
    bereikMelding_ = melding;
    emit bereikMeldingChanged();
}

QString MomentInvoer::tijdzoneAfkorting() const
{
    switch (tijdBasis()) {
    case TijdBasis::Offset:
        return {};
    case TijdBasis::Lmt:
        return QStringLiteral("LMT");
    case TijdBasis::Zone:
        break;
    }
    try {
        const ZonePeriode periode =
            r_.Tijdzones->GetPeriode(StdTekst(tijdzoneId_), Zone().NaarUtc(WandklokOfMiddernacht()));
        const std::string& afkorting = periode.Afkorting;
        // Some zones have only a numeric abbreviation such as "+03", which would merely repeat the
        // offset. The empty test comes first because front() may not be called on an empty string.
        if (afkorting.empty() || afkorting.front() == '+' || afkorting.front() == '-') return {};
        if (periode.IsZomertijd)
            return QTekst(afkorting + " (" + std::string(LocalizedViewModel::Teksten().LabelZomertijd()) + ")");
        return QTekst(afkorting);
    } catch (const std::exception& e) {
        r_.Logger->Waarschuwing("[Tijdzone] Afkorting bepalen mislukt voor '" + StdTekst(tijdzoneId_) +
                                "': " + e.what());
        return {};
    }
}

void MomentInvoer::HerzieTijdMelding()
{
    // Only a typed wall time that the zone's rules read can fall in a gap or a fold.
    QString melding;
    const auto klok = Wandklok();
    // An absent WandklokTelt callback counts as yes. In the other cases the message stays empty,
    // which removes one left from an earlier zone or time.
    if (klok && tijdBasis() == TijdBasis::Zone && (!r_.WandklokTelt || r_.WandklokTelt()))
        melding =
            InvoerHulp::WandklokMelding(tijdzoneId_, Lengtegraad(), *klok, r_.Tijdzones, LocalizedViewModel::Teksten());
    if (melding == tijdMelding_) return;
    tijdMelding_ = melding;
    emit tijdMeldingChanged();
}

void MomentInvoer::HerzieStadstijd()
{
    QString melding;
    const auto klok = Wandklok();
    // The same pattern as the clock message, with its own optional callback. A comparison without
    // a result also clears the message.
    if (klok && tijdBasis() == TijdBasis::Zone && (!r_.MeldtStadstijd || r_.MeldtStadstijd())) {
        if (const auto s = Stadstijd::Vergelijk(Zone(), *klok))
            melding = InvoerHulp::StadstijdMelding(*s, *klok, LocalizedViewModel::Teksten());
    }
    if (melding == stadstijdMelding_) return;
    stadstijdMelding_ = melding;
    emit stadstijdMeldingChanged();
}

QString MomentInvoer::FormatOffset(TimeSpan offset)
{
    const bool negatief = offset < TimeSpan::Zero();
    // The sign is taken off first, so that the divisions work on a positive number: -5400 seconds
    // gives 90 minutes and the text "-01:30", and 1172 seconds gives "+00:19:32".
    const std::int64_t seconden = std::llabs(offset.Ticks() / TimeSpan::TicksPerSecond);
    const std::int64_t minuten = seconden / 60;
    const QString tekst = QStringLiteral("%1%2:%3")
                              .arg(negatief ? QStringLiteral("-") : QStringLiteral("+"))
                              .arg(minuten / 60, 2, 10, QLatin1Char('0'))
                              .arg(minuten % 60, 2, 10, QLatin1Char('0'));
    // An offset with seconds keeps them, or the chart would be saved up to a minute off.
    if (seconden % 60 == 0) return tekst;
    return tekst + QStringLiteral(":%1").arg(seconden % 60, 2, 10, QLatin1Char('0'));
}

std::optional<TimeSpan> MomentInvoer::ParseUtcOffset(const QString& tekst)
{
    QString t = tekst.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool negatief = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negatief = true;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1Char('+'))) {
        t.remove(0, 1);
    }
    // The invariant time span forms: "d", "h:m", "h:m:s", "d.h:m", "d.h:m:s".
    static const QRegularExpression vorm(QStringLiteral(R"(^(?:(\d+)|(?:(\d+)\.)?(\d+):(\d+)(?::(\d+))?)$)"));
    const auto m = vorm.match(t);
    if (!m.hasMatch()) return std::nullopt;
    std::int64_t seconden = 0;
    if (!m.captured(1).isEmpty()) {
        seconden = m.captured(1).toLongLong() * 86400;
    } else {
        const int uren = m.captured(3).toInt();
        const int minuten = m.captured(4).toInt();
        const int sec = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
        if (uren > 23 || minuten > 59 || sec > 59) return std::nullopt;
        // The day group is empty in "3:30" and then counts as 0, which gives 3 * 3600 + 30 * 60 =
        // 12600 seconds.
        seconden = m.captured(2).toLongLong() * 86400 + uren * 3600 + minuten * 60 + sec;
    }
    // Tested before the sign is put back, so the limit is 14 hours either way: "-14:00" is 50400
    // seconds and passes, "14:01" is 50460 and gives none.
    if (seconden > 14 * 3600) return std::nullopt;
    const TimeSpan w = TimeSpan::FromSeconds(static_cast<double>(seconden));
    return negatief ? -w : w;
}

} // namespace vdv
