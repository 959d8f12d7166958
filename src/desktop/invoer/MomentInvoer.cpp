#include "desktop/invoer/MomentInvoer.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/scherm/InvoerHulp.h"

#include <QRegularExpression>
#include <cstdlib>

namespace vdv {

MomentInvoer::MomentInvoer(Regels regels, QDate datum, QString tijd, QString tijdzoneId, QObject* ouder)
    : QObject(ouder), r_(std::move(regels)), datum_(datum), tijd_(std::move(tijd)), tijdzoneId_(std::move(tijdzoneId))
{
    if (!r_.Tijdzones) throw ArgumentNullFout("tijdzones");
    r_.Logger = NullSternwaldLogger::OfNull(std::move(r_.Logger));
    tijdGeldig_ = InvoerHulp::LeesTijd(tijd_).has_value();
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
    if (!r_.KanTijdOnbekend || b == tijdOnbekend_) return;
    tijdOnbekend_ = b;
    emit isTijdOnbekendChanged();
    Herbereken();
}

void MomentInvoer::ZetWandklok(const DateTime& klok, const char* tijdFormaat)
{
    setDatum(QDate(klok.Year(), klok.Month(), klok.Day()));
    setTijd(QTekst(FormatteerDatum(klok, tijdFormaat)));
}

std::optional<TimeSpan> MomentInvoer::Tijd() const
{
    if (tijdOnbekend_) return TimeSpan::FromHours(12);
    return InvoerHulp::LeesTijd(tijd_);
}

std::optional<DateTime> MomentInvoer::Wandklok() const
{
    return InvoerHulp::Wandklok(datum_, Tijd());
}

DateTime MomentInvoer::WandklokOfMiddernacht() const
{
    return DateTime(datum_.year(), datum_.month(), datum_.day()) + Tijd().value_or(TimeSpan::Zero());
}

// ---- Zone and offset --------------------------------------------------------------------

KaartTijdzone MomentInvoer::Zone() const
{
    return KaartTijdzone::VoorZone(StdTekst(tijdzoneId_), r_.Tijdzones, r_.Lengtegraad ? r_.Lengtegraad() : 0.0);
}

void MomentInvoer::ZetTijdzone(const QString& tijdzoneId)
{
    if (tijdzoneId == tijdzoneId_) return;
    tijdzoneId_ = tijdzoneId;
    emit tijdzoneIdChanged();
    Herbereken();
}

void MomentInvoer::ZetVasteOffset(std::optional<TimeSpan> offset)
{
    if (offset == vasteOffset_) return;
    vasteOffset_ = offset;
    emit tijdzoneAfkortingChanged();
    Herbereken();
}

void MomentInvoer::setUtcOffsetTekst(const QString& t)
{
    // Read only while bewerkOffsetHandmatig is set; otherwise the zone's offset replaces it
    // at the next change.
    ZetOffsetTekst(t);
}

void MomentInvoer::ZetOffsetTekst(const QString& t)
{
    if (t == utcOffsetTekst_) return;
    utcOffsetTekst_ = t;
    emit utcOffsetTekstChanged();
}

void MomentInvoer::setBewerkOffsetHandmatig(bool b)
{
    if (!r_.OffsetBewerkbaar || b == offsetHandmatig_) return;
    offsetHandmatig_ = b;
    emit bewerkOffsetHandmatigChanged();
    // Switched on, the abbreviation goes; switched off, the zone's offset comes back.
    emit tijdzoneAfkortingChanged();
    Herbereken();
}

std::optional<TimeSpan> MomentInvoer::GetypteOffset() const
{
    return offsetHandmatig_ ? ParseUtcOffset(utcOffsetTekst_) : std::nullopt;
}

void MomentInvoer::Herbereken()
{
    if (vasteOffset_) {
        ZetOffsetTekst(FormatOffset(*vasteOffset_));
    } else if (!offsetHandmatig_ && !tijdzoneId_.isEmpty()) {
        try {
            const TimeSpan offset =
                r_.Tijdzones->GetOffsetVoorLokaalMoment(StdTekst(tijdzoneId_), WandklokOfMiddernacht());
            ZetOffsetTekst(FormatOffset(offset));
        } catch (const std::exception& e) {
            r_.Logger->Waarschuwing("[Tijdzone] Herberekenen offset mislukt voor '" + StdTekst(tijdzoneId_) +
                                    "': " + e.what());
        }
        emit tijdzoneAfkortingChanged();
    }
    HerzieTijdMelding();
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
        if (vasteOffset_) return DateTimeOffset(*klok, *vasteOffset_);
        if (offsetHandmatig_) {
            const auto offset = GetypteOffset();
            if (!offset) return std::nullopt;
            return DateTimeOffset(*klok, *offset);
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
    if (offsetHandmatig_ || vasteOffset_ || tijdzoneId_.isEmpty()) return {};
    try {
        const auto [afkorting, zomertijd] = r_.Tijdzones->GetZoneNaam(StdTekst(tijdzoneId_), WandklokOfMiddernacht());
        if (afkorting.empty() || afkorting.front() == '+' || afkorting.front() == '-') return {};
        if (zomertijd)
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
    if (klok && !offsetHandmatig_ && !vasteOffset_ && (!r_.WandklokTelt || r_.WandklokTelt()))
        melding = InvoerHulp::WandklokMelding(tijdzoneId_, r_.Lengtegraad ? r_.Lengtegraad() : 0.0, *klok, r_.Tijdzones,
                                              LocalizedViewModel::Teksten());
    if (melding == tijdMelding_) return;
    tijdMelding_ = melding;
    emit tijdMeldingChanged();
}

QString MomentInvoer::FormatOffset(TimeSpan offset)
{
    const bool negatief = offset < TimeSpan::Zero();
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
        seconden = m.captured(2).toLongLong() * 86400 + uren * 3600 + minuten * 60 + sec;
    }
    if (seconden > 14 * 3600) return std::nullopt;
    const TimeSpan w = TimeSpan::FromSeconds(static_cast<double>(seconden));
    return negatief ? -w : w;
}

} // namespace vdv
